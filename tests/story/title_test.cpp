#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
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
#include "story/ending_view.h"
#include "story/gender_choice.h"
#include "story/hero_view.h"
#include "story/story_sequence.h"
#include "story/view_intro.h"
#include "story/view_title.h"
#include "toolkit/event_dispatcher.h"
#include "toolkit/game_events.h"
#include "ui/menu_button.h"
#include "ui/tutorial_view.h"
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
  EXPECT_EQ(Selected(), Button(ButtonID::TUTORIAL));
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

TEST_F(TitleTest, StartWaitsAMomentThenLeavesForTheIntroOnceHoweverOftenItIsPressed) {
  engine::LogCapture log;
  Wait(2.7f);
  Key(engine::Keys::Return);
  Zuvo::EventDispatcher::Global().Send(MenuButtonEvent{ButtonID::PLAY});  // a second press
  Wait(0.6f);
  EXPECT_FALSE(game->states.IsChanging()) << "the change starts 0.8 s after the press";
  // While the title waits to be left, no key picks another entry.
  Key(engine::Keys::Down);
  EXPECT_EQ(Selected(), Button(ButtonID::PLAY));
  ASSERT_TRUE(RunUntilSettledIn(Game::StateID::INTRO)) << "a new game begins with the intro";
  Wait(1.0f);
  int changes = 0;
  for (const auto& e : log.Entries()) changes += e.text.find("State change took") != std::string::npos;
  EXPECT_EQ(changes, 1);
}

// The credits and how to play: each opens from its entry and closes by every means, and the
// focus and the selection go back to the entry that opened it.
TEST_F(TitleTest, SubScreensOpenAndCloseByKeysPadAndMouseAndHandTheFocusBack) {
  Wait(2.7f);
  engine::ui::CanvasGroup* menuGroup = title->menuGroup;
  auto* tutorial = dynamic_cast<TutorialView*>(title->SubViewFor(ButtonID::TUTORIAL));
  ASSERT_NE(tutorial, nullptr);
  struct Screen {
    const char* name;
    View* view;
    Zuvo::MenuButton* back;
    ButtonID entry;
    int downs;  // from the first entry
  };
  const Screen screens[] = {{"how to play", tutorial, tutorial->backButton, ButtonID::TUTORIAL, 1},
                            {"credits", credits, credits->backButton, ButtonID::CREDITS, 4}};
  for (const Screen& screen : screens) {
    struct Close {
      const char* how;
      std::function<void()> close;
    };
    const Close ways[] = {{"Escape", [&] { Key(engine::Keys::Escape); }},
                          {"pad B", [&] { Pad(1); }},
                          {"Return on Back", [&] { Key(engine::Keys::Return); }},
                          {"a click on Back", [&] { Click(CentreOf(screen.back->GetNode())); }}};
    for (const Close& way : ways) {
      SCOPED_TRACE(std::string(screen.name) + ", " + way.how);
      for (int i = 0; i < screen.downs; ++i) Key(engine::Keys::Down);
      ASSERT_EQ(Selected(), Button(screen.entry));
      Key(engine::Keys::Return);
      ASSERT_TRUE(screen.view->IsVisible());
      EXPECT_TRUE(screen.view->HasFocus());
      EXPECT_FALSE(title->IsInteractable());
      EXPECT_FALSE(menuGroup->Interactable());
      EXPECT_EQ(Selected(), screen.back->GetNode());
      way.close();
      EXPECT_FALSE(screen.view->IsVisible());
      EXPECT_TRUE(title->HasFocus());
      EXPECT_TRUE(menuGroup->Interactable());
      EXPECT_EQ(Selected(), Button(screen.entry));
      EXPECT_TRUE(IsTitleCurrent());
      EXPECT_FALSE(game->states.IsChanging()) << "the press that closed it acted again";
      for (int i = 0; i < screen.downs; ++i) Key(engine::Keys::Up);  // back to the first entry
    }
  }
}

// How to play turns its pages by keys, the stick and the arrow buttons, never past either end,
// and opens on its first page each time.
TEST_F(TitleTest, HowToPlayTurnsItsPagesByKeysStickAndArrows) {
  Wait(2.7f);
  auto* tutorial = dynamic_cast<TutorialView*>(title->SubViewFor(ButtonID::TUTORIAL));
  ASSERT_NE(tutorial, nullptr);
  ASSERT_GE(tutorial->PageCount(), 3);
  Key(engine::Keys::Down);
  Key(engine::Keys::Return);
  ASSERT_TRUE(tutorial->IsVisible());
  EXPECT_EQ(tutorial->CurrentPage(), 0);
  EXPECT_FALSE(tutorial->previousButton->GetNode()->ActiveSelf()) << "no page before the first";
  Key(engine::Keys::Left);
  EXPECT_EQ(tutorial->CurrentPage(), 0);
  Key(engine::Keys::Right);
  EXPECT_EQ(tutorial->CurrentPage(), 1);
  engine::Engine::QueueInput([] { engine::Input::FeedPadAxis(engine::PadAxis::LeftX, 1.0f); });
  Frame(3);
  engine::Engine::QueueInput([] { engine::Input::FeedPadAxis(engine::PadAxis::LeftX, 0.0f); });
  Frame(3);
  EXPECT_EQ(tutorial->CurrentPage(), 2) << "one push of the stick, one page";
  Click(CentreOf(tutorial->previousButton->GetNode()));
  EXPECT_EQ(tutorial->CurrentPage(), 1);
  for (int i = 0; i < tutorial->PageCount(); ++i) Key(engine::Keys::Right);
  EXPECT_EQ(tutorial->CurrentPage(), tutorial->PageCount() - 1);
  EXPECT_FALSE(tutorial->nextButton->GetNode()->ActiveSelf()) << "no page after the last";
  EXPECT_EQ(tutorial->pages.back()->ActiveSelf(), true);
  EXPECT_EQ(tutorial->pages.front()->ActiveSelf(), false);
  Key(engine::Keys::Escape);
  Key(engine::Keys::Return);
  ASSERT_TRUE(tutorial->IsVisible());
  EXPECT_EQ(tutorial->CurrentPage(), 0);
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
  EXPECT_TRUE(RunUntilSettledIn(Game::StateID::INTRO));
}

TEST_F(TitleTest, AchievementsOpenTheSharedPageAndGiveTheFocusBack) {
  auto* page = View::binder.Find<AchievementsView>();
  ASSERT_NE(page, nullptr);
  Wait(2.7f);
  for (int i = 0; i < 3; ++i) Key(engine::Keys::Down);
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

// The intro and the ending, played from the title in the booted game.
class StoryTest : public TitleTest {
 protected:
  ViewIntro* StartIntro() {
    Zuvo::EventDispatcher::Global().Send(MenuButtonEvent{ButtonID::PLAY});
    if (!RunUntilSettledIn(Game::StateID::INTRO)) return nullptr;
    return View::binder.Find<ViewIntro>();
  }
  int Page(StorySequence* s) const { return s->CurrentPageIndex(); }
};

TEST_F(StoryTest, IntroPagesTurnByKeysPadAndPointerAndCancelGoesStraightToTheHeroChoice) {
  ViewIntro* intro = StartIntro();
  ASSERT_NE(intro, nullptr);
  StorySequence* pages = intro->sequence;
  ASSERT_EQ(pages->PageCount(), 6) << "five story pages, then the hero choice";
  EXPECT_EQ(Page(pages), 0);
  Key(engine::Keys::Return);
  EXPECT_EQ(Page(pages), 1) << "one press, one page";
  Pad(0);  // A
  EXPECT_EQ(Page(pages), 2);
  Click({960, 300});
  EXPECT_EQ(Page(pages), 3);
  Pad(1);  // B: skip
  EXPECT_EQ(Page(pages), 5);
  EXPECT_TRUE(intro->genderChoice->GetNode()->ActiveInHierarchy());
  Key(engine::Keys::Escape);
  Key(engine::Keys::Return);  // nothing chosen: nothing to confirm
  Wait(1.0f);
  EXPECT_EQ(Page(pages), 5) << "the last page stays";
  EXPECT_FALSE(game->states.IsChanging());
  EXPECT_EQ(game->save.GetGender(), Gender::None);
}

TEST_F(StoryTest, TheChosenHeroIsWrittenAtOnceAndTheTitleThenContinues) {
  ViewIntro* intro = StartIntro();
  ASSERT_NE(intro, nullptr);
  Key(engine::Keys::Escape);
  GenderChoice* choice = intro->genderChoice;
  Key(engine::Keys::Left);
  EXPECT_EQ(choice->Selected(), Gender::Man) << "the boy stands on the left";
  Key(engine::Keys::Right);
  EXPECT_EQ(choice->Selected(), Gender::Woman);
  engine::LogCapture log;
  Key(engine::Keys::Return);
  Key(engine::Keys::Return);  // a second confirm starts nothing more
  ASSERT_TRUE(RunUntilSettledIn(Game::StateID::MAP));
  EXPECT_EQ(game->save.GetGender(), Gender::Woman);
  EXPECT_EQ(game->save.Gold(), 30) << "the starting gold of the tuning";
  int changes = 0;
  for (const auto& e : log.Entries()) changes += e.text.find("State change took") != std::string::npos;
  EXPECT_EQ(changes, 1);
  // On disk already, before anything else writes the save.
  const std::string onDisk = [] {
    std::ifstream in(Save::Path());
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  EXPECT_NE(onDisk.find("\"gender\":2"), std::string::npos) << onDisk;
  EXPECT_NE(onDisk.find("\"gold\":30"), std::string::npos) << onDisk;
  Shutdown();
  Boot(false);
  EXPECT_EQ(FirstLabel(), engine::Localization::Translate("BTN_CONTINUE"));
  Zuvo::EventDispatcher::Global().Send(MenuButtonEvent{ButtonID::PLAY});
  EXPECT_TRUE(RunUntilSettledIn(Game::StateID::MAP)) << "a game under way skips the intro";
}

TEST_F(StoryTest, TheHeroesAreChosenByClicksAndSetOffByTheNextButton) {
  ViewIntro* intro = StartIntro();
  ASSERT_NE(intro, nullptr);
  intro->sequence->SkipToLast();
  GenderChoice* choice = intro->genderChoice;
  Frame();
  EXPECT_FALSE(choice->buttonNext->GetNode()->ActiveSelf()) << "no Next before a hero is chosen";
  Click(CentreOf(choice->heroBoy->GetNode()));
  EXPECT_EQ(choice->Selected(), Gender::Man);
  ASSERT_TRUE(choice->buttonNext->GetNode()->ActiveSelf());
  Click(CentreOf(choice->buttonNext->GetNode()));
  ASSERT_TRUE(RunUntilSettledIn(Game::StateID::MAP));
  EXPECT_EQ(game->save.GetGender(), Gender::Man);
}

TEST_F(StoryTest, TheEndingIsPagedAndLeftForTheMapByItsLastPageOrByCancel) {
  struct Leave {
    const char* how;
    int presses;  // Return presses before the leaving one
    std::function<void()> leave;
  };
  const Leave ways[] = {{"the last page read", 5, [&] { Key(engine::Keys::Return); }},
                        {"Escape on the second page", 1, [&] { Key(engine::Keys::Escape); }},
                        {"a click on Leave", 0, [&] {
                           auto* v = View::binder.Find<EndingView>();
                           Click(CentreOf(v->GetNode()->FindDescendant("Skip")));
                         }}};
  for (const Leave& way : ways) {
    SCOPED_TRACE(way.how);
    game->states.Play(Game::StateID::ENDING);
    ASSERT_TRUE(RunUntilSettledIn(Game::StateID::ENDING));
    auto* ending = View::binder.Find<EndingView>();
    ASSERT_NE(ending, nullptr);
    ASSERT_EQ(ending->sequence->PageCount(), 6);
    for (int i = 0; i < way.presses; ++i) Key(engine::Keys::Return);
    EXPECT_EQ(Page(ending->sequence), way.presses);
    EXPECT_FALSE(game->states.IsChanging());
    way.leave();
    EXPECT_TRUE(game->states.IsChanging());
    ASSERT_TRUE(RunUntilSettledIn(Game::StateID::MAP));
  }
}

}  // namespace
