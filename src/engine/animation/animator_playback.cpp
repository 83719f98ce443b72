#include "engine/animation/animator_playback.h"

#include <cmath>

namespace engine {

void AnimatorPlayback::SetController(std::shared_ptr<const AnimatorController> controller) {
  _controller = std::move(controller);
  _bools.clear();
  _state = nullptr;
  ++_playSerial;
  if (!_controller) return;
  _bools = _controller->parameters;
  if (const AnimatorState* s = _controller->DefaultState()) Enter(s, 0);
}

bool AnimatorPlayback::Play(const std::string& state, float normalizedTime) {
  const AnimatorState* s = _controller ? _controller->FindState(state) : nullptr;
  if (!s) return false;
  if (!(normalizedTime > 0)) normalizedTime = 0;  // also NaN
  _state = s;                                     // Length() reads the new state's clip
  Enter(s, static_cast<double>(normalizedTime) * Length());
  return true;
}

double AnimatorPlayback::Length() const { return _state && _state->clip ? std::max(0.0f, _state->clip->length) : 0.0; }

bool AnimatorPlayback::Loops() const { return _state && _state->clip && _state->clip->loop && Length() > 0; }

void AnimatorPlayback::Enter(const AnimatorState* state, double time) {
  _state = state;
  _time = time;
  _eventFrom = time;
  _endHandled = false;
  ++_playSerial;
}

bool AnimatorPlayback::FireEvents(double from, double to, bool inclusiveEnd) {
  if (!_state->clip) return true;
  const unsigned serial = _playSerial;
  for (const ClipEvent& e : _state->clip->Events()) {
    const double t = e.time;
    if (t < from || t > to || (t == to && !inclusiveEnd)) continue;
    if (_eventSink) _eventSink(e.name);
    if (serial != _playSerial) return false;
  }
  return true;
}

void AnimatorPlayback::Advance(float dt) {
  if (!_state) return;
  const unsigned serial = _playSerial;
  double step = static_cast<double>(dt) * _state->speed;
  if (!(step > 0)) step = 0;  // time never runs backwards; NaN counts as a stopped frame
  const double from = _eventFrom;
  const double to = _time + step;
  _time = to;
  const double length = Length();

  if (Loops()) {
    if (step > 0) {
      _eventFrom = to;
      if (to - from >= length) {
        // A whole pass or more: each event once, in the order the step meets them, from where
        // it started to the end of that pass, then from the start of the next.
        const double at = std::fmod(from, length);
        if (!FireEvents(at, length, true) || !FireEvents(0, at, false)) return;
      } else {
        // At most two passes are involved: the end of one and the start of the next.
        const double firstPass = std::floor(from / length);
        for (double pass = firstPass; pass <= firstPass + 1; ++pass) {
          const double base = pass * length;
          if (base >= to) break;
          if (!FireEvents(std::max(from - base, 0.0), std::min(to - base, length), to - base >= length)) return;
        }
      }
    }
  } else if (!_endHandled) {
    if (to >= length) {
      _endHandled = true;
      _eventFrom = to;
      if (!FireEvents(from, length, true)) return;
      if (!_state->next.empty())
        if (const AnimatorState* next = _controller->FindState(_state->next)) Enter(next, 0);
    } else if (step > 0) {
      _eventFrom = to;
      if (!FireEvents(from, to, false)) return;
    }
  }
  if (serial == _playSerial) FollowTransitions();
}

void AnimatorPlayback::FollowTransitions() {
  if (!_controller || !_state) return;
  for (const AnimatorTransition& t : _controller->transitions) {
    if (t.to == _state->name || (t.from != "*" && t.from != _state->name)) continue;
    if (GetBool(t.parameter) != t.value) continue;
    if (const AnimatorState* s = _controller->FindState(t.to)) Enter(s, 0);
    return;
  }
}

bool AnimatorPlayback::SetBool(const std::string& name, bool value) {
  for (auto& [n, v] : _bools)
    if (n == name) {
      v = value;
      return true;
    }
  return false;
}

bool AnimatorPlayback::HasBool(const std::string& name) const {
  for (auto& [n, v] : _bools)
    if (n == name) return true;
  return false;
}

bool AnimatorPlayback::GetBool(const std::string& name) const {
  for (auto& [n, v] : _bools)
    if (n == name) return v;
  return false;
}

const std::string& AnimatorPlayback::CurrentStateName() const {
  static const std::string none;
  return _state ? _state->name : none;
}

float AnimatorPlayback::NormalizedTime() const {
  const double length = Length();
  if (!_state || length <= 0) return _state ? 1.0f : 0.0f;
  return static_cast<float>(_time / length);
}

float AnimatorPlayback::ClipTime() const {
  const double length = Length();
  if (length <= 0) return 0;
  if (Loops()) return static_cast<float>(std::fmod(_time, length));
  return static_cast<float>(std::min(_time, length));
}

bool AnimatorPlayback::Sample(ClipPose& pose) const {
  if (!_state || !_state->clip) return false;
  _state->clip->Sample(ClipTime(), pose);
  return true;
}

}  // namespace engine
