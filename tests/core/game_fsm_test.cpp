#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_fsm.h"
#include "engine/log.h"

namespace {
enum class Id { A = 0, B = 1, C = 2 };
struct CArgs {
  int round = 0;
};
}  // namespace

template <>
struct StateArgs<Id, Id::C> {
  using type = CArgs;
};

namespace {

std::vector<std::string> calls;

// A transition that covers after a set number of late checks, so the tests control the timing.
class FakeTransition : public Zuvo::ITransition {
 public:
  void Show() override {
    calls.push_back("show");
    _covered = false;
  }
  bool FinishedShow() override { return _covered; }
  void Hide() override { calls.push_back("hide"); }
  bool FinishedHide() override { return true; }
  void Cover() { _covered = true; }

 private:
  bool _covered = true;
};

class RecordingState : public GameState {
 public:
  RecordingState(std::string name, bool needsLoading)
      : GameState(nullptr, name), _name(name), _needsLoading(needsLoading) {}
  void Load() override {
    calls.push_back(_name + ".Load");
    _state = LoadState::Loading;
  }
  LoadState GetLoadState() override { return _needsLoading ? _state : LoadState::Loaded; }
  void Unload() override {
    calls.push_back(_name + ".Unload");
    _state = _unloadLeavesUnloading ? LoadState::Unloading : LoadState::NotLoaded;
  }
  void Enter() override { calls.push_back(_name + ".Enter"); }
  void Exit() override { calls.push_back(_name + ".Exit"); }
  void Update(float) override { ++updates; }

  void FinishLoading() { _state = LoadState::Loaded; }
  void FinishUnloading() { _state = LoadState::NotLoaded; }
  int updates = 0;
  bool _unloadLeavesUnloading = false;

 private:
  std::string _name;
  bool _needsLoading;
  LoadState _state = LoadState::NotLoaded;
};

// A state entered with arguments, like the level.
class ArgsState : public GameStateWith<CArgs> {
 public:
  ArgsState() : GameStateWith(nullptr, "C") {}
  void Setup(const CArgs& args) override { calls.push_back("C.Setup " + std::to_string(args.round)); }
  void Enter() override { calls.push_back("C.Enter"); }
  void Exit() override { calls.push_back("C.Exit"); }
};

class GameFsmTest : public testing::Test {
 protected:
  void SetUp() override {
    calls.clear();
    fsm.Add<Id::A>(&a);
    fsm.Add<Id::B>(&b);
    fsm.Add<Id::C>(&c);
    fsm.defaultTransition = &fade;
  }
  void Late() { fsm.LateUpdate(0.016f); }
  GameFSM<Id> fsm;
  FakeTransition fade;
  RecordingState a{"A", false};  // needs no loading, like the title
  RecordingState b{"B", true};
  ArgsState c;
};
}  // namespace

TEST_F(GameFsmTest, FirstChangeEntersAtTheFirstLatePassWithoutFadeOrExit) {
  fsm.Play(Id::A);
  EXPECT_TRUE(calls.empty());  // the check inside Play only starts the extra-frame count
  EXPECT_EQ(fsm.GetCurrentState(), nullptr);
  Late();
  EXPECT_EQ(calls, (std::vector<std::string>{"A.Enter"}));  // the no-op transition, not the fade
  EXPECT_EQ(fsm.GetCurrentState(), &a);
}

TEST_F(GameFsmTest, NormalChangeExitsCoversLoadsWaitsAFrameThenSwaps) {
  fsm.Play(Id::A);
  Late();
  calls.clear();

  fsm.Play(Id::B);
  EXPECT_EQ(calls, (std::vector<std::string>{"A.Exit", "show"}));
  fsm.Update(0.016f);
  EXPECT_EQ(a.updates, 1);  // the old state keeps running while the screen covers
  Late();                   // not covered yet: nothing more
  EXPECT_EQ(calls.size(), 2u);

  fade.Cover();
  Late();  // covered: B starts loading
  EXPECT_EQ(calls.back(), "B.Load");
  Late();  // still loading
  b.FinishLoading();
  Late();  // loaded: one more late frame first
  EXPECT_EQ(calls.back(), "B.Load");
  engine::LogCapture log;
  Late();
  EXPECT_EQ(calls, (std::vector<std::string>{"A.Exit", "show", "B.Load", "A.Unload", "B.Enter", "hide"}));
  EXPECT_TRUE(log.Contains("State change took"));
  EXPECT_FALSE(fsm.IsChanging());
}

TEST_F(GameFsmTest, AlreadyLoadedStateSwitchesInTheFirstCoveredCheck) {
  fsm.Play(Id::A);
  Late();
  fsm.Play(Id::B);
  fade.Cover();
  Late();
  b.FinishLoading();
  Late();
  Late();
  calls.clear();

  fsm.Play(Id::A);  // A needs no loading
  fade.Cover();
  Late();
  EXPECT_EQ(calls, (std::vector<std::string>{"B.Exit", "show", "B.Unload", "A.Enter", "hide"}));
}

TEST_F(GameFsmTest, PlayDuringAChangeExitsAgainAndTheNewerTargetWins) {
  fsm.Play(Id::A);
  Late();
  calls.clear();
  fsm.Play(Id::B);
  fsm.Play(Id::A);  // changed our mind before the screen was covered
  EXPECT_EQ(calls, (std::vector<std::string>{"A.Exit", "show", "A.Exit", "show"}));
  fade.Cover();
  Late();  // the reload path: A is the current state
  Late();
  EXPECT_EQ(fsm.GetCurrentState(), &a);
  EXPECT_FALSE(fsm.IsChanging());
}

TEST_F(GameFsmTest, ReloadUnloadsAndLoadsTheSameStateWithOneEnterAndNoTimeLog) {
  fsm.Play(Id::B);
  b.FinishLoading();
  Late();
  Late();
  ASSERT_EQ(fsm.GetCurrentState(), &b);
  calls.clear();
  b._unloadLeavesUnloading = true;

  fsm.Play(Id::B);
  fade.Cover();
  engine::LogCapture log;
  Late();  // unload issued; still unloading, so no Load yet
  EXPECT_EQ(calls, (std::vector<std::string>{"B.Exit", "show", "B.Unload"}));
  const int updatesBefore = b.updates;
  fsm.Update(0.016f);
  EXPECT_EQ(b.updates, updatesBefore);  // no Update once the unload is issued
  b.FinishUnloading();
  Late();  // NotLoaded: Load
  EXPECT_EQ(calls.back(), "B.Load");
  b.FinishLoading();
  Late();  // no extra frame on a reload
  EXPECT_EQ(calls, (std::vector<std::string>{"B.Exit", "show", "B.Unload", "B.Load", "B.Enter", "hide"}));
  EXPECT_FALSE(log.Contains("State change took"));
}

TEST_F(GameFsmTest, RegisteringAnIdTwiceKeepsTheFirstState) {
  RecordingState other{"C", false};
  engine::LogCapture log;
  fsm.Add<Id::A>(&other);
  EXPECT_TRUE(log.Contains("State with this ID already registered."));
  EXPECT_EQ(fsm.GetState(Id::A), &a);
}

TEST_F(GameFsmTest, ArgumentsReachTheStateBeforeItExitsAndAReplayKeepsThem) {
  fsm.Play<Id::C>(CArgs{1});
  Late();
  fsm.Play<Id::C>(CArgs{2});  // replaying the running state: its new arguments come first
  fade.Cover();
  Late();
  fsm.Play(Id::C);  // a retry: no new arguments
  fade.Cover();
  Late();
  EXPECT_EQ(calls, (std::vector<std::string>{"C.Setup 1", "C.Enter", "C.Setup 2", "C.Exit", "show", "C.Enter", "hide",
                                             "C.Exit", "show", "C.Enter", "hide"}));
}
