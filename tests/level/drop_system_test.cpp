#include <gtest/gtest.h>

#include <vector>

#include "engine/log.h"
#include "level/items/drop_system.h"
#include "shop/item_db.h"

namespace {
struct Recorder : IDropSystemHandler {
  std::vector<std::pair<ItemID, float>> drops;
  std::vector<float> times;
  float now = 0;
  void DropItem(ItemID item, float life) override {
    drops.emplace_back(item, life);
    times.push_back(now);
  }
};

DropRates VillageRates() {
  DropRates rates;
  EXPECT_TRUE(rates.ReadFrom(engine::Json::parse(R"({"biomeDrops": [
      {"biomeID": "Village", "items": [{"itemID": 1, "weight": 60}, {"itemID": 3, "weight": 40}]}]})"),
                             "DropRates.json"));
  return rates;
}

// Runs `seconds` of 1/60 s frames with every draw answering `draw`.
void RunFor(DropSystem& system, Recorder& r, float seconds, bool canDrop, float draw) {
  for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
    r.now += 1.0f / 60;
    system.Update(1.0f / 60, canDrop, [draw] { return draw; });
  }
}
}  // namespace

TEST(DropSystem, NothingBeforeTheDelayThenARollEachPeriodAPauseAfterEachDropAndACap) {
  const DropRates rates = VillageRates();
  Recorder r;
  DropSystem system;
  system.Init(BiomeID::Village, &rates, &r, {3, 20, 5, 0.2f, 10});
  RunFor(system, r, 24.9f, true, 0.0f);
  EXPECT_TRUE(r.drops.empty());  // 20 s of delay, then the first period of 5 s
  RunFor(system, r, 0.2f, true, 0.0f);
  ASSERT_EQ(r.drops.size(), 1u);
  EXPECT_NEAR(r.times[0], 25, 0.05);
  EXPECT_EQ(r.drops[0].first, ItemID::HeartHalf);
  EXPECT_FLOAT_EQ(r.drops[0].second, 10);
  RunFor(system, r, 100, true, 0.0f);
  ASSERT_EQ(r.drops.size(), 3u);                   // the cap
  EXPECT_NEAR(r.times[1] - r.times[0], 15, 0.05);  // the drop's 10 s life, then one period
}

TEST(DropSystem, AFullBagStopsTheClocksAndAFailedRollDropsNothing) {
  const DropRates rates = VillageRates();
  Recorder r;
  DropSystem system;
  system.Init(BiomeID::Village, &rates, &r, {3, 20, 5, 0.2f, 10});
  RunFor(system, r, 300, false, 0.0f);
  EXPECT_TRUE(r.drops.empty());
  RunFor(system, r, 60, true, 0.9f);  // every roll above the chance
  EXPECT_TRUE(r.drops.empty());
  DropSystem never;
  never.Init(BiomeID::Village, &rates, &r, {3, 0, 5, 0.0f, 10});
  RunFor(never, r, 60, true, 0.0f);  // a chance of 0 never drops, even on a draw of 0
  EXPECT_TRUE(r.drops.empty());
  DropSystem elsewhere;
  elsewhere.Init(BiomeID::Volcano, &rates, &r, {3, 0, 5, 1.0f, 10});
  RunFor(elsewhere, r, 60, true, 0.0f);  // no weights for the biome: nothing to drop
  EXPECT_TRUE(r.drops.empty());
}

TEST(DropRates, WeightedChoiceAndItsEdges) {
  const DropRates rates = VillageRates();
  EXPECT_EQ(rates.GetRandomItem(BiomeID::Village, 0.0f), ItemID::HeartHalf);
  EXPECT_EQ(rates.GetRandomItem(BiomeID::Village, 0.599f), ItemID::HeartHalf);  // r just under 60
  EXPECT_EQ(rates.GetRandomItem(BiomeID::Village, 0.61f), ItemID::Ice);
  EXPECT_EQ(rates.GetRandomItem(BiomeID::Village, 1.0f), ItemID::Ice);
  EXPECT_EQ(rates.GetRandomItem(BiomeID::Plain, 0.5f), ItemID::None);
  DropRates::BiomeDrops zero{BiomeID::Village, {{ItemID::Fire, 0}, {ItemID::Ice, 0}}};
  EXPECT_EQ(zero.GetRandomItem(0.5f), ItemID::None);
  DropRates::BiomeDrops past{BiomeID::Village, {{ItemID::Fire, 1}, {ItemID::Thunder, 0}}};
  EXPECT_EQ(past.GetRandomItem(1.0001f), ItemID::Fire);  // rounding past the end: the last item with weight
}

TEST(DropRates, BadEntriesAreReportedAndSkipped) {
  engine::LogCapture log;
  DropRates rates;
  EXPECT_TRUE(rates.ReadFrom(engine::Json::parse(R"({"biomeDrops": [
      {"biomeID": "Atlantis", "items": []},
      {"biomeID": "Cave", "items": [{"itemID": 6, "weight": 5}, {"itemID": 4, "weight": -1}, {"itemID": 5, "weight": 2}]}]})"),
                             "DropRates.json"));
  ASSERT_EQ(rates.Biomes().size(), 1u);
  EXPECT_EQ(rates.Biomes()[0].items.size(), 1u);  // only the thunder
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
  EXPECT_TRUE(log.Contains("DropRates.json: biomeDrops[0]"));
  EXPECT_FALSE(rates.ReadFrom(engine::Json::parse("[1, 2]"), "DropRates.json"));
}

TEST(ItemDB, FindsEntriesAndAnswersAnEmptyOneForTheRest) {
  engine::LogCapture log;
  ItemDB db;
  ASSERT_TRUE(db.ReadFrom(engine::Json::parse(R"({"itemList": [
      {"id": 4, "icon": "Art/Items/fire", "nameID": "item_fire_name", "priceMobile": 40, "sellPrice": 20},
      {"id": 9, "icon": "x"}, {"id": "3"}, 7]})"),
                          "Items/ItemDB.json"));
  EXPECT_EQ(db.Items().size(), 1u);
  EXPECT_EQ(db.Find(ItemID::Fire).icon, "Art/Items/fire");
  EXPECT_EQ(db.Find(ItemID::Fire).GetPrice(), 40);
  EXPECT_EQ(db.Find(ItemID::Ice).id, ItemID::None);
  EXPECT_TRUE(db.Find(ItemID::Ice).icon.empty());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
}

TEST(ItemDB, AFieldOutOfRangeIsOneErrorNamingItAndTheItemStays) {
  engine::LogCapture log;
  ItemDB db;
  ASSERT_TRUE(db.ReadFrom(engine::Json::parse(R"({"itemList": [{"id": 4, "priceMobile": 1e20, "icon": 5}]})"),
                          "Items/ItemDB.json"));
  ASSERT_EQ(db.Items().size(), 1u);
  EXPECT_EQ(db.Find(ItemID::Fire).GetPrice(), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
  EXPECT_TRUE(log.Contains("Items/ItemDB.json: \"itemList[0].priceMobile\" must be a whole number from 0 to 99999"));
  EXPECT_TRUE(log.Contains("\"itemList[0].icon\" must be a string"));
}
