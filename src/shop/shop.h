#pragma once
// The shop's rules, without a screen: what is for sale and in which order, what the selected
// slot costs and says, buying (for gold, or free for a quest reward waiting in the save),
// the two maximum-life upgrades, selling from the bag, and where the selection goes after each
// of them or when the player moves it. Everything it changes lives in the save; the stock is
// rebuilt from the save after every action, so the shop keeps no stock of its own.
#include <string>
#include <vector>

#include "shop/item_db.h"

class Save;

class Shop {
 public:
  // The slots a shop screen has: buy slots in rows of BUY_COLUMNS (the five items and the
  // upgrade fill the first row, free rewards the next), and one sell slot per bag place.
  static constexpr int BUY_COLUMNS = 6;
  static constexpr int BUY_SLOTS = 12;
  static constexpr int SELL_SLOTS = 5;

  // Terms of the description line.
  static constexpr const char* TERM_FREE = "shop_free";
  static constexpr const char* TERM_INVENTORY_FULL = "shop_inventory_full";
  static constexpr const char* TERM_NO_MONEY = "shop_no_money";
  static constexpr const char* TERM_SELL_DESCRIPTION = "shop_sell_description";

  // One entry of the stock: an item, whether it is a quest reward given for nothing, and how
  // many of it the entry stands for.
  struct ShopItem {
    ItemDB::Item item;
    bool free = false;
    int count = 1;
  };

  enum class Side { Buy, Sell };
  struct Slot {
    Side side = Side::Buy;
    int index = 0;
    bool operator==(const Slot&) const = default;
  };

  enum class Result { Bought, Sold, NoMoney, BagFull, Nothing };
  enum class Move { Left, Right, Up, Down };

  // The shop reads and changes `save`, and prices from `items`; both outlive it.
  Shop(Save& save, const ItemDB& items);

  // Rebuilds the stock from the save: the five items at full price, the upgrade while fewer
  // than two are bought, then one free entry per kind of reward waiting (with their count).
  void Refresh();
  const std::vector<ShopItem>& ItemsForSale() const { return _itemsForSale; }
  int GetSellItemCount() const;
  // The record of the carried item at `index` (an empty one past the bag).
  const ItemDB::Item& GetSellItemAt(int index) const;

  // Whether the slot shows something: an entry of the stock, a carried item.
  bool IsFilled(Slot slot) const;
  // Selects a slot and shows what it says (an empty slot shows nothing and offers no action).
  void Select(Slot slot);
  void Select(int buyIndex) { Select(Slot{Side::Buy, buyIndex}); }
  Slot Selected() const { return _selected; }
  // The slot reached from `from` by one move; `from` itself when there is none that way.
  Slot Neighbour(Slot from, Move move) const;

  // What the selected slot shows: its price (0 when free), the description line's term (the
  // item's shop description, or one of the TERM_ lines; empty for an empty slot), whether the
  // action button is enabled, and whether the button and price are shown at all.
  int Price() const { return _price; }
  const std::string& DescriptionTerm() const { return _descriptionTerm; }
  bool CanAct() const { return _canAct; }
  bool ShowsAction() const { return IsFilled(_selected); }

  // The action button on the selected slot: buys or sells it. The button greyed for want of
  // gold answers "not enough gold" instead.
  Result BuySellSelected();
  // Buys entry `index`: refused for want of gold, or with the bag full for anything but the
  // upgrade; otherwise pays, takes a free entry's reward out of the save, adds the upgrade or
  // the item to the bag, and keeps the selection on that entry (or the last one left).
  Result BuyItem(int index);
  // Sells carried item `index` for its sell price, and keeps the selection on that sell slot
  // (or the last filled one, or the first buy slot when the bag is empty).
  Result SellItem(int index);

 private:
  int PriceOf(const ShopItem& entry) const { return entry.free ? 0 : entry.item.GetPrice(); }

  Save& _save;
  const ItemDB& _items;
  std::vector<ShopItem> _itemsForSale;
  Slot _selected;
  int _price = 0;
  std::string _descriptionTerm;
  bool _canAct = false;
};
