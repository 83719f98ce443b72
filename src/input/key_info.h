#pragma once
// One action's binding: keyboard keys, an optional mouse button and one gamepad button.
#include <vector>

#include "engine/keys.h"
#include "input/pad_key_code.h"

namespace Zuvo {

struct KeyInfo {
  MouseButton mouseButton = MouseButton::None;
  // Starts with one entry, which may be engine::Keys::None (then ignored when reading).
  std::vector<engine::KeyCode> keyboardKeyList;
  // The engine's gamepad button number, or NO_PAD_BUTTON.
  int padKey = NO_PAD_BUTTON;

  KeyInfo() = default;
  KeyInfo(engine::KeyCode keyboardKey, MouseButton mouse, PadKeyCode pad)
      : mouseButton(mouse), keyboardKeyList{keyboardKey}, padKey(GetCrossPlatformPadButton(pad)) {}

  friend bool operator==(const KeyInfo&, const KeyInfo&) = default;
};

}  // namespace Zuvo
