#pragma once
// The cheat system's source of characters: the text typed on the keyboard, one character a
// call. Each character outside ASCII becomes one SUBSTITUTE character, which no sequence holds,
// so "a", "é", "b" never reads as "ab".
#include <deque>
#include <string_view>

#include "devtools/cheat_system.h"

class TypedTextInput : public CheatSystem::IInputDelegate {
 public:
  static constexpr char OTHER_CHARACTER = '\x1a';

  // Queues the characters of `utf8`, oldest first.
  void Feed(std::string_view utf8);
  char ReadInput() override;
  bool Empty() const { return _pending.empty(); }

 private:
  std::deque<char> _pending;
};
