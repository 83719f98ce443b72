// The window's system cursor follows the input device: hidden while the player uses a pad,
// shown again as soon as the mouse moves. Runs the real window backend on SDL's "dummy" video
// driver and asks SDL itself whether the cursor is shown.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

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

class WindowCursorTest : public ::testing::Test {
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
    engine::World::RegisterScene("Inputs", [this](engine::Scene& s) { s.CreateRoot("step")->AddComponent<InputStep>(inputs); });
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

TEST_F(WindowCursorTest, PadModeHidesTheSystemCursorAndTheMouseBringsItBack) {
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

}  // namespace
