/*
 * Applies the trading rules to the save and keeps track of the selected slot. Refresh copies what
 * is on offer into a list, Select works out price, text and whether the action is allowed for one
 * slot of it, and BuySellSelected acts on that result. Buying and selling write gold, bag and
 * rewards to the save, then call Refresh and Select again, because the list and the selection's
 * values do not follow the save by themselves. Code that changes the save from outside has to do
 * the same.
 */
#include "shop/shop.h"

#include <algorithm>

#include "achievements/achievements.h"
#include "persistence/save.h"

namespace {
// What every shop sells, in its order; the same order lists the free rewards.
constexpr ItemID kGoods[] = {ItemID::HeartHalf, ItemID::Heart, ItemID::Ice, ItemID::Fire, ItemID::Thunder};

// A row of slots as the screen lays them out: which side, its first slot, how many are filled.
struct Row {
  Shop::Side side;
  int first;
  int filled;
};
}  // namespace

Shop::Shop(Save& save, const ItemDB& items) : _save(save), _items(items) {}

void Shop::Refresh() {
  _itemsForSale.clear();
  // An item the table has no record for has no price either: it is not offered, rather than
  // given away.
  auto offer = [this](ItemID id, bool free, int count) {
    // Find answers a missing id with an empty record whose id is None, so comparing the ids tells
    // whether there is a real one.
    const ItemDB::Item& record = _items.Find(id);
    if (record.id == id) _itemsForSale.push_back({record, free, count});
  };
  for (ItemID id : kGoods) offer(id, false, 1);
  // With all five goods on record the upgrade takes index 5 and the rewards start at 6, the first
  // slot of the second row. Once the upgrade is no longer offered, the first reward moves up to
  // index 5.
  if (_save.numMaxLifeItems < Save::MAX_LIFE_ITEMS) offer(ItemID::AdditionalHeart, false, 1);
  // Rewards of any other item (an upgrade, say) are never handed out here.
  for (ItemID id : kGoods)
    if (_save.HasReward(id)) offer(id, true, _save.CountReward(id));
}

int Shop::GetSellItemCount() const { return _save.GetInventoryCopy().Count(); }

// The reference points into the item table, not into the local copy of the bag, so it outlives
// this call.
const ItemDB::Item& Shop::GetSellItemAt(int index) const {
  const InventoryList bag = _save.GetInventoryCopy();
  if (index < 0 || index >= bag.Count()) return _items.Find(ItemID::None);
  return _items.Find(bag.Items()[static_cast<size_t>(index)]);
}

// A slot must lie both within the screen's slots and within what there is to show: a bag or stock
// longer than the screen has no filled slots past its end.
bool Shop::IsFilled(Slot slot) const {
  if (slot.index < 0) return false;
  if (slot.side == Side::Buy) return slot.index < BUY_SLOTS && slot.index < static_cast<int>(_itemsForSale.size());
  return slot.index < SELL_SLOTS && slot.index < GetSellItemCount();
}

// Resets everything first, so an empty slot is left with price 0, no text and no action.
void Shop::Select(Slot slot) {
  _selected = slot;
  _price = 0;
  _descriptionTerm.clear();
  _canAct = false;
  if (!IsFilled(slot)) return;
  if (slot.side == Side::Sell) {
    _price = GetSellItemAt(slot.index).sellPrice;
    _descriptionTerm = TERM_SELL_DESCRIPTION;
    _canAct = true;
    return;
  }
  const ShopItem& entry = _itemsForSale[static_cast<size_t>(slot.index)];
  _price = PriceOf(entry);
  _descriptionTerm = entry.free ? TERM_FREE : entry.item.shopDescriptionID;
  // Only gold decides this. A full bag changes the text below but leaves the action enabled, and
  // BuyItem then answers BagFull.
  _canAct = _save.Gold() >= _price;
  // The upgrade is never carried, so only the other items need room in the bag.
  if (entry.item.id != ItemID::AdditionalHeart && _save.GetInventoryCopy().IsFull())
    _descriptionTerm = TERM_INVENTORY_FULL;
}

// Treats the screen as three rows from top to bottom, two of buy slots and one of sell slots. With
// 8 entries in stock the buy rows hold 6 and 2: Down from index 4 keeps column 4, is cut to the
// second row's last column, 1, and lands on index 7.
Shop::Slot Shop::Neighbour(Slot from, Move move) const {
  std::vector<Row> rows;
  const int entries = std::min(static_cast<int>(_itemsForSale.size()), BUY_SLOTS);
  // The clamp keeps a row past the end of the stock at 0: with 5 entries the second row would
  // otherwise count 5 - 6 = -1.
  for (int first = 0; first < BUY_SLOTS; first += BUY_COLUMNS)
    rows.push_back({Side::Buy, first, std::clamp(entries - first, 0, BUY_COLUMNS)});
  rows.push_back({Side::Sell, 0, std::min(GetSellItemCount(), SELL_SLOTS)});

  int row = -1;
  for (size_t r = 0; r < rows.size(); ++r) {
    const Row& candidate = rows[r];
    if (candidate.side == from.side && from.index >= candidate.first && from.index < candidate.first + candidate.filled)
      row = static_cast<int>(r);
  }
  // An empty slot belongs to no row, so there is no move away from it.
  if (row < 0) return from;
  const int column = from.index - rows[static_cast<size_t>(row)].first;
  const Row& here = rows[static_cast<size_t>(row)];
  switch (move) {
    case Move::Left: return column > 0 ? Slot{here.side, from.index - 1} : from;
    case Move::Right: return column + 1 < here.filled ? Slot{here.side, from.index + 1} : from;
    case Move::Up:
    case Move::Down: {
      // The nearest row that way with something in it, at the same column or its last slot.
      const int step = move == Move::Up ? -1 : 1;
      for (int r = row + step; r >= 0 && r < static_cast<int>(rows.size()); r += step) {
        const Row& there = rows[static_cast<size_t>(r)];
        if (there.filled > 0) return Slot{there.side, there.first + std::min(column, there.filled - 1)};
      }
      return from;
    }
  }
  return from;
}

Shop::Result Shop::BuySellSelected() {
  if (!IsFilled(_selected)) return Result::Nothing;
  // The slot is filled, so Select can only have refused it for want of gold.
  if (!_canAct) {
    _descriptionTerm = TERM_NO_MONEY;
    return Result::NoMoney;
  }
  return _selected.side == Side::Buy ? BuyItem(_selected.index) : SellItem(_selected.index);
}

Shop::Result Shop::BuyItem(int index) {
  if (index < 0 || index >= static_cast<int>(_itemsForSale.size())) return Result::Nothing;
  const ShopItem entry = _itemsForSale[static_cast<size_t>(index)];
  const int price = PriceOf(entry);
  if (_save.Gold() < price) {
    _descriptionTerm = TERM_NO_MONEY;
    return Result::NoMoney;
  }
  InventoryList bag = _save.GetInventoryCopy();
  const bool upgrade = entry.item.id == ItemID::AdditionalHeart;
  // The last check before anything is written: a refused purchase leaves the save as it was.
  if (!upgrade && bag.IsFull()) return Result::BagFull;

  _save.SetGold(_save.Gold() - price);
  if (entry.free) _save.RemoveReward(entry.item.id);
  if (upgrade) {
    _save.AddMaxLifeItem();
  } else {
    bag.Add(entry.item.id);
    _save.SetInventory(bag);
  }
  Refresh();
  const int left = std::min(static_cast<int>(_itemsForSale.size()), BUY_SLOTS);
  // If the purchase used up the last entry, index 6 of 7, the selection falls back to index 5.
  Select(index < left ? index : std::max(left - 1, 0));
  Achievements::CheckUnlocks_GoldAndItems(_save);
  return Result::Bought;
}

Shop::Result Shop::SellItem(int index) {
  InventoryList bag = _save.GetInventoryCopy();
  if (index < 0 || index >= bag.Count()) return Result::Nothing;
  // Read before RemoveAt, after which the same index would mean the next item in the bag.
  const int price = _items.Find(bag.Items()[static_cast<size_t>(index)]).sellPrice;
  bag.RemoveAt(index);
  _save.SetInventory(bag);
  _save.SetGold(_save.Gold() + price);
  Refresh();
  // `bag` is already one item shorter here. Selling index 2 of 3 leaves 2 filled slots, so index 1
  // is selected.
  const int filled = std::min(bag.Count(), SELL_SLOTS);
  if (filled == 0)
    Select(0);
  else
    Select(Slot{Side::Sell, std::min(index, filled - 1)});
  Achievements::CheckUnlocks_GoldAndItems(_save);
  return Result::Sold;
}
