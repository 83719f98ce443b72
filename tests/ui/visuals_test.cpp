/*
 * These tests draw small scenes through the UI fixture and read back pixels, cast rays or node
 * flags to see what the visual components do. Each test builds its nodes under the fixture's
 * canvas or scene, sets the component's fields, runs a frame and only then looks at the result.
 * That order matters, since a change made after a frame is looked for only after the next one.
 * Coordinates such as {96, 54} are the middle of the centred rectangles, used both for pixels and
 * for rays.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "ui/canvas_group_visibility.h"
#include "ui/custom_image.h"
#include "ui/enable_for_platform.h"
#include "ui/ui_raycast_target.h"
#include "ui_fixture.h"

namespace {

class VisualsTest : public ui_testing::UiTest {};

TEST_F(VisualsTest, CustomImageMapsEachCornerToItsOwnTextureCoordinate) {
  // Texture rows from the top: red green / blue white.
  engine::Picture p;
  p.width = p.height = 2;
  // Four bytes per texel, so the 2 by 2 picture needs exactly 16.
  p.rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
  auto* rt = engine::ui::CreateRect(canvas->GetNode(), "Turned", {0.5f, 0.5f}, {0, 0}, {800, 800});
  auto* image = rt->GetNode()->AddComponent<Zuvo::CustomImage>();
  image->texture = std::make_shared<engine::Texture>(std::move(p));
  Frame();
  engine::Picture shot = Pixels();  // the quad spans pixels 56..136 by 14..94
  // The defaults turn the picture a quarter: its top-left texel lands in the bottom-left corner.
  EXPECT_EQ(At(shot, 60, 90), 0xFF0000u);
  // Each sample lies four pixels inside a corner of the quad, well away from the edges and from
  // the middle, where the texels meet.
  EXPECT_EQ(At(shot, 60, 18), 0x00FF00u);
  EXPECT_EQ(At(shot, 132, 18), 0xFFFFFFu);
  EXPECT_EQ(At(shot, 132, 90), 0x0000FFu);
  EXPECT_EQ(At(shot, 20, 54), 0x000000u);  // nothing outside its rectangle
  // Straight coordinates show the picture as it is.
  image->uv0 = {0, 0};
  image->uv1 = {0, 1};
  image->uv2 = {1, 1};
  image->uv3 = {1, 0};
  Frame();
  shot = Pixels();
  EXPECT_EQ(At(shot, 60, 18), 0xFF0000u);
  EXPECT_EQ(At(shot, 132, 90), 0xFFFFFFu);
}

TEST_F(VisualsTest, RaycastTargetDrawsNothingButCatchesRays) {
  auto* rt = engine::ui::CreateRect(canvas->GetNode(), "Half", {0.5f, 0.5f}, {0, 0}, {800, 800});
  rt->GetNode()->AddComponent<Zuvo::UIRaycastTarget>();
  Frame();
  // A black pixel alone could mean that the node is missing; the ray hit below shows that it is
  // there.
  EXPECT_EQ(At(Pixels(), 96, 54), 0x000000u);
  std::vector<engine::ui::RaycastResult> hits;
  events->RaycastAll({96, 54}, hits);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].node, rt->GetNode());
}

TEST_F(VisualsTest, CanvasGroupVisibilityHidesDrawingInputAndRays) {
  engine::ui::Image* panel = Box(canvas->GetNode(), "Panel", {0, 0}, {800, 800});
  auto* visibility = panel->GetNode()->AddComponent<CanvasGroupVisibility>();
  visibility->SetVisible(false);
  Frame();
  EXPECT_EQ(At(Pixels(), 96, 54), 0x000000u);
  std::vector<engine::ui::RaycastResult> hits;
  events->RaycastAll({96, 54}, hits);
  EXPECT_TRUE(hits.empty());
  EXPECT_FALSE(engine::ui::CanvasGroup::AllowsInteraction(panel->GetNode()));
  visibility->SetVisible(true);
  Frame();
  // White at the spot that was black before shows that hiding caused the black, not a panel that
  // never drew.
  EXPECT_EQ(At(Pixels(), 96, 54), 0xFFFFFFu);
  EXPECT_TRUE(engine::ui::CanvasGroup::AllowsInteraction(panel->GetNode()));
}

TEST_F(VisualsTest, EnableForPlatformFollowsTheDesktopFlag) {
  struct Case {
    bool standalone, mobile, selfApply;
    bool childShown, selfShown;
  };
  // With the standalone flag off, the child is hidden while the root stays active; selfApply
  // switches off the root as well.
  for (Case c : {Case{true, false, false, true, true}, Case{false, true, false, false, true},
                 Case{false, true, true, false, false}}) {
    SCOPED_TRACE(testing::Message() << c.standalone << c.mobile << c.selfApply);
    engine::Node* root = scene->CreateRoot("Hint");
    engine::Node* child = root->CreateChild("Text");
    auto* platform = root->AddComponent<EnableForPlatform>();
    platform->enableOnStandalone = c.standalone;
    platform->enableOnMobile = c.mobile;
    platform->selfApply = c.selfApply;
    Frame();  // applied when it starts
    EXPECT_EQ(child->ActiveSelf(), c.childShown);
    EXPECT_EQ(root->ActiveSelf(), c.selfShown);
    root->Destroy();
  }
}

}  // namespace
