#pragma once
// A won quest's reward: its gold (up to the cap) and its item among the shop's free rewards,
// paid once. The level pays it the moment the quest is won, in the same save write that marks
// the level done, so closing the game on the win panel loses nothing.
class QuestStateModel;
class Save;

namespace QuestReward {

// Pays the model's quest unless there is none, it failed, or it was paid already. True when
// the save was changed.
bool Pay(QuestStateModel& model, Save& save);

}  // namespace QuestReward
