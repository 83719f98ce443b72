#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/standalone_input_module.h"
#include "engine/ui/ui_factory.h"
#include "headless_fixture.h"

namespace engine::testing {
namespace {

using namespace engine::ui;

// Records the pointer and cancel events it receives.
class Recorder : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public ICancelHandler {
 public:
  std::string log;
  void OnPointerEnter(PointerEventData&) override { log += "enter "; }
  void OnPointerExit(PointerEventData&) override { log += "exit "; }
  void OnPointerDown(PointerEventData&) override { log += "down "; }
  void OnPointerUp(PointerEventData&) override { log += "up "; }
  void OnBeginDrag(PointerEventData&) override { log += "begin "; }
  void OnDrag(PointerEventData&) override { log += "drag "; }
  void OnEndDrag(PointerEventData&) override { log += "end "; }
  void OnCancel(BaseEventData&) override { log += "cancel "; }
};

// Reads, in its own Update, whether the event system already handled this frame's click.
class ClickWatcher : public Component {
 public:
  int* clicks = nullptr;
  int seenInUpdate = -1;

 protected:
  void Update() override { seenInUpdate = *clicks; }
};

class UiEventsTest : public HeadlessTest {
 protected:
  void SetUp() override {
    Open(192, 108);  // a tenth of the reference resolution: one pixel is ten canvas units
    canvas = CreateCanvas(*scene, "Canvas");
    events = CreateEventSystem(*scene);
  }
  Button* AddButton(const char* name, Vec2 pos, int* clicks) {
    Button* b = CreateButton(canvas->GetNode(), name, pos, {300, 200}, name);
    b->onClick.Subscribe([clicks] { ++*clicks; });
    return b;
  }
  void Click(Vec2 screen) {
    FrameWith([screen] {
      Input::FeedPointerPosition(screen);
      Input::FeedPointerButton(0, true);
    });
    FrameWith([] { Input::FeedPointerButton(0, false); });
  }
  void Key(KeyCode k) {
    FrameWith([k] { Input::FeedKey(k, true); });
    FrameWith([k] { Input::FeedKey(k, false); });
  }
  Canvas* canvas = nullptr;
  EventSystem* events = nullptr;
};

TEST_F(UiEventsTest, RaycastFindsTheTopMostGraphicFirst) {
  Image* under = CreateImage(canvas->GetNode(), "Under", {0, 0}, {600, 600}, Color::White());
  Image* over = CreateImage(canvas->GetNode(), "Over", {0, 0}, {200, 200}, Color::White());
  Image* label = CreateImage(over->GetNode(), "Label", {0, 0}, {100, 100}, Color::White());
  label->raycastTarget = false;
  // A second overlay canvas with a higher order is above the first.
  Canvas* top = CreateCanvas(*scene, "Top", 5);
  Image* popup = CreateImage(top->GetNode(), "Popup", {250, 0}, {200, 200}, Color::White());
  std::vector<RaycastResult> hits;
  events->RaycastAll({96, 54}, hits);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].node, over->GetNode());
  EXPECT_EQ(hits[1].node, under->GetNode());
  events->RaycastAll({124, 54}, hits);  // popup over "under"
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].node, popup->GetNode());
  // A group that does not block ray casts lets them through to what lies below.
  over->GetNode()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
  events->RaycastAll({96, 54}, hits);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].node, under->GetNode());
}

TEST_F(UiEventsTest, ClickPressesTheButtonUnderThePointerBeforeOtherComponentsUpdate) {
  int clicks = 0, other = 0;
  Button* a = AddButton("A", {-400, 0}, &clicks);
  AddButton("B", {400, 0}, &other);
  auto* watcher = scene->CreateRoot("Watcher")->AddComponent<ClickWatcher>();
  watcher->clicks = &clicks;
  Frame();          // the module activates
  Click({56, 54});  // A spans pixels 41..71 by 44..64
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(other, 0);
  EXPECT_EQ(watcher->seenInUpdate, 1);  // the click was handled before the watcher's Update
  EXPECT_EQ(events->CurrentSelectedGameObject(), a->GetNode());
  Click({10, 10});  // empty background: nothing pressed, the selection is cleared
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventsTest, NonInteractableButtonsAndGroupsTakeNoClick) {
  int clicks = 0;
  Button* a = AddButton("A", {0, 0}, &clicks);
  Frame();
  a->SetInteractable(false);
  Click({96, 54});
  EXPECT_EQ(clicks, 0);
  a->SetInteractable(true);
  auto* group = canvas->GetNode()->AddComponent<CanvasGroup>();
  group->SetInteractable(false);
  Click({96, 54});
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(a->IsInteractable());
  group->SetInteractable(true);
  Click({96, 54});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventsTest, ArrowsFollowExplicitLinksAndReturnSubmits) {
  int clicksA = 0, clicksB = 0, clicksC = 0;
  Button* a = AddButton("A", {0, 300}, &clicksA);
  Button* b = AddButton("B", {0, 0}, &clicksB);
  Button* c = AddButton("C", {0, -300}, &clicksC);
  a->navigation.selectOnDown = b;
  b->navigation.selectOnUp = a;
  b->navigation.selectOnDown = c;
  c->navigation.selectOnUp = b;
  events->firstSelectedGameObject = a->GetNode();
  Frame();  // activation selects the first selected object
  EXPECT_EQ(events->CurrentSelectedGameObject(), a->GetNode());
  Key(Keys::Down);
  EXPECT_EQ(events->CurrentSelectedGameObject(), b->GetNode());
  Key(Keys::Down);
  Key(Keys::Down);  // no link below C: the selection stays
  EXPECT_EQ(events->CurrentSelectedGameObject(), c->GetNode());
  Key(Keys::Return);
  EXPECT_EQ(clicksC, 1);
  FrameWith([] { Input::FeedPadButton(PadButtons::DpadUp, true); });
  FrameWith([] { Input::FeedPadButton(PadButtons::DpadUp, false); });
  EXPECT_EQ(events->CurrentSelectedGameObject(), b->GetNode());
  FrameWith([] { Input::FeedPadButton(PadButtons::A, true); });
  EXPECT_EQ(clicksB, 1);

  // Without navigation events, keys neither move nor submit.
  events->sendNavigationEvents = false;
  Key(Keys::Up);
  Key(Keys::Return);
  EXPECT_EQ(events->CurrentSelectedGameObject(), b->GetNode());
  EXPECT_EQ(clicksB, 1);
}

TEST_F(UiEventsTest, HeldArrowRepeatsAfterTheDelay) {
  int n = 0;
  std::vector<Button*> buttons;
  for (int i = 0; i < 6; ++i) buttons.push_back(AddButton("X", {0, 0}, &n));
  for (int i = 0; i + 1 < 6; ++i) buttons[i]->navigation.selectOnDown = buttons[i + 1];
  events->firstSelectedGameObject = buttons[0]->GetNode();
  Frame();
  FrameWith([] { Input::FeedKey(Keys::Down, true); });  // moves at once
  EXPECT_EQ(events->CurrentSelectedGameObject(), buttons[1]->GetNode());
  Frame(27);  // 0.45 s held: still inside the 0.5 s delay
  EXPECT_EQ(events->CurrentSelectedGameObject(), buttons[1]->GetNode());
  Frame(6);  // past the delay: one repeat
  EXPECT_EQ(events->CurrentSelectedGameObject(), buttons[2]->GetNode());
  Frame(6);  // then ten a second
  EXPECT_EQ(events->CurrentSelectedGameObject(), buttons[3]->GetNode());
}

TEST_F(UiEventsTest, FastTapsInsideOneFrameEachMoveTheSelection) {
  int n = 0;
  std::vector<Button*> buttons;
  for (int i = 0; i < 6; ++i) buttons.push_back(AddButton("X", {0, 0}, &n));
  for (int i = 0; i + 1 < 6; ++i) buttons[i]->navigation.selectOnDown = buttons[i + 1];
  events->firstSelectedGameObject = buttons[0]->GetNode();
  Frame();
  FrameWith([] {
    for (int i = 0; i < 3; ++i) {
      Input::FeedKey(Keys::Down, true);
      Input::FeedKey(Keys::Down, false);
    }
  });
  Frame(3);
  EXPECT_EQ(events->CurrentSelectedGameObject(), buttons[3]->GetNode());
  FrameWith([] {
    for (int i = 0; i < 2; ++i) {
      Input::FeedPadButton(PadButtons::DpadDown, true);
      Input::FeedPadButton(PadButtons::DpadDown, false);
    }
  });
  Frame(2);
  EXPECT_EQ(events->CurrentSelectedGameObject(), buttons[5]->GetNode());
}

TEST_F(UiEventsTest, PointerEnterExitDragAndCancelReachHandlers) {
  Image* img = CreateImage(canvas->GetNode(), "Pad", {0, 0}, {400, 400}, Color::White());
  auto* rec = img->GetNode()->AddComponent<Recorder>();
  Frame();
  FrameWith([] { Input::FeedPointerPosition({96, 54}); });
  FrameWith([] { Input::FeedPointerButton(0, true); });
  FrameWith([] { Input::FeedPointerPosition({100, 54}); });  // under the 10-pixel threshold
  FrameWith([] { Input::FeedPointerPosition({110, 54}); });  // past it
  FrameWith([] { Input::FeedPointerButton(0, false); });
  FrameWith([] { Input::FeedPointerPosition({5, 5}); });
  EXPECT_EQ(rec->log, "enter down begin drag up end exit ");

  rec->log.clear();
  events->SetSelectedGameObject(img->GetNode());
  FrameWith([] { Input::FeedKey(Keys::Escape, true); });
  EXPECT_EQ(rec->log, "cancel ");
}

TEST_F(UiEventsTest, DestroyedSelectionIsForgotten) {
  int clicks = 0;
  Button* a = AddButton("A", {0, 0}, &clicks);
  Button* b = AddButton("B", {0, 300}, &clicks);
  b->navigation.selectOnDown = a;
  events->SetSelectedGameObject(a->GetNode());
  Frame();
  a->GetNode()->Destroy();
  Frame();
  EXPECT_EQ(events->CurrentSelectedGameObject(), nullptr);
  EXPECT_EQ(b->navigation.selectOnDown, nullptr);
  Key(Keys::Return);  // nothing selected: nothing happens, nothing dangles
  EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace engine::testing
