// The level's life cycle: setup, the three loads, entering, exiting and unloading.
#include "level/game_state_level.h"

#include <algorithm>

#include "achievements/analytics_events.h"
#include "core/game.h"
#include "core/level_prefabs.h"
#include "core/map_message_sink.h"
#include "core/quest.h"
#include "engine/animation/animation_assets.h"
#include "engine/audio/audio_assets.h"
#include "engine/localization/localization.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "grid_view/level_style.h"
#include "grid_view/sprite_grid_view.h"
#include "grid_view/sprite_item_thumbnail.h"
#include "level/fx/fx_manager.h"
#include "level/views/enemy_box_view.h"
#include "level/views/hero_life_view.h"
#include "level/views/level_music_view.h"
#include "level/views/level_views.h"
#include "puzzle/grid_data_loader.h"
#include "puzzle/puzzle_limits.h"
#include "toolkit/event_dispatcher.h"
#include "ui/view.h"

// Takes a level from its inputs to a playable board and back. Load starts asynchronous JSON reads
// whose callbacks count down `_pendingLoads`; the last one lets UpdateLoadingState run
// SetUpLoadedLevel, which parses the data, injects the views and builds the grid, items and
// opponents. Enter resets what belongs to one play, Exit undoes its registrations, and Unload then
// drops the views and destroys the prefab. Setup must come before Load, which reads the stored
// inputs. A failed setup sets `_loadFailed`, on which Enter and Exit return early.
GameStateLevel::GameStateLevel(Game* game) : GameStateWith(game, "Level") {}
GameStateLevel::~GameStateLevel() = default;

void GameStateLevel::DeclareInjections(Zuvo::Injector& in) {
  in.Field(pauseView);
  in.Field(gridView);
  in.Field(background);
  in.Field(winAnimView);
  in.Field(levelNameView);
  in.Field(enemyBox);
  in.Field(playerLifeView);
  in.Field(inventoryView);
  in.Field(fxManager);
  in.Field(musicView);
}

// The cast gives null both for a current state of another type and for no current state, so
// callers must test the result.
GameStateLevel* GameStateLevel::Current(const Game& game) {
  return dynamic_cast<GameStateLevel*>(game.states.GetCurrentState());
}

void GameStateLevel::Setup(const GameStateLevelInputs& inputs) { _levelDescription = inputs; }

void GameStateLevel::Load() {
  _loadState = LoadState::Loading;
  _loadFailed = false;
  _leaving = false;
  _contentJson.reset();
  _biomeJson.reset();
  _itemsJson.reset();
  _dropRatesJson.reset();
  // A player's own puzzle has no content record to read.
  const bool free = _levelDescription.IsFree();
  // Must equal the number of LoadJsonAsync calls below: too high and loading never ends, too low
  // and setup runs before some file has arrived.
  _pendingLoads = free ? 3 : 4;
  // The callbacks carry the number of the load that asked for them. If load 4 is abandoned, Unload
  // moves the counter to 5 and the next Load to 6, so a late callback holding 4 neither writes a
  // slot nor lowers the new load's count.
  const int generation = ++_loadGeneration;
  auto arrive = [this, generation](std::optional<engine::Json>& slot) {
    // The slot is held by reference, which works because it is a member of this state, while
    // `generation` is copied so that it keeps its old value. An empty result still counts as an
    // arrival; SetUpLoadedLevel decides later whether the level can do without that file.
    return [this, generation, &slot](std::optional<engine::Json> json) {
      if (generation != _loadGeneration) return;  // an abandoned load
      slot = std::move(json);
      --_pendingLoads;
      UpdateLoadingState();
    };
  };
  if (!free)
    engine::Resources::LoadJsonAsync("Levels/" + _levelDescription.levelName + "/content", arrive(_contentJson));
  engine::Resources::LoadJsonAsync(std::string("Biomes/") + BiomeName(_levelDescription.biome), arrive(_biomeJson));
  engine::Resources::LoadJsonAsync("Items/ItemDB", arrive(_itemsJson));
  engine::Resources::LoadJsonAsync("DropRates", arrive(_dropRatesJson));

  if (engine::Scene* scene = engine::World::FindScene(_sceneName)) engine::World::SetActiveScene(scene);
  if (LevelPrefabs* prefabs = LevelPrefabs::Get()) _mainPrefabInstance = prefabs->InstantiateMainPrefab();
  engine::Resources::ReleaseUnused();
  engine::AudioAssets::ReleaseUnused();  // a tune no source holds: several megabytes each
}

void GameStateLevel::UpdateLoadingState() {
  // Called after each arrival, but only the one that brings the count to zero gets past this line.
  // The state test keeps setup from running again once the level is loaded.
  if (_pendingLoads > 0 || _loadState != LoadState::Loading) return;
  ShowRootGameObjects(true);
  _loadFailed = !SetUpLoadedLevel();
  // A level that cannot be set up still reports loaded, so that the covered screen never waits
  // for ever; entering it goes straight back to the map.
  _loadState = LoadState::Loaded;
}

bool GameStateLevel::LoadLevelPicture() {
  const std::string& name = _levelDescription.levelName;
  auto picture = engine::Resources::LoadDesignPicture(_content.levelDesign);
  if (!picture) {
    // An unreadable picture has been reported by the resource loader, naming the file and the fault.
    if (!engine::Resources::Exists(_content.levelDesign, ".png") &&
        !engine::Resources::Exists(_content.levelDesign, ".pxl"))
      engine::Log::Error("Level \"{0}\" cannot be played: its picture {1} is missing.", name, _content.levelDesign);
    return false;
  }
  puzzle::PictureView view{picture->width, picture->height, picture->rgba.data(), picture->rgba.size()};
  std::string error;
  if (!puzzle::GridDataLoader::TryLoad(view, _gridData, error)) {
    engine::Log::Error("Level \"{0}\" cannot be played: {1}: {2}", name, _content.levelDesign, error);
    return false;
  }
  // A picture without a filled cell has no line to complete: the level could never be won.
  if (_gridData.GetLineToFindCount() == 0) {
    engine::Log::Error("Level \"{0}\" cannot be played: its picture {1} has no filled cell.", name,
                       _content.levelDesign);
    return false;
  }
  return true;
}

// Returns false at the first fault that makes the level unplayable, which becomes `_loadFailed`; a
// missing item or drop table only warns. The steps depend on each other: views are injected before
// they are used, and `_gridData` is filled before the grid view, the board and the line count need
// it.
bool GameStateLevel::SetUpLoadedLevel() {
  const std::string& name = _levelDescription.levelName;
  const std::string contentFile = "Levels/" + name + "/content.json";
  const FreePuzzle* free = _levelDescription.freePuzzle.get();
  _content = LevelContent{};  // a free puzzle plays as a chest that pays nothing
  if (!free && !_contentJson) {
    engine::Log::Error("Level \"{0}\" cannot be played: {1} is missing or unreadable.", name, contentFile);
    return false;
  }
  if (!free && !_content.ReadFrom(*_contentJson, contentFile)) return false;
  const std::string biomeFile = std::string("Biomes/") + BiomeName(_levelDescription.biome) + ".json";
  if (!_biomeJson) {
    engine::Log::Error("Level \"{0}\" cannot be played: the biome file {1} is missing or unreadable.", name, biomeFile);
    return false;
  }
  _biomeData = BiomeData{};
  if (!_biomeData.ReadFrom(*_biomeJson, biomeFile)) return false;
  if (!_itemsJson) engine::Log::Warning("Items/ItemDB.json is missing or unreadable; items show no pictures.");
  if (!_dropRatesJson) engine::Log::Warning("DropRates.json is missing or unreadable; nothing drops.");

  // Fills the pointers listed in DeclareInjections, so no view may be used above this line. Setup
  // cannot go on without `gridView`; the other views used in this method are tested and skipped
  // when absent.
  View::binder.InjectAll(*this);
  if (!gridView) {
    engine::Log::Error("The level scene has no grid view.");
    return false;
  }
  if (background) background->SetBackground(_biomeData.background);

  if (free) {
    _gridData = free->solution;
  } else if (!LoadLevelPicture()) {
    return false;
  }
  LevelStyle style;
  style.ReadFrom(_biomeData.style, biomeFile);
  // Generate here and `_board.Reset` below both receive the address of `_gridData`, so it has to
  // hold the final solution by now.
  if (!gridView->Generate(style, &_gridData)) {
    engine::Log::Error("Level \"{0}\" cannot be played: the game has no frame for a {1}x{2} grid.", name,
                       _gridData.Width(), _gridData.Height());
    return false;
  }
  // The selector is given the grid view to work on and this state as its handler, so its picks
  // come back through SelectCell.
  _gridSelector = std::make_unique<GridSelector_PC>(gridView, this);
  _gridSelector->SetInputs(_game->inputs, &_game->isTouchControlFill);
  _gridSelector->Select(0, 0);
  _gridSelector->SetInteractable(true);
  if (winAnimView) {
    if (free) {
      winAnimView->SetPicture(engine::Sprite::Create(
          std::make_shared<engine::Texture>(free->picture),
          {0, 0, static_cast<float>(free->picture.width), static_cast<float>(free->picture.height)}, {0.5f, 0.5f}, 1));
    } else {
      winAnimView->SetPicture(_content.levelDesign);
    }
  }
  // The same picture in colour waits over the grid for the win; the level's own animation of
  // it, if it has one, waits in its first pose.
  if (free) {
    gridView->SetEndPicture(engine::Sprite::Create(
        std::make_shared<engine::Texture>(free->picture),
        {0, 0, static_cast<float>(free->picture.width), static_cast<float>(free->picture.height)}, {0.5f, 0.5f}, 1));
  } else {
    gridView->SetEndPicture(engine::Sprite::Load(_content.levelDesign, 1));
  }
  gridView->SetEndAnimation(_content.animation.empty() ? nullptr
                                                       : engine::AnimationAssets::LoadController(_content.animation));

  // This state is passed twice because it plays two parts: LevelBoardHandler answers the board's
  // questions, and BoardView shows its changes.
  _board.Reset(&_gridData, this, this);
  if (levelNameView) free ? levelNameView->SetText(free->title) : levelNameView->SetLevelName(name);
  // Has to be known before SetUpOpponents, which passes it to Opponents::Setup.
  _numLineToFind = _gridData.GetLineToFindCount();
  SetUpItems();
  return SetUpOpponents();
}

void GameStateLevel::Enter() {
  if (_loadFailed) return;  // the first frame goes back to the map
  // Paired with UnregisterUnique in Exit. Both methods return early on `_loadFailed`, so a failed
  // level neither registers nor unregisters.
  Game::models.RegisterUnique(&_model);
  if (QuestStateModel* quest = QuestModel()) quest->hasFailed = false;
  _gameTimer = 0;
  if (pauseView) pauseView->SetVisible(false);
  Zuvo::EventDispatcher::Global().AddListener(this, &GameStateLevel::OnMenuButton);
  _nLineFound = 0;
  _mistakes = 0;
  EnterFight();
  EnterItems();
  _isPaused = false;
  _mustResume = false;
  engine::Time::SetTimeScale(1);
  FreezeAction(false, false);
  _state = State::Play;
  if (winAnimView) winAnimView->Play("Wait");
  StartLevelMusic();
  // Analytics moment: a level of the map entered.
  if (!_levelDescription.IsFree()) AnalyticsEvents::LevelStart(_levelDescription.levelIndex);
  // A chest level promises its minimum when it was already done and its maximum otherwise. Other
  // levels promise one gold for each line, so 25 lines give 25.
  _model.rewardGold = _content.IsChest()
                          ? (_levelDescription.isAlreadyDone ? _content.chestGoldMin : _content.chestGoldMax)
                          : _numLineToFind;
  _board.ResetInteraction();
  if (_gridSelector) _gridSelector->ResetStroke();
  // Only builds the pause; a chest's attack starts it in AttackPlayer. The step at 0 freezes the
  // grid and the step at 0.6 releases it. Clearing first keeps a second Enter from adding the same
  // steps again.
  _goldLossPause.Clear();
  _goldLossPause.Call(
      0.0f, [this](bool f, bool s) { FreezeAction(f, s); }, true, true);
  _goldLossPause.Call(
      0.6f, [this](bool f, bool s) { FreezeAction(f, s); }, false, true);
}

void GameStateLevel::Exit() {
  _leaving = true;
  if (_loadFailed) return;
  if (_mainPrefabInstance) {
    std::vector<View*> views;
    // The views are collected and unregistered while the prefab still stands, since Unload
    // destroys it.
    _mainPrefabInstance->GetComponentsInChildren(views, true);
    for (View* v : views) v->Unregister();
  }
  Game::models.UnregisterUnique(&_model);
  Zuvo::EventDispatcher::Global().RemoveListener(this, &GameStateLevel::OnMenuButton);
  // A chest penalty taken just before leaving may still have its release step waiting. Left
  // running, it would call FreezeAction on a level that is no longer played.
  _game->taskRunner.Kill(&_goldLossPause);
  _game->taskRunner.Kill(&_winSequence.Timeline());
  _game->tweener.KillTag(LevelWinStage::GRID_SCALE_TWEEN_TAG);
  // The scale belongs to the engine, not to this state, so a value left over from play would carry
  // on into the next state.
  engine::Time::SetTimeScale(1);
  StopLevelMusic();
  _game->save.Write();
}

void GameStateLevel::Unload() {
  // Makes the callbacks of reads still under way stale before the slots are cleared; otherwise a
  // late one could fill a slot again.
  ++_loadGeneration;
  _contentJson.reset();
  _biomeJson.reset();
  _itemsJson.reset();
  _dropRatesJson.reset();
  _loadState = LoadState::NotLoaded;
  if (winAnimView) winAnimView->Play("Wait");
  if (pauseView) pauseView->SetVisible(false);
  _gridSelector.reset();
  // The pointers are cleared before the prefab is destroyed, so that the null tests elsewhere in
  // this state find no view instead of a dangling pointer.
  pauseView = nullptr;
  gridView = nullptr;
  background = nullptr;
  winAnimView = nullptr;
  levelNameView = nullptr;
  enemyBox = nullptr;
  playerLifeView = nullptr;
  inventoryView = nullptr;
  fxManager = nullptr;
  musicView = nullptr;
  SpriteItemThumbnail::SetPictogramSource(nullptr);
  if (_mainPrefabInstance) _mainPrefabInstance->Destroy();
  _mainPrefabInstance = nullptr;
  ShowRootGameObjects(false);
  engine::Resources::ReleaseUnused();
  engine::AudioAssets::ReleaseUnused();
}

QuestStateModel* GameStateLevel::QuestModel() const { return Game::models.Find<QuestStateModel>(); }

// Without a selector, before setup or after Unload, the answer is {0, 0}, which cannot be told
// apart from a real selection of that cell.
engine::Int2 GameStateLevel::Cursor() const { return _gridSelector ? _gridSelector->Selection() : engine::Int2{0, 0}; }
