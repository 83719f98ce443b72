#include "level/items/drop_system.h"

#include "engine/log.h"

ItemID DropRates::BiomeDrops::GetRandomItem(float draw) const {
  float sum = 0;
  for (const ItemDrop& d : items) sum += d.weight > 0 ? d.weight : 0;
  if (sum <= 0) return ItemID::None;
  float r = draw * sum;
  ItemID lastWithWeight = ItemID::None;
  for (const ItemDrop& d : items) {
    if (d.weight <= 0) continue;
    if (r <= d.weight) return d.itemID;
    r -= d.weight;
    lastWithWeight = d.itemID;
  }
  return lastWithWeight;
}

bool DropRates::ReadFrom(const engine::Json& json, const std::string& source) {
  _biomes.clear();
  auto list = json.is_object() ? json.find("biomeDrops") : json.end();
  if (!json.is_object() || list == json.end() || !list->is_array()) {
    engine::Log::Error("{0}: expected an object with a \"biomeDrops\" array.", source);
    return false;
  }
  for (size_t i = 0; i < list->size(); ++i) {
    const engine::Json& entry = (*list)[i];
    BiomeDrops drops;
    auto biome = entry.is_object() ? entry.find("biomeID") : entry.end();
    auto items = entry.is_object() ? entry.find("items") : entry.end();
    std::optional<BiomeID> id;
    if (biome != entry.end() && biome->is_string()) id = BiomeFromName(biome->get<std::string>());
    if (!id || items == entry.end() || !items->is_array()) {
      engine::Log::Error("{0}: biomeDrops[{1}] needs a \"biomeID\" biome name and an \"items\" list; skipped.", source,
                         i);
      continue;
    }
    drops.biomeID = *id;
    for (size_t k = 0; k < items->size(); ++k) {
      const engine::Json& item = (*items)[k];
      auto itemID = item.is_object() ? item.find("itemID") : item.end();
      auto weight = item.is_object() ? item.find("weight") : item.end();
      if (itemID == item.end() || !itemID->is_number_integer() || *itemID < 1 ||
          *itemID > static_cast<int>(ItemID::Thunder) || weight == item.end() || !weight->is_number() ||
          !(weight->get<double>() >= 0 && weight->get<double>() <= 1e6)) {
        engine::Log::Error(
            "{0}: biomeDrops[{1}].items[{2}] needs an \"itemID\" from 1 to 5 and a \"weight\" of 0 or "
            "more; skipped.",
            source, i, k);
        continue;
      }
      drops.items.push_back({static_cast<ItemID>(itemID->get<int>()), weight->get<float>()});
    }
    _biomes.push_back(std::move(drops));
  }
  return true;
}

ItemID DropRates::GetRandomItem(BiomeID biome, float draw) const {
  for (const BiomeDrops& b : _biomes)
    if (b.biomeID == biome) return b.GetRandomItem(draw);
  return ItemID::None;
}

void DropSystem::Init(BiomeID biome, const DropRates* rates, IDropSystemHandler* handler, const Tuning& tuning) {
  _biome = biome;
  _rates = rates;
  _handler = handler;
  _tuning = tuning;
  dropCount = 0;
  _timeCounter = 0;
  _delay = tuning.noDropBefore;
}
