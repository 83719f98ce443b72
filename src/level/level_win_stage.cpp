#include "level/level_win_stage.h"

#include <algorithm>

#include "engine/node.h"
#include "engine/render/camera.h"
#include "grid_view/sprite_grid_view.h"
#include "level/views/level_views.h"
#include "toolkit/tween_system.h"

void LevelWinStage::HideHighlightLines() {
  if (grid) grid->HideHighlightLines();
}

void LevelWinStage::SetLinesColor(engine::Color color) {
  if (grid) grid->SetLinesColor(color);
}

void LevelWinStage::ScaleGrid(float scale, float duration) {
  if (!grid) return;
  // The clues belong to the puzzle, not to the picture: they leave while the grid grows.
  grid->FadeClues(duration);
  // Grown where it stands, a grid low on a wide screen would reach past the bottom edge: it
  // moves just enough to stay inside the view, with a margin.
  engine::Node* node = grid->GetNode();
  const engine::Vec3 at = node->WorldPosition();
  engine::Vec3 middle = at;
  if (const engine::Camera* camera = engine::Camera::Main()) {
    const engine::Vec3 c = camera->GetNode()->WorldPosition();
    const float viewHalfH = camera->orthographicSize, viewHalfW = viewHalfH * camera->Aspect();
    const float margin = viewHalfH * 0.06f;
    auto keepInside = [margin](float centre, float half, float viewCentre, float viewHalf) {
      const float room = viewHalf - half - margin;
      return room <= 0 ? viewCentre : std::clamp(centre, viewCentre - room, viewCentre + room);
    };
    middle.x = keepInside(at.x, grid->Layout().gridWidth * scale * 0.5f, c.x, viewHalfW);
    middle.y = keepInside(at.y, grid->Layout().gridHeight * scale * 0.5f, c.y, viewHalfH);
  }
  if (tweener) {
    tweener->Scale(node, scale, duration, GRID_SCALE_TWEEN_TAG);
    tweener->Position(node, middle, duration, GRID_SCALE_TWEEN_TAG);
  } else {
    node->SetLocalScale({scale, scale, 1});
    node->SetWorldPosition(middle);
  }
}

void LevelWinStage::RevealPicture(float duration) {
  if (grid) grid->RevealEndPicture(duration);
}

void LevelWinStage::ShowPanel() {
  if (panel) panel->Play("Win");
}
