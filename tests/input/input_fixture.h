#pragma once
// A clean set of input devices and a game-bound input manager, driven one frame at a time the
// way the engine loop does it: start the frame, feed the devices, update the manager.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/input.h"
#include "input/input_action.h"

class InputFixture : public ::testing::Test {
 protected:
  static constexpr float DT_60 = 1.0f / 60.0f;

  void SetUp() override {
    engine::Input::Reset();
    inputs = std::make_unique<Zuvo::InputManager<InputAction>>();
    BindGameKeys(*inputs);
  }
  void TearDown() override { engine::Input::Reset(); }

  // One frame: the engine starts it, the devices receive `feed`, then the manager updates.
  void Frame(const std::function<void()>& feed = {}, float dt = DT_60) {
    engine::Input::BeginFrame(dt);
    if (feed) feed();
    inputs->Update(dt);
  }
  void Key(engine::KeyCode key, bool down) {
    Frame([&] { engine::Input::FeedKey(key, down); });
  }
  void Pad(int button, bool down) {
    Frame([&] { engine::Input::FeedPadButton(button, down); });
  }
  void Stick(float x, float y) {
    Frame([&] {
      engine::Input::FeedPadAxis(engine::PadAxis::LeftX, x);
      engine::Input::FeedPadAxis(engine::PadAxis::LeftY, y);
    });
  }
  // Gamepad mode, entered the way a player does: a nudge of the move stick, then back to rest.
  void EnterPadMode() {
    Stick(0.5f, 0);
    Stick(0, 0);
    ASSERT_FALSE(inputs->IsMouseAndKeyboardMode());
  }

  std::unique_ptr<Zuvo::InputManager<InputAction>> inputs;
};
