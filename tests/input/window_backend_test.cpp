// The window backend as the player meets it, run on SDL's "dummy" video driver: the system
// cursor follows the input device (hidden while the player uses a pad, shown again as soon as
// the mouse moves; SDL itself is asked), and fast key taps queued in SDL between two frames
// each count.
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

// A real SDL finger event reaches the same call a play script's `touch` makes: a touch at the
// finger's place (SDL gives it as a share of the window), and pointer 0 pressed by a finger.
TEST(WindowBackendFingers, SdlFingerEventsBecomeTouchesAndPointerZero) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Input::Reset();
  engine::World::Reset(true);
  engine::EngineOptions options;
  options.width = 320;
  options.height = 240;
  options.vsync = false;
  ASSERT_TRUE(engine::Engine::Init(options));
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
  engine::Engine::Frame(1.0f / 60.0f);
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
  EXPECT_TRUE(Input::GetTouch(0).began);
  EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 80);
  EXPECT_FLOAT_EQ(Input::GetTouch(0).position.y, 120);
  EXPECT_TRUE(Input::GetPointerDown(0));
  EXPECT_TRUE(Input::PointerIsFinger());
  finger(SDL_FINGERMOTION, 0.5f, 0.5f);
  engine::Engine::Frame(1.0f / 60.0f);
  EXPECT_FLOAT_EQ(Input::PointerPosition().x, 160);
  EXPECT_TRUE(Input::GetPointer(0));
  finger(SDL_FINGERUP, 0.5f, 0.5f);
  engine::Engine::Frame(1.0f / 60.0f);
  EXPECT_TRUE(Input::GetPointerUp(0));
  EXPECT_TRUE(Input::GetTouch(0).ended);
  engine::Engine::Shutdown();
  engine::World::Reset(true);
  Input::Reset();
}
