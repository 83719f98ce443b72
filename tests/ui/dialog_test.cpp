#include <gtest/gtest.h>

#include <string>

#include "engine/localization/localization.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/ui/text.h"
#include "ui/dialog_data.h"
#include "ui/dialog_view.h"
#include "ui/story.h"
#include "ui/typewriter.h"
#include "ui/ui_builder.h"
#include "ui_fixture.h"

namespace {

// The shipped English terms, so that lines and speakers translate as in the game.
class ShippedTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Paths::SetContentRoot(NONOQUEST_SOURCE_DIR "/content");
    engine::Localization::Init("english");
  }
  void TearDown() override { engine::Localization::Reset(); }
};

DialogData ThreeParts() {
  DialogData d;
  d.storyName = "dlg_test";
  d.AddPart("story_intro_01");
  d.AddPart("story_intro_02");
  d.parts.back().charaNameID = "chara_granny_wren";
  d.AddPart("story_intro_03");
  d.parts.back().charaNameID = "chara_hero";
  return d;
}

TEST(DialogData, AuthoredPartsAreNamedAfterTheDialogWithTwoDigits) {
  DialogData d;
  for (int i = 0; i < 10; ++i) d.AddPart();
  EXPECT_EQ(d.parts[0].textID, "dialog_01");
  EXPECT_EQ(d.parts[9].textID, "dialog_10");
  d.storyName = "dlg_5x5_coin";
  d.AddPart();
  EXPECT_EQ(d.parts[10].textID, "dlg_5x5_coin_11");
  EXPECT_FALSE(d.parts[10].charaNameID.has_value());
}

TEST(DialogData, OnlyTheHerosSpeakerTermStandsOnTheLeft) {
  struct Case {
    std::optional<std::string> speaker;
    bool left;
  };
  const Case cases[] = {{std::nullopt, false}, {"chara_hero", true}, {"chara_granny_wren", false}, {"", false}};
  for (const Case& c : cases) {
    DialogPartData part;
    part.charaNameID = c.speaker;
    EXPECT_EQ(part.IsLeft(), c.left) << c.speaker.value_or("(none)");
  }
}

TEST(DialogData, ARecordKeepsItsPartsAndLeavesOutWhatItCannotShow) {
  engine::LogCapture log;
  const auto json = engine::Json::parse(R"({"storyName": "dlg_x", "parts": [
      {"textID": "dlg_x_01", "charaNameID": "chara_hero", "portrait": "Art/Story/hero_girl"},
      {"charaNameID": "chara_smudge"},
      7,
      {"textID": "dlg_x_02", "sound": 3}]})");
  const DialogData d = DialogData::FromJson(json, "Map/map.json");
  ASSERT_EQ(d.parts.size(), 2u);
  EXPECT_EQ(d.storyName, "dlg_x");
  EXPECT_EQ(d.parts[0].charaNameID, "chara_hero");
  EXPECT_EQ(d.parts[0].portrait, "Art/Story/hero_girl");
  EXPECT_EQ(d.parts[1].textID, "dlg_x_02");
  EXPECT_EQ(d.parts[1].sound, "");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
  EXPECT_TRUE(log.Contains("Map/map.json"));
}

using StoryTest = ShippedTexts;

TEST_F(StoryTest, ThreePartsShowTheFirstThenTwoNextsGoOnAndTheThirdEnds) {
  const DialogData d = ThreeParts();
  Story story;
  EXPECT_EQ(story.GetText(), "");
  EXPECT_TRUE(story.IsPortraitLeft()) << "before Begin the side is the left";
  story.Begin(&d);
  EXPECT_EQ(story.GetText(), engine::Localization::Translate("story_intro_01"));
  EXPECT_EQ(story.GetName(), "");
  EXPECT_FALSE(story.IsPortraitLeft()) << "no speaker: the right";
  EXPECT_TRUE(story.Next());
  EXPECT_EQ(story.GetName(), "Granny Wren");
  EXPECT_FALSE(story.IsPortraitLeft());
  EXPECT_TRUE(story.Next());
  EXPECT_EQ(story.GetName(), "Hero");
  EXPECT_TRUE(story.IsPortraitLeft());
  EXPECT_FALSE(story.Next());
  EXPECT_EQ(story.CurrentPart(), 2);
}

TEST_F(StoryTest, NothingToShowIsEmptyAndEndsAtTheFirstPress) {
  const DialogData empty;
  DialogData untranslated;
  untranslated.AddPart("  no_such_term  ");
  Story story;
  for (const DialogData* d : {static_cast<const DialogData*>(nullptr), &empty}) {
    story.Begin(d);
    EXPECT_EQ(story.GetText(), "");
    EXPECT_EQ(story.GetName(), "");
    EXPECT_FALSE(story.Next());
  }
  story.Begin(&untranslated);
  EXPECT_EQ(story.GetText(), "") << "a term no language has is no line";
}

TEST(Typewriter, RevealsWholeCharactersAtItsPaceAndSkipShowsAll) {
  Typewriter t;
  t.charactersPerSecond = 10;
  t.Start("Né 火!");  // 5 characters, 8 bytes
  EXPECT_EQ(t.Length(), 5);
  EXPECT_EQ(t.Visible(), "");
  t.Update(0.15f);
  EXPECT_EQ(t.Visible(), "N");
  t.Update(0.05f);  // the half character owed completes
  EXPECT_EQ(t.Visible(), "Né");
  t.Update(0.1f);
  EXPECT_EQ(t.Visible(), "Né ");
  t.Update(0.1f);
  EXPECT_EQ(t.Visible(), "Né 火");
  EXPECT_FALSE(t.IsFinished());
  t.Skip();
  EXPECT_TRUE(t.IsFinished());
  EXPECT_EQ(t.Visible(), "Né 火!");
  t.Update(10);
  EXPECT_EQ(t.Visible(), "Né 火!");
  t.Start("ab");
  EXPECT_EQ(t.Visible(), "") << "a new text starts from nothing";
  t.Update(-1);
  t.Update(std::nanf(""));
  EXPECT_EQ(t.Shown(), 0);
  t.Clear();
  EXPECT_TRUE(t.IsFinished());
}

TEST(Typewriter, ACutShortSequenceStaysOneCharacter) {
  Typewriter t;
  t.Start(std::string("a\xe2\x82") + "b");
  EXPECT_EQ(t.Length(), 3);
  t.Skip();
  EXPECT_EQ(t.Visible().size(), 4u);
}

// The dialog box on a headless screen, its presses fed through the game's input manager.
class DialogViewTest : public ui_testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    engine::Paths::SetContentRoot(NONOQUEST_SOURCE_DIR "/content");
    engine::Localization::Init("english");
    engine::Node* root = UI::MakeRect(canvas->GetNode(), "Dialog", UI::Anchors::Stretch(), {0, 0}, {0, 0});
    view = root->AddComponent<DialogView>();
    engine::Node* content = UI::MakeRect(root, "Content", UI::Anchors::Stretch(), {0, 0}, {0, 0});
    view->contentText = UI::MakeText(content, "Line", "", 30, UI::Palette::Ink, engine::ui::TextAnchor::UpperLeft,
                                     UI::Anchors::Stretch(), {0, 0}, {0, 0});
    view->characterNameRoot = UI::MakeRect(content, "Plate", UI::Anchors::Stretch(), {0, 0}, {0, 0});
    view->characterNameText = UI::MakeText(view->characterNameRoot, "Name", "", 30, UI::Palette::Ink,
                                           engine::ui::TextAnchor::UpperLeft, UI::Anchors::Stretch(), {0, 0}, {0, 0});
    view->leftPortraitRoot = UI::MakeRect(content, "Left", UI::Anchors::Stretch(), {0, 0}, {0, 0});
    view->rightPortraitRoot = UI::MakeRect(content, "Right", UI::Anchors::Stretch(), {0, 0}, {0, 0});
    content->SetActive(false);
    view->inputs = inputs.get();
    Frame();
  }
  void TearDown() override {
    UiTest::TearDown();
    engine::Localization::Reset();
  }
  std::string Shown() const { return view->contentText->GetText(); }
  void Tap() {
    FrameWith([] {
      engine::Input::FeedPointerPosition({50, 50});
      engine::Input::FeedPointerButton(0, true);
    });
    FrameWith([] { engine::Input::FeedPointerButton(0, false); });
  }

  DialogView* view = nullptr;
};

TEST_F(DialogViewTest, TheLineTypesAtFortyLettersASecond) {
  const std::string line = engine::Localization::Translate("story_intro_01");
  ASSERT_GT(line.size(), 100u);
  view->SetVisible(true);
  view->SetText(line);
  EXPECT_EQ(Shown(), "");
  Frame(30);  // half a second
  EXPECT_EQ(Shown(), line.substr(0, 20));
  EXPECT_FALSE(view->IsTextAnimFinished());
  view->SkipTextAnim();
  EXPECT_EQ(Shown(), line);
  EXPECT_TRUE(view->IsTextAnimFinished());
  view->SetVisible(false);
  EXPECT_EQ(Shown(), "") << "hidden, the text is cleared";
}

TEST_F(DialogViewTest, APressCompletesTheLineTheNextTurnsThePageAndTheLastEnds) {
  const DialogData d = ThreeParts();
  int finished = 0;
  view->Play(&d, [&] { ++finished; });
  EXPECT_TRUE(view->IsVisible());
  EXPECT_EQ(view->characterNameText->GetText(), "");
  EXPECT_FALSE(view->characterNameRoot->ActiveSelf()) << "no speaker, no plate";
  Frame(5);
  EXPECT_FALSE(view->IsTextAnimFinished());
  struct Press {
    const char* how;
    std::function<void()> press;
  };
  // Keys, the pad and the pointer: each completes a line, then turns the page.
  const Press presses[] = {{"Return", [&] { Key(engine::Keys::Return); }},
                           {"pad A",
                            [&] {
                              FrameWith([] { engine::Input::FeedPadButton(0, true); });
                              FrameWith([] { engine::Input::FeedPadButton(0, false); });
                            }},
                           {"a tap", [&] { Tap(); }}};
  for (int page = 0; page < 3; ++page) {
    const Press& p = presses[page];
    SCOPED_TRACE(p.how);
    EXPECT_EQ(view->GetStory().CurrentPart(), page);
    p.press();
    EXPECT_TRUE(view->IsTextAnimFinished());
    EXPECT_EQ(view->GetStory().CurrentPart(), page) << "the first press only completes the line";
    EXPECT_EQ(Shown(), view->GetStory().GetText());
    p.press();
    if (page < 2) {
      EXPECT_EQ(view->GetStory().CurrentPart(), page + 1);
      EXPECT_FALSE(view->IsTextAnimFinished()) << "the next line types from its start";
    }
  }
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(view->IsVisible());
  EXPECT_FALSE(view->IsPlaying());
  Key(engine::Keys::Return);
  EXPECT_EQ(finished, 1);
}

TEST_F(DialogViewTest, PortraitsStandOnTheSpeakersSideAndTheGiversNameStays) {
  DialogData d = ThreeParts();
  d.parts[1].portrait = "Art/Story/hero_boy";
  d.parts[2].portrait = "Art/Story/hero_girl";
  view->Play(&d, nullptr, std::string("Pipkin the Jester"));
  EXPECT_FALSE(view->leftPortraitRoot->ActiveSelf());
  EXPECT_FALSE(view->rightPortraitRoot->ActiveSelf()) << "a part without a portrait shows none";
  view->Press();
  view->Press();
  EXPECT_TRUE(view->rightPortraitRoot->ActiveSelf());
  EXPECT_FALSE(view->leftPortraitRoot->ActiveSelf());
  EXPECT_EQ(view->characterNameText->GetText(), "Pipkin the Jester");
  view->Press();
  view->Press();
  EXPECT_TRUE(view->leftPortraitRoot->ActiveSelf()) << "the hero speaks on the left";
  EXPECT_FALSE(view->rightPortraitRoot->ActiveSelf());
  EXPECT_EQ(view->characterNameText->GetText(), "Pipkin the Jester");
}

TEST_F(DialogViewTest, TheFramesPressThatStartsADialogIsNotItsFirst) {
  const DialogData d = ThreeParts();
  // Started from inside a frame in which Return went down (as the map does on a confirm).
  struct Starter : engine::Component {
    DialogView* view;
    const DialogData* dialog;
    Zuvo::InputManager<InputAction>* in;
    void Update() override {
      if (in->GetActionStart(InputAction::UI_OK) && !view->IsPlaying()) view->Play(dialog, nullptr);
    }
  };
  auto* s = scene->CreateRoot("Starter")->AddComponent<Starter>();
  s->view = view;
  s->dialog = &d;
  s->in = inputs.get();
  Key(engine::Keys::Return);
  ASSERT_TRUE(view->IsPlaying());
  EXPECT_EQ(Shown().size(), 0u) << "the line was not completed by the press that opened it";
}

}  // namespace
