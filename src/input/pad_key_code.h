#pragma once
// The gamepad buttons and mouse buttons an action can be bound to, and the engine's device
// numbers they read. Shoulders follow the game's layout: LB reads button 5 and RB button 4.
#include <string_view>

#include "engine/input.h"

namespace Zuvo {

enum class PadKeyCode { None = 0, A = 1, B = 2, X = 3, Y = 4, Back = 5, Start = 6, LB = 7, RB = 8 };

enum class MouseButton { None = 0, Left = 1 };

// The engine's number for "no button": never pressed.
constexpr int NO_PAD_BUTTON = -1;
constexpr int NO_POINTER_BUTTON = -1;

// The engine's game controller button for a pad key; NO_PAD_BUTTON for None or any value
// outside the enumeration.
constexpr int GetCrossPlatformPadButton(PadKeyCode code) {
  namespace P = engine::PadButtons;
  switch (code) {
    case PadKeyCode::A: return P::A;
    case PadKeyCode::B: return P::B;
    case PadKeyCode::X: return P::X;
    case PadKeyCode::Y: return P::Y;
    case PadKeyCode::Back: return P::Back;
    case PadKeyCode::Start: return P::Start;
    case PadKeyCode::LB: return P::RightShoulder;
    case PadKeyCode::RB: return P::LeftShoulder;
    default: return NO_PAD_BUTTON;
  }
}

// The pad key a play script or a settings file names: "A", "B", "X", "Y", "Back", "Start",
// "LB", "RB"; None for anything else.
constexpr PadKeyCode PadKeyCodeFromName(std::string_view name) {
  constexpr std::string_view NAMES[] = {"A", "B", "X", "Y", "Back", "Start", "LB", "RB"};
  for (int i = 0; i < 8; ++i)
    if (name == NAMES[i]) return static_cast<PadKeyCode>(i + 1);
  return PadKeyCode::None;
}

// The engine's pointer button for a mouse button: Left is pointer 0; anything else is none.
constexpr int GetPointerButton(MouseButton button) { return button == MouseButton::Left ? 0 : NO_POINTER_BUTTON; }

}  // namespace Zuvo
