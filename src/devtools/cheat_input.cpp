#include "devtools/cheat_input.h"

#include "engine/input.h"

void CheatInput::Update() {
  _typed.Feed(engine::Input::TypedText());
  while (!_typed.Empty()) cheats.Update();
}
