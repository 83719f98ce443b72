// The map file: its list of levels and their quests.
#include "map/game_state_map.h"
#include "reader_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::ReaderChecks checks("Map/levels.json");
  const auto json = engine::Resources::ParseJson(std::string(fuzz::Text(data, size)), "Map/levels.json");
  if (!json) return 0;
  std::vector<GameStateMap::LevelChoice> choices;
  std::deque<Quest> quests;
  GameStateMap::ReadLevelList(*json, "Map/levels.json", choices, quests);
  for (const auto& c : choices)
    if (c.levelName.empty() || c.quest >= static_cast<int>(quests.size())) std::abort();
  for (const Quest& q : quests)
    if (q.timeLimit < 0 || q.timeLimit > 86400 || q.rewardGold < 0 || q.rewardGold > 99999) std::abort();
  return 0;
}
