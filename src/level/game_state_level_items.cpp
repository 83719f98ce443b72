// The level's items: drops that fall on unfinished lines and are collected by finishing them,
// the inventory panel, and what each item does when used (potions, ice, fire's hints, thunder's
// 3x3 reveal).
#include <algorithm>

#include "achievements/achievements.h"
#include "core/cvar_list.h"
#include "core/game.h"
#include "core/quest.h"
#include "engine/localization/localization.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/random.h"
#include "engine/ui/image.h"
#include "grid_view/sprite_grid_view.h"
#include "grid_view/sprite_item_thumbnail.h"
#include "level/game_state_level.h"
#include "level/views/hero_life_view.h"
#include "level/views/inventory_view.h"
#include "toolkit/event_dispatcher.h"

void GameStateLevel::SetUpItems() {
  _itemDB = ItemDB{};
  if (_itemsJson) _itemDB.ReadFrom(*_itemsJson, "Items/ItemDB.json");
  _dropRates = DropRates{};
  if (_dropRatesJson) _dropRates.ReadFrom(*_dropRatesJson, "DropRates.json");
  // The strips show each item's own pictogram from the table, loaded once per level so that a
  // drop allocates nothing.
  for (int i = 0; i < static_cast<int>(_pictograms.size()); ++i) {
    const std::string& path = _itemDB.Find(static_cast<ItemID>(i)).pictogram;
    _pictograms[static_cast<size_t>(i)] = path.empty() ? nullptr : engine::Sprite::Load(path, 1);
  }
  SpriteItemThumbnail::SetPictogramSource([this](ItemID id) -> engine::SpritePtr {
    const auto i = static_cast<size_t>(id);
    return i < _pictograms.size() ? _pictograms[i] : nullptr;
  });
  _inventory = _game->save.GetInventoryCopy();
}

void GameStateLevel::EnterItems() {
  const core::CVarList& tuning = *core::CVarList::Get();
  DropSystem::Tuning t;
  // A player's own puzzle leaves the bag as it is: nothing drops there.
  t.maxDropPerLevel = _levelDescription.IsFree() ? 0 : tuning.maxDropPerLevel;
  t.noDropBefore = tuning.GetNoDropBeforeTime(_gridData.Width());
  t.dropPeriod = tuning.dropPeriod;
  t.dropChanceEachPeriod = tuning.dropChanceEachPeriod;
  t.dropLifeTime = tuning.GetDropLifeTime(_gridData.Width());
  _dropSystem.Init(_levelDescription.biome, &_dropRates, this, t);
  _activeDrops.clear();
  _activeDrops.reserve(static_cast<size_t>(std::max(0, t.maxDropPerLevel)));
  _dropRows.reserve(static_cast<size_t>(_gridData.Height()));
  _dropColumns.reserve(static_cast<size_t>(_gridData.Width()));
  _levelTime = 0;
  _itemInUse = ItemID::None;
  _itemInUseIndex = -1;
  _game->isTargettingItem.Set(false);
  if (inventoryView) inventoryView->SetVisible(false);
  RefreshInventoryFullMarker();
}

void GameStateLevel::UpdateItems(float dt) {
  _levelTime += dt;
  _dropSystem.Update(dt, !_inventory.IsFull(), [] { return engine::Random::Play().Value(); });
  CleanDrops();
}

void GameStateLevel::DropItem(ItemID itemID, float dropLifeTime) {
  // Only on lines still to complete that hold no drop yet (lists kept between drops: a running
  // level allocates nothing).
  std::vector<int>& rows = _dropRows;
  std::vector<int>& columns = _dropColumns;
  rows.clear();
  columns.clear();
  for (int y : _board.RowsToComplete())
    if (!FindDrop(true, y)) rows.push_back(y);
  for (int x : _board.ColumnsToComplete())
    if (!FindDrop(false, x)) columns.push_back(x);
  const int candidates = static_cast<int>(rows.size() + columns.size());
  if (candidates == 0) return;  // the roll is spent without a drop
  const int k = engine::Random::Play().Range(candidates);
  const bool isRow = k < static_cast<int>(rows.size());
  const int line = isRow ? rows[k] : columns[k - rows.size()];
  if (gridView) isRow ? gridView->ShowItemOnRow(line, itemID) : gridView->ShowItemOnColumn(line, itemID);
  _activeDrops.push_back({itemID, isRow, line, _levelTime + dropLifeTime});
  PlaySound("SPAWN_ITEM");
}

const Drop* GameStateLevel::FindDrop(bool isRow, int lineIndex) const {
  for (const Drop& d : _activeDrops)
    if (d.isRow == isRow && d.lineIndex == lineIndex) return &d;
  return nullptr;
}

void GameStateLevel::CleanDrops() {
  for (int i = static_cast<int>(_activeDrops.size()) - 1; i >= 0; --i) {
    const Drop& d = _activeDrops[i];
    if (d.disappearTime > _levelTime) continue;
    if (gridView)
      d.isRow ? gridView->ShowItemOnRow(d.lineIndex, ItemID::None)
              : gridView->ShowItemOnColumn(d.lineIndex, ItemID::None);
    _activeDrops.erase(_activeDrops.begin() + i);
  }
}

void GameStateLevel::CollectDropOnLine(bool isRow, int lineIndex) {
  const Drop* drop = FindDrop(isRow, lineIndex);
  if (!drop) return;
  const ItemID item = drop->itemID;
  // The record stays until it expires: the line is complete, so nothing drops there again.
  if (_inventory.IsFull()) {
    if (gridView)
      isRow ? gridView->ShowItemOnRow(lineIndex, ItemID::None) : gridView->ShowItemOnColumn(lineIndex, ItemID::None);
    return;
  }
  if (gridView) isRow ? gridView->LootItemOnRow(lineIndex) : gridView->LootItemOnColumn(lineIndex);
  // The item is the player's at once, so that leaving the level while it flies loses nothing.
  OnGiveItem(GiveItemEvent{item});
}

void GameStateLevel::OnGiveItem(GiveItemEvent e) {
  if (!_inventory.Add(e.itemID)) return;
  _game->save.SetInventory(_inventory);
  RefreshInventoryFullMarker();
  PlaySound("LOOT_ITEM");
  Achievements::CheckUnlocks_Items(_game->save);  // achievement moment: an item given
}

void GameStateLevel::RefreshInventoryFullMarker() {
  if (inventoryView && inventoryView->fullMarker) inventoryView->fullMarker->GetNode()->SetActive(_inventory.IsFull());
}

void GameStateLevel::ShowInventory() {
  // Not while an attack or a shot is on its way: closing the panel would free the grid mid-attack.
  if (!inventoryView || _state != State::Play || _actionFrozen) return;
  CancelItemUse();
  inventoryView->Init(this, this);
  inventoryView->SetVisible(true);
  inventoryView->SetInteractable(true);
  FreezeAction(true, true);
  Pause();
}

void GameStateLevel::HideInventory() {
  if (!inventoryView || !inventoryView->IsVisible()) return;
  inventoryView->SetInteractable(false);
  inventoryView->SetVisible(false);
  Resume();
  if (_state == State::Play) FreezeAction(false, false);
}

int GameStateLevel::GetItemCount() const { return _inventory.Count(); }

std::string GameStateLevel::GetItemSprite(int index) const {
  if (index < 0 || index >= _inventory.Count()) return "";
  return _itemDB.Find(_inventory.Items()[index]).icon;
}

void GameStateLevel::GetItemTexts(int index, std::string& name, std::string& description) const {
  if (index < 0 || index >= _inventory.Count()) return;
  const ItemDB::Item& item = _itemDB.Find(_inventory.Items()[index]);
  name = engine::Localization::Translate(item.nameID);
  description = engine::Localization::Translate(item.descriptionID);
}

bool GameStateLevel::CanItemBeUsed(int index) const {
  if (_levelDescription.quest && _levelDescription.quest->condition == Quest::Condition::NoItem) return false;
  if (index < 0 || index >= _inventory.Count()) return true;
  const ItemID id = _inventory.Items()[index];
  // A chest has no monsters to freeze and takes no life to heal.
  if (_content.IsChest() && (id == ItemID::Ice || id == ItemID::HeartHalf || id == ItemID::Heart)) return false;
  return true;
}

void GameStateLevel::UseItem(int index) {
  _board.MarkFirstInput();
  HideInventory();
  if (index < 0 || index >= _inventory.Count()) return;
  if (DoLooseOnItemUse()) LooseQuest();
  const ItemID id = _inventory.Items()[index];
  auto consume = [this, index] {
    _inventory.RemoveAt(index);
    _game->save.SetInventory(_inventory);
  };
  switch (id) {
    case ItemID::HeartHalf:
    case ItemID::Heart:
      PlaySound("USE_ITEM");
      SetPlayerLife(_life.Current() + (id == ItemID::Heart ? 2 : 1));
      Zuvo::EventDispatcher::Global().Send(PlayerHealEvent{});
      consume();
      Achievements::Unlock("USE_POTION");  // achievement moment: a heart used
      break;
    case ItemID::Ice:
      PlaySound("USE_ITEM");
      FreezeMonster(true);
      consume();
      Achievements::Unlock("USE_ICE");  // achievement moment: ice used
      break;
    case ItemID::Fire:
    case ItemID::Thunder:
      if (gridView)
        gridView->SetSelectionType(id == ItemID::Fire ? GridSelectionTypeID::CrossLines : GridSelectionTypeID::Zone3x3);
      SetItemInUse(id);
      _itemInUseIndex = index;
      break;
    default:
      engine::Log::Error("Not implemented");
      consume();
      break;
  }
  RefreshInventoryFullMarker();
}

void GameStateLevel::SetItemInUse(ItemID id) {
  _itemInUse = id;
  _game->isTargettingItem.Set(id == ItemID::Fire || id == ItemID::Thunder);
}

void GameStateLevel::CancelItemUse() {
  SetItemInUse(ItemID::None);
  _itemInUseIndex = -1;
  if (gridView) gridView->SetSelectionType(GridSelectionTypeID::Default);
}

void GameStateLevel::UseTargettedItem(engine::Int2 cell) {
  if (_itemInUseIndex < 0 || _itemInUseIndex >= _inventory.Count()) return CancelItemUse();
  const ItemID id = _itemInUse;
  _inventory.RemoveAt(_itemInUseIndex);
  _game->save.SetInventory(_inventory);
  RefreshInventoryFullMarker();
  if (gridView) gridView->ClearFXZone();
  PlaySound("USE_ITEM");
  const int w = _gridData.Width(), h = _gridData.Height();
  if (id == ItemID::Fire) {
    if (gridView) gridView->PlayFireImpact(cell.x, cell.y);
    // Hints only: where the cell's row and column still have cells to fill. Nothing is marked.
    _fireHints.clear();
    auto hint = [this](int x, int y) {
      if (!_gridData.IsGoodCell(x, y) || _board.GetStatus(x, y) == CellStatus::Filled) return;
      _fireHints.push_back({x, y});
      if (gridView) gridView->PlayHintAnimation(x, y);
    };
    for (int a = h - 1; a >= 0; --a) {
      if (a == cell.y)
        for (int x = 0; x < w; ++x)
          if (x != cell.x) hint(x, a);
      hint(cell.x, a);
    }
  } else if (id == ItemID::Thunder) {
    if (gridView) gridView->PlayThunderImpact(cell.x, cell.y);
    _board.RevealZone({std::max(cell.x - 1, 0), std::max(cell.y - 1, 0)},
                      {std::min(cell.x + 1, w - 1), std::min(cell.y + 1, h - 1)});
  }
  SetItemInUse(ItemID::None);
  _itemInUseIndex = -1;
  if (gridView) gridView->SetSelectionType(GridSelectionTypeID::Default);
  // Achievement moment: fire or thunder applied to the grid.
  if (id == ItemID::Fire || id == ItemID::Thunder)
    Achievements::Unlock(id == ItemID::Fire ? "USE_FIRE" : "USE_THUNDER");
}
