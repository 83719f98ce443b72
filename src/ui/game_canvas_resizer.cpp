#include "ui/game_canvas_resizer.h"

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/ui/canvas_scaler.h"

void GameCanvasResizer::Start() { Apply(engine::Engine::ScreenSize()); }

void GameCanvasResizer::Update() {
  if (engine::Engine::ScreenSize() != _appliedFor) Apply(engine::Engine::ScreenSize());
}

void GameCanvasResizer::Apply(engine::Int2 screen) {
  auto* scaler = GetNode()->GetComponent<engine::ui::CanvasScaler>();
  if (!scaler || screen.y <= 0) return;
  _appliedFor = screen;
  if (screen.x / screen.y < 2) {  // integer division on purpose: 2400x1080 counts as 2
    scaler->screenMatchMode = engine::ui::ScreenMatchMode::Expand;
  } else {
    scaler->screenMatchMode = engine::ui::ScreenMatchMode::MatchWidthOrHeight;
    scaler->matchWidthOrHeight = largePhoneWidthHeightFactor;
  }
}
