// The shipped world map: content/Map/world.json as the game and the lint read it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "world/world_map_reader.h"

namespace {
// Uses EXPECT and ADD_FAILURE, not ASSERT, so it hands back a map even after a failed read. That
// is why each test checks the count with ASSERT before it indexes waypoints. A missing file gives
// empty text, which shows up here as a failed parse.
WorldMap LoadShippedWorld() {
  const std::string file = std::string(NONOQUEST_SOURCE_DIR) + "/content/Map/world.json";
  // Binary mode passes the bytes on without newline translation.
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  WorldMap map;
  const WorldMapReadResult result = ParseWorldMap(text.str(), "Map/world.json", map);
  EXPECT_TRUE(result.usable);
  // Every reported problem fails the test, even when the map is usable: a shipped map must have no
  // field that fell back to its default.
  for (const std::string& e : result.errors) ADD_FAILURE() << e;
  return map;
}
}  // namespace

TEST(WorldFile, HoldsTheWholeJourneyInBiomeOrder) {
  const WorldMap map = LoadShippedWorld();
  // 141 is the doorstep at index 0 plus ten blocks of fourteen. The loop below drops the doorstep
  // first: 1 to 14 give biome 0, 15 gives 1, and 140 gives 139 / 14 = 9.
  ASSERT_EQ(map.Count(), 141);
  EXPECT_EQ(map.At(0).typeID, WaypointTypeID::None);
  EXPECT_EQ(map.BiomeOf(0), BiomeID::Village);
  // Blocks of fourteen waypoints, one biome each, side by side in biome order.
  for (int i = 1; i < map.Count(); ++i) EXPECT_EQ(static_cast<int>(map.BiomeOf(i)), (i - 1) / 14) << i;
  // What remains of the 141 after the doorstep, ten teleporters and ten shops; quests count as
  // levels here.
  ASSERT_EQ(map.Levels().size(), 120u);
  EXPECT_EQ(map.At(map.Levels().front()).levelName, "5x5_coin");
  EXPECT_EQ(map.At(map.Count() - 1).levelName, "20x20_victory");
  // 14 and 28 are the last waypoints of the first and second blocks.
  EXPECT_EQ(map.IndexOfLevel("5x5_horse"), 14);
  EXPECT_EQ(map.IndexOfLevel("10x10_key"), 28);
  EXPECT_EQ(map.IndexOfLevel("20x20_dragon"), 139);
  // Shops have an empty level name, so an empty search must not match one of them.
  EXPECT_EQ(map.IndexOfLevel(""), -1);
}

TEST(WorldFile, TeleportersAndShopsStandWhereThePlanPutsThem) {
  const WorldMap map = LoadShippedWorld();
  ASSERT_EQ(map.Count(), 141);
  // The first waypoint of each block, 1 + 14 * k for k from 0 to 9.
  const std::vector<int> teleporters{1, 15, 29, 43, 57, 71, 85, 99, 113, 127};
  EXPECT_EQ(map.Teleporters(), teleporters);
  // The Village shop is the eighth waypoint of its block; the others are the twelfth, such as 26 =
  // 15 + 11.
  struct Shop {
    int index;
    const char* name;
  } shops[] = {{8, "shop_name_village"},  {26, "shop_name_plain"},     {40, "shop_name_forest"},
               {54, "shop_name_swamp"},   {68, "shop_name_cave"},      {82, "shop_name_desert"},
               {96, "shop_name_seaside"}, {110, "shop_name_mangrove"}, {124, "shop_name_mountain"},
               {138, "shop_name_volcano"}};
  int shopCount = 0;
  for (const WaypointData& w : map.Waypoints()) shopCount += w.typeID == WaypointTypeID::Shop;
  EXPECT_EQ(shopCount, 10);
  for (const Shop& s : shops) {
    EXPECT_EQ(map.At(s.index).typeID, WaypointTypeID::Shop) << s.index;
    EXPECT_EQ(map.At(s.index).shopName, s.name) << s.index;
    EXPECT_TRUE(map.At(s.index).levelName.empty()) << s.index;
  }
}

TEST(WorldFile, QuestsCarryTheirConditionsRewardsAndGivers) {
  const WorldMap map = LoadShippedWorld();
  ASSERT_EQ(map.Count(), 141);
  using C = Quest::Condition;
  // Rows must stay in map order, two to a biome, because the row's position gives the expected
  // level name. Only Timer rows have a time limit other than 0.
  struct Row {
    int index;
    C condition;
    int timeLimit;
    int gold;
    ItemID item;
    const char* giver;
  } rows[] = {
      {5, C::Timer, 120, 20, ItemID::HeartHalf, "chara_shepherdess_dilly"},
      {11, C::Perfect, 0, 25, ItemID::Heart, "chara_farmer_hobb"},
      {19, C::NoItem, 0, 25, ItemID::Ice, "chara_miller_tamsin"},
      {24, C::Troll, 0, 1, ItemID::None, "chara_pipkin"},
      {33, C::Timer, 300, 50, ItemID::Fire, "chara_ranger_fenna"},
      {38, C::Perfect, 0, 60, ItemID::Heart, "chara_lady_flutterby"},
      {47, C::NoItem, 0, 50, ItemID::Thunder, "chara_mother_nettle"},
      {52, C::Timer, 600, 80, ItemID::Ice, "chara_ferryman_grebe"},
      {61, C::Perfect, 0, 100, ItemID::Thunder, "chara_brindle_gem_cutter"},
      {66, C::Troll, 0, 10, ItemID::HeartHalf, "chara_pipkin"},
      {75, C::Timer, 540, 90, ItemID::Fire, "chara_caravan_master_kesh"},
      {80, C::NoItem, 0, 110, ItemID::Heart, "chara_tomb_digger_sable"},
      {89, C::Perfect, 0, 130, ItemID::Thunder, "chara_captain_barnacle"},
      {94, C::Timer, 720, 120, ItemID::Ice, "chara_pearl_diver_nerys"},
      {103, C::NoItem, 0, 130, ItemID::Fire, "chara_professor_mossbottom"},
      {108, C::Troll, 0, 100, ItemID::None, "chara_pipkin"},
      {117, C::Timer, 900, 150, ItemID::Thunder, "chara_little_edda"},
      {122, C::Perfect, 0, 180, ItemID::Heart, "chara_brother_anselm"},
      {131, C::NoItem, 0, 160, ItemID::Thunder, "chara_forge_mistress_brasca"},
      {136, C::Troll, 0, 1000, ItemID::Thunder, "chara_pipkin"},
  };
  int questCount = 0;
  for (const WaypointData& w : map.Waypoints()) questCount += w.IsQuest();
  // Together with the twenty distinct rows checked below, this total rules out a quest that the
  // table does not list.
  EXPECT_EQ(questCount, 20);
  for (size_t k = 0; k < std::size(rows); ++k) {
    const Row& r = rows[k];
    const WaypointData& w = map.At(r.index);
    // Stops the test here, since the lines below reach through w.quest.
    ASSERT_TRUE(w.IsQuest()) << r.index;
    char name[16];
    // Row 0 becomes "quest_01" and row 19 "quest_20", numbered across the whole map and not per
    // biome.
    std::snprintf(name, sizeof name, "quest_%02d", static_cast<int>(k) + 1);
    EXPECT_EQ(w.levelName, name);
    EXPECT_EQ(w.quest->condition, r.condition) << name;
    EXPECT_EQ(w.quest->timeLimit, r.timeLimit) << name;
    EXPECT_EQ(w.quest->rewardGold, r.gold) << name;
    EXPECT_EQ(w.quest->rewardItem, r.item) << name;
    EXPECT_EQ(w.quest->characterName, r.giver) << name;
    EXPECT_EQ(w.quest->intro.parts.size(), 2u) << name;
    ASSERT_EQ(w.quest->outro.parts.size(), 1u) << name;
    EXPECT_EQ(w.quest->outro.parts[0].textID, std::string(name) + "_outro_01");
    // The two shared lines are made by the reader, not authored.
    ASSERT_EQ(w.quest->fail.parts.size(), 1u);
    EXPECT_EQ(w.quest->fail.parts[0].textID, "pnj_outro_fail");
    EXPECT_EQ(w.quest->done.parts[0].textID, "pnj_intro_already_done");
    // A quest hangs off the story level before it, a dead end.
    EXPECT_EQ(w.links.size(), 0u) << name;
    // The first row has index 5, so there is always a waypoint before it. The link is stored on
    // that level only, which is why the quest's own list is empty.
    const WaypointData& before = map.At(r.index - 1);
    EXPECT_FALSE(before.IsQuest()) << name;
    EXPECT_NE(std::find(before.links.begin(), before.links.end(), r.index), before.links.end()) << name;
  }
}

TEST(WorldFile, BannerNumbersCountTheLevelsOfEachBiomeQuestsIncluded) {
  const WorldMap map = LoadShippedWorld();
  ASSERT_EQ(map.Count(), 141);
  EXPECT_EQ(map.LevelIndexInBiome(2), 0);    // 5x5_coin, N°1
  EXPECT_EQ(map.LevelIndexInBiome(5), 3);    // quest_01, N°4
  // Waypoints 2 to 14 are thirteen, less the shop at 8 makes twelve levels, so the last has
  // zero-based number 11.
  EXPECT_EQ(map.LevelIndexInBiome(14), 11);  // 5x5_horse, N°12
  EXPECT_EQ(map.LevelIndexInBiome(16), 0);   // 5x5_sun, first of the Plain
  EXPECT_EQ(map.LevelIndexInBiome(20), 4);   // 10x10_windmill, story level 4, N°5
  EXPECT_EQ(map.LevelIndexInBiome(1), -1);   // a teleporter has none
  // The same sum for the last block: 128 to 140 without the shop at 138 is twelve levels again.
  EXPECT_EQ(map.LevelIndexInBiome(140), 11);
}

TEST(WorldFile, LevelDialogsNameTheirSpeakers) {
  const WorldMap map = LoadShippedWorld();
  ASSERT_EQ(map.Count(), 141);
  int dialogs = 0;
  for (const WaypointData& w : map.Waypoints()) dialogs += w.dialog.has_value();
  EXPECT_EQ(dialogs, 24);
  const WaypointData& coin = map.At(2);
  ASSERT_TRUE(coin.dialog);
  EXPECT_EQ(coin.dialog->storyName, "dlg_5x5_coin");
  ASSERT_EQ(coin.dialog->parts.size(), 3u);
  EXPECT_EQ(coin.dialog->parts[0].charaNameID, "chara_granny_wren");
  // The two speakers stand on opposite sides, the hero on the left.
  EXPECT_FALSE(coin.dialog->parts[0].IsLeft());
  EXPECT_TRUE(coin.dialog->parts[2].IsLeft());  // the hero
}

TEST(WorldFile, StoredDirectionLinksAreTheResolvedOnes) {
  const WorldMap map = LoadShippedWorld();
  ASSERT_EQ(map.Count(), 141);
  // A copy, because resolving rewrites the links in place and the map's own must stay as read for
  // the comparison. If positions or links in the file change, its stored directions must be
  // updated too, or this test fails at the waypoint concerned.
  std::vector<WaypointData> resolved = map.Waypoints();
  ResolveDirectionLinks(resolved);
  for (int i = 0; i < map.Count(); ++i)
    EXPECT_EQ(map.At(i).directionLinks, resolved[static_cast<size_t>(i)].directionLinks) << i;
  // The doorstep leads right into the Village, through its teleporter to the first level.
  EXPECT_EQ(map.Neighbour(0, MapDirection::Right), 1);
  EXPECT_EQ(map.Neighbour(1, MapDirection::Right), 2);
  // The way back, stored on the teleporter itself; each end holds its own direction.
  EXPECT_EQ(map.Neighbour(1, MapDirection::Left), 0);
}
