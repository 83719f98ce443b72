#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/localization/localize.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "ui/clickable.h"
#include "ui/list_value_view.h"
#include "ui_fixture.h"

namespace {

struct Volumes : UI::IListModel {
  std::vector<std::string> names{"low", "mid", "high"};
  int GetCount() const override { return static_cast<int>(names.size()); }
  std::string GetName(int i) const override { return names[static_cast<size_t>(i)]; }
};

class ListValueViewTest : public ui_testing::UiTest {
 protected:
  // A row with its arrows at pixels (66, 54) and (126, 54), and a button below at (96, 89).
  void Build(bool localize, bool withLocalize) {
    engine::Node* row = Box(canvas->GetNode(), "Volume", {0, 0}, {800, 200})->GetNode();
    view = row->AddComponent<UI::ListValueView>();
    view->localize = localize;
    previousImage = Box(row, "Previous", {-300, 0}, {150, 150});
    nextImage = Box(row, "Next", {300, 0}, {150, 150});
    view->previousClickable = previousImage->GetNode()->AddComponent<Clickable>();
    view->nextClickable = nextImage->GetNode()->AddComponent<Clickable>();
    view->label = engine::ui::CreateText(row, "Label", {0, 0}, {400, 150}, "");
    if (withLocalize) view->label->GetNode()->AddComponent<engine::Localize>();
    below = Box(canvas->GetNode(), "Below", {0, -350})->GetNode()->AddComponent<engine::ui::Button>();
    view->navigation.selectOnDown = below;
    view->navigation.selectOnRight = below;  // a left or right move never leaves the row
    view->navigation.selectOnLeft = below;
    Frame();  // the view starts
    controller.SetIndex(0);
    controller.SetModel(&model);
    controller.SetView(view);
    view->Select();
  }
  void SetUp() override {
    ui_testing::UiTest::SetUp();
    controller.onIndexChanged.Subscribe([this](int i) { heard.push_back(i); });
  }
  void TearDown() override {
    controller.SetView(nullptr);
    ui_testing::UiTest::TearDown();
  }

  Volumes model;
  UI::ListValueController controller;
  UI::ListValueView* view = nullptr;
  engine::ui::Image *previousImage = nullptr, *nextImage = nullptr;
  engine::ui::Button* below = nullptr;
  std::vector<int> heard;
};

TEST_F(ListValueViewTest, LeftAndRightChangeTheValueAndStayOnTheRowWhileUpAndDownLeaveIt) {
  Build(false, false);
  EXPECT_EQ(view->label->GetText(), "low");
  EXPECT_EQ(previousImage->GetColor(), UI::ListValueView::ARROW_GREY);  // nowhere before the first
  EXPECT_EQ(nextImage->GetColor(), engine::Color::White());
  Key(engine::Keys::Left);  // at the first: nothing, and still consumed
  EXPECT_EQ(Selected(), view->GetNode());
  Key(engine::Keys::Right);
  Key(engine::Keys::Right);
  EXPECT_EQ(Selected(), view->GetNode());
  EXPECT_EQ(controller.Index(), 2);
  EXPECT_EQ(view->label->GetText(), "high");
  EXPECT_EQ(nextImage->GetColor(), UI::ListValueView::ARROW_GREY);
  EXPECT_EQ(previousImage->GetColor(), engine::Color::White());
  Key(engine::Keys::Right);  // at the last of a list that does not loop
  EXPECT_EQ(heard, (std::vector<int>{1, 2}));
  Key(engine::Keys::Down);
  EXPECT_EQ(Selected(), below->GetNode());
}

TEST_F(ListValueViewTest, AnArrowClickMovesTheValueAndTakesTheSelection) {
  Build(false, false);
  below->Select();
  Click({126, 54});
  EXPECT_EQ(controller.Index(), 1);
  EXPECT_EQ(Selected(), view->GetNode());
  Click({66, 54});
  EXPECT_EQ(controller.Index(), 0);
  // A looping row goes round and leaves its arrows' colours alone.
  view->loop = true;
  Click({66, 54});
  EXPECT_EQ(controller.Index(), 2);
  EXPECT_EQ(heard, (std::vector<int>{1, 0, 2}));
  EXPECT_EQ(previousImage->GetColor(), UI::ListValueView::ARROW_GREY);
  EXPECT_EQ(nextImage->GetColor(), engine::Color::White());
}

TEST_F(ListValueViewTest, ALocalizedRowSetsTermsOrSaysItHasNoLocalization) {
  {
    engine::LogCapture log;
    Build(true, true);
    EXPECT_FALSE(log.Contains("Localization component not found!"));
    EXPECT_EQ(view->localizeCpnt->Term(), "low");
    Key(engine::Keys::Right);
    EXPECT_EQ(view->localizeCpnt->Term(), "mid");
    EXPECT_EQ(view->LocalizedTerm(), "mid");
  }
  view->GetNode()->Destroy();
  below->GetNode()->Destroy();
  controller.SetView(nullptr);
  Frame();
  engine::LogCapture log;
  Build(true, false);
  EXPECT_TRUE(log.Contains("Localization component not found!"));
  Key(engine::Keys::Right);  // it goes on working, without a text to show
  EXPECT_EQ(controller.Index(), 1);
  EXPECT_EQ(view->LocalizedTerm(), "mid");
}

}  // namespace
