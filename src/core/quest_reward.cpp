#include "core/quest_reward.h"

#include <algorithm>

#include "core/quest.h"
#include "persistence/save.h"

namespace QuestReward {

bool Pay(QuestStateModel& model, Save& save) {
  const Quest* quest = model.currentQuest;
  if (!quest || model.hasFailed || model.rewardPaid) return false;
  if (quest->rewardItem != ItemID::None) save.AddReward(quest->rewardItem);
  if (quest->rewardGold > 0) save.SetGold(save.Gold() + std::min(quest->rewardGold, Save::MAX_GOLD));
  model.rewardPaid = true;
  return true;
}

}  // namespace QuestReward
