#pragma once
// Auto-repeat of held actions: an entry lives from the press (when someone asks for repeats)
// until the action is released, and is due on the press and on every repeat.
#include <algorithm>
#include <vector>

#include "input/i_input_manager.h"

namespace Zuvo {

// Delay before the first repeat and period of the following ones, in seconds; the move
// stick repeats with the same timing.
constexpr float KEY_REPEAT_PERIOD_LONG = 0.3f;
constexpr float KEY_REPEAT_PERIOD_SHORT = 0.11f;

// True once `counter` seconds reach the repeat period. The small tolerance lets 18 frames of
// 1/60 s count as the 0.3 s they are, whatever the float rounding of the sum.
inline bool RepeatPeriodReached(float counter, bool beforeFirstRepeat) {
  constexpr float TOLERANCE = 1e-5f;
  const float period = beforeFirstRepeat ? KEY_REPEAT_PERIOD_LONG : KEY_REPEAT_PERIOD_SHORT;
  return counter >= period - TOLERANCE;
}

template <class T>
class MaintainedInputs {
 public:
  struct Item {
    T id{};
    float timeCounter = 0;
    // Set until the first repeat: the press itself reports as the first.
    bool firstRepeat = true;
    // The entry fires this frame (the press, or a repeat period reached in this update). Kept
    // as its own flag so that a frame of zero length never counts as a repeat.
    bool due = true;
  };

  bool Contains(T id) const { return FindItem(id) != nullptr; }
  // Added since the last update: the press that started it is this frame's.
  bool AddedThisFrame(T id) const {
    const Item* item = FindItem(id);
    return item && item->due && item->firstRepeat;
  }
  void Add(T id) { actions.push_back(Item{id, 0, true, true}); }
  void Remove(T id) {
    std::erase_if(actions, [id](const Item& item) { return item.id == id; });
  }
  bool IsRepeated(T id, bool& isFirstRepeat) const {
    const Item* item = FindItem(id);
    if (item && item->due) {
      isFirstRepeat = item->firstRepeat;
      return true;
    }
    isFirstRepeat = false;
    return false;
  }
  bool Find(T id, Item& result) const {
    const Item* item = FindItem(id);
    if (item) result = *item;
    return item != nullptr;
  }
  // Drops released actions and advances the repeat timers of held ones.
  void Update(float dt, const IInputManager<T>& inputs) {
    for (size_t i = actions.size(); i-- > 0;) {
      Item& item = actions[i];
      if (!inputs.GetAction(item.id)) {
        actions.erase(actions.begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
      item.due = false;
      item.timeCounter += dt;
      if (RepeatPeriodReached(item.timeCounter, item.firstRepeat)) {
        item.timeCounter = 0;  // the remainder beyond the period is dropped
        item.firstRepeat = false;
        item.due = true;
      }
    }
  }
  void Clear() { actions.clear(); }

  std::vector<Item> actions;

 private:
  const Item* FindItem(T id) const {
    auto it = std::find_if(actions.begin(), actions.end(), [id](const Item& item) { return item.id == id; });
    return it == actions.end() ? nullptr : &*it;
  }
};

}  // namespace Zuvo
