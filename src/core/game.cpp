#include "core/game.h"

#include "achievements/achievements.h"
#include "base/static_state.h"
#include "core/build_kind.h"
#include "core/config.h"
#include "core/effects.h"
#include "core/quest.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "engine/ui/event_system.h"
#include "ui/device_prompt.h"
#include "ui/fade_view.h"
#include "ui/view.h"

Zuvo::Binder Game::models;

// The game's first step in a frame: the input manager reads the devices and switches between
// keyboard and pad before the UI's event system or any view asks for an action.
class Game::InputStep final : public engine::Component {
 public:
  explicit InputStep(Game& game) : _game(game) {}
  int ExecutionOrder() const override { return INPUT_EXECUTION_ORDER; }

 protected:
  void Update() override { _game.UpdateInputs(); }

 private:
  Game& _game;
};
static_assert(Game::INPUT_EXECUTION_ORDER < engine::ui::EventSystem::EXECUTION_ORDER);

Game::Game() = default;
Game::~Game() {
  if (_isRunning) Options::Disconnect();  // the store must not outlive the save it points into
  if (_questModel) models.UnregisterUnique(_questModel.get());
  if (inputManager) DevicePrompt::LinkInputs(nullptr);
  DevicePrompt::LinkDeviceUse(nullptr);
}

void Game::Start() {
  if (auto* backend = engine::Engine::GetBackend()) backend->SetVsync(true);
}

void Game::Init() {
  View::binder.InjectAll(*this);

  inputManager = std::make_unique<Zuvo::InputManager<InputAction>>();
  BindGameKeys(*inputManager);
  inputs = inputManager.get();
  DevicePrompt::LinkInputs(inputs);  // prompts on screen name the device in use
  DevicePrompt::LinkDeviceUse(&deviceUse);
  GetNode()->AddComponent<InputStep>(*this);

  vibrations = std::make_unique<VibrationManager_Dummy>();

  Save::Init();
  save = Save::Read();
  Achievements::Init();  // what was earned, kept beside the save

  if (fadeTransition) states.defaultTransition = fadeTransition;
  // A state may turn the UI's navigation off (a dialog typing out); a new state starts with it on.
  states.enableNavigationEvents = [] {
    if (auto* events = engine::ui::EventSystem::Current()) events->sendNavigationEvents = true;
  };

  if (makeStates) {
    makeStates(*this);
  } else {
    engine::Log::Error("The game was started without its states.");
  }

  _questModel = std::make_unique<QuestStateModel>();
  models.RegisterUnique(_questModel.get());

  vibrations->Load();
}

void Game::Run() {
  _isRunning = true;
  inputs->Init();
  // The options live in the save: connected now that everything has loaded, then applied.
  Options::Connect(save);
  options.ApplyAll();
  if (s_startPuzzle) {
    GameStateLevelInputs inputs(-1, s_startPuzzle->title, false, BiomeID::Village, nullptr);
    inputs.freePuzzle = s_startPuzzle;
    states.Play<StateID::LEVEL>(inputs);
    return;
  }
  if (core::IsDevelopmentBuild()) {
    core::Config config;
    config.Load();
    if (!DevelopmentLevelOverride().empty()) config.vars["level"] = DevelopmentLevelOverride();
    const std::string level = config.GetString("level", "");
    if (!level.empty()) {
      // The name becomes a resource path, so only a level that exists in the content is opened.
      if (engine::Resources::Exists("Levels/" + level + "/content", ".json")) {
        states.Play<StateID::LEVEL>(GameStateLevelInputs(-1, level, false, BiomeID::Desert, nullptr));
        return;
      }
      engine::Log::Error("The config names level \"{0}\", which has no content; playing the title.", level);
    }
  }
  states.Play(StateID::TITLE);
}

void Game::Update() {
  if (!_isRunning) return;
  const float dt = ClampFrameTime(engine::Time::UnscaledDeltaTime());
  vibrations->Update(dt);
  states.Update(dt);
  Effects::Update(dt);
  tweener.Update(dt);
  taskRunner.Update(dt);
  Achievements::Update(dt);
}

void Game::UpdateInputs() {
  if (!_isRunning) return;
  inputs->Update(ClampFrameTime(engine::Time::UnscaledDeltaTime()));
  deviceUse.Update(inputs->IsMouseAndKeyboardMode());
}

void Game::LateUpdate() {
  if (!_isRunning) return;
  states.LateUpdate(engine::Time::UnscaledDeltaTime());
}

void Game::OnApplicationPause(bool pause) {
  if (!pause || !_isRunning) return;
  if (GameState* current = states.GetCurrentState(); current && !states.IsChanging()) current->OnApplicationPause();
}

// Reset with the rest of the process-wide state (base/static_state.h).
static const base::StaticState::Registration kGameState{"Game", base::StaticState::GAME, [] {
                                                          Game::models.Clear();
                                                          Game::SetDevelopmentLevelOverride("");
                                                          Game::SetStartPuzzle(nullptr);
                                                        }};
