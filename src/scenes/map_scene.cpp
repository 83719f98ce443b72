// The map scene.
#include "engine/localization/localization.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "map/map_shell_view.h"
#include "scenes/scenes.h"
#include "ui/ui_builder.h"

namespace scenes {

void BuildMapScene(engine::Scene& scene) {
  using engine::ui::TextAnchor;
  engine::Node* root = scene.CreateRoot("MapRoot");
  auto* view = root->AddComponent<MapShellView>();
  engine::Node* canvas = UI::MakeCanvas(root->CreateChild("MapCanvas"), 0);
  UI::MakePanel(canvas, "Backdrop", UI::Anchors::Stretch(), {0, 0}, {0, 0}, {0.16f, 0.24f, 0.19f, 1});
  UI::MakePanel(canvas, "Card", UI::Anchors::Point(0.5f, 0.5f), {0, 0}, {1100, 460}, UI::Palette::Paper);
  UI::MakeTermText(canvas, "Header", "MAP_TITLE", 64, UI::Palette::Paper, TextAnchor::MiddleCenter,
                   UI::Anchors::Point(0.5f, 1), {0, -110}, {1400, 100});
  view->levelText = UI::MakeText(canvas, "Level", "", 72, UI::Palette::Ink, TextAnchor::MiddleCenter,
                                 UI::Anchors::Point(0.5f, 0.5f), {0, 90}, {1000, 110});
  view->detailText = UI::MakeText(canvas, "Detail", "", 36, {0.35f, 0.28f, 0.2f, 1}, TextAnchor::MiddleCenter,
                                  UI::Anchors::Point(0.5f, 0.5f), {0, 0}, {1000, 60});
  UI::MakeTermText(canvas, "Hint", "MAP_HINT", 34, UI::Palette::Ink, TextAnchor::MiddleCenter,
                   UI::Anchors::Point(0.5f, 0.5f), {0, -120}, {1000, 60});
  view->messageText = UI::MakeText(canvas, "Message", "", 36, UI::Palette::Gold, TextAnchor::MiddleCenter,
                                   UI::Anchors::Point(0.5f, 0), {0, 140}, {1400, 60});
  root->SetActive(false);  // the map state shows its roots when it loads
}

}  // namespace scenes
