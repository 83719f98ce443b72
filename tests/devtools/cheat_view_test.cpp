#include "devtools/cheat_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/cheat_input.h"
#include "engine/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "ui/ui_fixture.h"

namespace {

class CheatViewTest : public ui_testing::UiTest {
 protected:
  void SetUp() override {
    ui_testing::UiTest::SetUp();
    // The template: the view, a content panel, and a button with a label per command.
    engine::World::RegisterPrefab("CheatView", [](engine::Node* parent) {
      engine::Node* node = parent->CreateChild("CheatView");
      engine::Node* content = engine::ui::CreateStretched(node, "Content")->GetNode();
      content->SetActive(false);
      auto* view = node->AddComponent<CheatView>();
      view->content = content;
      view->buttonPrefab = [](engine::Node* content) {
        const float y = 300.0f - 250.0f * static_cast<float>(content->ChildCount());
        auto* image = engine::ui::CreateImage(content, "Button", {0, y}, {600, 200}, engine::Color::White());
        image->GetNode()->AddComponent<engine::ui::Button>();
        image->GetNode()->CreateChild("Label")->AddComponent<engine::ui::Text>();
        return image->GetNode();
      };
      return node;
    });
    other = Box(canvas->GetNode(), "Other", {-700, 0}, {200, 200})->GetNode()->AddComponent<engine::ui::Button>();
    other->Select();
    CheatView::Bind([this] { ran += "unlock "; }, "Unlock all levels");
    CheatView::Bind([this] { ran += "forget "; }, "Forget achievements");
    view = CheatView::Create(canvas->GetNode());
    ASSERT_NE(view, nullptr);
    view->VisibilityChanged().Subscribe([this](bool v) { changes.push_back(v); });
    Frame();
  }
  std::string Label(int i) const {
    return view->Buttons()[static_cast<size_t>(i)]->GetNode()->Child(0)->GetComponent<engine::ui::Text>()->GetText();
  }

  engine::ui::Button* other = nullptr;
  CheatView* view = nullptr;
  std::string ran;
  std::vector<bool> changes;
};

TEST_F(CheatViewTest, ShowsOneLinkedButtonPerCommandAndAChoiceRunsItThenGivesTheSelectionBack) {
  EXPECT_EQ(CheatView::Create(canvas->GetNode()), view);  // one view, copied once
  EXPECT_EQ(CheatView::Get(), view);
  EXPECT_FALSE(view->IsVisible());
  EXPECT_TRUE(view->Buttons().empty());  // made on the first showing

  CheatView::Show();
  Frame();
  ASSERT_EQ(view->Buttons().size(), 2u);
  EXPECT_TRUE(view->content->ActiveSelf());
  EXPECT_EQ(Label(0), "Unlock all levels");
  EXPECT_EQ(Label(1), "Forget achievements");
  EXPECT_EQ(Selected(), view->Buttons()[0]->GetNode());
  // Explicit links, up and down, nothing past the ends.
  EXPECT_EQ(view->Buttons()[0]->navigation.selectOnDown, view->Buttons()[1]);
  EXPECT_EQ(view->Buttons()[1]->navigation.selectOnUp, view->Buttons()[0]);
  EXPECT_EQ(view->Buttons()[0]->navigation.selectOnUp, nullptr);
  EXPECT_EQ(view->Buttons()[1]->navigation.selectOnDown, nullptr);

  Key(engine::Keys::Down);
  Key(engine::Keys::Down);  // stays on the last
  EXPECT_EQ(Selected(), view->Buttons()[1]->GetNode());
  Key(engine::Keys::Return);
  EXPECT_EQ(ran, "forget ");
  EXPECT_FALSE(view->IsVisible());
  EXPECT_FALSE(view->content->ActiveSelf());
  EXPECT_EQ(Selected(), other->GetNode());
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(CheatViewTest, ButtonsAreBuiltOnceAndEscapeClosesWithoutRunningAnything) {
  CheatView::Show();
  Frame();
  Key(engine::Keys::Escape);
  EXPECT_FALSE(view->IsVisible());
  EXPECT_EQ(ran, "");
  EXPECT_EQ(Selected(), other->GetNode());

  CheatView::Bind([this] { ran += "late "; }, "Bound too late");
  CheatView::Show();
  CheatView::Show();  // already shown: nothing changes
  Frame();
  EXPECT_EQ(view->Buttons().size(), 2u);
  EXPECT_EQ(Selected(), view->Buttons()[0]->GetNode());
  Key(engine::Keys::Return);
  EXPECT_EQ(ran, "unlock ");
  EXPECT_EQ(changes, (std::vector<bool>{true, false, true, false}));
}

TEST_F(CheatViewTest, ASelectionThatWentAwayWhileShownIsNotGivenBack) {
  CheatView::Show();
  Frame();
  other->GetNode()->SetActive(false);
  Key(engine::Keys::Escape);
  EXPECT_NE(Selected(), other->GetNode());
}

class CheatInputTest : public engine::testing::HeadlessTest {};

TEST_F(CheatInputTest, TypedTextReachesTheCheatsOnceEvenAcrossFrames) {
  auto* input = scene->CreateRoot("Cheats")->AddComponent<CheatInput>();
  int runs = 0;
  input->cheats.AddCheat("unlockall", [&runs] { ++runs; });
  FrameWith([] { engine::Input::FeedText("xyunlockall"); });
  EXPECT_EQ(runs, 1);
  Frame(3);  // the text of a frame is read in that frame only
  EXPECT_EQ(runs, 1);
  for (const char* part : {"unl", "ock", "all"}) FrameWith([part] { engine::Input::FeedText(part); });
  EXPECT_EQ(runs, 2);
}

}  // namespace
