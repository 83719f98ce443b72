/*
 * Turns a hit event into a decaying offset on the node's local position. OnPlayerHit stores the
 * rest position and starts the shake, Update writes rest plus offset, and Settle puts the node
 * back when the shake ends or the component is disabled.
 */
#include "level/views/hit_shake.h"

#include <algorithm>
#include <cmath>

#include "engine/node.h"
#include "engine/time.h"
#include "toolkit/event_dispatcher.h"

float ScreenShake::CurrentReach() const {
  if (!IsShaking()) return 0;
  const float k = 1 - _time / DURATION;
  return _reach * k * k;
}

void ScreenShake::Start(float reach) {
  // Compared with what is left of the running shake, not with its start: halfway through, a reach
  // of 0.14 is down to 0.035, so a 0.08 hit takes over.
  if (reach < CurrentReach()) return;
  _time = 0;
  _reach = reach;
}

void ScreenShake::Advance(float dt) {
  if (IsShaking() && dt > 0) _time = std::min(DURATION, _time + dt);
}

engine::Vec2 ScreenShake::Offset() const {
  if (!IsShaking()) return {0, 0};
  // Two unrelated frequencies, so the jolt wanders instead of sliding on one line; the square
  // of the remaining share makes it die away quickly.
  const float a = CurrentReach();
  return {a * std::sin(_time * 95.0f + 0.6f), a * 0.7f * std::cos(_time * 71.0f)};
}

void HitShake::OnEnable() { Zuvo::EventDispatcher::Global().AddListener(this, &HitShake::OnPlayerHit); }

void HitShake::OnDisable() {
  Zuvo::EventDispatcher::Global().RemoveListener(this, &HitShake::OnPlayerHit);
  Settle();
}

void HitShake::OnPlayerHit(PlayerHitEvent e) {
  if (e.feedback == PlayerHitEvent::Feedback::Miss) return;
  // Stored only while the node is at rest; reading it during a shake would take a displaced
  // position as the rest, and the node would drift.
  if (!_moved) _rest = GetNode()->LocalPosition();
  _moved = true;
  _shake.Start(e.feedback == PlayerHitEvent::Feedback::Critical ? criticalReach : hitReach);
}

void HitShake::Update() {
  if (!_moved) return;
  _shake.Advance(engine::Time::UnscaledDeltaTime());
  if (!_shake.IsShaking()) return Settle();
  const engine::Vec2 o = _shake.Offset();
  GetNode()->SetLocalPosition(_rest + engine::Vec3(o.x, o.y, 0));
}

void HitShake::Settle() {
  if (_moved) GetNode()->SetLocalPosition(_rest);
  _moved = false;
}
