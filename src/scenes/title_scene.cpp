// The title screen: the game's name, its emblem, the prompt to start, and a line at the top the
// title state fills when the save had to keep a damaged file aside.
#include "engine/localization/localization.h"
#include "engine/node.h"
#include "engine/render/sprite.h"
#include "engine/scene.h"
#include "engine/ui/image.h"
#include "scenes/scenes.h"
#include "ui/ui_builder.h"

namespace scenes {

void BuildTitleScene(engine::Scene& scene) {
  using engine::ui::TextAnchor;
  engine::Node* canvas = UI::MakeCanvasRoot(scene, "TitleCanvas", 0);
  UI::MakePanel(canvas, "Backdrop", UI::Anchors::Stretch(), {0, 0}, {0, 0}, {0.13f, 0.10f, 0.16f, 1});
  UI::MakePanel(canvas, "Band", UI::Anchors{{0, 0.5f}, {1, 0.5f}}, {0, 40}, {0, 420}, {0.20f, 0.15f, 0.22f, 1});

  auto* emblem =
      UI::MakePanel(canvas, "Emblem", UI::Anchors::Point(0.5f, 0.5f), {0, 190}, {270, 243}, UI::Palette::Light);
  emblem->SetSprite(engine::Sprite::Load("Art/UI/title_emblem", 1));
  emblem->preserveAspect = true;

  UI::MakeText(canvas, "TitleShadow", "Nonoquest", 150, {0.05f, 0.03f, 0.06f, 1}, TextAnchor::MiddleCenter,
               UI::Anchors::Point(0.5f, 0.5f), {6, -36}, {1400, 200});
  UI::MakeText(canvas, "Title", "Nonoquest", 150, UI::Palette::Gold, TextAnchor::MiddleCenter,
               UI::Anchors::Point(0.5f, 0.5f), {0, -30}, {1400, 200});
  UI::MakeText(canvas, "Subtitle", engine::Localization::Translate("TITLE_SUBTITLE"), 40, UI::Palette::Paper,
               TextAnchor::MiddleCenter, UI::Anchors::Point(0.5f, 0.5f), {0, -140}, {1400, 60});
  UI::MakeText(canvas, "Prompt", engine::Localization::Translate("TITLE_PRESS_START"), 44, UI::Palette::Light,
               TextAnchor::MiddleCenter, UI::Anchors::Point(0.5f, 0.0f), {0, 170}, {1400, 70});
  UI::MakeText(canvas, "SaveNotice", "", 30, UI::Palette::Gold, TextAnchor::MiddleCenter,
               UI::Anchors::Point(0.5f, 1.0f), {0, -90}, {1500, 130});
}

void BuildStoryScene(engine::Scene& scene, const char* caption) {
  engine::Node* canvas = UI::MakeCanvasRoot(scene, "StoryCanvas", 0);
  UI::MakePanel(canvas, "Backdrop", UI::Anchors::Stretch(), {0, 0}, {0, 0}, UI::Palette::Ink);
  UI::MakeText(canvas, "Caption", engine::Localization::Translate(caption), 48, UI::Palette::Paper,
               engine::ui::TextAnchor::MiddleCenter, UI::Anchors::Point(0.5f, 0.5f), {0, 0}, {1400, 300});
}

}  // namespace scenes
