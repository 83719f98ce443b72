#include "grid_view/sprite_grid_selector_view.h"

#include "engine/node.h"
#include "engine/render/sprite_renderer.h"
#include "grid_view/sprite_grid_view.h"

void SpriteGridSelectorView::Select(int x, int y) {
  SelectedCell = {x, y};
  if (!gridView) return;
  const engine::Vec2 c = gridView->GetCellCenter(x, y);
  GetNode()->SetWorldPosition({c.x, c.y, 0});
}

void SpriteGridSelectorView::Show() { GetNode()->SetActive(true); }
void SpriteGridSelectorView::Hide() { GetNode()->SetActive(false); }
bool SpriteGridSelectorView::IsShown() const { return GetNode()->ActiveSelf(); }

void SpriteGridSelectorView::ShowDefaultSelector() {
  if (itemSelector) itemSelector->GetNode()->SetActive(false);
  if (defaultSelector) defaultSelector->GetNode()->SetActive(true);
}

void SpriteGridSelectorView::Resize(float cellSize) {
  _size = {cellSize, cellSize};
  for (engine::SpriteRenderer* r : {defaultSelector, itemSelector}) {
    if (!r) continue;
    r->SetDrawMode(engine::SpriteDrawMode::Sliced);
    r->SetSize(_size);
  }
}
