#pragma once
// A quest a giver on the map attaches to a level: an extra condition for playing it, the reward
// for meeting it, and the giver's dialogs. A content record of the world map.
#include <optional>
#include <string>
#include <string_view>

#include "world/dialog_data.h"
#include "world/item_id.h"

struct Quest {
  enum class Condition { None = 0, Timer = 1, NoItem = 2, Perfect = 3, Troll = 4 };
  static constexpr int CONDITION_COUNT = 5;

  // Every quest answers a failed level and a second visit after success with these lines.
  static constexpr const char* FAIL_TEXT_ID = "pnj_outro_fail";
  static constexpr const char* ALREADY_DONE_TEXT_ID = "pnj_intro_already_done";

  Condition condition = Condition::None;
  int timeLimit = 0;  // seconds allowed for a Timer quest
  ItemID rewardItem = ItemID::None;
  int rewardGold = 0;
  std::string characterName;  // localization term of the quest giver
  WaypointDialog intro;       // before the offer
  WaypointDialog outro;       // after a won quest level
  WaypointDialog fail;        // after a failed one: always the shared fail line
  WaypointDialog done;        // when the level was already done: always the shared line

  // Gives the quest the two shared dialogs; done each time a quest record is read.
  void SetSharedDialogs() {
    fail = WaypointDialog{};
    fail.AddPart(FAIL_TEXT_ID);
    done = WaypointDialog{};
    done.AddPart(ALREADY_DONE_TEXT_ID);
  }

  // The term of the condition's text for the popup; any unknown value reads as None's.
  const char* ConditionTextID() const { return ConditionTextID(condition); }
  static const char* ConditionTextID(Condition condition);
  // "Timer" for Timer, as the map file writes it.
  static const char* ConditionName(Condition condition);
  static std::optional<Condition> ConditionFromName(std::string_view name);
};
