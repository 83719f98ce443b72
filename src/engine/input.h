#pragma once
// The input devices as the game sees them: keys, the pointer (mouse, or the first finger),
// touches, game controller buttons and named axes. Every input reaches the game through the
// Feed* calls (from the SDL backend's events, or from play scripts and tests when headless),
// so a play script is also a replay. "Went down this frame" comes from the events: a press and
// release inside one frame reads as down (and held) in that frame, and OS key repeat is ignored.
// A key or pad button pressed again after such a press in the same frame waits, with whatever
// follows it, for the next frame: fast taps arrive one a frame and every press counts.
#include <string>
#include <string_view>
#include <vector>

#include "engine/keys.h"
#include "engine/math.h"

namespace engine {

// Game controller buttons by number (SDL's game controller layout, usual numbering).
namespace PadButtons {
constexpr int A = 0, B = 1, X = 2, Y = 3, LeftShoulder = 4, RightShoulder = 5, Back = 6, Start = 7;
constexpr int DpadUp = 8, DpadDown = 9, DpadLeft = 10, DpadRight = 11;
constexpr int Count = 12;
}  // namespace PadButtons

enum class PadAxis { LeftX = 0, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count };

struct Touch {
  int64_t fingerId = 0;
  Vec2 position;       // window pixels, y down
  bool began = false;  // went down this frame
  bool ended = false;  // went up this frame
};

class Input {
 public:
  // Keys ------------------------------------------------------------------------------------
  // Held, or went down this frame (a press and release inside one frame reads as held once).
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool AnyKeyDown();

  // Pointer: the mouse, or the first finger on a touch screen (pointer 0: the finger that touched
  // while no other did, until it is lifted). Window pixels, y down. Buttons read as keys do.
  static Vec2 PointerPosition();
  static bool GetPointer(int button);
  static bool GetPointerDown(int button);
  static bool GetPointerUp(int button);
  // The pointer was last moved or pressed by a finger rather than the mouse.
  static bool PointerIsFinger();

  // Touches ---------------------------------------------------------------------------------
  static int TouchCount();
  static const Touch& GetTouch(int index);

  // Game controllers (any connected one) ----------------------------------------------------
  static bool GetPadButton(int button);
  static bool GetPadButtonDown(int button);
  static int ConnectedPads();

  // Named axes: MoveHorizontal, MoveVertical, LookHorizontal, LookVertical, LT, RT,
  // Horizontal, Vertical (keys or stick), and their Pad/Keyboard halves. Unknown names read 0.
  static float GetAxis(std::string_view name);     // smoothed
  static float GetAxisRaw(std::string_view name);  // raw
  // A named button went down this frame: "Submit" (Return, pad A), "Cancel" (Escape, pad B),
  // or a key or d-pad button of a named axis (a stick never "goes down"). Unknown names: false.
  static bool GetButtonDown(std::string_view name);

  // Text typed this frame, UTF-8 (SDL's text input: the characters the keyboard layout makes,
  // not the keys). Empty on most frames.
  static const std::string& TypedText();

  // Every held key and button reads as released until it is released for real and pressed
  // again; a stick or trigger off its rest position reads 0 until it comes back to rest.
  static void ResetInputAxes();
  static void SetCursorVisible(bool visible);
  static bool CursorVisible();

  // Feeding (backends, play scripts, tests) -------------------------------------------------
  // Starts a frame: "down this frame" flags of the previous frame are cleared.
  static void BeginFrame(float dt);
  static void FeedKey(KeyCode key, bool down);
  static void FeedPointerButton(int button, bool down);
  static void FeedPointerPosition(Vec2 windowPixels);
  static void FeedTouch(int64_t fingerId, Vec2 windowPixels, bool down, bool up);
  static void FeedPadButton(int button, bool down);
  // Appends to this frame's typed text.
  static void FeedText(std::string_view utf8);
  static void FeedPadAxis(PadAxis axis, float value);  // -1..1 for sticks (y up), 0..1 triggers
  // A count of 0 releases every pad button and axis (the pad was unplugged mid-press).
  static void FeedPadConnected(int count);
  // Forgets everything (tests).
  static void Reset();
};

}  // namespace engine
