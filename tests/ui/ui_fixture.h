#pragma once
// A headless screen a tenth of the reference size (one pixel is ten canvas units) with an
// overlay canvas, the UI event system, and the game's input manager updated first every frame.
#include <memory>
#include <vector>

#include "engine/headless_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "input/input_action.h"
#include "ui/view.h"

namespace ui_testing {

// The screen a panel opens over (the map, the title): a view that hears when the panel it
// opened has finished.
class HostView : public View {
 public:
  std::vector<Zuvo::INode*> finished;
  void ChildFinished(Zuvo::INode* child) override { finished.push_back(child); }
};

// Updates the input manager before anything reads actions, as the game's input step does.
class InputStep : public engine::Component {
 public:
  Zuvo::InputManager<InputAction>* inputs = nullptr;
  int ExecutionOrder() const override { return -20000; }

 protected:
  void Update() override { inputs->Update(1.0f / 60); }
};

class UiTest : public engine::testing::HeadlessTest {
 protected:
  void SetUp() override {
    Open(192, 108);
    inputs = std::make_unique<Zuvo::InputManager<InputAction>>();
    BindGameKeys(*inputs);
    scene->CreateRoot("Inputs")->AddComponent<InputStep>()->inputs = inputs.get();
    canvas = engine::ui::CreateCanvas(*scene, "Canvas");
    events = engine::ui::CreateEventSystem(*scene);
    Frame();  // the input module activates
  }
  void TearDown() override {
    engine::testing::HeadlessTest::TearDown();
    inputs.reset();
  }

  engine::ui::Image* Box(engine::Node* parent, const char* name, engine::Vec2 position,
                         engine::Vec2 size = {300, 200}) {
    return engine::ui::CreateImage(parent, name, position, size, engine::Color::White());
  }
  void Key(engine::KeyCode k) {
    FrameWith([k] { engine::Input::FeedKey(k, true); });
    FrameWith([k] { engine::Input::FeedKey(k, false); });
  }
  void MoveTo(engine::Vec2 screen) {
    FrameWith([screen] { engine::Input::FeedPointerPosition(screen); });
  }
  void Click(engine::Vec2 screen) {
    FrameWith([screen] {
      engine::Input::FeedPointerPosition(screen);
      engine::Input::FeedPointerButton(0, true);
    });
    FrameWith([] { engine::Input::FeedPointerButton(0, false); });
  }
  engine::Node* Selected() const { return events->CurrentSelectedGameObject(); }

  std::unique_ptr<Zuvo::InputManager<InputAction>> inputs;
  engine::ui::Canvas* canvas = nullptr;
  engine::ui::EventSystem* events = nullptr;
};

}  // namespace ui_testing
