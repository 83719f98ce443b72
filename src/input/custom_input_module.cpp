#include "input/custom_input_module.h"

#include <algorithm>

#include "engine/input.h"

namespace {
float Sign(float v) { return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f); }
}  // namespace

// The move both halves make: the keyboard's keys count as much as the pad's stick and d-pad.
void CustomInputModule::UpdateModule() {
  StandaloneInputModule::UpdateModule();
  using engine::Input;
  _rawMove = {std::clamp(Input::GetAxisRaw(horizontalAxisPad) + Input::GetAxisRaw(horizontalAxisKeyboard), -1.0f, 1.0f),
              std::clamp(Input::GetAxisRaw(verticalAxisPad) + Input::GetAxisRaw(verticalAxisKeyboard), -1.0f, 1.0f)};
}

bool CustomInputModule::SubmitDown() const { return engine::Input::GetButtonDown(submitButton); }
bool CustomInputModule::CancelDown() const { return engine::Input::GetButtonDown(cancelButton); }

bool CustomInputModule::HorizontalDown() const {
  return engine::Input::GetButtonDown(horizontalAxisPad) || engine::Input::GetButtonDown(horizontalAxisKeyboard);
}
bool CustomInputModule::VerticalDown() const {
  return engine::Input::GetButtonDown(verticalAxisPad) || engine::Input::GetButtonDown(verticalAxisKeyboard);
}

engine::Vec2 CustomInputModule::GetRawMoveVector() const {
  engine::Vec2 move = _rawMove;
  if (HorizontalDown()) move.x = Sign(move.x);
  if (VerticalDown()) move.y = Sign(move.y);
  return move;
}

bool CustomInputModule::MoveButtonDown() const { return HorizontalDown() || VerticalDown(); }
