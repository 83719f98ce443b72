#pragma once
// The gold announced for this play of a level, shared with the win screen and the chest.
class LevelStateModel {
 public:
  virtual ~LevelStateModel() = default;  // found by run-time type in the model binder
  int rewardGold = 0;
};
