#pragma once
// One puzzle level as a game state: loads the level's content, the biome's look and the item
// table, builds the solution grid from the level picture, sets up the grid view and its cursor,
// then runs the level until it is won or lost. The puzzle rule itself is the LevelBoard; this
// state answers the board's questions and owns the level's life cycle.
#include <array>
#include <memory>
#include <optional>

#include "core/game_fsm.h"
#include "core/game_state_level_inputs.h"
#include "engine/resources.h"
#include "grid_view/grid_selector.h"
#include "level/combat/opponents.h"
#include "level/items/drop_system.h"
#include "level/level_board.h"
#include "level/level_content.h"
#include "level/level_state_model.h"
#include "level/level_win_stage.h"
#include "level/views/inventory_view.h"
#include "level/win_sequence.h"
#include "persistence/inventory_list.h"
#include "shop/item_db.h"
#include "toolkit/binder.h"
#include "toolkit/game_events.h"
#include "toolkit/timeline.h"

namespace engine {
class Sprite;
}
class SpriteGridView;
class LevelPauseView;
class LevelOutcomeView;
class LevelNameView;
class LevelBackgroundView;
class LevelMusicView;
class EnemyBoxView;
class HeroLifeView;
class FxManager;
class QuestStateModel;

class GameStateLevel : public GameStateWith<GameStateLevelInputs>,
                       public IGridSelectorHandler,
                       public LevelBoardHandler,
                       public BoardView,
                       public IDropSystemHandler,
                       public IInventoryViewDataSource,
                       public IInventoryViewHandler {
 public:
  enum class State { Play = 0, Won = 1, Lost = 2 };

  explicit GameStateLevel(Game* game);
  ~GameStateLevel() override;

  // GameState
  // The level state when it is the game's current state, else null.
  static GameStateLevel* Current(const Game& game);

  void Setup(const GameStateLevelInputs& inputs) override;
  void Load() override;
  LoadState GetLoadState() override { return _loadState; }
  void Enter() override;
  void Update(float dt) override;
  void Exit() override;
  void Unload() override;

  // The platform paused the application: show the pause menu if the level is being played.
  void OnApplicationPause() override;

  void Pause();
  void Resume();
  void ShowPauseMenu();
  void HidePauseMenu();
  void LooseQuest();
  bool DoLooseOnItemUse() const;
  bool DoLooseBecauseOfTime() const;
  bool DoLooseOnError() const;
  int GetQuestRemainingTime() const;
  void Win();
  void Loose();
  void LeveComplete();
  void LevelFailed();

  // IGridSelectorHandler: the selector hands cells over to the board.
  bool SelectCell(engine::Int2 cell, SelectorInteraction interaction, bool isFirstInteraction) override;

  // What play scripts and tests read.
  State GetState() const { return _state; }
  bool IsPaused() const { return _isPaused; }
  bool LoadFailed() const { return _loadFailed; }
  const LevelBoard& Board() const { return _board; }
  const GameStateLevelInputs& Inputs() const { return _levelDescription; }
  const LevelContent& Content() const { return _content; }
  int LinesFound() const { return _nLineFound; }
  int LinesToFind() const { return _numLineToFind; }
  engine::Int2 Cursor() const;
  SpriteGridView* GridView() const { return gridView; }
  const Opponents& GetOpponents() const { return _opponents; }
  const HeroLife& Life() const { return _life; }
  bool IsMonsterFrozen() const { return _isMonsterFrozen; }
  // The won level's lines, growth, picture and panel (empty until a win).
  const WinSequence& GetWinSequence() const { return _winSequence; }

  // The fight (Opponents holds its rules).
  void AttackPlayer(int monsterIndex, bool fromTimer);
  void SetPlayerLife(int life);
  void FreezeMonster(bool freeze);
  void FreezeAction(bool freeze, bool showSelector);
  void RotateMonsters(bool clockwise);

  // Items.
  void ShowInventory();
  void HideInventory();
  void DropItem(ItemID itemID, float dropLifeTime) override;
  const Drop* FindDrop(bool isRow, int lineIndex) const;
  const std::vector<Drop>& ActiveDrops() const { return _activeDrops; }
  const InventoryList& Inventory() const { return _inventory; }
  ItemID ItemInUse() const { return _itemInUse; }
  // The cells the last fire pointed out: the unfilled cells of the solution in its row and column.
  const std::vector<engine::Int2>& FireHints() const { return _fireHints; }
  void OnGiveItem(GiveItemEvent e);
  // IInventoryViewDataSource, IInventoryViewHandler
  int GetItemCount() const override;
  std::string GetItemSprite(int index) const override;
  void GetItemTexts(int index, std::string& name, std::string& description) const override;
  bool CanItemBeUsed(int index) const override;
  void UseItem(int index) override;

  void DeclareInjections(Zuvo::Injector& in);

  // Injected views of the level scene.
  LevelPauseView* pauseView = nullptr;
  SpriteGridView* gridView = nullptr;
  LevelBackgroundView* background = nullptr;
  LevelOutcomeView* winAnimView = nullptr;
  LevelNameView* levelNameView = nullptr;
  EnemyBoxView* enemyBox = nullptr;
  HeroLifeView* playerLifeView = nullptr;
  InventoryView* inventoryView = nullptr;
  FxManager* fxManager = nullptr;
  LevelMusicView* musicView = nullptr;

 private:
  // LevelBoardHandler
  bool IsItemInUse() const override { return _itemInUse != ItemID::None; }
  void CancelItemUse() override;
  void UseTargettedItem(engine::Int2 cell) override;
  void OnMistake(engine::Int2 cell) override;
  void DamageMonster(int lines) override;
  void CollectDropOnLine(bool isRow, int lineIndex) override;
  void PlaySound(const char* eventName) override;
  bool IsAutoFillOn() const override;
  // BoardView: the board's changes go to the grid view.
  void RevealCell(int x, int y, CellStatus status) override;
  void RevealHorizontalGroup(int y, int groupIndex) override;
  void RevealVerticalGroup(int x, int groupIndex) override;
  void ShowLineCompleted(bool isRow, int index) override;

  void SetUpItems();
  void EnterItems();
  void UpdateItems(float dt);
  void CleanDrops();
  void SetItemInUse(ItemID id);
  void RefreshInventoryFullMarker();
  bool SetUpOpponents();
  void EnterFight();
  void UpdateMonsterAttackTimers(float dt);
  void RefreshMonsterBars();
  void ShowMonsterPlaces(bool animate);
  bool ShootSpecialAttack();
  void OnAttackAnimTouched();
  void OnAttackAnimFinished();
  void OnBossAttackFinished();
  void OnBossSpecialAttackFinished();
  // One coin flies from the monster in `slot` to the hero (the gold itself is paid at once).
  void LootCoin(int slot);

  // The level music: the biome's (or the boss's) on entry, muted as the player chose; M
  // switches it off and on (the choice is saved), N goes to the next biome's tune.
  void StartLevelMusic();
  void UpdateMusicKeys();
  void StopLevelMusic();

  void UpdateLoadingState();
  bool SetUpLoadedLevel();
  bool LoadLevelPicture();
  void OnMenuButton(MenuButtonEvent e);
  void DoPauseAction(Zuvo::ButtonID id);
  std::string RankOfPlay() const;
  QuestStateModel* QuestModel() const;

  GameStateLevelInputs _levelDescription;
  bool _isPaused = false;
  bool _mustResume = false;
  Zuvo::ButtonID _pendingPauseAction = Zuvo::ButtonID::NONE;  // asked about, not yet confirmed
  LoadState _loadState = LoadState::NotLoaded;
  bool _loadFailed = false;
  bool _leaving = false;  // the outcome was acted on; later input is ignored
  int _pendingLoads = 0;
  std::optional<engine::Json> _contentJson, _biomeJson, _itemsJson, _dropRatesJson;
  ItemDB _itemDB;
  DropRates _dropRates;
  DropSystem _dropSystem;
  std::vector<Drop> _activeDrops;
  std::vector<int> _dropRows, _dropColumns;                    // where the next drop may fall
  std::array<std::shared_ptr<engine::Sprite>, 7> _pictograms;  // by item id
  InventoryList _inventory;
  ItemID _itemInUse = ItemID::None;
  int _itemInUseIndex = -1;
  std::vector<engine::Int2> _fireHints;
  float _levelTime = 0;  // seconds of play, the clock drops expire on
  LevelContent _content;
  BiomeData _biomeData;
  std::unique_ptr<GridSelector_PC> _gridSelector;
  puzzle::GridData _gridData;
  LevelBoard _board;
  int _nLineFound = 0;
  int _mistakes = 0;  // wrong fills in this play
  int _numLineToFind = 0;
  State _state = State::Play;
  LevelStateModel _model;
  Zuvo::Timeline _goldLossPause;
  WinSequence _winSequence;
  LevelWinStage _winStage;
  float _gameTimer = 0;
  engine::Node* _mainPrefabInstance = nullptr;
  Opponents _opponents;
  HeroLife _life;
  ChestPenalty _chestPenalty;
  bool _isAttackTimerActive = false;
  bool _actionFrozen = false;  // an attack, a shot, a chest's pause or the panel holds the grid
  bool _isMonsterFrozen = false;
  engine::Int2 _specialAttackTargetCell{0, 0};
  int _loadGeneration = 0;  // completions of an abandoned load are ignored
};
