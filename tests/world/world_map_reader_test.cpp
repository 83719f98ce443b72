// Reading the world map file: a good small map, and damaged ones with their errors.
#include <gtest/gtest.h>

#include "world/world_map_reader.h"

namespace {
// Passed along with the text as the name for messages; the tests expect each error to start with
// it and a colon.
constexpr const char* kFile = "Map/world.json";

// Looks for a fragment anywhere in any error, so a case may quote just the telling part, and other
// errors beside it do no harm.
bool HasErrorWith(const WorldMapReadResult& r, const std::string& text) {
  for (const std::string& e : r.errors)
    if (e.find(text) != std::string::npos) return true;
  return false;
}
}  // namespace

// One waypoint of each kind but the teleporter, with some optional fields left out on purpose: the
// second dialog part has no speaker, and the quest has no outro. The checks below cover both the
// values read and the defaults left in place.
TEST(WorldMapReader, ReadsEveryField) {
  WorldMap map;
  const auto r = ParseWorldMap(R"({
    "cameraBox": {"min": [-5, -4], "max": [30, 12]},
    "waypoints": [
      {"type": "None", "biome": "Village", "position": [0, 0], "links": [1], "right": 1},
      {"type": "Level", "levelName": "5x5_coin", "biome": "Village", "position": [3.5, 0.25], "links": [2],
       "left": 0, "up": 2,
       "dialog": {"storyName": "dlg_5x5_coin", "parts": [
         {"textID": "dlg_5x5_coin_01", "charaNameID": "chara_granny_wren", "sound": "Audio/wren", "portrait": "Art/wren"},
         {"textID": "dlg_5x5_coin_02"}]}},
      {"type": "Level", "levelName": "quest_01", "biome": "Plain", "position": [3.5, 3], "down": 1,
       "quest": {"condition": "Timer", "timeLimit": 120, "rewardItem": "HeartHalf", "rewardGold": 20,
                 "characterName": "chara_shepherdess_dilly",
                 "intro": {"storyName": "quest_01_intro", "parts": [{"textID": "quest_01_intro_01"}]}}},
      {"type": "Shop", "biome": "Plain", "shopName": "shop_name_plain", "position": [7, 3]}
    ]})",
                               kFile, map);
  EXPECT_TRUE(r.usable);
  // The message after << is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(r.errors.empty()) << r.errors.front();
  ASSERT_EQ(map.Count(), 4);
  const WaypointData& coin = map.At(1);
  EXPECT_EQ(coin.typeID, WaypointTypeID::Level);
  EXPECT_EQ(coin.levelName, "5x5_coin");
  EXPECT_FLOAT_EQ(coin.position.x, 3.5f);
  EXPECT_FLOAT_EQ(coin.position.y, 0.25f);
  // The plain list of links and the four direction fields are read separately: this waypoint lists
  // only 2 but also has a way left to 0.
  EXPECT_EQ(coin.links, std::vector<int>{2});
  EXPECT_EQ(coin.Link(MapDirection::Left), 0);
  EXPECT_EQ(coin.Link(MapDirection::Up), 2);
  // A direction that the record leaves out reads as NO_LINK, not as index 0, which is a real
  // waypoint.
  EXPECT_EQ(coin.Link(MapDirection::Right), NO_LINK);
  ASSERT_TRUE(coin.dialog);
  EXPECT_EQ(coin.dialog->parts[0].sound, "Audio/wren");
  EXPECT_EQ(coin.dialog->parts[0].portrait, "Art/wren");
  EXPECT_EQ(coin.dialog->parts[1].charaNameID, "");
  // A level with a dialog is still no quest; that takes a quest record.
  EXPECT_FALSE(coin.IsQuest());
  const WaypointData& quest = map.At(2);
  ASSERT_TRUE(quest.IsQuest());
  EXPECT_EQ(quest.biome, BiomeID::Plain);
  EXPECT_EQ(quest.quest->condition, Quest::Condition::Timer);
  EXPECT_EQ(quest.quest->rewardItem, ItemID::HeartHalf);
  EXPECT_EQ(quest.quest->intro.parts.size(), 1u);
  // A missing outro stays empty, while the shared fail line is filled in although the text has
  // none.
  EXPECT_TRUE(quest.quest->outro.Empty());
  EXPECT_EQ(quest.quest->fail.parts[0].textID, "pnj_outro_fail");
  EXPECT_EQ(map.At(3).shopName, "shop_name_plain");
  EXPECT_FLOAT_EQ(map.CameraBox().min.x, -5);
  EXPECT_FLOAT_EQ(map.CameraBox().max.y, 12);
}

// Each case pairs a text with whether the map may still be used and a fragment of an expected
// error. Broken structure, or a bad type, biome or position, refuses the whole map. Trouble in the
// other fields is reported and the map is kept.
TEST(WorldMapReader, DamagedInputIsReportedNeverThrown) {
  // A waypoint around which each case is built: {W} is replaced by the case's waypoint.
  const std::string good = R"({"type": "Level", "levelName": "a", "biome": "Village", "position": [0, 0]})";
  // Several numbers sit just past a limit: 2147483648 is one more than a signed 32-bit integer
  // holds, and 1e300 is too large for a float. With a single waypoint the range is "0 to 0", and
  // as a waypoint may not link to itself, no link index is valid at all.
  struct Case {
    std::string text;
    bool usable;
    const char* error;
  } cases[] = {
      {"{\"waypoints\": [", false, "not valid JSON (at byte"},
      {"[1, 2]", false, "the world map must be a JSON object"},
      {"{\"waypoints\": []}", false, "needs a \"waypoints\" list of at least one waypoint"},
      {"{\"waypoints\": {\"type\": \"None\"}}", false, "needs a \"waypoints\" list"},
      {"{\"waypoints\": [3]}", false, "\"waypoints[0]\" must be a waypoint record"},
      {R"({"waypoints": [{"type": "Castle", "biome": "Village", "position": [0, 0]}]})", false,
       "\"waypoints[0].type\" must be None, Level, Shop or Teleporter"},
      {R"({"waypoints": [{"type": "None", "biome": "Moon", "position": [0, 0]}]})", false,
       "\"waypoints[0].biome\" must be one of the ten biomes"},
      {R"({"waypoints": [{"type": "None", "biome": "Village", "position": [0]}]})", false,
       "\"waypoints[0].position\" must be two numbers"},
      {R"({"waypoints": [{"type": "None", "biome": "Village", "position": [0, 1e300]}]})", false,
       "\"waypoints[0].position\" must be two numbers"},
      {R"({"waypoints": [{"type": "None", "biome": "Village", "position": ["0", 0]}]})", false,
       "\"waypoints[0].position\""},
      {R"({"waypoints": [{"type": 1, "biome": "Village", "position": [0, 0]}]})", false,
       "\"waypoints[0].type\" must be a string"},
      // Optional fields keep their defaults, and the map is still used.
      {R"({"waypoints": [{"type": "Level", "biome": "Village", "position": [0, 0]}]})", true,
       "\"waypoints[0].levelName\" must name the level"},
      {R"({"waypoints": [{"type": "None", "biome": "Village", "position": [0, 0], "links": [0, 5, -1, 1.5]}]})", true,
       "\"waypoints[0].links[0]\" must be the index of another waypoint, 0 to 0"},
      {R"({"waypoints": [{"type": "None", "biome": "Village", "position": [0, 0], "links": 1}]})", true,
       "\"waypoints[0].links\" must be a list of waypoint indices"},
      {R"({"waypoints": [{"type": "None", "biome": "Village", "position": [0, 0], "up": 1e20}]})", true,
       "\"waypoints[0].up\" must be a whole number from 0 to 0"},
      {R"({"waypoints": [{"type": "Shop", "biome": "Village", "position": [0, 0], "quest": {"condition": "Troll"}}]})",
       true, "\"waypoints[0].quest\" belongs on a Level waypoint only"},
      {R"({"waypoints": [{"type": "Level", "levelName": "q", "biome": "Village", "position": [0, 0],
           "quest": {"condition": "Hard"}}]})",
       true, "\"waypoints[0].quest.condition\" must be None, Timer, NoItem, Perfect or Troll"},
      {R"({"waypoints": [{"type": "Level", "levelName": "q", "biome": "Village", "position": [0, 0],
           "quest": {"condition": "Timer", "timeLimit": 2147483648}}]})",
       true, "\"waypoints[0].quest.timeLimit\" must be a whole number from 0 to 86400"},
      {R"({"waypoints": [{"type": "Level", "levelName": "q", "biome": "Village", "position": [0, 0],
           "quest": {"condition": "Perfect", "rewardItem": "Sword", "rewardGold": -5}}]})",
       true, "\"waypoints[0].quest.rewardItem\" must be None, HeartHalf"},
      {R"({"waypoints": [{"type": "Level", "levelName": "q", "biome": "Village", "position": [0, 0],
           "dialog": {"storyName": "d", "parts": []}}]})",
       true, "\"waypoints[0].dialog.parts\" must be a list of at least one part"},
      {R"({"waypoints": [{"type": "Level", "levelName": "q", "biome": "Village", "position": [0, 0],
           "dialog": {"parts": [{"charaNameID": "chara_hero"}]}}]})",
       true, "\"waypoints[0].dialog.parts[0].textID\" must name the line's term"},
      {R"({"waypoints": [{"type": "Level", "levelName": "q", "biome": "Village", "position": [0, 0],
           "quest": {"condition": "Troll", "intro": "hello"}}]})",
       true, "\"waypoints[0].quest.intro\" must be a dialog"},
      {R"({"cameraBox": {"min": [5, 5], "max": [0, 0]}, "waypoints": [{"type": "None", "biome": "Village",
           "position": [0, 0]}]})",
       true, "\"cameraBox\" must be"},
  };
  for (const Case& c : cases) {
    WorldMap map;
    // Two waypoints, so that the starting count differs from both expected results, 1 for a usable
    // text and 0 for a refused one.
    map = WorldMap({WaypointData{}, WaypointData{}});  // a refused file leaves no stale map behind
    const auto r = ParseWorldMap(c.text, kFile, map);
    EXPECT_EQ(r.usable, c.usable) << c.text;
    EXPECT_TRUE(HasErrorWith(r, c.error)) << c.text << "\n  first error: " << (r.errors.empty() ? "" : r.errors[0]);
    // rfind with position 0 can match only at the very start, so this asks whether the error
    // begins with the file name.
    for (const std::string& e : r.errors) EXPECT_EQ(e.rfind(std::string(kFile) + ": ", 0), 0u) << e;
    // Every usable case holds exactly one waypoint, so a new usable case must do the same or this
    // count fails.
    if (c.usable)
      EXPECT_EQ(map.Count(), 1) << c.text;
    else
      EXPECT_EQ(map.Count(), 0) << c.text;
  }
}

// Two waypoints make 0 and 1 the only indices, so link 7 and right 9 are both out of range, next
// to an unknown item and a negative reward.
TEST(WorldMapReader, AWrongOptionalFieldKeepsItsDefault) {
  WorldMap map;
  const auto r = ParseWorldMap(R"({"waypoints": [
      {"type": "Level", "levelName": "q", "biome": "Village", "position": [0, 0], "links": [1, 7], "right": 9,
       "quest": {"condition": "Perfect", "rewardItem": "Sword", "rewardGold": -5, "characterName": "chara_x"}},
      {"type": "None", "biome": "Village", "position": [1, 0]}]})",
                               kFile, map);
  ASSERT_TRUE(r.usable);
  // One error for each of the four bad values; a bad value does not stop the reading of those
  // after it.
  EXPECT_EQ(r.errors.size(), 4u);
  ASSERT_EQ(map.Count(), 2);
  // Only the bad entry is dropped from the list: [1, 7] becomes [1].
  EXPECT_EQ(map.At(0).links, std::vector<int>{1});
  EXPECT_EQ(map.At(0).Link(MapDirection::Right), NO_LINK);
  // The quest survives its two bad rewards, and the giver's name, which comes after them, is still
  // read.
  ASSERT_TRUE(map.At(0).quest);
  EXPECT_EQ(map.At(0).quest->rewardItem, ItemID::None);
  EXPECT_EQ(map.At(0).quest->rewardGold, 0);
  EXPECT_EQ(map.At(0).quest->characterName, "chara_x");
}

// A single waypoint with a hundred links to 99 gives a hundred problems. The closing line counts
// 60 as not listed, so 40 are written out in full.
TEST(WorldMapReader, ListsAtMostSoManyProblems) {
  std::string links;
  // The separator goes before each entry but the first, which keeps the list valid JSON. The
  // std::string on the right is what makes + join text, as two plain literals cannot be added.
  for (int i = 0; i < 100; ++i) links += (i ? ", " : "") + std::string("99");
  WorldMap map;
  const auto r = ParseWorldMap(
      R"({"waypoints": [{"type": "None", "biome": "Village", "position": [0, 0], "links": [)" + links + "]}]}", kFile,
      map);
  // Links are optional, so even a hundred bad ones do not refuse the map.
  EXPECT_TRUE(r.usable);
  // The extra one is the closing line, which comes on top of the limit.
  ASSERT_EQ(r.errors.size(), MAX_MAP_ERRORS + 1);
  EXPECT_EQ(r.errors.back(), "Map/world.json: 60 more problems not listed");
}
