#include "core/game.h"

#include "core/config.h"
#include "core/effects.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "level/game_state_level.h"
#include "map/game_state_map.h"
#include "map/quest.h"
#include "story/game_state_ending.h"
#include "story/game_state_intro.h"
#include "story/game_state_title.h"
#include "ui/fade_view.h"
#include "ui/view.h"

core::Binder Game::models;

Game::Game() = default;
Game::~Game() {
  if (_questModel) models.UnregisterUnique(_questModel.get());
}

void Game::Start() {
  if (auto* backend = engine::Engine::GetBackend()) backend->SetVsync(true);
}

void Game::Init() {
  View::binder.InjectAll(*this);

  inputManager = std::make_unique<Zuvo::InputManager<InputAction>>();
  BindGameKeys(*inputManager);
  inputs = inputManager.get();

  vibrations = std::make_unique<VibrationManager_Dummy>();

  Save::Init();
  save = Save::Read();

  if (fadeTransition) states.defaultTransition = fadeTransition;

  auto level = std::make_unique<GameStateLevel>(this);
  levelState = level.get();
  auto add = [this](std::unique_ptr<GameState> s, StateID id) {
    states.Add(s.get(), id);
    _ownedStates.push_back(std::move(s));
  };
  add(std::make_unique<GameStateTitle>(this), StateID::TITLE);
  add(std::make_unique<GameStateIntro>(this), StateID::INTRO);
  add(std::make_unique<GameStateMap>(this), StateID::MAP);
  add(std::move(level), StateID::LEVEL);
  add(std::make_unique<GameStateEnding>(this), StateID::ENDING);

  _questModel = std::make_unique<QuestStateModel>();
  models.RegisterUnique(_questModel.get());

  vibrations->Load();
}

void Game::Run() {
  _isRunning = true;
  inputs->Init();
  options.ApplyAll();
#ifdef NONOQUEST_DEV_BUILD
  core::Config config;
  config.Load();
  if (!DevelopmentLevelOverride().empty()) config.vars["level"] = DevelopmentLevelOverride();
  const std::string level = config.GetString("level", "");
  if (!level.empty()) {
    // The name becomes a resource path, so only a level that exists in the content is opened.
    if (engine::Resources::Exists("Levels/" + level + "/content", ".json")) {
      states.Play(StateID::LEVEL, GameStateLevelInputs(-1, level, false, BiomeID::Desert, nullptr));
      return;
    }
    engine::Log::Error("The config names level \"{0}\", which has no content; playing the title.", level);
  }
#endif
  states.Play(StateID::TITLE);
}

void Game::Update() {
  if (!_isRunning) return;
  const float dt = ClampFrameTime(engine::Time::UnscaledDeltaTime());
  inputs->Update(dt);
  vibrations->Update(dt);
  states.Update(dt);
  Effects::Update(dt);
  tweener.Update(dt);
  taskRunner.Update(dt);
}

void Game::LateUpdate() {
  if (!_isRunning) return;
  states.LateUpdate(engine::Time::UnscaledDeltaTime());
}

void Game::OnApplicationPause(bool pause) {
  if (!pause || !_isRunning) return;
  if (states.GetCurrentState() == levelState && !states.IsChanging()) levelState->OnApplicationPause();
}
