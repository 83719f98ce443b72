#include "grid_view/touch_loupe.h"

#include <algorithm>

#include "engine/input.h"
#include "engine/node.h"
#include "engine/render/camera.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "grid_view/sprite_grid_cell.h"
#include "grid_view/sprite_grid_selector_view.h"
#include "grid_view/sprite_grid_view.h"
#include "persistence/options.h"

using engine::Input;

bool TouchLoupe::FingerPaints() {
  if (!gridView || !Input::PointerIsFinger() || !Input::GetPointer(0)) {
    _stroke = false;
    return false;
  }
  if (Input::GetPointerDown(0)) {
    engine::Int2 cell;
    _stroke = gridView->GetCellCoords(Input::PointerPosition(), cell);
  }
  // Only direct touch paints with the finger; a paused or finished level paints nothing.
  const bool direct = Options().Controls() == Options::OPTIONS_CONTROLS_TOUCH;
  const SpriteGridSelectorView* cursor = gridView->GetSelectorView();
  return _stroke && direct && engine::Time::TimeScale() > 0 && cursor && cursor->IsShown() &&
         gridView->GetNode()->LocalScale().x == 1;
}

void TouchLoupe::LateUpdate() {
  _showing = FingerPaints();
  if (content) content->SetActive(_showing);
  if (!_showing) return;
  if (const SpriteGridSelectorView* cursor = gridView->GetSelectorView()) _centre = cursor->SelectedCell;
  Place();
  Paint();
}

// Into the block's empty corner, a square as large as the corner allows.
void TouchLoupe::Place() {
  const engine::Camera* camera = engine::Camera::Main();
  auto* rect = content ? content->GetComponent<engine::ui::RectTransform>() : nullptr;
  const engine::ui::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
  if (!camera || !rect || !canvas) return;
  const GridLayout& l = gridView->Layout();
  const engine::Vec3 cornerMin = l.botLeftPos + engine::Vec3(-l.leftSideSize, l.gridHeight, 0);
  const engine::Vec3 cornerMax = l.botLeftPos + engine::Vec3(0, l.gridHeight + l.topSideSize, 0);
  const engine::Vec3 a = camera->WorldToScreenPoint(cornerMin), b = camera->WorldToScreenPoint(cornerMax);
  const float k = std::max(canvas->ScaleFactor(), 1e-3f);
  const float side = std::min(std::abs(b.x - a.x), std::abs(b.y - a.y)) * 0.9f / k;
  const engine::Vec2 centreScreen{(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f};
  const float screenH = static_cast<float>(camera->PixelHeight());
  rect->SetAnchors({0, 0}, {0, 0});
  rect->SetAnchoredPosition({centreScreen.x / k, (screenH - centreScreen.y) / k});
  rect->SetSizeDelta({side, side});
}

void TouchLoupe::Paint() {
  const int w = gridView->GetHorizontalCellCount(), h = gridView->GetVerticalCellCount();
  for (int row = 0; row < SPAN; ++row) {
    for (int col = 0; col < SPAN; ++col) {
      const size_t i = static_cast<size_t>(row * SPAN + col);
      const int x = _centre.x + col - SPAN / 2, y = _centre.y + (SPAN / 2 - row);  // row 0 on top
      const bool inside = x >= 0 && y >= 0 && x < w && y < h;
      const SpriteGridCell* cell = inside ? gridView->Cell(x, y) : nullptr;
      const CellStatus status = cell ? cell->Status() : CellStatus::Blank;
      if (cells[i]) {
        engine::Color c = outsideColor;
        if (inside) c = status == CellStatus::Filled ? filledColor : gridView->BlankCellColor(x, y);
        cells[i]->SetColor(c);
      }
      if (crosses[i])
        crosses[i]->GetNode()->SetActive(inside &&
                                         (status == CellStatus::Crossed || status == CellStatus::CrossedLocked));
    }
  }
}
