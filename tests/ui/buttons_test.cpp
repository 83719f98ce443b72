#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "toolkit/event_dispatcher.h"
#include "toolkit/game_events.h"
#include "ui/clickable.h"
#include "ui/p_button.h"
#include "ui/page_navigation.h"
#include "ui/unselectable_button.h"
#include "ui_fixture.h"

namespace {

class ButtonsTest : public ui_testing::UiTest {
 protected:
  void SetUp() override {
    ui_testing::UiTest::SetUp();
    Zuvo::EventDispatcher::Global().AddListener(this, &ButtonsTest::OnMenuButton);
  }
  void TearDown() override {
    Zuvo::EventDispatcher::Global().RemoveListener(this, &ButtonsTest::OnMenuButton);
    ui_testing::UiTest::TearDown();
  }
  void OnMenuButton(MenuButtonEvent e) { log += "event" + std::to_string(static_cast<int>(e.id)) + " "; }
  std::string log;
};

TEST_F(ButtonsTest, UnselectableButtonSendsCallsAndRaisesInOrderButNothingUnderACoveredPanel) {
  engine::Node* panel = engine::ui::CreateStretched(canvas->GetNode(), "Panel")->GetNode();
  auto* button = Box(panel, "Pause", {0, 0})->GetNode()->AddComponent<UnselectableButton>();
  button->buttonID = Zuvo::ButtonID::PAUSE;
  button->onClick = [this] { log += "call "; };
  button->onClickEvent.Subscribe([this] { log += "raise "; });
  Click({96, 54});
  EXPECT_EQ(log, "event14 call raise ");
  EXPECT_EQ(Selected(), nullptr);  // it never takes the selection

  log.clear();
  auto* group = panel->AddComponent<engine::ui::CanvasGroup>();
  group->SetInteractable(false);
  Click({96, 54});
  EXPECT_EQ(log, "");
  group->SetInteractable(true);
  button->buttonID = Zuvo::ButtonID::NONE;
  Click({96, 54});
  EXPECT_EQ(log, "call raise ");
}

TEST_F(ButtonsTest, PButtonAnswersClickAndSubmitOnlyWhileInteractableAndClickableAnswersClicks) {
  auto* button = Box(canvas->GetNode(), "Ok", {-400, 0})->GetNode()->AddComponent<PButton>();
  auto* clickable = Box(canvas->GetNode(), "Arrow", {400, 0})->GetNode()->AddComponent<Clickable>();
  std::vector<bool> changes;
  button->onInteractableChanged.Subscribe([&](bool on) { changes.push_back(on); });
  button->onClick.Subscribe([this] { log += "button "; });
  clickable->onClick.Subscribe([this] { log += "clickable "; });
  Click({56, 54});
  Click({136, 54});
  events->SetSelectedGameObject(button->GetNode());
  Key(engine::Keys::Return);
  EXPECT_EQ(log, "button clickable button ");
  button->SetInteractable(false);
  button->SetInteractable(false);  // told every time, even unchanged
  EXPECT_EQ(changes, (std::vector<bool>{false, false}));
  log.clear();
  Click({56, 54});
  events->SetSelectedGameObject(button->GetNode());
  Key(engine::Keys::Return);
  EXPECT_EQ(log, "");
}

class PageNavigationTest : public ui_testing::UiTest {
 protected:
  void SetUp() override {
    ui_testing::UiTest::SetUp();
    popup = scene->CreateRoot("Tutorial");
    engine::Node* panel = popup->CreateChild("Pages");
    for (int i = 0; i < 3; ++i) panel->CreateChild("Page" + std::to_string(i));
    pages = panel->AddComponent<PageNavigation>();
    pages->inputs = inputs.get();
    Frame();  // the opening frame reads nothing
  }
  bool Shown(int i) const { return pages->GetNode()->Child(i)->ActiveSelf(); }
  void Press(float x) {
    FrameWith([x] {
      engine::Input::FeedPointerPosition({x, 54});
      engine::Input::FeedPointerButton(0, true);
    });
    FrameWith([] { engine::Input::FeedPointerButton(0, false); });
  }
  engine::Node* popup = nullptr;
  PageNavigation* pages = nullptr;
};

TEST_F(PageNavigationTest, HalvesOfTheScreenAndOkTurnPagesAndThePastTheLastClosesThePanel) {
  EXPECT_TRUE(Shown(0));
  EXPECT_FALSE(Shown(1));
  Press(20);  // left half on the first page: nothing
  EXPECT_EQ(pages->CurrentPage(), 0);
  Press(150);
  EXPECT_EQ(pages->CurrentPage(), 1);
  EXPECT_TRUE(Shown(1));
  EXPECT_FALSE(Shown(0));
  Key(engine::Keys::Return);
  EXPECT_EQ(pages->CurrentPage(), 2);
  // A left press and UI_OK in one frame: the left press wins.
  FrameWith([] {
    engine::Input::FeedPointerPosition({20, 54});
    engine::Input::FeedPointerButton(0, true);
    engine::Input::FeedKey(engine::Keys::Return, true);
  });
  FrameWith([] {
    engine::Input::FeedPointerButton(0, false);
    engine::Input::FeedKey(engine::Keys::Return, false);
  });
  EXPECT_EQ(pages->CurrentPage(), 1);
  EXPECT_TRUE(popup->ActiveSelf());
  Press(150);
  Press(150);  // past the last page
  EXPECT_FALSE(popup->ActiveSelf());
  // Opened again: back on the first page.
  popup->SetActive(true);
  EXPECT_EQ(pages->CurrentPage(), 0);
  pages->SetPage(7);
  EXPECT_EQ(pages->CurrentPage(), 2);
}

}  // namespace
