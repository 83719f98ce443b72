#pragma once
// The engine loop. One frame:
//   1. pump platform events (or queued script input) into the input devices;
//   2-4. World::Update, the trigger areas' enters and leaves (TriggerContacts2D), then
//        World::LateUpdate (the UI event system runs first, by execution order);
//   5. deferred destroys and unloads, posted callbacks and finished asynchronous loads;
//   6. draw and present (the window's cursor follows Input::CursorVisible first).
// Two backends: "sdl" (a real window) and "headless" (an off-screen software surface).
#include <functional>
#include <memory>
#include <string>

#include "engine/math.h"
#include "engine/picture.h"
#include "engine/render/render_stats.h"

namespace engine {

struct EngineOptions {
  bool headless = false;
  int width = 1920;  // window (or off-screen surface) size in pixels
  int height = 1080;
  bool fullscreen = false;
  bool vsync = true;
  std::string title = "Nonoquest";
};

// What the platform told the engine during one pump.
struct PlatformEvents {
  bool quitRequested = false;
  bool focusLost = false;
  bool focusGained = false;
  bool minimized = false;  // the window went to the background
  bool restored = false;   // and came back
  bool resized = false;
};

class Backend {
 public:
  virtual ~Backend() = default;
  virtual bool Open(const EngineOptions& options) = 0;
  virtual void Close() = 0;
  virtual const char* Name() const = 0;
  // Feeds this frame's platform events into Input and reports window events.
  virtual void PumpEvents(PlatformEvents& events) = 0;
  // Draws every camera's view of the loaded scenes and presents the frame.
  virtual void Render() = 0;
  // Writes the last presented frame as a PNG.
  // The last frame read back (ReadPixels) and written as a PNG; false, logged, on failure.
  bool Screenshot(const std::string& file);
  // Drawable size in pixels (the off-screen surface when headless).
  virtual Int2 ScreenSize() const = 0;
  virtual void SetVsync(bool on) = 0;
  virtual void SetFullscreen(bool on) = 0;
  virtual bool Fullscreen() const = 0;
  virtual void SetKeepAwake(bool on) = 0;
  // Shows or hides the system's mouse cursor over the window; nothing to do without one.
  virtual void SetCursorVisible(bool visible) { (void)visible; }
  // Headless backends may be resized by scripts and tests; window backends ignore it.
  virtual void Resize(int width, int height) { (void)width, (void)height; }
  // What drawing the last frame cost.
  virtual RenderStats LastRenderStats() const { return {}; }
  // The last drawn frame's pixels (top row first); false when there is none.
  virtual bool ReadPixels(Picture& out) {
    (void)out;
    return false;
  }
};

// Creates the backend named by the options; each backend lives in its own folder.
std::unique_ptr<Backend> CreateSdlBackend();
std::unique_ptr<Backend> CreateHeadlessBackend();

class Engine {
 public:
  static bool Init(const EngineOptions& options);
  static void Shutdown();
  static bool IsRunning();
  static bool IsHeadless();
  static Backend* GetBackend();
  static Int2 ScreenSize();

  // One frame with the given unscaled step in seconds.
  static void Frame(float dt);
  // Runs frames on the real clock until quit is requested (the window game).
  static void RunUntilQuit();

  // Whether every frame is drawn (the default). Scripted headless runs turn it off and draw
  // only the frames they take screenshots of, which is what makes long play scripts quick.
  static void SetRenderEveryFrame(bool on);
  // Draws the current state of the scenes now (before a screenshot of an undrawn frame).
  static void RenderNow();
  // What drawing the last frame cost (nothing before the first, or without a backend).
  static RenderStats LastRenderStats();

  // Runs `callback` once, right after the current frame has been drawn and presented.
  static void AfterPresent(std::function<void()> callback);

  // Input fed by scripts and tests, applied in the pump step of the next frame.
  static void QueueInput(std::function<void()> feed);

  static void RequestQuit();
  static bool QuitRequested();
  // Called with true when the game loses the focus or goes to the background, false on return.
  static void SetApplicationPauseHandler(std::function<void(bool)> handler);
  // Called once when the window asks to close, before the loop stops (e.g. to write the save).
  static void SetQuitHandler(std::function<void()> handler);
  // False while the window has lost the focus or is minimised (always true headless).
  static bool HasFocus();

  // Seconds since Init on a monotonic clock.
  static double Now();
};

}  // namespace engine
