#pragma once
// A quest attached to a level by a quest giver on the map, and the quest state shared between
// the map and the level.
#include <string>

#include "toolkit/item_id.h"

struct Quest {
  enum class Condition { None = 0, Timer = 1, NoItem = 2, Perfect = 3, Troll = 4 };
  Condition condition = Condition::None;
  int timeLimit = 0;  // seconds allowed for a Timer quest
  ItemID rewardItem = ItemID::None;
  int rewardGold = 0;
  std::string characterName;  // localization term of the quest giver
};

class QuestStateModel {
 public:
  virtual ~QuestStateModel() = default;  // found by run-time type in the model binder
  void Reset(const Quest* quest, bool alreadyDone) {
    currentQuest = quest;
    IsAlreadyDone = alreadyDone;
    hasFailed = false;
  }
  const Quest* currentQuest = nullptr;
  bool hasFailed = false;
  bool IsAlreadyDone = false;
};
