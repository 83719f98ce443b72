#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/time.h"

namespace {
std::vector<std::string> lifecycle;

class Probe : public engine::Component {
 public:
  explicit Probe(std::string name) : _name(std::move(name)) {}
  ~Probe() override { lifecycle.push_back(_name + ".freed"); }
  // Runs in the probe's late update (after it is logged).
  std::function<void()> onLateUpdate;

 protected:
  void Awake() override { lifecycle.push_back(_name + ".Awake"); }
  void OnEnable() override { lifecycle.push_back(_name + ".OnEnable"); }
  void Start() override { lifecycle.push_back(_name + ".Start"); }
  void Update() override { lifecycle.push_back(_name + ".Update"); }
  void LateUpdate() override {
    lifecycle.push_back(_name + ".LateUpdate");
    if (onLateUpdate) onLateUpdate();
  }
  void OnDisable() override { lifecycle.push_back(_name + ".OnDisable"); }
  void OnDestroy() override { lifecycle.push_back(_name + ".OnDestroy"); }

 private:
  std::string _name;
};

class WorldTest : public testing::Test {
 protected:
  void SetUp() override {
    lifecycle.clear();
    engine::World::Reset(true);
  }
  void TearDown() override { engine::World::Reset(true); }
};
}  // namespace

TEST_F(WorldTest, ASceneWithoutABuilderIsOneErrorAndANullCallbackNextFrame) {
  engine::LogCapture log;
  bool called = false;
  engine::Scene* got = reinterpret_cast<engine::Scene*>(1);
  engine::World::LoadSceneAsync("Nowhere", [&](engine::Scene* s) {
    called = true;
    got = s;
  });
  engine::World::EndOfFrame();
  EXPECT_FALSE(called);  // asynchronous: completes at the end of the next frame
  engine::Time::BeginFrame(1 / 60.0f);
  engine::World::EndOfFrame();
  EXPECT_TRUE(called);
  EXPECT_EQ(got, nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("Nowhere"));
}

TEST_F(WorldTest, ComponentsWakeOnActivationStartBeforeTheirFirstUpdateAndDieAtTheEndOfTheFrame) {
  engine::World::RegisterScene("S", [](engine::Scene& s) {
    engine::Node* hidden = s.CreateRoot("hidden");
    hidden->SetActive(false);
    hidden->AddComponent<Probe>("h");
    s.CreateRoot("shown")->AddComponent<Probe>("s");
  });
  engine::Scene* scene = engine::World::LoadSceneNow("S");
  EXPECT_EQ(lifecycle, (std::vector<std::string>{"s.Awake", "s.OnEnable"}));  // the hidden one sleeps
  lifecycle.clear();
  engine::World::Update();
  EXPECT_EQ(lifecycle, (std::vector<std::string>{"s.Start", "s.Update"}));
  lifecycle.clear();
  scene->Roots()[0]->SetActive(true);
  EXPECT_EQ(lifecycle, (std::vector<std::string>{"h.Awake", "h.OnEnable"}));
  lifecycle.clear();
  scene->Roots()[1]->Destroy();
  EXPECT_EQ(lifecycle, (std::vector<std::string>{"s.OnDisable", "s.OnDestroy"}));
  EXPECT_EQ(scene->Roots().size(), 2u);  // removal waits for the end of the frame
  engine::World::EndOfFrame();
  EXPECT_EQ(scene->Roots().size(), 1u);
}

TEST_F(WorldTest, WorldPositionsComposeThroughParents) {
  engine::Node parent("p");
  parent.SetLocalPosition({10, 0, 0});
  parent.SetLocalScale({2, 2, 1});
  engine::Node* child = parent.CreateChild("c");
  child->SetLocalPosition({1, 1, 0});
  EXPECT_EQ(child->WorldPosition(), (engine::Vec3{12, 2, 0}));
  child->SetWorldPosition({0, 0, 0});
  EXPECT_EQ(child->LocalPosition(), (engine::Vec3{-5, 0, 0}));
}

namespace {
// Two scenes, loaded in order: "First" with probe a, "Second" with probe b, both started.
void LoadTwoStartedScenes() {
  engine::World::RegisterScene("First", [](engine::Scene& s) { s.CreateRoot("a")->AddComponent<Probe>("a"); });
  engine::World::RegisterScene("Second", [](engine::Scene& s) { s.CreateRoot("b")->AddComponent<Probe>("b"); });
  engine::World::LoadSceneNow("First");
  engine::World::LoadSceneNow("Second");
  engine::World::Update();
  lifecycle.clear();
}
Probe* ProbeOf(const std::string& scene) { return engine::World::FindScene(scene)->Roots()[0]->GetComponent<Probe>(); }
}  // namespace

// The frame's late pass is still walking its list of components when one of them unloads a
// scene; the sanitizer build turns any touch of a freed component into a failure.
TEST_F(WorldTest, AComponentUnloadingASceneInItsLateUpdateFreesNothingBeforeTheFrameEnds) {
  struct Case {
    const char* unloaderScene;
    const char* unloadedScene;
    std::vector<std::string> lateFrame;
  };
  const Case cases[] = {
      // A scene that the pass has yet to reach: its probe is torn down and never late-updated.
      {"First", "Second", {"a.LateUpdate", "b.OnDisable", "b.OnDestroy"}},
      // The unloader's own scene, from inside its own late update.
      {"First", "First", {"a.LateUpdate", "a.OnDisable", "a.OnDestroy", "b.LateUpdate"}},
      // A scene the pass has already walked.
      {"Second", "First", {"a.LateUpdate", "b.LateUpdate", "a.OnDisable", "a.OnDestroy"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.unloaderScene) + " unloads " + c.unloadedScene);
    lifecycle.clear();
    engine::World::Reset(true);
    LoadTwoStartedScenes();
    const std::string unloaded = c.unloadedScene;
    engine::Scene* going = engine::World::FindScene(unloaded);
    ProbeOf(c.unloaderScene)->onLateUpdate = [unloaded] { engine::World::UnloadScene(unloaded); };

    engine::World::LateUpdate();
    EXPECT_EQ(lifecycle, c.lateFrame);
    // Gone for lookups at once, kept in memory until the frame ends.
    EXPECT_EQ(engine::World::FindScene(unloaded), nullptr);
    EXPECT_EQ(engine::World::Scenes().size(), 2u);
    EXPECT_TRUE(going->IsUnloading());
    EXPECT_NE(engine::World::ActiveScene(), going);
    lifecycle.clear();
    engine::World::EndOfFrame();
    EXPECT_EQ(lifecycle, (std::vector<std::string>{std::string(unloaded == "First" ? "a" : "b") + ".freed"}));
    ASSERT_EQ(engine::World::Scenes().size(), 1u);
    EXPECT_NE(engine::World::Scenes()[0]->Name(), unloaded);
    EXPECT_EQ(engine::World::ActiveScene(), engine::World::Scenes()[0].get());
  }
}

TEST_F(WorldTest, EveryWayOfEndingTearsAComponentDownOnceInTheSameOrder) {
  struct Case {
    const char* name;
    std::function<void()> end;
  };
  const Case cases[] = {
      {"Destroy", [] { engine::World::FindScene("First")->Roots()[0]->Destroy(); }},
      {"DestroyTwice",
       [] {
         engine::World::FindScene("First")->Roots()[0]->Destroy();
         engine::World::FindScene("First")->Roots()[0]->Destroy();
       }},
      {"UnloadScene", [] { engine::World::UnloadScene("First"); }},
      {"UnloadSceneTwice",
       [] {
         engine::World::UnloadScene("First");
         engine::World::UnloadScene("First");
       }},
      {"Reset", [] { engine::World::Reset(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::World::Reset(true);
    engine::World::RegisterScene("First", [](engine::Scene& s) {
      engine::Node* parent = s.CreateRoot("parent");
      parent->AddComponent<Probe>("parent");
      parent->CreateChild("child")->AddComponent<Probe>("child");
    });
    engine::World::LoadSceneNow("First");
    engine::World::Update();
    lifecycle.clear();
    c.end();
    engine::World::EndOfFrame();
    // Children first, each OnDisable then OnDestroy, all before anything is freed.
    EXPECT_EQ(lifecycle, (std::vector<std::string>{"child.OnDisable", "child.OnDestroy", "parent.OnDisable",
                                                   "parent.OnDestroy", "child.freed", "parent.freed"}));
  }
  lifecycle.clear();
  {
    engine::Node loose("loose");  // never in a scene, freed without Destroy
    loose.AddComponent<Probe>("loose");
  }
  EXPECT_EQ(lifecycle, (std::vector<std::string>{"loose.Awake", "loose.OnEnable", "loose.OnDisable", "loose.OnDestroy",
                                                 "loose.freed"}));
}
