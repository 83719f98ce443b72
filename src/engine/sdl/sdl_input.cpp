#include "engine/sdl/sdl_input.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "engine/input.h"
#include "engine/log.h"
#include "engine/paths.h"

namespace engine {

void GamePads::Start() {
  _started = true;
  const auto t0 = std::chrono::steady_clock::now();
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    Log::Warning("Game controllers unavailable: {0}", SDL_GetError());
    return;
  }
  // Before the first "added" event is handled, so the pads already plugged in open with them.
  AddPadMappingsFromFile(Paths::ContentRoot() + "/" + PAD_MAPPINGS_FILE);
  AddPadMappingsFromFile(Paths::DataFolder() + "/" + PAD_MAPPINGS_FILE);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count();
  Log::Info("Game controllers ready ({0} ms).", ms);
}

int AddPadMappingsFromFile(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return 0;
  const int added = SDL_GameControllerAddMappingsFromFile(path.c_str());
  if (added < 0) {
    Log::Warning("Cannot read the pad mappings of {0}: {1}", path, SDL_GetError());
    return -1;
  }
  Log::Info("{0} pad mappings from {1}.", added, path);
  return added;
}

void GamePads::Close() {
  for (SDL_GameController* c : _open) SDL_GameControllerClose(c);
  _open.clear();
  if (_started && SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  _started = false;
  Input::FeedPadConnected(0);
}

void GamePads::Added(int deviceIndex) {
  SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
  if (!c) return;
  // A controller already open (SDL may report one twice at start) is not counted again.
  if (std::find(_open.begin(), _open.end(), c) == _open.end()) _open.push_back(c);
  Input::FeedPadConnected(Count());
}

void GamePads::Removed(SDL_JoystickID instance) {
  for (auto it = _open.begin(); it != _open.end(); ++it)
    if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) == instance) {
      SDL_GameControllerClose(*it);
      _open.erase(it);
      break;
    }
  Input::FeedPadConnected(Count());
}

int PadButtonFromSdl(int b) {
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A: return PadButtons::A;
    case SDL_CONTROLLER_BUTTON_B: return PadButtons::B;
    case SDL_CONTROLLER_BUTTON_X: return PadButtons::X;
    case SDL_CONTROLLER_BUTTON_Y: return PadButtons::Y;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButtons::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButtons::RightShoulder;
    case SDL_CONTROLLER_BUTTON_BACK: return PadButtons::Back;
    case SDL_CONTROLLER_BUTTON_START: return PadButtons::Start;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButtons::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButtons::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButtons::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButtons::DpadRight;
    default: return -1;
  }
}

namespace {
int MouseButton(Uint8 sdl) {
  switch (sdl) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}
float StickValue(Sint16 v) { return std::clamp(v / 32767.0f, -1.0f, 1.0f); }
}  // namespace

void FeedPlatformInput(const SDL_Event& e, Vec2 k, Int2 drawable, GamePads& pads) {
  switch (e.type) {
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;  // fingers arrive as touches
      Input::FeedPointerPosition({e.motion.x * k.x, e.motion.y * k.y});
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return;
      const int b = MouseButton(e.button.button);
      if (b < 0) return;
      Input::FeedPointerPosition({e.button.x * k.x, e.button.y * k.y});
      Input::FeedPointerButton(b, e.type == SDL_MOUSEBUTTONDOWN);
      return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      Input::FeedTouch(static_cast<int64_t>(e.tfinger.fingerId), {e.tfinger.x * drawable.x, e.tfinger.y * drawable.y},
                       e.type == SDL_FINGERDOWN, e.type == SDL_FINGERUP);
      return;
    case SDL_TEXTINPUT: Input::FeedText(e.text.text); return;
    case SDL_CONTROLLERDEVICEADDED: pads.Added(e.cdevice.which); return;
    case SDL_CONTROLLERDEVICEREMOVED: pads.Removed(e.cdevice.which); return;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const int b = PadButtonFromSdl(e.cbutton.button);
      if (b >= 0) Input::FeedPadButton(b, e.type == SDL_CONTROLLERBUTTONDOWN);
      return;
    }
    case SDL_CONTROLLERAXISMOTION: {
      const Sint16 v = e.caxis.value;
      switch (e.caxis.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: Input::FeedPadAxis(PadAxis::LeftX, StickValue(v)); break;
        case SDL_CONTROLLER_AXIS_LEFTY: Input::FeedPadAxis(PadAxis::LeftY, -StickValue(v)); break;  // up is positive
        case SDL_CONTROLLER_AXIS_RIGHTX: Input::FeedPadAxis(PadAxis::RightX, StickValue(v)); break;
        case SDL_CONTROLLER_AXIS_RIGHTY: Input::FeedPadAxis(PadAxis::RightY, -StickValue(v)); break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
          Input::FeedPadAxis(PadAxis::TriggerLeft, std::clamp(v / 32767.0f, 0.0f, 1.0f));
          break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
          Input::FeedPadAxis(PadAxis::TriggerRight, std::clamp(v / 32767.0f, 0.0f, 1.0f));
          break;
        default: break;
      }
      return;
    }
    default: return;
  }
}

}  // namespace engine
