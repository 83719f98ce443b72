// The window backend as the player meets it, run on SDL's "dummy" video driver: the system
// cursor follows the input device (hidden while the player uses a pad, shown again as soon as
// the mouse moves; SDL itself is asked), and fast key taps queued in SDL between two frames
// each count; F11 and Alt+Return toggle fullscreen; game controllers come and go.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "input/input_action.h"

namespace {

using engine::Input;

// Updates the input manager in the frame, as the game root does.
class InputStep final : public engine::Component {
 public:
  explicit InputStep(Zuvo::InputManager<InputAction>& inputs) : _inputs(inputs) {}

 protected:
  void Update() override { _inputs.Update(1.0f / 60.0f); }

 private:
  Zuvo::InputManager<InputAction>& _inputs;
};

class WindowBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Input::Reset();
    engine::World::Reset(true);
    engine::EngineOptions options;
    options.width = 320;
    options.height = 240;
    options.vsync = false;
    ASSERT_TRUE(engine::Engine::Init(options));
    ASSERT_STREQ(engine::Engine::GetBackend()->Name(), "sdl");
    BindGameKeys(inputs);
    engine::World::RegisterScene("Inputs",
                                 [this](engine::Scene& s) { s.CreateRoot("step")->AddComponent<InputStep>(inputs); });
    engine::World::LoadSceneNow("Inputs");
  }
  void TearDown() override {
    engine::Engine::Shutdown();
    engine::World::Reset(true);
    Input::Reset();
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("SDL_AUDIODRIVER");
  }
  static void Frame(std::function<void()> feed = {}) {
    if (feed) engine::Engine::QueueInput(std::move(feed));
    engine::Engine::Frame(1.0f / 60.0f);
  }
  static bool SdlShowsTheCursor() { return SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE; }

  Zuvo::InputManager<InputAction> inputs;
};

TEST_F(WindowBackendTest, PadModeHidesTheSystemCursorAndTheMouseBringsItBack) {
  Frame();
  EXPECT_TRUE(SdlShowsTheCursor());
  Frame([] { Input::FeedPadAxis(engine::PadAxis::LeftX, 0.8f); });
  ASSERT_FALSE(inputs.IsMouseAndKeyboardMode());
  EXPECT_FALSE(SdlShowsTheCursor());
  Frame([] { Input::FeedPadAxis(engine::PadAxis::LeftX, 0); });
  EXPECT_FALSE(SdlShowsTheCursor());  // stays hidden while the pad is at rest
  Frame([] { Input::FeedPointerPosition({40, 30}); });
  ASSERT_TRUE(inputs.IsMouseAndKeyboardMode());
  EXPECT_TRUE(SdlShowsTheCursor());
}

TEST_F(WindowBackendTest, ThreeKeyTapsBetweenTwoFramesAreThreePresses) {
  Frame();
  for (int i = 0; i < 3; ++i)
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
      SDL_Event e{};
      e.type = type;
      e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.key.keysym.sym = SDLK_LEFT;
      e.key.keysym.scancode = SDL_SCANCODE_LEFT;
      ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
  std::vector<bool> leftStarts;
  for (int frame = 0; frame < 4; ++frame) {
    Frame();
    leftStarts.push_back(inputs.GetActionStart(InputAction::LEFT));
  }
  EXPECT_EQ(leftStarts, (std::vector<bool>{true, true, true, false}));
}

}  // namespace

namespace {

SDL_Window* TheWindow() {
  for (Uint32 id = 1; id < 16; ++id)
    if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
  return nullptr;
}

void PushKey(SDL_Keycode key, Uint16 mod, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = key;
  e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
  e.key.keysym.mod = mod;
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

bool WindowIsFullscreen() {
  SDL_Window* w = TheWindow();
  return w && (SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

TEST_F(WindowBackendTest, F11AndAltReturnToggleTheWindowsFullscreenAndNeverReachTheGame) {
  Frame();
  ASSERT_NE(TheWindow(), nullptr);
  ASSERT_FALSE(WindowIsFullscreen());
  // The window is resizable and asks for the display's full pixel density.
  EXPECT_TRUE(SDL_GetWindowFlags(TheWindow()) & SDL_WINDOW_RESIZABLE);
  EXPECT_TRUE(SDL_GetWindowFlags(TheWindow()) & SDL_WINDOW_ALLOW_HIGHDPI);
  PushKey(SDLK_F11, KMOD_NONE, true);
  PushKey(SDLK_F11, KMOD_NONE, false);
  Frame();
  EXPECT_TRUE(WindowIsFullscreen());
  PushKey(SDLK_RETURN, KMOD_LALT, true);
  Frame();
  EXPECT_FALSE(WindowIsFullscreen());
  EXPECT_FALSE(inputs.GetAction(InputAction::UI_OK));  // Alt+Return is not a submit
  PushKey(SDLK_RETURN, KMOD_LALT, false);
  // A plain Return is the game's.
  PushKey(SDLK_RETURN, KMOD_NONE, true);
  Frame();
  EXPECT_FALSE(WindowIsFullscreen());
  EXPECT_TRUE(inputs.GetActionStart(InputAction::UI_OK));
}

TEST_F(WindowBackendTest, AGameControllerPluggedInPlaysAndUnpluggedLetsGoOfItsButtons) {
  // The dummy driver's window never has the focus, and SDL drops pad events without it.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  Frame();
  Frame();  // the controllers start once the first frame is shown
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                              SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(index, 0) << SDL_GetError();
  Frame();
  ASSERT_EQ(Input::ConnectedPads(), 1);
  SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
  ASSERT_NE(stick, nullptr);
  ASSERT_EQ(SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED), 0) << SDL_GetError();
  Frame();
  EXPECT_TRUE(inputs.GetActionStart(InputAction::PAUSE));
  EXPECT_FALSE(inputs.IsMouseAndKeyboardMode());
  // Pulled out with Start held: nothing of it stays pressed.
  ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0) << SDL_GetError();
  Frame();
  EXPECT_EQ(Input::ConnectedPads(), 0);
  EXPECT_FALSE(inputs.GetAction(InputAction::PAUSE));
  // And plugged in again, it is found again.
  ASSERT_GE(SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                      SDL_CONTROLLER_BUTTON_MAX, 0),
            0);
  Frame();
  EXPECT_EQ(Input::ConnectedPads(), 1);
}

// A real SDL finger event reaches the same call a play script's `touch` makes: a touch at the
// finger's place (SDL gives it as a share of the window), and pointer 0 pressed by a finger.
TEST_F(WindowBackendTest, SdlFingerEventsBecomeTouchesAndPointerZero) {
  auto finger = [](Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = 7;
    e.tfinger.x = x;
    e.tfinger.y = y;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  };
  finger(SDL_FINGERDOWN, 0.25f, 0.5f);
  Frame();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
  EXPECT_TRUE(Input::GetTouch(0).began);
  EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 80);
  EXPECT_FLOAT_EQ(Input::GetTouch(0).position.y, 120);
  EXPECT_TRUE(Input::GetPointerDown(0));
  EXPECT_TRUE(Input::PointerIsFinger());
  finger(SDL_FINGERMOTION, 0.5f, 0.5f);
  Frame();
  EXPECT_FLOAT_EQ(Input::PointerPosition().x, 160);
  EXPECT_TRUE(Input::GetPointer(0));
  finger(SDL_FINGERUP, 0.5f, 0.5f);
  Frame();
  EXPECT_TRUE(Input::GetPointerUp(0));
  EXPECT_TRUE(Input::GetTouch(0).ended);
}

}  // namespace
