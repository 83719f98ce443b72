#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "achievements/achievements_view.h"
#include "base/static_state.h"
#include "core/game.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/localization/localization.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/paths.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/scenes.h"
#include "story/credits_view.h"
#include "story/view_title.h"
#include "toolkit/event_dispatcher.h"
#include "toolkit/game_events.h"
#include "ui/menu_button.h"
#include "ui/view.h"

namespace {

using Zuvo::ButtonID;

// The whole game booted headless on the shipped content, with a save folder of its own.
class TitleTest : public ::testing::Test {
 protected:
  void SetUp() override { Boot(true); }
  void TearDown() override { Shutdown(); }

  void Boot(bool freshData) {
    engine::Log::SetConsoleEnabled(false);
    // A folder of this test's own: ctest runs the title's tests side by side.
    const std::string data = ::testing::TempDir() + "title_test_save_" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                             std::to_string(::getpid());
    if (freshData) std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    engine::Paths::SetContentRoot(NONOQUEST_SOURCE_DIR "/content");
    engine::Paths::SetDataFolder(data);
    engine::Localization::Init("english");
    engine::EngineOptions o;
    o.headless = true;
    o.width = 1920;
    o.height = 1080;
    ASSERT_TRUE(engine::Engine::Init(o));
    scenes::RegisterAll();
    scenes::StartBoot(nullptr);
    ASSERT_TRUE(RunUntil([] { return Game::Get() && Game::Get()->IsRunning(); }));
    game = Game::Get();
    ASSERT_TRUE(RunUntilSettledIn(Game::StateID::TITLE));
    title = View::binder.Find<ViewTitle>();
    credits = View::binder.Find<CreditsView>();
    ASSERT_NE(title, nullptr);
    ASSERT_NE(credits, nullptr);
  }
  void Shutdown() {
    engine::Engine::Shutdown();
    base::StaticState::ResetAll();
  }

  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) engine::Engine::Frame(1.0f / 60);
  }
  void Wait(float seconds) { Frame(static_cast<int>(seconds * 60 + 0.5f)); }
  bool RunUntil(const std::function<bool()>& done, int frames = 600) {
    for (int i = 0; i < frames && !done(); ++i) Frame();
    return done();
  }
  bool RunUntilSettledIn(Game::StateID id) {
    return RunUntil(
        [&] { return game->states.GetCurrentState() == game->states.GetState(id) && !game->states.IsChanging(); });
  }
  void Key(engine::KeyCode k) {
    engine::Engine::QueueInput([k] { engine::Input::FeedKey(k, true); });
    Frame();
    engine::Engine::QueueInput([k] { engine::Input::FeedKey(k, false); });
    Frame();
  }
  void Pad(int button) {
    engine::Engine::QueueInput([button] { engine::Input::FeedPadButton(button, true); });
    Frame();
    engine::Engine::QueueInput([button] { engine::Input::FeedPadButton(button, false); });
    Frame();
  }
  // The centre of a control in window pixels (y down).
  static engine::Vec2 CentreOf(engine::Node* node) {
    engine::Vec2 c[4];
    node->GetComponent<engine::ui::RectTransform>()->GetScreenCorners(c);
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
  }
  void MoveTo(engine::Vec2 p) {
    engine::Engine::QueueInput([p] { engine::Input::FeedPointerPosition(p); });
    Frame();
  }
  void Click(engine::Vec2 p) {
    MoveTo(p);
    engine::Engine::QueueInput([] { engine::Input::FeedPointerButton(0, true); });
    Frame();
    engine::Engine::QueueInput([] { engine::Input::FeedPointerButton(0, false); });
    Frame();
  }
  engine::Node* Selected() const { return engine::ui::EventSystem::Current()->CurrentSelectedGameObject(); }
  engine::Node* Button(ButtonID id) const { return title->buttons[static_cast<size_t>(title->IndexOf(id))]->GetNode(); }
  std::string FirstLabel() const { return title->textNewOrContinue->GetText(); }
  bool IsTitleCurrent() const { return game->states.GetCurrentState() == game->states.GetState(Game::StateID::TITLE); }

  Game* game = nullptr;
  ViewTitle* title = nullptr;
  CreditsView* credits = nullptr;
};

TEST_F(TitleTest, KeysAndPadDoNothingUntilTheInputDelayHasPassed) {
  Frame();  // the menu starts on its first entry
  ASSERT_EQ(Selected(), Button(ButtonID::PLAY));
  Key(engine::Keys::Down);
  Pad(1);  // B
  Key(engine::Keys::Return);
  Wait(2.0f);
  Key(engine::Keys::Down);
  EXPECT_EQ(Selected(), Button(ButtonID::PLAY));
  EXPECT_FALSE(credits->IsVisible());
  EXPECT_FALSE(game->states.IsChanging());
  Wait(0.6f);  // 2.6 s after the title was shown
  Key(engine::Keys::Down);
  EXPECT_EQ(Selected(), Button(ButtonID::OPTIONS));
}

TEST_F(TitleTest, TheFirstEntryStartsANewGameAndContinuesOnceTheHeroIsChosen) {
  EXPECT_EQ(FirstLabel(), engine::Localization::Translate("BTN_START_GAME"));
  game->save.SetGender(Gender::Woman);
  game->save.Write();
  Shutdown();
  Boot(false);
  EXPECT_EQ(FirstLabel(), engine::Localization::Translate("BTN_CONTINUE"));
  EXPECT_NE(FirstLabel(), engine::Localization::Translate("BTN_START_GAME"));
}

TEST_F(TitleTest, StartWaitsAMomentThenGoesToTheMapOnceHoweverOftenItIsPressed) {
  engine::LogCapture log;
  Wait(2.7f);
  Key(engine::Keys::Return);
  Zuvo::EventDispatcher::Global().Send(MenuButtonEvent{ButtonID::PLAY});  // a second press
  Wait(0.6f);
  EXPECT_FALSE(game->states.IsChanging()) << "the change starts 0.8 s after the press";
  // While the title waits to be left, no key picks another entry.
  Key(engine::Keys::Down);
  EXPECT_EQ(Selected(), Button(ButtonID::PLAY));
  ASSERT_TRUE(RunUntilSettledIn(Game::StateID::MAP));
  Wait(1.0f);
  int changes = 0;
  for (const auto& e : log.Entries()) changes += e.text.find("State change took") != std::string::npos;
  EXPECT_EQ(changes, 1);
}

TEST_F(TitleTest, CreditsOpenAndCloseByKeysPadAndMouseAndHandTheFocusBack) {
  Wait(2.7f);
  engine::ui::CanvasGroup* menuGroup = title->menuGroup;
  struct Close {
    const char* how;
    std::function<void()> close;
  };
  const Close ways[] = {{"Escape", [&] { Key(engine::Keys::Escape); }},
                        {"pad B", [&] { Pad(1); }},
                        {"Return on Back", [&] { Key(engine::Keys::Return); }},
                        {"a click on Back", [&] { Click(CentreOf(credits->backButton->GetNode())); }}};
  for (const Close& way : ways) {
    SCOPED_TRACE(way.how);
    Key(engine::Keys::Up);  // the menu loops: up past Quit to Credits
    Key(engine::Keys::Up);
    ASSERT_EQ(Selected(), Button(ButtonID::CREDITS));
    Key(engine::Keys::Return);
    ASSERT_TRUE(credits->IsVisible());
    EXPECT_TRUE(credits->HasFocus());
    EXPECT_FALSE(title->IsInteractable());
    EXPECT_FALSE(menuGroup->Interactable());
    EXPECT_EQ(Selected(), credits->backButton->GetNode());
    way.close();
    EXPECT_FALSE(credits->IsVisible());
    EXPECT_TRUE(title->HasFocus());
    EXPECT_TRUE(menuGroup->Interactable());
    EXPECT_EQ(Selected(), Button(ButtonID::CREDITS));
    EXPECT_TRUE(IsTitleCurrent());
    EXPECT_FALSE(game->states.IsChanging()) << "the press that closed the credits acted again";
    Key(engine::Keys::Down);  // back to the first entry for the next way
    Key(engine::Keys::Down);
  }
}

TEST_F(TitleTest, TheMouseAloneSelectsByHoverAndClicksEachEntry) {
  Wait(2.7f);
  MoveTo(CentreOf(Button(ButtonID::QUIT)));
  MoveTo(CentreOf(Button(ButtonID::CREDITS)));
  EXPECT_EQ(Selected(), Button(ButtonID::CREDITS));
  Click(CentreOf(Button(ButtonID::CREDITS)));
  ASSERT_TRUE(credits->IsVisible());
  // The title's buttons under the panel do not answer the pointer.
  Click(CentreOf(Button(ButtonID::PLAY)));
  Wait(1.0f);
  EXPECT_FALSE(game->states.IsChanging());
  Click(CentreOf(credits->backButton->GetNode()));
  ASSERT_FALSE(credits->IsVisible());
  Click(CentreOf(Button(ButtonID::PLAY)));
  EXPECT_TRUE(RunUntilSettledIn(Game::StateID::MAP));
}

TEST_F(TitleTest, AchievementsOpenTheSharedPageAndGiveTheFocusBack) {
  auto* page = View::binder.Find<AchievementsView>();
  ASSERT_NE(page, nullptr);
  Wait(2.7f);
  Key(engine::Keys::Down);
  Key(engine::Keys::Down);
  ASSERT_EQ(Selected(), Button(ButtonID::ACHIEVEMENTS));
  Key(engine::Keys::Return);
  ASSERT_TRUE(page->IsVisible());
  EXPECT_FALSE(title->IsInteractable());
  Key(engine::Keys::Escape);
  EXPECT_FALSE(page->IsVisible());
  EXPECT_TRUE(title->HasFocus());
  EXPECT_TRUE(IsTitleCurrent());
  EXPECT_FALSE(game->states.IsChanging());
}

TEST_F(TitleTest, QuitClosesTheGame) {
  Wait(2.7f);
  Key(engine::Keys::Up);  // the menu loops: from the first entry up to the last
  ASSERT_EQ(Selected(), Button(ButtonID::QUIT));
  EXPECT_FALSE(engine::Engine::QuitRequested());
  Key(engine::Keys::Return);
  EXPECT_TRUE(engine::Engine::QuitRequested());
}

}  // namespace
