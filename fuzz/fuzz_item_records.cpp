// The item table and the drop rates, as a level reads them: the same bytes go through both.
#include "level/items/drop_system.h"
#include "reader_checks.h"
#include "shop/item_db.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string file = "Items/ItemDB.json";
  fuzz::ReaderChecks checks(file);
  const auto json = engine::Resources::ParseJson(std::string(fuzz::Text(data, size)), file);
  if (!json) return 0;
  ItemDB items;
  if (items.ReadFrom(*json, file))
    for (const ItemDB::Item& item : items.Items())
      if (item.id == ItemID::None || item.GetPrice() < 0 || item.GetPrice() > 99999) std::abort();
  DropRates rates;
  if (rates.ReadFrom(*json, file))
    for (const auto& biome : rates.Biomes()) {
      (void)rates.GetRandomItem(biome.biomeID, 0.5f);
      for (const auto& drop : biome.items)
        if (!(drop.weight >= 0)) std::abort();
    }
  return 0;
}
