#include "engine/input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

#include "base/static_state.h"

namespace engine {

namespace {
constexpr int kPointerButtons = 3;
// A stick or trigger kept pressed through ResetInputAxes reads 0 until it comes back under this.
constexpr float kAxisRest = 0.1f;
constexpr size_t kAxes = static_cast<size_t>(PadAxis::Count);

// The few keys a frame deals with, in a flat list that keeps its room: pressing keys allocates
// nothing once the game runs.
class KeySet {
 public:
  KeySet() { _keys.reserve(16); }
  size_t count(KeyCode key) const { return std::find(_keys.begin(), _keys.end(), key) != _keys.end() ? 1 : 0; }
  bool empty() const { return _keys.empty(); }
  void clear() { _keys.clear(); }
  // True when the key was not there before.
  bool insert(KeyCode key) {
    if (count(key)) return false;
    _keys.push_back(key);
    return true;
  }
  // True when the key was there.
  bool erase(KeyCode key) {
    auto it = std::find(_keys.begin(), _keys.end(), key);
    if (it == _keys.end()) return false;
    *it = _keys.back();
    _keys.pop_back();
    return true;
  }
  auto begin() const { return _keys.begin(); }
  auto end() const { return _keys.end(); }

 private:
  std::vector<KeyCode> _keys;
};

struct InputState {
  KeySet held, down, up, suppressed;
  std::array<bool, kPointerButtons> pointerHeld{}, pointerDown{}, pointerUp{}, pointerSuppressed{};
  Vec2 pointer{};
  std::vector<Touch> touches;
  // The finger that drives pointer 0: the first to touch while no other finger does.
  bool pointerFingerActive = false;
  int64_t pointerFinger = 0;
  bool pointerIsFinger = false;  // the last to move or press the pointer was a finger
  std::array<bool, PadButtons::Count> padHeld{}, padDown{}, padSuppressed{};
  std::array<float, kAxes> padAxes{};
  std::array<bool, kAxes> axesSuppressed{};
  int pads = 0;
  bool cursorVisible = true;
  std::string typed;  // this frame's text
  // Events held back for the next frame, in arrival order (see Carry).
  std::vector<std::pair<KeyCode, bool>> carriedKeys;
  std::vector<std::pair<int, bool>> carriedPad;
};
InputState& S() {
  static InputState s;
  return s;
}
float PadAxisValue(PadAxis a) {
  const InputState& s = S();
  const size_t i = static_cast<size_t>(a);
  return s.axesSuppressed[i] ? 0.0f : s.padAxes[i];
}
float Dpad(int negative, int positive) {
  return (Input::GetPadButton(positive) ? 1.0f : 0.0f) - (Input::GetPadButton(negative) ? 1.0f : 0.0f);
}
float Keys2(KeyCode negative, KeyCode positive) {
  return (Input::GetKey(positive) ? 1.0f : 0.0f) - (Input::GetKey(negative) ? 1.0f : 0.0f);
}
float Clamp1(float v) { return std::clamp(v, -1.0f, 1.0f); }

// A second press of a key that already went down and came up this frame would merge with the
// first one; it waits for the next frame instead, and so does every later event of that key
// (its release), to keep their order. True when the event was held back.
template <class Id>
bool Carry(std::vector<std::pair<Id, bool>>& carried, Id id, bool down, bool pressedAndReleasedThisFrame) {
  const bool waiting = std::any_of(carried.begin(), carried.end(), [id](const auto& e) { return e.first == id; });
  if (!waiting && !(down && pressedAndReleasedThisFrame)) return false;
  carried.emplace_back(id, down);
  return true;
}
}  // namespace

// A key that went down this frame counts as held in it, even if it was released again.
bool Input::GetKey(KeyCode key) { return (S().held.count(key) || S().down.count(key)) && !S().suppressed.count(key); }
bool Input::GetKeyDown(KeyCode key) { return S().down.count(key) != 0; }
bool Input::GetKeyUp(KeyCode key) { return S().up.count(key) != 0; }
bool Input::AnyKeyDown() { return !S().down.empty(); }

Vec2 Input::PointerPosition() { return S().pointer; }
bool Input::GetPointer(int b) {
  return b >= 0 && b < kPointerButtons && (S().pointerHeld[b] || S().pointerDown[b]) && !S().pointerSuppressed[b];
}
bool Input::GetPointerDown(int b) { return b >= 0 && b < kPointerButtons && S().pointerDown[b]; }
bool Input::GetPointerUp(int b) { return b >= 0 && b < kPointerButtons && S().pointerUp[b]; }
bool Input::PointerIsFinger() { return S().pointerIsFinger; }

int Input::TouchCount() { return static_cast<int>(S().touches.size()); }
const Touch& Input::GetTouch(int index) { return S().touches.at(static_cast<size_t>(index)); }

bool Input::GetPadButton(int b) {
  return b >= 0 && b < PadButtons::Count && (S().padHeld[b] || S().padDown[b]) && !S().padSuppressed[b];
}
bool Input::GetPadButtonDown(int b) { return b >= 0 && b < PadButtons::Count && S().padDown[b]; }
int Input::ConnectedPads() { return S().pads; }

float Input::GetAxisRaw(std::string_view name) {
  using namespace PadButtons;
  if (name == "MoveHorizontal" || name == "MoveHorizontalPad")
    return Clamp1(PadAxisValue(PadAxis::LeftX) + Dpad(DpadLeft, DpadRight));
  if (name == "MoveVertical" || name == "MoveVerticalPad")
    return Clamp1(PadAxisValue(PadAxis::LeftY) + Dpad(DpadDown, DpadUp));
  if (name == "LookHorizontal") return PadAxisValue(PadAxis::RightX);
  if (name == "LookVertical") return PadAxisValue(PadAxis::RightY);
  if (name == "LT") return PadAxisValue(PadAxis::TriggerLeft);
  if (name == "RT") return PadAxisValue(PadAxis::TriggerRight);
  if (name == "MoveHorizontalKeyboard") return Keys2(Keys::Left, Keys::Right);
  if (name == "MoveVerticalKeyboard") return Keys2(Keys::Down, Keys::Up);
  if (name == "Horizontal") return Clamp1(GetAxisRaw("MoveHorizontalKeyboard") + GetAxisRaw("MoveHorizontalPad"));
  if (name == "Vertical") return Clamp1(GetAxisRaw("MoveVerticalKeyboard") + GetAxisRaw("MoveVerticalPad"));
  if (name == "Submit") return (GetKey(Keys::Return) || GetPadButton(A)) ? 1.0f : 0.0f;
  if (name == "Cancel") return (GetKey(Keys::Escape) || GetPadButton(B)) ? 1.0f : 0.0f;
  return 0;
}

bool Input::GetButtonDown(std::string_view name) {
  using namespace PadButtons;
  auto keys = [](KeyCode a, KeyCode b) { return GetKeyDown(a) || GetKeyDown(b); };
  auto pad = [](int a, int b) { return GetPadButtonDown(a) || GetPadButtonDown(b); };
  if (name == "Submit") return GetKeyDown(Keys::Return) || GetPadButtonDown(A);
  if (name == "Cancel") return GetKeyDown(Keys::Escape) || GetPadButtonDown(B);
  if (name == "MoveHorizontalKeyboard") return keys(Keys::Left, Keys::Right);
  if (name == "MoveVerticalKeyboard") return keys(Keys::Down, Keys::Up);
  if (name == "MoveHorizontalPad" || name == "MoveHorizontal") return pad(DpadLeft, DpadRight);
  if (name == "MoveVerticalPad" || name == "MoveVertical") return pad(DpadDown, DpadUp);
  if (name == "Horizontal") return keys(Keys::Left, Keys::Right) || pad(DpadLeft, DpadRight);
  if (name == "Vertical") return keys(Keys::Down, Keys::Up) || pad(DpadDown, DpadUp);
  return false;
}

// Sticks are already analog; the "smoothed" reading equals the raw one, which keeps replays exact.
float Input::GetAxis(std::string_view name) { return GetAxisRaw(name); }

void Input::ResetInputAxes() {
  InputState& s = S();
  for (KeyCode k : s.held) s.suppressed.insert(k);
  for (int b = 0; b < kPointerButtons; ++b) s.pointerSuppressed[b] = s.pointerHeld[b];
  for (int b = 0; b < PadButtons::Count; ++b) s.padSuppressed[b] = s.padHeld[b];
  s.down.clear();
  s.pointerDown.fill(false);
  s.padDown.fill(false);
  for (size_t i = 0; i < kAxes; ++i) s.axesSuppressed[i] = std::abs(s.padAxes[i]) >= kAxisRest;
}

void Input::SetCursorVisible(bool visible) { S().cursorVisible = visible; }
bool Input::CursorVisible() { return S().cursorVisible; }

void Input::BeginFrame(float) {
  InputState& s = S();
  s.down.clear();
  s.up.clear();
  s.pointerDown.fill(false);
  s.pointerUp.fill(false);
  s.padDown.fill(false);
  s.typed.clear();
  std::erase_if(s.touches, [](const Touch& t) { return t.ended; });
  for (Touch& t : s.touches) t.began = false;
  // Last frame's held-back presses start this one, before the platform's new events.
  std::vector<std::pair<KeyCode, bool>> keys;
  keys.swap(s.carriedKeys);
  for (const auto& [key, down] : keys) FeedKey(key, down);
  std::vector<std::pair<int, bool>> buttons;
  buttons.swap(s.carriedPad);
  for (const auto& [button, down] : buttons) FeedPadButton(button, down);
}

const std::string& Input::TypedText() { return S().typed; }
void Input::FeedText(std::string_view utf8) { S().typed.append(utf8); }

void Input::FeedKey(KeyCode key, bool down) {
  InputState& s = S();
  if (Carry(s.carriedKeys, key, down, !s.held.count(key) && s.down.count(key))) return;
  if (down) {
    if (s.held.insert(key)) s.down.insert(key);  // OS repeats of a held key are ignored
  } else {
    if (s.held.erase(key)) s.up.insert(key);
    s.suppressed.erase(key);
  }
}

namespace {
void PressPointer(int b, bool down) {
  if (b < 0 || b >= kPointerButtons) return;
  InputState& s = S();
  if (down) {
    if (!s.pointerHeld[b]) s.pointerDown[b] = true;
    s.pointerHeld[b] = true;
  } else {
    if (s.pointerHeld[b]) s.pointerUp[b] = true;
    s.pointerHeld[b] = false;
    s.pointerSuppressed[b] = false;
  }
}
}  // namespace

void Input::FeedPointerButton(int b, bool down) {
  PressPointer(b, down);
  S().pointerIsFinger = false;
}

void Input::FeedPointerPosition(Vec2 p) {
  S().pointer = p;
  S().pointerIsFinger = false;
}

void Input::FeedTouch(int64_t fingerId, Vec2 p, bool down, bool up) {
  InputState& s = S();
  auto it = std::find_if(s.touches.begin(), s.touches.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
  if (it == s.touches.end()) {
    if (!down) return;
    s.touches.push_back({fingerId, p, true, false});
    it = s.touches.end() - 1;
  }
  it->position = p;
  if (up) it->ended = true;
  // The first finger on the screen also drives pointer 0, so touch plays like a mouse; other
  // fingers leave the pointer alone until it is lifted.
  if (down && !s.pointerFingerActive) {
    s.pointerFingerActive = true;
    s.pointerFinger = fingerId;
  }
  if (s.pointerFingerActive && s.pointerFinger == fingerId) {
    s.pointer = p;
    s.pointerIsFinger = true;
    if (down) PressPointer(0, true);
    if (up) {
      PressPointer(0, false);
      s.pointerFingerActive = false;
    }
  }
}

void Input::FeedPadButton(int b, bool down) {
  if (b < 0 || b >= PadButtons::Count) return;
  InputState& s = S();
  if (Carry(s.carriedPad, b, down, !s.padHeld[b] && s.padDown[b])) return;
  if (down) {
    if (!s.padHeld[b]) s.padDown[b] = true;
    s.padHeld[b] = true;
  } else {
    s.padHeld[b] = false;
    s.padSuppressed[b] = false;
  }
}

void Input::FeedPadAxis(PadAxis axis, float value) {
  InputState& s = S();
  const size_t i = static_cast<size_t>(axis);
  if (i >= kAxes) return;
  s.padAxes[i] = value;
  if (std::abs(value) < kAxisRest) s.axesSuppressed[i] = false;
}

void Input::FeedPadConnected(int count) {
  InputState& s = S();
  s.pads = count;
  // The last pad unplugged: nothing of it stays held.
  if (count <= 0) {
    s.padHeld.fill(false);
    s.padSuppressed.fill(false);
    s.padAxes.fill(0);
    s.axesSuppressed.fill(false);
    s.carriedPad.clear();
  }
}

void Input::Reset() { S() = InputState{}; }

}  // namespace engine

// Reset with the rest of the process-wide state (base/static_state.h).
static const base::StaticState::Registration kInputState{"Input", base::StaticState::INPUT,
                                                         [] { engine::Input::Reset(); }};
