#include "touch/touch_adapters.h"

#include "core/game.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/ui/image.h"
#include "touch/touch_dpad.h"

using Zuvo::Direction4;

namespace {
constexpr engine::Color PRESSED_GREY{0.5f, 0.5f, 0.5f, 1};
}

void TouchInputSource::OnEnable() {
  Game* game = Game::Get();
  if (!game || !game->inputs || _registeredWith) return;
  _registeredWith = game->inputs;
  _registeredWith->RegisterInputSource(this);
}

void TouchInputSource::OnDisable() {
  // Only while the root and its input manager still exist (the game may be going away).
  Game* game = Game::Get();
  if (_registeredWith && game && game->inputs == _registeredWith) _registeredWith->UnregisterInputSource(this);
  _registeredWith = nullptr;
}

// --- TouchDPadAdapter ------------------------------------------------------------------------

void TouchDPadAdapter::Awake() {
  _touchDPad = GetNode()->GetComponent<TouchDPad>();
  if (!_touchDPad) return;
  _pressedToken = _touchDPad->onDirectionPressed.Subscribe([this](Direction4 d) { Pressed(d); });
  _releasedToken = _touchDPad->onDirectionReleased.Subscribe([this](Direction4 d) { Released(d); });
}

void TouchDPadAdapter::OnDestroy() {
  if (GetNode()->GetComponent<TouchDPad>() != _touchDPad || !_touchDPad) return;
  _touchDPad->onDirectionPressed.Unsubscribe(_pressedToken);
  _touchDPad->onDirectionReleased.Unsubscribe(_releasedToken);
}

void TouchDPadAdapter::OnEnable() {
  TouchInputSource::OnEnable();
  _justPressed = false;
  _pressed = false;
  _pressedAction = InputAction::NONE;
  for (Direction4 d : {Direction4::Up, Direction4::Down, Direction4::Left, Direction4::Right})
    if (engine::ui::Image* arrow = Arrow(d)) arrow->SetColor(engine::Color::White());
}

engine::ui::Image* TouchDPadAdapter::Arrow(Direction4 direction) const {
  switch (direction) {
    case Direction4::Up: return imageUp;
    case Direction4::Down: return imageDown;
    case Direction4::Left: return imageLeft;
    case Direction4::Right: return imageRight;
    case Direction4::None: break;
  }
  return nullptr;
}

void TouchDPadAdapter::Pressed(Direction4 direction) {
  _justPressed = true;
  _pressed = true;
  if (direction == Direction4::None) return;
  if (engine::ui::Image* arrow = Arrow(direction)) arrow->SetColor(PRESSED_GREY);
  switch (direction) {
    case Direction4::Up: _pressedAction = InputAction::UP; break;
    case Direction4::Down: _pressedAction = InputAction::DOWN; break;
    case Direction4::Left: _pressedAction = InputAction::LEFT; break;
    case Direction4::Right: _pressedAction = InputAction::RIGHT; break;
    case Direction4::None: break;
  }
}

void TouchDPadAdapter::Released(Direction4 direction) {
  if (engine::ui::Image* arrow = Arrow(direction)) arrow->SetColor(engine::Color::White());
  _pressedAction = InputAction::NONE;
  _justPressed = false;
  _pressed = false;
}

// --- TouchButtonAdapter ----------------------------------------------------------------------

void TouchButtonAdapter::OnEnable() {
  TouchInputSource::OnEnable();
  _triggered = false;
}

void TouchButtonAdapter::OnPointerClick(engine::ui::PointerEventData&) { _triggered = true; }

// --- TouchPadButtonAdapater ------------------------------------------------------------------

void TouchPadButtonAdapater::OnEnable() {
  if (inputAction == InputAction::NONE) engine::Log::Warning("InputAction undefined");
  TouchInputSource::OnEnable();
  _hasPointer = false;
  _pointerId = -1;
  _isPressed = false;
  _isJustPressed = false;
  Show(false);
}

void TouchPadButtonAdapater::OnPointerDown(engine::ui::PointerEventData& e) {
  if (_hasPointer) return;
  _hasPointer = true;
  _pointerId = e.pointerId;
  if (!_isPressed) _isJustPressed = true;
  _isPressed = true;
  Show(true);
}

void TouchPadButtonAdapater::OnPointerUp(engine::ui::PointerEventData& e) {
  if (!_hasPointer || e.pointerId != _pointerId) return;
  _hasPointer = false;
  _pointerId = -1;
  _isPressed = false;
  _isJustPressed = false;
  Show(false);
}

void TouchPadButtonAdapater::Show(bool pressed) {
  if (image) image->SetColor(pressed ? PRESSED_GREY : engine::Color::White());
}
