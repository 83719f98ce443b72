#include <gtest/gtest.h>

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

 protected:
  void Awake() override { lifecycle.push_back(_name + ".Awake"); }
  void OnEnable() override { lifecycle.push_back(_name + ".OnEnable"); }
  void Start() override { lifecycle.push_back(_name + ".Start"); }
  void Update() override { lifecycle.push_back(_name + ".Update"); }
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
