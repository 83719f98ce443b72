#include "world/quest.h"

namespace {
constexpr const char* kConditionNames[Quest::CONDITION_COUNT] = {"None", "Timer", "NoItem", "Perfect", "Troll"};
constexpr const char* kConditionTerms[Quest::CONDITION_COUNT] = {"quest_condition_default", "quest_condition_timer",
                                                                 "quest_condition_noitem", "quest_condition_perfect",
                                                                 "quest_condition_troll"};
}  // namespace

const char* Quest::ConditionTextID(Condition condition) {
  const int i = static_cast<int>(condition);
  return i >= 1 && i < CONDITION_COUNT ? kConditionTerms[i] : kConditionTerms[0];
}

const char* Quest::ConditionName(Condition condition) {
  const int i = static_cast<int>(condition);
  return i >= 0 && i < CONDITION_COUNT ? kConditionNames[i] : kConditionNames[0];
}

std::optional<Quest::Condition> Quest::ConditionFromName(std::string_view name) {
  for (int i = 0; i < CONDITION_COUNT; ++i)
    if (name == kConditionNames[i]) return static_cast<Condition>(i);
  return std::nullopt;
}
