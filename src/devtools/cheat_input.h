#pragma once
// The development build's cheat listener: every frame, the text typed on the keyboard (or by a
// play script's `type`) goes through the cheat system, every character of it in this frame.
#include "devtools/cheat_system.h"
#include "devtools/typed_text_input.h"
#include "engine/component.h"

class CheatInput : public engine::Component {
 public:
  CheatInput() { cheats.SetInputDelegate(&_typed); }
  CheatSystem cheats;

 protected:
  void Update() override;

 private:
  TypedTextInput _typed;
};
