#include "map/unlock_all_levels.h"

#include <gtest/gtest.h>

#include <string>

#include "map/map_access.h"
#include "persistence/save.h"
#include "waypoint_stop.h"

TEST(UnlockAllLevels, MarksEveryLevelDoneButTheQuestsAndOpensTheWholeMap) {
  using T = WaypointTypeID;
  const WorldMap map({Stop(T::None, "", BiomeID::Village), Stop(T::Teleporter, "", BiomeID::Village),
                      Stop(T::Level, "a", BiomeID::Village), Stop(T::Level, "q", BiomeID::Village, true),
                      Stop(T::Level, "b", BiomeID::Village), Stop(T::Shop, "", BiomeID::Village),
                      Stop(T::Teleporter, "", BiomeID::Plain), Stop(T::Level, "c", BiomeID::Plain)});
  Save save;
  save.GetLevel("q").done = true;  // a quest already won is offered again
  save.GetLevel("elsewhere").done = false;

  MarkAllLevelsDone(map, save);

  EXPECT_TRUE(save.IsLevelDone("a"));
  EXPECT_TRUE(save.IsLevelDone("b"));
  EXPECT_TRUE(save.IsLevelDone("c"));
  EXPECT_FALSE(save.IsLevelDone("q"));
  EXPECT_FALSE(save.IsLevelDone("elsewhere"));  // records of no waypoint are left alone
  EXPECT_FALSE(save.IsLevelDone(""));           // waypoints without a level get no record
  const MapAccess access = ComputeMapAccess(map, [&save](const std::string& n) { return save.IsLevelDone(n); });
  for (int i = 0; i < map.Count(); ++i) EXPECT_TRUE(access.IsWalkable(i)) << "waypoint " << i;
  EXPECT_TRUE(access.IsBiomeAccessible(BiomeID::Plain));

  // What goes to disk: the records in the save's own JSON.
  const std::string json = save.ToJson().dump();
  EXPECT_NE(json.find(R"({"id":"c","done":true)"), std::string::npos) << json;
  EXPECT_NE(json.find(R"({"id":"q","done":false)"), std::string::npos) << json;
}
