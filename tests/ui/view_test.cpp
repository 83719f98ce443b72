#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/static_state.h"
#include "engine/node.h"
#include "ui/view.h"

namespace {

// Records what the base view tells a derived one.
class RecordingView : public View {
 public:
  std::string log;

 protected:
  void OnSetInteractable(bool on) override { log += on ? "interactable " : "not-interactable "; }
  void OnSetVisible(bool on) override { log += on ? "shown " : "hidden "; }
};
class PauseLikeView : public RecordingView {};
class TutorialLikeView : public RecordingView {};
class PopupLikeView : public RecordingView {};

class ViewTest : public ::testing::Test {
 protected:
  void TearDown() override {
    pauseNode.reset();
    tutorialNode.reset();
    popupNode.reset();
    base::StaticState::ResetAll();
  }
  // A view over one content child, hidden at first.
  template <class V>
  V* MakeView(std::unique_ptr<engine::Node>& root) {
    root->CreateChild("Content")->SetActive(false);
    return root->AddComponent<V>();
  }
  std::unique_ptr<engine::Node> pauseNode = std::make_unique<engine::Node>("Pause");
  std::unique_ptr<engine::Node> tutorialNode = std::make_unique<engine::Node>("Tutorial");
  std::unique_ptr<engine::Node> popupNode = std::make_unique<engine::Node>("Popup");
};

TEST_F(ViewTest, ShowingAViewTakesTheFocusAndHidingItGivesItBackToItsParentOnly) {
  auto* pause = MakeView<PauseLikeView>(pauseNode);
  auto* tutorial = MakeView<TutorialLikeView>(tutorialNode);
  auto* popup = MakeView<PopupLikeView>(popupNode);
  pause->AddChild(tutorial);
  EXPECT_EQ(View::binder.Find<TutorialLikeView>(), tutorial);

  pause->SetVisible(true);
  EXPECT_TRUE(pause->IsInteractable());
  EXPECT_EQ(View::focusedView, pause);
  EXPECT_TRUE(pauseNode->Child(0)->ActiveSelf());
  EXPECT_EQ(pause->log, "shown interactable ");

  tutorial->SetVisible(true);  // B shown while A has the focus
  EXPECT_FALSE(pause->IsInteractable());
  EXPECT_TRUE(tutorial->IsInteractable());
  EXPECT_EQ(pause->log, "shown interactable not-interactable ");

  tutorial->SetVisible(false);  // back to its parent
  EXPECT_EQ(View::focusedView, pause);
  EXPECT_TRUE(pause->IsInteractable());
  EXPECT_FALSE(tutorial->HasFocus());

  popup->SetVisible(true);
  popup->SetVisible(false);  // no parent: it keeps its focus flag and nobody else takes it
  EXPECT_TRUE(popup->HasFocus());
  EXPECT_FALSE(pause->HasFocus());
  EXPECT_EQ(View::focusedView, popup);
}

TEST_F(ViewTest, SettingTheVisibilityItAlreadyHasDoesNothing) {
  auto* pause = MakeView<PauseLikeView>(pauseNode);
  auto* popup = MakeView<PopupLikeView>(popupNode);
  int raised = 0;
  pause->onSetVisible.Subscribe([&](bool) { ++raised; });
  pause->SetVisible(true);
  popup->SetVisible(true);  // the focus moves away
  pause->log.clear();
  pause->SetVisible(true);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(pause->log, "");
  EXPECT_FALSE(pause->HasFocus());
  EXPECT_EQ(View::focusedView, popup);
  pause->SetVisible(false);
  pause->SetVisible(false);
  EXPECT_EQ(raised, 2);
}

TEST_F(ViewTest, AViewIsVisibleAtCreationWhenAChildIsActive) {
  pauseNode->CreateChild("Content");
  auto* pause = pauseNode->AddComponent<PauseLikeView>();
  EXPECT_TRUE(pause->IsVisible());
  EXPECT_FALSE(pause->IsInteractable());  // visible, but nothing gave it the focus yet
}

}  // namespace
