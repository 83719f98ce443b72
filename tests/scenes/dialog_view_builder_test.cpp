#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/headless_fixture.h"
#include "engine/localization/localization.h"
#include "engine/node.h"
#include "engine/paths.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/scene_parts.h"
#include "ui/dialog_data.h"
#include "ui/dialog_view.h"
#include "ui/ui_builder.h"

namespace {

// The dialog box as the scenes build it, on the game's three screen shapes: the card, the name
// plate and the portrait stay whole on the screen and the line is drawn. The pictures go to the
// test's temporary folder, to look at.
class DialogViewLooks : public engine::testing::HeadlessTest {
 protected:
  void SetUp() override {}
  static bool Inside(engine::Node* node, engine::Int2 screen) {
    engine::Vec2 c[4];
    node->GetComponent<engine::ui::RectTransform>()->GetScreenCorners(c);
    for (const engine::Vec2& p : c)
      if (p.x < -0.5f || p.y < -0.5f || p.x > screen.x + 0.5f || p.y > screen.y + 0.5f) return false;
    return true;
  }
};

TEST_F(DialogViewLooks, TheBoxStaysWholeOnEveryScreenShape) {
  const engine::Int2 sizes[] = {{1920, 1080}, {1024, 768}, {1080, 1920}};
  for (const engine::Int2 size : sizes) {
    const std::string name = std::to_string(size.x) + "x" + std::to_string(size.y);
    SCOPED_TRACE(name);
    Open(size.x, size.y);
    engine::Paths::SetContentRoot(NONOQUEST_SOURCE_DIR "/content");
    engine::Localization::Init("english");
    engine::Node* canvas = UI::MakeCanvasRoot(*scene, "Canvas", 0);
    UI::MakePanel(canvas, "Backdrop", UI::Anchors::Stretch(), {0, 0}, {0, 0}, {0.16f, 0.24f, 0.19f, 1});
    DialogView* view = scenes::BuildDialogView(canvas);
    DialogData d;
    d.AddPart("story_intro_05");
    d.parts[0].charaNameID = "chara_granny_wren";
    d.parts[0].portrait = "Art/Story/hero_girl";
    view->Play(&d, nullptr);
    view->SkipTextAnim();
    Frame(2);
    engine::Node* content = view->GetNode()->Child(0);
    EXPECT_TRUE(Inside(content->FindDescendant("Card"), size));
    EXPECT_TRUE(Inside(view->characterNameRoot, size));
    ASSERT_TRUE(view->rightPortraitRoot->ActiveSelf());
    EXPECT_TRUE(Inside(view->rightPortraitRoot, size));
    EXPECT_EQ(view->characterNameText->GetText(), "Granny Wren");
    EXPECT_EQ(view->contentText->GetText(), engine::Localization::Translate("story_intro_05"));
    engine::Engine::RenderNow();
    // The line fits the card's text area (both in canvas units once drawn).
    EXPECT_LE(view->contentText->PreferredSize().y,
              view->contentText->GetNode()->GetComponent<engine::ui::RectTransform>()->GetRect().h + 1);
    EXPECT_TRUE(engine::Engine::GetBackend()->Screenshot(::testing::TempDir() + "dialog_" + name + ".png"));
    engine::Localization::Reset();
    TearDown();
  }
}

}  // namespace
