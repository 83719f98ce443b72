/*
 * Turns the parsed item table into a list of records and looks them up by id. ReadFrom does the
 * checking, entry by entry, so one bad entry does not cost the others, and Find is a plain scan
 * over what was kept. Find hands out references into that list, so they must not be held across
 * another ReadFrom.
 */
#include "shop/item_db.h"

#include "engine/json_fields.h"
#include "engine/log.h"

bool ItemDB::ReadFrom(const engine::Json& json, const std::string& source) {
  // Cleared before the checks: a failed read leaves an empty table, not the previous one.
  _items.clear();
  auto list = json.is_object() ? json.find("itemList") : json.end();
  if (!json.is_object() || list == json.end() || !list->is_array()) {
    engine::Log::Error("{0}: expected an object with an \"itemList\" array.", source);
    return false;
  }
  // Prices stay within what the save can hold of gold.
  constexpr int kMostGold = 99999;
  for (size_t i = 0; i < list->size(); ++i) {
    const engine::Json& entry = (*list)[i];
    const std::string where = "itemList[" + std::to_string(i) + "]";
    if (!entry.is_object()) {
      engine::Log::Error("{0}: \"{1}\" is not an item record; it is skipped.", source, where);
      continue;
    }
    // A bad id leaves no item to describe: the entry is skipped. Any other bad field is
    // reported and keeps its default.
    engine::JsonFields fields(entry, source, where + ".");
    Item item;
    int id = -1;
    if (!fields.Int("id", id, 1, static_cast<int>(ItemID::AdditionalHeart))) {
      // Reports an id that was refused without an error so far, so that no entry is dropped
      // silently.
      if (!fields.Errors()) fields.Refuse("id", "an item number");
      continue;
    }
    item.id = static_cast<ItemID>(id);
    fields.String("icon", item.icon);
    fields.String("pictogram", item.pictogram);
    fields.String("nameID", item.nameID);
    fields.String("descriptionID", item.descriptionID);
    fields.String("shopDescriptionID", item.shopDescriptionID);
    fields.Int("price", item.price, 0, kMostGold);
    fields.Int("priceMobile", item.priceMobile, 0, kMostGold);
    fields.Int("sellPrice", item.sellPrice, 0, kMostGold);
    _items.push_back(std::move(item));
  }
  return true;
}

const ItemDB::Item& ItemDB::Find(ItemID id) const {
  // Static, so that the reference returned for an unknown id stays valid after the call.
  static const Item empty;
  for (const Item& item : _items)
    if (item.id == id) return item;
  return empty;
}
