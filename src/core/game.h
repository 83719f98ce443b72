#pragma once
// The root object: lives in the global scene for the whole run, owns the state machine, the
// input manager, the tweens and the task runner, has the application make the five states,
// starts the first one and drives every frame in a fixed order. The input manager updates at
// the very start of the frame (a step of its own on the same node, ahead of the UI's event
// system), so that every reader of actions, the menus' views included, sees a press on the
// frame it goes down with the device mode it switched to.
#include <functional>
#include <memory>

#include "core/game_fsm.h"
#include "core/game_state_level_inputs.h"
#include "core/level_description_registry.h"
#include "core/vibration_manager.h"
#include "input/input_action.h"
#include "input/input_device_use.h"
#include "input/input_manager.h"
#include "persistence/options.h"
#include "persistence/save.h"
#include "toolkit/binder.h"
#include "toolkit/property.h"
#include "toolkit/singleton_behaviour.h"
#include "toolkit/task_runner.h"
#include "toolkit/tween_system.h"
#include "ui/fade_view.h"

class QuestStateModel;

enum class GameStateID { TITLE = 0, INTRO = 1, MAP = 2, LEVEL = 3, ENDING = 4 };

// The level is the one state entered with arguments: what to play, from the map or the config.
template <>
struct StateArgs<GameStateID, GameStateID::LEVEL> {
  using type = GameStateLevelInputs;
};

class Game : public Zuvo::SingletonBehaviour<Game> {
 public:
  using StateID = GameStateID;
  // Makes and registers the five states with AddState. The application sets it before Init:
  // the states play above the root, which knows none of them.
  using StateFactory = std::function<void(Game&)>;

  // A frame of 0.1 s or more (a hitch, a resume) counts as one normal frame of 1/60 s.
  static float ClampFrameTime(float dt) { return dt >= 0.1f ? 1.0f / 60.0f : dt; }

  Game();
  ~Game() override;

  void Init();
  template <StateID id>
  void AddState(std::unique_ptr<GameFSM<StateID>::StateOf<id>> state) {
    states.template Add<id>(state.get());
    _ownedStates.push_back(std::move(state));
  }
  void Run();
  bool IsRunning() const { return _isRunning; }
  // The platform paused (true) or resumed (false) the application.
  void OnApplicationPause(bool pause);

  void DeclareInjections(Zuvo::Injector& in) { in.Field(fadeTransition); }

  // Development builds: a level named on the command line acts as the config's "level" key.
  static void SetDevelopmentLevelOverride(std::string levelName) { s_levelOverride = std::move(levelName); }
  static const std::string& DevelopmentLevelOverride() { return s_levelOverride; }
  // A player's own puzzle to play at start instead of the title (`--puzzle FILE`).
  static void SetStartPuzzle(std::shared_ptr<const FreePuzzle> puzzle) { s_startPuzzle = std::move(puzzle); }

  static Zuvo::Binder models;
  // Orders the frame's first step before everything that reads actions.
  static constexpr int INPUT_EXECUTION_ORDER = -20000;

  GameFSM<StateID> states;
  std::unique_ptr<Zuvo::InputManager<InputAction>> inputManager;
  Zuvo::IInputManager<InputAction>* inputs = nullptr;
  // Keyboard and mouse, pad or touch: the on-screen controls show only on touch.
  Zuvo::InputDeviceUse deviceUse;
  std::unique_ptr<IVibrationManager> vibrations;
  Zuvo::FadeView* fadeTransition = nullptr;
  StateFactory makeStates;
  Zuvo::TaskRunner taskRunner;
  SimpleTween::TweenSystem tweener;
  std::unique_ptr<core::LevelDescriptionRegistry> levelDescriptions;
  Save save;
  Options options;
  Property::PropertyBool isTouchControlFill{true};
  Property::PropertyBool isTargettingItem{false};
  Property::PropertyBool isMapGoldVisible{false};

 protected:
  // First among the frame's components (after the UI's event system), last in the late pass.
  int ExecutionOrder() const override { return -1000; }
  int LateExecutionOrder() const override { return 1000; }
  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  class InputStep;
  void UpdateInputs();

  static inline std::string s_levelOverride;
  static inline std::shared_ptr<const FreePuzzle> s_startPuzzle;
  std::unique_ptr<QuestStateModel> _questModel;
  bool _isRunning = false;
  std::vector<std::unique_ptr<GameState>> _ownedStates;
};
