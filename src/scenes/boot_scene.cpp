// The start-up scene: the loading screen and the Boot component.
#include "core/boot.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "scenes/scenes.h"
#include "ui/ui_builder.h"

namespace scenes {

void BuildBootScene(engine::Scene& scene) {
  engine::Node* root = scene.CreateRoot("Boot");
  auto* boot = root->AddComponent<Boot>();
  engine::Node* canvas = UI::MakeCanvasRoot(scene, "LoadingCanvas", 100);
  UI::MakePanel(canvas, "Backdrop", UI::Anchors::Stretch(), {0, 0}, {0, 0}, UI::Palette::Ink);
  UI::MakeText(canvas, "Loading", "Loading...", 40, UI::Palette::Paper, engine::ui::TextAnchor::MiddleCenter,
               UI::Anchors::Point(0.5f, 0.5f), {0, 0}, {800, 80});
  boot->_loadingCanvas = canvas;
  boot->_loadingCamera = nullptr;  // the loading screen is an overlay and needs no camera
}

}  // namespace scenes
