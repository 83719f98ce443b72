// The grid during play: selection, hit tests, marks, clue colours, aiming overlays, drops on
// the clue strips, effects at cells and the win sequence's hooks.
#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/node.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "grid_view/grid_utils.h"
#include "grid_view/sprite_grid_cell.h"
#include "grid_view/sprite_grid_selector_view.h"
#include "grid_view/sprite_grid_side_item.h"
#include "grid_view/sprite_grid_view.h"
#include "grid_view/sprite_item_thumbnail.h"

using engine::Int2;
using engine::Node;
using engine::Vec2;
using engine::Vec3;

namespace {

template <class T>
T* At(const std::vector<T*>& list, int index) {
  return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

SpriteGridCell* SpriteGridView::Cell(int x, int y) const {
  if (!IsCoordInside({x, y}) || _cells.empty()) return nullptr;
  return _cells[static_cast<size_t>(x * nVerticalCell + y)];
}

SpriteGridSideItem* SpriteGridView::RowStrip(int y) const { return At(_leftSideContainers, y); }
SpriteGridSideItem* SpriteGridView::ColumnStrip(int x) const { return At(_topSideContainers, x); }

Vec2 SpriteGridView::GetCellCenter(int x, int y) const { return _layout.CellCenter(x, y).XY(); }

bool SpriteGridView::GetCellCoords(Vec2 cursorPos, Int2& coords) const {
  Vec2 world;
  if (const engine::Camera* cam = engine::Camera::Main()) {
    world = cam->ScreenToWorldPoint({cursorPos.x, cursorPos.y, 0}).XY();
  } else {
    // No camera: the screen's centre looks at the world's origin, one unit to ppu pixels.
    const ScreenShape s = MainScreen();
    world = {(cursorPos.x - s.width * 0.5f) / _layout.ppu, (s.height * 0.5f - cursorPos.y) / _layout.ppu};
  }
  coords = _layout.CellAt(world);
  return IsCoordInside(coords);
}

bool SpriteGridView::GetCellCoordsConstrained(Vec2 cursorPos, Int2& coords) const {
  const bool inside = GetCellCoords(cursorPos, coords);
  coords = {std::clamp(coords.x, 0, std::max(nHorizontalCell - 1, 0)),
            std::clamp(coords.y, 0, std::max(nVerticalCell - 1, 0))};
  return inside;
}

void SpriteGridView::SetStripsSelected(Int2 cell, bool selected) {
  if (SpriteGridSideItem* row = RowStrip(cell.y)) row->SetGroupsSelected(selected);
  if (SpriteGridSideItem* column = ColumnStrip(cell.x)) column->SetGroupsSelected(selected);
}

void SpriteGridView::Select(int x, int y) {
  if (selector) {
    SetStripsSelected(selector->SelectedCell, false);
    selector->Select(x, y);
  }
  SetStripsSelected({x, y}, true);
  UpdateSelectionFX();
}

void SpriteGridView::RevealCell(int x, int y, CellStatus status) {
  if (SpriteGridCell* cell = Cell(x, y)) cell->Reveal(status);
}

void SpriteGridView::RevealHorizontalGroup(int y, int groupIndex) {
  if (SpriteGridSideItem* strip = RowStrip(y)) strip->SetGroupDone(groupIndex, true);
}

void SpriteGridView::RevealVerticalGroup(int x, int groupIndex) {
  if (SpriteGridSideItem* strip = ColumnStrip(x)) strip->SetGroupDone(groupIndex, true);
}

// Aiming --------------------------------------------------------------------------------------

void SpriteGridView::SetSelectionType(GridSelectionTypeID selectionType) {
  _selectionType = selectionType;
  if (selectionType != GridSelectionTypeID::Zone3x3 && selectionType != GridSelectionTypeID::CrossLines && selector)
    selector->ShowDefaultSelector();
  UpdateSelectionFX();
}

void SpriteGridView::UpdateSelectionFX() {
  const Int2 c = selector ? selector->SelectedCell : Int2{0, 0};
  switch (_selectionType) {
    case GridSelectionTypeID::CrossLines: RefreshFXCross(c, CellFX::Fire); break;
    case GridSelectionTypeID::Zone3x3: {
      Int2 min, max;
      GridUtils::ExpandFromCell(c, 1, Size(), min, max);
      RefreshFXZone(min, max, CellFX::Thunder);
      break;
    }
    case GridSelectionTypeID::Default: ClearFXZone(); break;
  }
}

void SpriteGridView::ClearFXZone() {
  for (SpriteGridCell* cell : _cellsWithFX)
    if (cell) cell->SetFX(CellFX::None);
  _cellsWithFX.clear();
}

void SpriteGridView::RefreshFXZone(Int2 min, Int2 max, CellFX fx) {
  ClearFXZone();
  for (int x = min.x; x <= max.x; ++x)
    for (int y = min.y; y <= max.y; ++y)
      if (SpriteGridCell* cell = Cell(x, y)) {
        cell->SetFX(fx);
        _cellsWithFX.push_back(cell);
      }
}

void SpriteGridView::RefreshFXCross(Int2 c, CellFX fx) {
  ClearFXZone();
  auto add = [&](int x, int y) {
    if (SpriteGridCell* cell = Cell(x, y)) {
      cell->SetFX(fx);
      _cellsWithFX.push_back(cell);
    }
  };
  for (int x = 0; x < nHorizontalCell; ++x) add(x, c.y);
  for (int y = 0; y < nVerticalCell; ++y) add(c.x, y);
}

// Drops on the clue strips -------------------------------------------------------------------------

void SpriteGridView::ShowItem(std::vector<SpriteGridSideItem*>& strips, int index, ItemID itemID) {
  SpriteGridSideItem* strip = At(strips, index);
  if (strip && strip->item) strip->item->Reset(itemID);
}

void SpriteGridView::ShowItemOnColumn(int column, ItemID itemID) { ShowItem(_topSideContainers, column, itemID); }
void SpriteGridView::ShowItemOnRow(int row, ItemID itemID) { ShowItem(_leftSideContainers, row, itemID); }

void SpriteGridView::Loot(std::vector<SpriteGridSideItem*>& strips, int index) {
  SpriteGridSideItem* strip = At(strips, index);
  if (!strip || !strip->item || strip->item->Item() == ItemID::None) return;
  const ItemID id = strip->item->Item();
  if (lootFeedback) lootFeedback(id, strip->item->GetNode()->WorldPosition(), lootTarget);
  strip->item->Reset(ItemID::None);
}

void SpriteGridView::LootItemOnColumn(int column) { Loot(_topSideContainers, column); }
void SpriteGridView::LootItemOnRow(int row) { Loot(_leftSideContainers, row); }

// Effects ----------------------------------------------------------------------------------------

Node* SpriteGridView::PlayFX(int x, int y, const Prefab& prefab) {
  if (!prefab || !rootFx) return nullptr;
  Node* node = prefab(rootFx);
  if (!node) return nullptr;
  const Vec2 c = GetCellCenter(x, y);
  node->SetWorldPosition({c.x, c.y, 0});
  return node;
}

Node* SpriteGridView::PlayFireImpact(int x, int y) { return PlayFX(x, y, fireStrikeAnimPrefab); }
Node* SpriteGridView::PlayThunderImpact(int x, int y) { return PlayFX(x, y, thunderStrikeAnimPrefab); }

Node* SpriteGridView::PlayHintAnimation(int x, int y) {
  Node* node = PlayFX(x, y, fireHintAnimPrefab);
  if (!node) return nullptr;
  // The hint keeps the size it has next to a 5x5 grid's cell.
  const puzzle::GridSize::Value small = sizes.GetSizeValues({5, 5});
  const float here = _sizeInfo.size.x > 0 ? _sizeInfo.gridWidth / _sizeInfo.size.x : 0;
  const float reference = small.size.x > 0 ? small.gridWidth / small.size.x : 0;
  if (here > 0 && reference > 0) node->SetLocalScale(node->LocalScale() * (here / reference));
  return node;
}

// Cursor and win sequence ------------------------------------------------------------------------

void SpriteGridView::SetSelectorBlocked(bool blocked) {
  if (!selector || !selector->defaultSelector) return;
  // The node's scale is kept, so the cursor keeps its drawn size.
  selector->defaultSelector->SetSprite(blocked ? _selectorBlockedSprite : _selectorSprite);
}

void SpriteGridView::SetSelectorBlocked(bool blocked, bool keepVisible) {
  SetSelectorBlocked(blocked);
  if (!selector) return;
  if (!blocked || keepVisible)
    selector->Show();
  else
    selector->Hide();
}

float SpriteGridView::ScaleBeforeReveal() const {
  return _sizeInfo.gridHeight > 0 ? _sizeInfo.gridHeightOnReveal / _sizeInfo.gridHeight : 1.0f;
}

void SpriteGridView::HideHighlightLines() {
  for (engine::SpriteRenderer* r : _highlightLines) r->SetColor(style.gridStyle.cellSeparatorColor);
}

void SpriteGridView::SetLinesColor(engine::Color color) {
  for (engine::SpriteRenderer* r : _lines) r->SetColor(color);
}

void SpriteGridView::SetEndPicture(engine::SpritePtr picture) {
  if (endAnimationSprite) endAnimationSprite->SetSprite(std::move(picture));
}

void SpriteGridView::SetEndAnimation(std::shared_ptr<const engine::AnimatorController> controller) {
  if (!endAnimation) return;
  endAnimation->SetController(std::move(controller));
  endAnimation->speed = 0;
}

void SpriteGridView::RevealEndPicture(float duration) {
  if (!endAnimationSprite) return;
  endAnimationSprite->GetNode()->SetActive(true);
  _endPictureFadeTime = std::max(duration, 0.0f);
  _endPictureAlpha = _endPictureFadeTime > 0 ? 0.0f : 1.0f;
  endAnimationSprite->SetColor({1, 1, 1, _endPictureAlpha});
  // The level's own animation of the picture starts over, now at full speed.
  if (endAnimation && endAnimation->Controller()) {
    endAnimation->speed = 1;
    if (const engine::AnimatorState* first = endAnimation->Controller()->DefaultState())
      endAnimation->Play(first->name, 0, 0);
  }
}

void SpriteGridView::FadeClues(float duration) {
  _cluesFadeTime = std::max(duration, 0.0f);
  if (_cluesFadeTime == 0) spriteSideAlpha = 0;
}

void SpriteGridView::FlashRow(int y) {
  _flashes.Start(true, y);
  ShowFlashes();
}

void SpriteGridView::FlashColumn(int x) {
  _flashes.Start(false, x);
  ShowFlashes();
}

void SpriteGridView::UpdateWinFades(float dt) {
  if (_endPictureFadeTime > 0 && _endPictureAlpha < 1 && endAnimationSprite) {
    _endPictureAlpha = std::min(1.0f, _endPictureAlpha + dt / _endPictureFadeTime);
    engine::Color c = endAnimationSprite->GetColor();
    c.a = _endPictureAlpha;
    endAnimationSprite->SetColor(c);
  }
  if (_cluesFadeTime > 0 && spriteSideAlpha > 0)
    spriteSideAlpha = std::max(0.0f, spriteSideAlpha - dt / _cluesFadeTime);
}
