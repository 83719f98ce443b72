#include "level/items/item_db.h"

#include "engine/log.h"

namespace {
bool ReadInt(const engine::Json& entry, const char* key, int& out) {
  auto it = entry.find(key);
  if (it == entry.end()) return true;
  if (!it->is_number_integer() || *it < -1000000 || *it > 1000000) return false;
  out = it->get<int>();
  return true;
}
bool ReadString(const engine::Json& entry, const char* key, std::string& out) {
  auto it = entry.find(key);
  if (it == entry.end()) return true;
  if (!it->is_string()) return false;
  out = it->get<std::string>();
  return true;
}
}  // namespace

bool ItemDB::ReadFrom(const engine::Json& json, const std::string& source) {
  _items.clear();
  auto list = json.is_object() ? json.find("itemList") : json.end();
  if (!json.is_object() || list == json.end() || !list->is_array()) {
    engine::Log::Error("{0}: expected an object with an \"itemList\" array.", source);
    return false;
  }
  for (size_t i = 0; i < list->size(); ++i) {
    const engine::Json& entry = (*list)[i];
    Item item;
    int id = -1;
    const bool ok = entry.is_object() && ReadInt(entry, "id", id) && ReadString(entry, "icon", item.icon) &&
                    ReadString(entry, "pictogram", item.pictogram) && ReadString(entry, "nameID", item.nameID) &&
                    ReadString(entry, "descriptionID", item.descriptionID) &&
                    ReadString(entry, "shopDescriptionID", item.shopDescriptionID) &&
                    ReadInt(entry, "price", item.price) && ReadInt(entry, "priceMobile", item.priceMobile) &&
                    ReadInt(entry, "sellPrice", item.sellPrice);
    if (!ok || id < 1 || id > static_cast<int>(ItemID::AdditionalHeart)) {
      engine::Log::Error("{0}: itemList[{1}] is not an item record; it is skipped.", source, i);
      continue;
    }
    item.id = static_cast<ItemID>(id);
    _items.push_back(std::move(item));
  }
  return true;
}

const ItemDB::Item& ItemDB::Find(ItemID id) const {
  static const Item empty;
  for (const Item& item : _items)
    if (item.id == id) return item;
  return empty;
}
