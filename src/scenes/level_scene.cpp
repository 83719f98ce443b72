#include "engine/node.h"
#include "engine/scene.h"
#include "scenes/scenes.h"
#include "ui/ui_builder.h"

namespace scenes {
engine::Node* BuildLevelMainContent(engine::Node* parent) { return parent->CreateChild("LevelMainContent"); }
void BuildLevelScene(engine::Scene& scene) {
  engine::Node* canvas = UI::MakeCanvasRoot(scene, "LevelCanvas", 0);
  UI::MakePanel(canvas, "Backdrop", UI::Anchors::Stretch(), {0, 0}, {0, 0}, UI::Palette::Ink);
  canvas->SetActive(false);
}
}  // namespace scenes
