// The map scene as the game builds it, on a headless screen with the game's content: the
// teleport popup stays off the screen until it is shown, and hides again whole.
#include <gtest/gtest.h>

#include "engine/headless_fixture.h"
#include "engine/localization/localization.h"
#include "engine/node.h"
#include "engine/paths.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "map/popup_teleport.h"
#include "scenes/scenes.h"

namespace {

class MapSceneLooks : public engine::testing::HeadlessTest {
 protected:
  void SetUp() override {
    Open(1920, 1080);
    engine::Paths::SetContentRoot(NONOQUEST_SOURCE_DIR "/content");
    engine::Localization::Init("english");
    scenes::BuildMapScene(*scene);
    for (const auto& r : scene->Roots())
      if (r->Name() == "MapRoot") root = r.get();
    ASSERT_NE(root, nullptr);
    popup = root->GetComponentInChildren<PopupTeleport>(true);
    ASSERT_NE(popup, nullptr);
  }
  // Whether anything of the popup would be drawn: its panel, title or any entry.
  bool AnyPartShown() const {
    engine::Node* node = popup->GetNode();
    for (int i = 0; i < node->ChildCount(); ++i)
      if (node->Child(i)->ActiveInHierarchy()) return true;
    return false;
  }
  engine::Node* root = nullptr;
  PopupTeleport* popup = nullptr;
};

TEST_F(MapSceneLooks, TheTeleportPopupIsShownOnlyWhenAsked) {
  // The map state shows the scene's root when it loads the map.
  root->SetActive(true);
  Frame();
  EXPECT_FALSE(popup->IsVisible());
  EXPECT_FALSE(AnyPartShown());
  popup->SetVisible(true);
  Frame();
  EXPECT_TRUE(AnyPartShown());
  ASSERT_EQ(popup->entries.size(), 10u);
  EXPECT_TRUE(popup->entries[0].highlight->GetNode()->ActiveInHierarchy());
  EXPECT_FALSE(popup->entries[1].highlight->GetNode()->ActiveInHierarchy());
  popup->SetVisible(false);
  Frame();
  EXPECT_FALSE(AnyPartShown());
  EXPECT_FALSE(popup->entries[0].highlight->GetNode()->ActiveInHierarchy());
}

TEST_F(MapSceneLooks, ThePopupTitleIsTranslated) {
  auto* title = popup->GetNode()->FindDescendant("Title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->GetComponent<engine::ui::Text>()->GetText(), "Teleporter");
}

}  // namespace
