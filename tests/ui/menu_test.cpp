#include <gtest/gtest.h>
#include <vector>

#include "audio/audio_event.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/rect_transform.h"
#include "toolkit/event_dispatcher.h"
#include "toolkit/game_events.h"
#include "ui/menu.h"
#include "ui/menu_button.h"
#include "ui/menu_navigation.h"
#include "ui/zuvo_selectable.h"
#include "ui_fixture.h"

namespace {

using engine::ui::Selectable;

std::shared_ptr<const Zuvo::AudioEvent> Beep() {
  auto beep = std::make_shared<Zuvo::AudioEventBasic>();
  beep->clip = Zuvo::AudioClipRef(std::make_shared<engine::AudioClip>(
      engine::AudioClip::FromMono("beep", std::vector<float>(engine::AUDIO_SAMPLE_RATE / 2, 0.1f))));
  return beep;
}

class MenuTest : public ui_testing::UiTest {
 protected:
  // A menu of three buttons stacked from the top, under a plain rectangle.
  Zuvo::Menu* MakeMenu(int count = 3) {
    engine::Node* root = engine::ui::CreateStretched(canvas->GetNode(), "Menu")->GetNode();
    auto* menu = root->AddComponent<Zuvo::Menu>();
    for (int i = 0; i < count; ++i) {
      auto* b = Box(root, "Button", {0, 300.0f - 300 * i})->GetNode()->AddComponent<Zuvo::MenuButton>();
      buttons.push_back(b);
    }
    return menu;
  }
  std::vector<Selectable*> buttons;
};

TEST_F(MenuTest, LinksFollowTheOrientationAndLoopOnlyWhenAsked) {
  struct Case {
    bool loop, vertical;
    bool firstHasPrevious, lastHasNext;
  };
  for (Case c : {Case{false, true, false, false}, Case{true, true, true, true}, Case{false, false, false, false},
                 Case{true, false, true, true}}) {
    SCOPED_TRACE(testing::Message() << "loop " << c.loop << " vertical " << c.vertical);
    buttons.clear();
    Zuvo::Menu* menu = MakeMenu();
    menu->loop = c.loop;
    menu->vertical = c.vertical;
    Frame();  // the menu starts
    auto prev = [&](Selectable* s) { return c.vertical ? s->navigation.selectOnUp : s->navigation.selectOnLeft; };
    auto next = [&](Selectable* s) { return c.vertical ? s->navigation.selectOnDown : s->navigation.selectOnRight; };
    auto cross = [&](Selectable* s) { return c.vertical ? s->navigation.selectOnLeft : s->navigation.selectOnUp; };
    EXPECT_EQ(prev(buttons[0]), c.firstHasPrevious ? buttons[2] : nullptr);
    EXPECT_EQ(next(buttons[2]), c.lastHasNext ? buttons[0] : nullptr);
    EXPECT_EQ(next(buttons[0]), buttons[1]);
    EXPECT_EQ(prev(buttons[2]), buttons[1]);
    EXPECT_EQ(cross(buttons[1]), nullptr);
    EXPECT_EQ(Selected(), buttons[0]->GetNode());
    menu->GetNode()->Destroy();
    Frame();
  }
}

TEST_F(MenuTest, SelectBeforeTheStartIsKeptAndSilentWhilePlayerMovesSound) {
  Zuvo::Menu* menu = MakeMenu();
  menu->navigationAudio = Beep();
  menu->Select(1);
  Frame();
  EXPECT_EQ(Selected(), buttons[1]->GetNode());
  auto* source = menu->GetNode()->GetComponent<engine::AudioSource>();
  ASSERT_NE(source, nullptr);
  EXPECT_FALSE(source->IsPlaying());
  menu->Select(2);  // by code: silent
  EXPECT_FALSE(source->IsPlaying());
  menu->Select(3);  // past the end: nothing
  EXPECT_EQ(Selected(), buttons[2]->GetNode());
  Key(engine::Keys::Up);  // the player: the navigation sound
  EXPECT_EQ(Selected(), buttons[1]->GetNode());
  EXPECT_TRUE(source->IsPlaying());
}

TEST_F(MenuTest, GathersOnlyMenuControlsAndSurvivesBeingEmpty) {
  engine::Node* root = engine::ui::CreateStretched(canvas->GetNode(), "Menu")->GetNode();
  auto* menu = root->AddComponent<Zuvo::Menu>();
  auto* plain = Box(root, "Plain", {0, 300})->GetNode()->AddComponent<engine::ui::Button>();
  Frame();
  EXPECT_EQ(menu->Count(), 0);
  menu->Select(0);
  EXPECT_EQ(Selected(), nullptr);
  auto* row = Box(root, "Row", {0, 0})->GetNode()->AddComponent<Zuvo::ZuvoSelectable>();
  auto* button = Box(root, "Button", {0, -300})->GetNode()->AddComponent<Zuvo::MenuButton>();
  root->SetActive(false);
  root->SetActive(true);  // shown again: gathered anew
  Frame();
  EXPECT_EQ(menu->Count(), 2);
  EXPECT_EQ(row->navigation.selectOnDown, button);
  EXPECT_EQ(plain->navigation.selectOnDown, nullptr);
}

TEST_F(MenuTest, MenuButtonSendsItsEventAndNotifiesItsSelection) {
  Zuvo::Menu* menu = MakeMenu(2);
  (void)menu;
  auto* resume = static_cast<Zuvo::MenuButton*>(buttons[0]);
  resume->eventID = Zuvo::ButtonID::RESUME;
  std::vector<Zuvo::ButtonID> sent;
  struct Listener {
    std::vector<Zuvo::ButtonID>* sent;
    void On(MenuButtonEvent e) { sent->push_back(e.id); }
  } listener{&sent};
  Zuvo::EventDispatcher::Global().AddListener(&listener, &Listener::On);
  Frame();
  Key(engine::Keys::Return);
  static_cast<Zuvo::MenuButton*>(buttons[1])->Notify();  // NONE: nothing sent
  Zuvo::EventDispatcher::Global().RemoveListener(&listener, &Listener::On);
  EXPECT_EQ(sent, std::vector<Zuvo::ButtonID>{Zuvo::ButtonID::RESUME});

  std::vector<bool> heard;
  resume->SetSelectionChangeHandler([&](bool on, engine::ui::RectTransform* rect) {
    heard.push_back(on);
    EXPECT_EQ(rect, resume->GetNode()->GetComponent<engine::ui::RectTransform>());
  });
  Key(engine::Keys::Down);
  Key(engine::Keys::Up);
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

TEST_F(MenuTest, LoopingNavigationSkipsButtonsThatCannotBeUsed) {
  MakeMenu();
  Selectable *a = buttons[0], *b = buttons[1], *c = buttons[2];
  b->SetInteractable(false);
  Zuvo::MenuNavigation::LoopVertical(buttons);
  EXPECT_EQ(a->navigation.selectOnDown, c);
  EXPECT_EQ(c->navigation.selectOnDown, a);
  EXPECT_EQ(a->navigation.selectOnUp, c);
  EXPECT_EQ(a->navigation.selectOnLeft, nullptr);
  Zuvo::MenuNavigation::LoopHorizontal(buttons);
  EXPECT_EQ(c->navigation.selectOnRight, a);
  EXPECT_EQ(c->navigation.selectOnUp, nullptr);
  // Nothing else to go to: no links, never back to the button itself.
  c->SetInteractable(false);
  EXPECT_EQ(Zuvo::MenuNavigation::GetNextInteractable(buttons, 0), nullptr);
  EXPECT_EQ(Zuvo::MenuNavigation::GetPreviousInteractable(buttons, 0), nullptr);
  EXPECT_EQ(Zuvo::MenuNavigation::GetNextInteractable({}, 0), nullptr);
  // A hidden button is no place to go either.
  c->SetInteractable(true);
  c->GetNode()->SetActive(false);
  EXPECT_EQ(Zuvo::MenuNavigation::GetNextInteractable(buttons, 0), nullptr);
}

}  // namespace
