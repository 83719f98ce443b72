#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "ui/button_effect_press.h"
#include "ui/button_effect_scale.h"
#include "ui/button_selector.h"
#include "ui/enable_on_selected.h"
#include "ui/menu_button_selector.h"
#include "ui/select_on_hover.h"
#include "ui/selected_text_color.h"
#include "ui/selection_notifier.h"
#include "ui/swap_sprite_on_selected.h"
#include "ui/zuvo_selectable.h"
#include "ui_fixture.h"

namespace {

using engine::Vec3;

class SelectionLooksTest : public ui_testing::UiTest {
 protected:
  engine::ui::Button* MakeButton(const char* name, engine::Vec2 at) {
    auto* b = Box(canvas->GetNode(), name, at)->GetNode()->AddComponent<engine::ui::Button>();
    return b;
  }
};

TEST_F(SelectionLooksTest, ButtonSelectorSitsOnTheSelectedButtonAndHidesWhenSelectionLeaves) {
  engine::ui::Button* a = MakeButton("A", {-500, 200});
  engine::ui::Button* b = MakeButton("B", {500, -200});
  engine::ui::Button* outside = MakeButton("Outside", {0, 0});
  engine::Node* frame = engine::ui::CreateRect(canvas->GetNode(), "Frame", {0.5f, 0.5f}, {0, 0}, {320, 220})->GetNode();
  frame->CreateChild("Glow");
  auto* selector = frame->AddComponent<Zuvo::ButtonSelector>();
  selector->notifiers = {a->GetNode()->AddComponent<Zuvo::SelectionNotifier>(),
                         b->GetNode()->AddComponent<Zuvo::SelectionNotifier>()};
  frame->SetActive(false);
  frame->SetActive(true);  // listens from here on
  b->Select();
  EXPECT_TRUE(frame->Child(0)->ActiveSelf());
  EXPECT_EQ(frame->Parent(), canvas->GetNode());
  EXPECT_NEAR(frame->WorldPosition().x, b->GetNode()->WorldPosition().x, 1e-3);
  EXPECT_NEAR(frame->WorldPosition().y, b->GetNode()->WorldPosition().y, 1e-3);
  EXPECT_EQ(frame->SiblingIndex(), canvas->GetNode()->ChildCount() - 1);  // drawn over the buttons
  Frame();                                                                // the layout keeps it there
  EXPECT_NEAR(frame->WorldPosition().x, b->GetNode()->WorldPosition().x, 1e-3);
  outside->Select();
  EXPECT_FALSE(frame->Child(0)->ActiveSelf());
  // Parented to the button, behind what the button draws.
  selector->parentToButton = true;
  selector->placement = Zuvo::ButtonSelector::Placement::FirstSibling;
  a->Select();
  EXPECT_EQ(frame->Parent(), a->GetNode());
  EXPECT_EQ(frame->SiblingIndex(), 0);
  EXPECT_NEAR(frame->LocalPosition().x, 0, 1e-3);
  EXPECT_NEAR(frame->LocalPosition().y, 0, 1e-3);
}

TEST_F(SelectionLooksTest, MenuButtonSelectorFollowsTheRectItIsGiven) {
  engine::ui::Button* a = MakeButton("A", {-500, 200});
  engine::Node* frame = engine::ui::CreateRect(canvas->GetNode(), "Frame", {0.5f, 0.5f}, {0, 0}, {320, 220})->GetNode();
  frame->CreateChild("Glow");
  auto* selector = frame->AddComponent<Zuvo::MenuButtonSelector>();
  selector->OnMenuButtonSelected(a->GetNode()->GetComponent<engine::ui::RectTransform>());
  EXPECT_TRUE(frame->Child(0)->ActiveSelf());
  EXPECT_NEAR(frame->WorldPosition().x, a->GetNode()->WorldPosition().x, 1e-3);
  selector->OnMenuButtonUnselected();
  EXPECT_FALSE(frame->Child(0)->ActiveSelf());
}

TEST_F(SelectionLooksTest, LooksFollowTheSelectionAndHoverSelectsOnlyUsableControls) {
  engine::ui::Button* a = MakeButton("A", {-500, 0});
  engine::ui::Button* b = MakeButton("B", {500, 0});
  // A glow elsewhere that follows A's notifier, set from the current selection when enabled.
  auto* notifier = a->GetNode()->AddComponent<Zuvo::SelectionNotifier>();
  a->Select();
  auto* glow = Box(canvas->GetNode(), "Glow", {0, 400});
  glow->raycastTarget = false;
  glow->GetNode()->AddComponent<EnableOnSelected>()->notifier = notifier;
  glow->GetNode()->SetActive(false);
  glow->GetNode()->SetActive(true);
  EXPECT_TRUE(glow->Enabled());
  // B swaps its sprite and recolours its label while selected.
  auto* label = engine::ui::CreateText(b->GetNode(), "Label", {0, 0}, {300, 200}, "B", 32, {0.2f, 0.2f, 0.2f, 1});
  auto* textColor = b->GetNode()->AddComponent<SelectedTextColor>();
  textColor->selectedColor = {1, 0.8f, 0.3f, 1};
  auto* swap = b->GetNode()->AddComponent<SwapSpriteOnSelected>();
  auto* bImage = b->GetNode()->GetComponent<engine::ui::Image>();
  swap->image = bImage;
  swap->spriteSelected = engine::Sprite::White();
  EXPECT_EQ(label->GetColor(), (engine::Color{0.2f, 0.2f, 0.2f, 1}));
  b->Select();
  EXPECT_FALSE(glow->Enabled());
  EXPECT_EQ(bImage->GetSprite(), engine::Sprite::White());
  EXPECT_EQ(label->GetColor(), textColor->selectedColor);
  a->Select();
  EXPECT_TRUE(glow->Enabled());
  EXPECT_EQ(bImage->GetSprite(), nullptr);
  EXPECT_EQ(label->GetColor(), (engine::Color{0.2f, 0.2f, 0.2f, 1}));

  // Hover: SelectOnHover on a plain button, ZuvoSelectable on its own; greyed ones stay out.
  b->GetNode()->AddComponent<SelectOnHover>();
  auto* row = Box(canvas->GetNode(), "Row", {0, -400})->GetNode()->AddComponent<Zuvo::ZuvoSelectable>();
  b->SetInteractable(false);
  MoveTo({146, 54});
  EXPECT_EQ(Selected(), a->GetNode());
  b->SetInteractable(true);
  MoveTo({96, 54});
  MoveTo({146, 54});
  EXPECT_EQ(Selected(), b->GetNode());
  MoveTo({96, 94});
  EXPECT_EQ(Selected(), row->GetNode());
}

TEST_F(SelectionLooksTest, PressEffectsGrowWhileHeldAndRestoreTheScale) {
  struct Case {
    const char* name;
    bool scaleOnly;
    bool coveredPanel;
    float heldScale;
  };
  for (Case c : {Case{"press", false, false, 1.2f}, Case{"scale", true, false, 1.2f},
                 Case{"scale under a covered panel", true, true, 1.0f}}) {
    SCOPED_TRACE(c.name);
    engine::Node* panel = engine::ui::CreateStretched(canvas->GetNode(), "Panel")->GetNode();
    engine::ui::Image* image = Box(panel, "Button", {0, 0});
    image->GetNode()->SetLocalScale({2, 2, 1});
    ButtonEffect* effect = c.scaleOnly ? static_cast<ButtonEffect*>(image->GetNode()->AddComponent<ButtonEffectScale>())
                                       : image->GetNode()->AddComponent<ButtonEffectPress>();
    effect->target = image->GetNode()->GetComponent<engine::ui::RectTransform>();
    if (c.coveredPanel) panel->AddComponent<engine::ui::CanvasGroup>()->SetInteractable(false);
    FrameWith([] {
      engine::Input::FeedPointerPosition({96, 54});
      engine::Input::FeedPointerButton(0, true);
    });
    EXPECT_NEAR(image->GetNode()->LocalScale().x, 2 * c.heldScale, 1e-5);
    EXPECT_EQ(image->GetColor(), c.scaleOnly ? engine::Color::White() : (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    FrameWith([] { engine::Input::FeedPointerButton(0, false); });
    EXPECT_NEAR(image->GetNode()->LocalScale().x, 2, 1e-5);
    EXPECT_EQ(image->GetColor(), engine::Color::White());
    panel->Destroy();
    Frame();
  }
}

TEST_F(SelectionLooksTest, APressEffectFollowsItsHeldActionAndLetsGoWhenDisabled) {
  engine::ui::Image* image = Box(canvas->GetNode(), "Inventory", {0, 0});
  auto* effect = image->GetNode()->AddComponent<ButtonEffectPress>();
  effect->target = image->GetNode()->GetComponent<engine::ui::RectTransform>();
  effect->inputAction = InputAction::INVENTORY;
  effect->inputs = inputs.get();
  FrameWith([] { engine::Input::FeedKey(engine::Keys::Letter('I'), true); });
  Frame();
  EXPECT_TRUE(effect->IsPressed());
  EXPECT_NEAR(image->GetNode()->LocalScale().x, 1.2f, 1e-5);
  effect->SetEnabled(false);
  EXPECT_NEAR(image->GetNode()->LocalScale().x, 1, 1e-5);
  EXPECT_EQ(image->GetColor(), engine::Color::White());
  FrameWith([] { engine::Input::FeedKey(engine::Keys::Letter('I'), false); });
}

}  // namespace
