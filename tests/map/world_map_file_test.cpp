/*
 * Loads the world map from Map/world.json under the content root and checks both the result and
 * what is logged. The first test uses the content root as it stands; the second writes one small
 * file per case into a temporary directory and points the root there.
 */
#include "map/world_map_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "base/static_state.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/resources.h"

namespace fs = std::filesystem;

class WorldMapFileTest : public ::testing::Test {
 protected:
  // The process id keeps test processes running at the same time out of each other's files.
  fs::path root = fs::temp_directory_path() / ("nonoquest-world-" + std::to_string(::getpid()));
  void TearDown() override {
    base::StaticState::ResetAll();
    fs::remove_all(root);
  }
  void UseContent(const char* worldJson) {
    fs::create_directories(root / "Map");
    // With null the Map directory exists but holds no file, which is the missing case.
    if (worldJson) ASSERT_TRUE(engine::WriteWholeFileAtomic((root / "Map" / "world.json").string(), worldJson));
    engine::Paths::SetContentRoot(root.string());
  }
};

TEST_F(WorldMapFileTest, TheShippedMapLoadsWithoutAWord) {
  engine::LogCapture log;
  WorldMap map;
  EXPECT_TRUE(LoadWorldMap(map));
  // Waypoint 0 and ten biomes of fourteen waypoints each.
  EXPECT_EQ(map.Count(), 141);
  EXPECT_EQ(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(WorldMapFileTest, ProblemsGoToTheLogNamingTheFile) {
  // A link to index 4 in a map of one waypoint is logged, yet the map stays usable; an unknown
  // biome makes it unusable.
  struct Case {
    const char* json;  // null: no file at all
    bool usable;
    const char* error;
  } cases[] = {
      {nullptr, false, "Map/world.json: missing"},
      {"{\"waypoints\": [", false, "malformed JSON"},
      {R"({"waypoints": [{"type": "None", "biome": "Moon", "position": [0, 0]}]})", false,
       "Map/world.json: \"waypoints[0].biome\" must be one of the ten biomes"},
      {R"({"waypoints": [{"type": "None", "biome": "Village", "position": [0, 0], "links": [4]}]})", true,
       "Map/world.json: \"waypoints[0].links[0]\" must be the index of another waypoint"},
  };
  for (const Case& c : cases) {
    fs::remove_all(root);
    UseContent(c.json);
    engine::LogCapture log;
    // Starts with two waypoints, so a count of 0 or 1 afterwards proves that the old ones went,
    // even when loading fails.
    WorldMap map({WaypointData{}, WaypointData{}});
    EXPECT_EQ(LoadWorldMap(map), c.usable) << c.error;
    EXPECT_EQ(map.Count(), c.usable ? 1 : 0) << c.error;
    EXPECT_TRUE(log.Contains(c.error)) << c.error;
    engine::Resources::Reset();
  }
}
