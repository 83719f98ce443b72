#pragma once
// The quest state shared between the map and the level. The quest record itself is content of
// the world map (world/quest.h).
#include "world/quest.h"

class QuestStateModel {
 public:
  virtual ~QuestStateModel() = default;  // found by run-time type in the model binder
  void Reset(const Quest* quest, bool alreadyDone) {
    currentQuest = quest;
    IsAlreadyDone = alreadyDone;
    hasFailed = false;
    rewardPaid = false;
  }
  const Quest* currentQuest = nullptr;
  bool hasFailed = false;
  bool IsAlreadyDone = false;
  bool rewardPaid = false;  // the quest's reward is in the save already
};
