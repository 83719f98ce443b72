#pragma once
// The item table ("Items/ItemDB"): for each item its inventory icon, the pictogram it shows on
// a clue strip, its name and description terms and its prices.
#include <string>
#include <vector>

#include "engine/resources.h"
#include "toolkit/item_id.h"

class ItemDB {
 public:
  struct Item {
    ItemID id = ItemID::None;
    std::string icon;       // sprite resource path
    std::string pictogram;  // sprite resource path
    std::string nameID;
    std::string descriptionID;
    std::string shopDescriptionID;
    int price = 0;
    int priceMobile = 0;
    int sellPrice = 0;
    int GetPrice() const { return priceMobile; }
  };

  // Reads "itemList"; entries that are not records, or whose id is not an item, are reported
  // (naming `source` and the entry) and skipped; any other field of the wrong type or out of
  // range (prices 0 to 99999) is reported by name and keeps its default. False when the file
  // is no item table at all.
  bool ReadFrom(const engine::Json& json, const std::string& source);
  // The first entry with that id, or an empty one (no pictures, no texts, prices 0).
  const Item& Find(ItemID id) const;
  const std::vector<Item>& Items() const { return _items; }

 private:
  std::vector<Item> _items;
};
