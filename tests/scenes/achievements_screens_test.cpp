// The achievements page and the toast as the global scene builds them, on a headless screen with
// the game's content: what they list and show, the keys, pad and mouse that drive the page, and
// pictures of the page at three screen sizes ($NONOQUEST_SHOTS_DIR when set, else a temporary
// folder).
#include <cstdlib>
#include <filesystem>

#include "achievements/achievement_toast.h"
#include "achievements/achievements.h"
#include "achievements/achievements_view.h"
#include "engine/headless_fixture.h"
#include "engine/localization/localization.h"
#include "engine/paths.h"
#include "engine/resources.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "input/input_action.h"
#include "scenes/achievements_page.h"
#include "ui/view.h"

namespace {

class InputStep : public engine::Component {
 public:
  Zuvo::InputManager<InputAction>* inputs = nullptr;
  int ExecutionOrder() const override { return -20000; }

 protected:
  void Update() override { inputs->Update(1.0f / 60); }
};

// A screen that hands its focus to the page, as the title's menu will.
class ParentView : public View {};

class AchievementScreens : public engine::testing::HeadlessTest {
 protected:
  void SetUp() override { OpenAt(1920, 1080); }
  void OpenAt(int w, int h) {
    Open(w, h);
    engine::Paths::SetContentRoot(std::string(NONOQUEST_SOURCE_DIR) + "/content");
    engine::Localization::Init("english");
    inputs = std::make_unique<Zuvo::InputManager<InputAction>>();
    BindGameKeys(*inputs);
    inputs->Init();
    scene->CreateRoot("Inputs")->AddComponent<InputStep>()->inputs = inputs.get();
    engine::ui::CreateEventSystem(*scene);
    engine::Node* root = scene->CreateRoot("Achievements");
    toast = scenes::BuildAchievementToast(root);
    page = scenes::BuildAchievementsPage(root);
    page->inputs = inputs.get();
    parentNode = scene->CreateRoot("Parent");
    parent = parentNode->AddComponent<ParentView>();
    Frame();
    parent->SetVisible(true);
    parent->Focus(true);
  }
  void TearDown() override {
    engine::testing::HeadlessTest::TearDown();
    inputs.reset();
  }
  void Key(engine::KeyCode k) {
    FrameWith([k] { engine::Input::FeedKey(k, true); });
    FrameWith([k] { engine::Input::FeedKey(k, false); });
  }
  void Pad(int button) {
    FrameWith([button] { engine::Input::FeedPadButton(button, true); });
    FrameWith([button] { engine::Input::FeedPadButton(button, false); });
  }
  void Click(engine::Vec2 at) {
    FrameWith([at] {
      engine::Input::FeedPointerPosition(at);
      engine::Input::FeedPointerButton(0, true);
    });
    FrameWith([] { engine::Input::FeedPointerButton(0, false); });
  }
  void OpenPage() {
    ASSERT_EQ(scenes::OpenAchievementsPage(parent), page);
    Frame(2);
  }
  static std::string ShotPath(const std::string& name) {
    const char* dir = std::getenv("NONOQUEST_SHOTS_DIR");
    const std::string folder = dir && *dir ? dir : ::testing::TempDir();
    std::filesystem::create_directories(folder);
    return folder + "/" + name + ".png";
  }

  std::unique_ptr<Zuvo::InputManager<InputAction>> inputs;
  AchievementToast* toast = nullptr;
  AchievementsView* page = nullptr;
  engine::Node* parentNode = nullptr;
  ParentView* parent = nullptr;
};

TEST_F(AchievementScreens, ThePageListsEveryAchievementEarnedOrNot) {
  Achievements::Unlock("FIRST_GRID");
  Achievements::Unlock("USE_ICE");
  OpenPage();
  ASSERT_TRUE(page->IsVisible());
  EXPECT_EQ(page->countText->GetText(), "2 of 26 earned");
  EXPECT_EQ(page->pageText->GetText(), "Page 1 of 4");

  const AchievementsView::Row& earned = page->rows[0];
  EXPECT_EQ(page->IdAt(0), "FIRST_GRID");
  EXPECT_EQ(earned.name->GetText(), "First Stroke");
  EXPECT_EQ(earned.howTo->GetText(), "Restore your very first picture.");
  EXPECT_FALSE(earned.lock->GetNode()->ActiveInHierarchy());
  ASSERT_NE(earned.icon->GetSprite(), nullptr);
  EXPECT_EQ(earned.icon->GetColor().r, 1.0f);

  const AchievementsView::Row& locked = page->rows[1];
  EXPECT_EQ(page->IdAt(1), "GAME_FINISHED");
  EXPECT_EQ(locked.name->GetText(), "Tilemark Restored");
  EXPECT_TRUE(locked.lock->GetNode()->ActiveInHierarchy());
  ASSERT_NE(locked.icon->GetSprite(), nullptr);
  EXPECT_LT(locked.icon->GetColor().r, 0.5f);

  // Right turns the pages: every achievement appears once, in order, each with its texts and icon.
  std::vector<std::string> seen;
  for (int p = 0; p < page->PageCount(); ++p) {
    if (p > 0) Key(engine::Keys::Right);
    ASSERT_EQ(page->Page(), p);
    for (int r = 0; r < static_cast<int>(page->rows.size()); ++r) {
      const std::string id = page->IdAt(r);
      EXPECT_EQ(page->rows[r].node->ActiveInHierarchy(), !id.empty());
      if (id.empty()) continue;
      seen.push_back(id);
      EXPECT_TRUE(engine::Localization::HasTerm(Achievements::PresentationOf(id).nameTerm, "english")) << id;
      EXPECT_TRUE(engine::Localization::HasTerm(Achievements::PresentationOf(id).howToTerm, "english")) << id;
      EXPECT_NE(page->rows[r].icon->GetSprite(), nullptr) << id;
      EXPECT_EQ(page->rows[r].lock->GetNode()->ActiveInHierarchy(), !Achievements::IsUnlocked(id)) << id;
    }
  }
  std::vector<std::string> all;
  for (const auto& a : Achievements::All()) all.push_back(a.id);
  EXPECT_EQ(seen, all);
  EXPECT_EQ(page->IdAt(0), "USE_ICE");
  EXPECT_FALSE(page->rows[0].lock->GetNode()->ActiveInHierarchy());
  EXPECT_EQ(page->IdAt(1), "USE_THUNDER");
  EXPECT_TRUE(page->rows[1].lock->GetNode()->ActiveInHierarchy());
  Key(engine::Keys::Right);  // past the last page: stays
  EXPECT_EQ(page->Page(), 3);
  Key(engine::Keys::Left);
  EXPECT_EQ(page->Page(), 2);
}

TEST_F(AchievementScreens, EscapePadBAndClicksCloseThePageAndTheFocusGoesBack) {
  OpenPage();
  EXPECT_TRUE(page->HasFocus());
  EXPECT_FALSE(parent->IsInteractable());
  Key(engine::Keys::Escape);
  EXPECT_FALSE(page->IsVisible());
  EXPECT_TRUE(parent->HasFocus());

  OpenPage();
  Pad(1);  // B
  EXPECT_FALSE(page->IsVisible());

  // The mouse: the arrows turn the pages, a click on the card does nothing, beside it closes.
  OpenPage();
  Click({1260, 922});  // ">" under the list
  EXPECT_EQ(page->Page(), 1);
  Click({660, 922});  // "<"
  EXPECT_EQ(page->Page(), 0);
  Click({960, 540});
  EXPECT_TRUE(page->IsVisible());
  Click({60, 540});
  EXPECT_FALSE(page->IsVisible());
  EXPECT_TRUE(parent->HasFocus());

  OpenPage();
  Click({1670, 110});  // the close button
  EXPECT_FALSE(page->IsVisible());
}

TEST_F(AchievementScreens, ThePressThatOpensThePageDoesNotCloseIt) {
  // Opened from a menu on the same frame as a cancel press, as a button's submit might.
  FrameWith([this] {
    engine::Input::FeedKey(engine::Keys::Escape, true);
    scenes::OpenAchievementsPage(parent);
  });
  FrameWith([] { engine::Input::FeedKey(engine::Keys::Escape, false); });
  EXPECT_TRUE(page->IsVisible());
}

TEST_F(AchievementScreens, TheToastShowsAnUnlockThenGoesWithoutTakingTheFocus) {
  engine::Node* card = toast->card->GetNode();
  Frame(2);
  EXPECT_FALSE(card->ActiveInHierarchy());
  const engine::Picture before = Pixels();

  Achievements::Unlock("USE_ICE");
  Achievements::Unlock("BROKE");  // at the same moment: shown after the first
  Frame(30);                      // half a second: in place
  EXPECT_TRUE(card->ActiveInHierarchy());
  EXPECT_EQ(toast->nameText->GetText(), "Cold Snap");
  EXPECT_EQ(toast->card->AnchoredPosition().y, toast->shownY);
  EXPECT_TRUE(parent->HasFocus());
  // The card is drawn at the top of the screen, and only there.
  const engine::Picture shown = Pixels();
  EXPECT_NE(At(shown, 960, 75), At(before, 960, 75));
  EXPECT_EQ(At(shown, 960, 600), At(before, 960, 600));

  Frame(static_cast<int>(AchievementToastQueue::SHOW_SECONDS * 60));  // the first has gone
  EXPECT_EQ(toast->nameText->GetText(), "Empty Pockets");
  Frame(static_cast<int>(AchievementToastQueue::SHOW_SECONDS * 60) + 2);
  EXPECT_FALSE(card->ActiveInHierarchy());
  EXPECT_EQ(At(Pixels(), 960, 75), At(before, 960, 75));
}

class AchievementPagePictures : public AchievementScreens {
 protected:
  void SetUp() override {}
};

TEST_F(AchievementPagePictures, AtThreeScreenSizes) {
  for (const auto& [w, h] : std::vector<std::pair<int, int>>{{1920, 1080}, {1024, 768}, {1080, 1920}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    OpenAt(w, h);
    for (const char* id : {"FIRST_GRID", "WIN_ONE_MONSTER", "WIN_VILLAGE", "BROKE", "USE_ICE"})
      Achievements::Unlock(id);
    OpenPage();
    engine::Picture picture = Pixels();
    // The backdrop darkens the corners; the card's frame is drawn at the middle of the top edge.
    EXPECT_LT(At(picture, 2, 2) & 0xff, 0x40u);
    std::string error;
    EXPECT_TRUE(
        engine::SavePng(picture, ShotPath("achievements_page_" + std::to_string(w) + "x" + std::to_string(h)), error))
        << error;
    Key(engine::Keys::Right);
    Frame(2);
    EXPECT_TRUE(
        engine::SavePng(Pixels(), ShotPath("achievements_page2_" + std::to_string(w) + "x" + std::to_string(h)), error))
        << error;
    TearDown();
  }
}

}  // namespace
