// Building the grid: layout, cells, lines, frame, clue strips and the cursor.
#include "grid_view/sprite_grid_view.h"

#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time.h"
#include "grid_view/border_mesh.h"
#include "grid_view/char_sprite.h"
#include "grid_view/grid_content.h"
#include "grid_view/sprite_grid_cell.h"
#include "grid_view/sprite_grid_selector_view.h"
#include "grid_view/sprite_grid_side_item.h"
#include "grid_view/sprite_item_thumbnail.h"

using engine::Color;
using engine::Int2;
using engine::Node;
using engine::SpriteRenderer;
using engine::Vec2;
using engine::Vec3;

namespace {

// Drawing order inside the grid's layer: strips under everything, then cells (with their
// marks), lines, strong lines, overlays, the frame, and the cursor on top.
constexpr int ORDER_STRIP = -1;
constexpr int ORDER_THIN_LINE = 0;
constexpr int ORDER_STRONG_LINE = 1;
constexpr int ORDER_NUMBER = 1;
constexpr int ORDER_FLASH = 2;  // over the lines, under the frame
constexpr float FLASH_ALPHA = 0.8f;

void DestroyChildren(Node* root) {
  if (!root) return;
  for (int i = root->ChildCount() - 1; i >= 0; --i) root->Child(i)->Destroy();
}

}  // namespace

SpriteGridView::ScreenShape SpriteGridView::MainScreen() {
  if (const engine::Camera* cam = engine::Camera::Main()) return {cam->PixelWidth(), cam->PixelHeight()};
  const Int2 s = engine::Engine::ScreenSize();
  return {s.x, s.y};
}

bool SpriteGridView::GetCompactScreenScale(float& scale) const {
  const ScreenShape s = MainScreen();
  return GridLayout::GetCompactScreenScale(s.width, s.height, scale);
}

engine::SpritePtr SpriteGridView::SizeSprite(const std::string& id) const {
  return sprites ? sprites->Get(id) : nullptr;
}

bool SpriteGridView::Generate(const LevelStyle& levelStyle, const puzzle::GridData* dataSource) {
  style = levelStyle;
  _dataSource = dataSource;
  if (dataSource) {
    nHorizontalCell = dataSource->Width();
    nVerticalCell = dataSource->Height();
  }
  const int w = nHorizontalCell, h = nVerticalCell;
  _spriteSideMaterial =
      std::make_shared<engine::Material>(spriteSideMaterial ? *spriteSideMaterial : engine::Material());
  spriteSideAlpha = 1;
  DestroyPreviousGeneration();
  _cells.assign(static_cast<size_t>(w > 0 && h > 0 ? w * h : 0), nullptr);
  // A grid may have been scaled by the last win; lay the new one out at rest.
  GetNode()->SetLocalScale({1, 1, 1});

  // A size the table does not frame would have no cell size: refuse it.
  if (!sizes.HasSize({w, h})) {
    engine::Log::Error("The grid size table has no entry for a {0}x{1} grid; this level cannot be shown.", w, h);
    _cells.clear();
    return false;
  }
  _sizeInfo = sizes.GetSizeValues({w, h});
  const ScreenShape screen = MainScreen();
  _layout.keepOut.clear();
  if (keepOutOf) _layout.keepOut = keepOutOf({screen.width, screen.height});
  _layout.Compute(_sizeInfo, w, h, screen.width, screen.height, GetNode()->WorldPosition().z);
  _laidOutFor = screen;
  _selectorSprite = SizeSprite(_sizeInfo.selectorSprite);
  _selectorBlockedSprite = SizeSprite(_sizeInfo.selectorBlockedSprite);

  if (endAnimationSprite) {
    endAnimationSprite->SetDrawMode(engine::SpriteDrawMode::Sliced);
    endAnimationSprite->SetSize({_layout.gridWidth, _layout.gridHeight});
    // The finished picture waits hidden for the next win.
    endAnimationSprite->GetNode()->SetActive(false);
  }
  _endPictureAlpha = 0;
  _endPictureFadeTime = 0;
  _cluesFadeTime = 0;
  InitPosition();
  CreateCells();
  CreateSeparators();
  CreateFlashes();
  CreateFrame();
  CreateSides();
  CreateSelector();
  if (rootBanner) rootBanner->SetLocalPosition({0, -_layout.gridHeight * 0.5f - 0.2f, 0});
  return true;
}

void SpriteGridView::DestroyPreviousGeneration() {
  DestroyChildren(rootCells);
  DestroyChildren(rootGrid);
  DestroyChildren(rootSides);
  _lines.clear();
  _highlightLines.clear();
  _rowFlashes.clear();
  _columnFlashes.clear();
  _leftSideContainers.clear();
  _topSideContainers.clear();
  _cellsWithFX.clear();
}

void SpriteGridView::InitPosition() {
  // The table's offset is the grid's centre; depth is left as it is.
  const Vec3 p = GetNode()->WorldPosition();
  GetNode()->SetWorldPosition({_layout.position.x, _layout.position.y, p.z});
}

Color SpriteGridView::GetCellColor(int x, int y) const {
  const GridViewStyle& s = style.gridStyle;
  if (x % 2 == 0) return y % 2 == 0 ? s.cellColor1A : s.cellColor1B;
  return y % 2 == 0 ? s.cellColor2A : s.cellColor2B;
}

void SpriteGridView::CreateCells() {
  if (!cellPrefab || !rootCells) return;
  const float c = _layout.cellSize;
  const engine::SpritePtr filled = SizeSprite(_sizeInfo.filledSprite);
  const engine::SpritePtr crossed = SizeSprite(_sizeInfo.crossSprite);
  for (int x = 0; x < nHorizontalCell; ++x)
    for (int y = 0; y < nVerticalCell; ++y) {
      Node* node = cellPrefab(rootCells);
      if (!node) continue;
      node->SetWorldPosition(_layout.CellCenter(x, y));
      auto* cell = node->GetComponent<SpriteGridCell>();
      if (cell) {
        cell->SetSprites(filled, crossed, c);
        if (cell->baseImage) {
          cell->baseImage->SetDrawMode(engine::SpriteDrawMode::Sliced);
          cell->baseImage->SetSize({c, c});
          cell->baseImage->SetColor(GetCellColor(x, y));
        }
      }
      _cells[static_cast<size_t>(x * nVerticalCell + y)] = cell;
    }
}

Node* SpriteGridView::CreateLine(Vec3 position, Vec2 size, Color color, int order) {
  Node* node = linePrefab(rootGrid);
  if (!node) return nullptr;
  node->SetWorldPosition(position);
  if (auto* r = node->GetComponent<SpriteRenderer>()) {
    r->SetDrawMode(engine::SpriteDrawMode::Sliced);
    r->SetSize(size);
    r->SetColor(color);
    r->SetSortingOrder(order);
    _lines.push_back(r);
    if (order == ORDER_STRONG_LINE) _highlightLines.push_back(r);
  }
  return node;
}

void SpriteGridView::CreateSeparators() {
  if (!linePrefab || !rootGrid) return;
  const float s = _layout.separatorSize, c = _layout.cellSize;
  const float gw = _layout.gridWidth, gh = _layout.gridHeight;
  const Vec3 o = _layout.botLeftPos;
  const int w = nHorizontalCell, h = nVerticalCell;
  const Color thin = style.gridStyle.cellSeparatorColor, strong = style.gridStyle.cellSeparatorStrongColor;
  // The border lines are always thin; every fifth line inside the grid is strong.
  auto isThin = [](int i, int count) { return i == 0 || i == count || i % 5 != 0; };
  for (int i = 0; i <= w; ++i)
    if (isThin(i, w)) CreateLine(o + Vec3(c * i, gh / 2, 0), {s, s + gh}, thin, ORDER_THIN_LINE);
  for (int i = 0; i <= h; ++i)
    if (isThin(i, h)) CreateLine(o + Vec3(gw / 2, c * i, 0), {s + gw, s}, thin, ORDER_THIN_LINE);
  for (int i = 5; i < w; i += 5) CreateLine(o + Vec3(c * i, gh / 2, 0), {s, 2 * s + gh}, strong, ORDER_STRONG_LINE);
  for (int i = 5; i < h; i += 5) CreateLine(o + Vec3(gw / 2, c * i, 0), {2 * s + gw, s}, strong, ORDER_STRONG_LINE);
}

void SpriteGridView::CreateFlashes() {
  _flashes.Reset(nVerticalCell, nHorizontalCell);
  if (!linePrefab || !rootGrid) return;
  const float c = _layout.cellSize, gw = _layout.gridWidth, gh = _layout.gridHeight;
  const Vec3 o = _layout.botLeftPos;
  // One white band per line, made with the grid so that a flash never creates anything.
  auto make = [&](Vec3 position, Vec2 size) -> SpriteRenderer* {
    Node* node = linePrefab(rootGrid);
    if (!node) return nullptr;
    node->SetName("Flash");
    node->SetWorldPosition(position);
    auto* r = node->GetComponent<SpriteRenderer>();
    if (r) {
      r->SetDrawMode(engine::SpriteDrawMode::Sliced);
      r->SetSize(size);
      r->SetColor({1, 1, 1, 0});
      r->SetSortingOrder(ORDER_FLASH);
    }
    node->SetActive(false);
    return r;
  };
  for (int y = 0; y < nVerticalCell; ++y) _rowFlashes.push_back(make(o + Vec3(gw / 2, c * (y + 0.5f), 0), {gw, c}));
  for (int x = 0; x < nHorizontalCell; ++x)
    _columnFlashes.push_back(make(o + Vec3(c * (x + 0.5f), gh / 2, 0), {c, gh}));
}

void SpriteGridView::ShowFlashes() {
  auto show = [this](std::vector<SpriteRenderer*>& sprites, bool isRow) {
    for (size_t i = 0; i < sprites.size(); ++i) {
      SpriteRenderer* r = sprites[i];
      if (!r) continue;
      const float k = _flashes.Strength(isRow, static_cast<int>(i));
      Node* node = r->GetNode();
      if (k <= 0) {
        if (node->ActiveSelf()) node->SetActive(false);
        continue;
      }
      if (!node->ActiveSelf()) node->SetActive(true);
      r->SetColor({1, 1, 1, FLASH_ALPHA * k});
    }
  };
  show(_rowFlashes, true);
  show(_columnFlashes, false);
}

void SpriteGridView::CreateFrame() {
  const float s = _layout.separatorSize;
  const float onePixel = _layout.UnitPerPixel();
  const std::pair<BorderMesh*, float> frames[] = {{frameOuter, frameOuterThickness}, {frameInner, frameInnerThickness}};
  for (const auto& [frame, thickness] : frames) {
    if (!frame) continue;
    frame->GetNode()->SetWorldPosition(_layout.position);
    frame->width = _layout.gridWidth + s;
    frame->height = _layout.gridHeight + s;
    frame->thickness = std::max(_layout.FixForPixelPerfectFrom1080P(thickness), onePixel);
  }
  if (frameInner) frameInner->isInnerBorder = true;
  if (frameOuter) frameOuter->GenerateMesh();
  if (frameInner) frameInner->GenerateMesh();
}

SpriteGridSideItem* SpriteGridView::CreateStrip(const Prefab& prefab, Vec3 position, Vec2 size) {
  Node* node = prefab ? prefab(rootSides) : nullptr;
  if (!node) return nullptr;
  node->SetWorldPosition(position);
  node->SetLocalScale({1, 1, 1});
  auto* strip = node->GetComponent<SpriteGridSideItem>();
  if (SpriteRenderer* r = strip ? strip->Renderer() : node->GetComponent<SpriteRenderer>()) {
    r->SetDrawMode(engine::SpriteDrawMode::Sliced);
    r->SetSize(size);
    r->SetSortingOrder(ORDER_STRIP);
    r->SetSharedMaterial(_spriteSideMaterial);
  }
  return strip;
}

void SpriteGridView::CreateSides() {
  _leftSideContainers.clear();
  _topSideContainers.clear();
  if (!rootSides) return;
  const float c = _layout.cellSize, left = _layout.leftSideSize, top = _layout.topSideSize;
  const Vec3 o = _layout.botLeftPos;
  for (int y = 0; y < nVerticalCell; ++y) {
    SpriteGridSideItem* strip = CreateStrip(leftSidePrefab, o + Vec3(-left / 2, c * (y + 0.5f), 0), {left, c});
    _leftSideContainers.push_back(strip);
    if (strip && _dataSource) {
      _dataSource->GetHorizontalGroups(y, _rangeBuffer);
      GenerateNumbers(strip, false, _rangeBuffer);
    }
  }
  const Vec3 topLeft = o + Vec3(0, _layout.gridHeight, 0);
  for (int x = 0; x < nHorizontalCell; ++x) {
    SpriteGridSideItem* strip = CreateStrip(topSidePrefab, topLeft + Vec3(c * (x + 0.5f), top / 2, 0), {c, top});
    _topSideContainers.push_back(strip);
    if (strip && _dataSource) {
      _dataSource->GetVerticalGroups(x, _rangeBuffer);
      GenerateNumbers(strip, true, _rangeBuffer);
    }
  }
  ColorStrips(_leftSideContainers);
  ColorStrips(_topSideContainers);
}

void SpriteGridView::ColorStrips(std::vector<SpriteGridSideItem*>& strips) {
  for (size_t i = 0; i < strips.size(); ++i) {
    if (!strips[i]) continue;
    strips[i]->defaultColor = i % 2 == 0 ? style.gridStyle.cellSideColor1 : style.gridStyle.cellSideColor2;
    strips[i]->SetGroupsSelected(false);
  }
}

void SpriteGridView::GenerateNumbers(SpriteGridSideItem* parent, bool isVertical, std::vector<puzzle::Range>& groups) {
  // A line without filled cells reads "0".
  if (groups.empty()) groups.push_back(puzzle::Range(0, 0));
  const float a = _layout.glyphSize, b = _layout.glyphSpacing, o = _layout.glyphOffset;
  const float left = _layout.leftSideSize, top = _layout.topSideSize;
  const int n = static_cast<int>(groups.size());
  Node* strip = parent->GetNode();
  // Columns stack upward from the grid in group order; rows stack leftward, the last group
  // next to the grid, so both read in the picture's order.
  auto place = [&](Node* node, int slot) {
    const float d = GetItemDistance(slot, a, b, o);
    node->SetLocalPosition(isVertical ? Vec3(0, d - top / 2, 0) : Vec3(-(d - left / 2), 0, 0));
  };
  for (int i = 0; i < n && numberTextPrefab; ++i) {
    Node* node = numberTextPrefab(strip);
    if (!node) continue;
    auto* text = node->GetComponent<CharSprite>();
    if (!text) continue;
    parent->AddGroupText(text);
    text->Set(std::to_string(groups[static_cast<size_t>(i)].Count()));
    if (SpriteRenderer* r = text->GetRenderer()) {
      r->SetDrawMode(engine::SpriteDrawMode::Sliced);
      r->SetSize({a, a});
      r->SetSortingOrder(ORDER_NUMBER);
      r->SetSharedMaterial(_spriteSideMaterial);
    }
    place(node, isVertical ? i : n - 1 - i);
  }
  // The drop pictogram waits just beyond the farthest number.
  Node* pictogram = strip->CreateChild("ItemPictogram");
  auto* renderer = pictogram->AddComponent<SpriteRenderer>();
  renderer->SetDrawMode(engine::SpriteDrawMode::Sliced);
  renderer->SetSize({_layout.pictogramSize, _layout.pictogramSize});
  renderer->SetSortingOrder(ORDER_NUMBER);
  renderer->SetSharedMaterial(_spriteSideMaterial);
  auto* thumbnail = pictogram->AddComponent<SpriteItemThumbnail>();
  thumbnail->Reset(ItemID::None);
  place(pictogram, n);
  parent->item = thumbnail;
}

void SpriteGridView::CreateSelector() {
  if (!selector) return;
  if (selector->defaultSelector) selector->defaultSelector->SetSprite(_selectorSprite);
  selector->ShowDefaultSelector();
  selector->Select(0, 0);
  SetStripsSelected({0, 0}, true);
  // The cursor keeps its sprite's own size: the cells keep theirs on every screen shape.
  if (selector->defaultSelector) selector->defaultSelector->GetNode()->SetLocalScale({1, 1, 1});
}

void SpriteGridView::FollowScreen() {
  const ScreenShape screen = MainScreen();
  if (_cells.empty() || screen.height <= 0) return;
  // What the grid keeps out of changes with the screen and with the device in use (the touch
  // controls' corners appear when the player starts touching): either lays it out again.
  std::vector<engine::Rect> keepOut;
  if (keepOutOf) keepOut = keepOutOf({screen.width, screen.height});
  if (screen.width == _laidOutFor.width && screen.height == _laidOutFor.height && keepOut == _layout.keepOut) return;
  GridLayout fresh;
  fresh.keepOut = std::move(keepOut);
  fresh.Compute(_sizeInfo, nHorizontalCell, nVerticalCell, screen.width, screen.height, _layout.position.z);
  if (_layout.cellSize <= 0 || fresh.cellSize <= 0) return;
  // Cells, strips and clues stand where the old layout put them, relative to the grid's node:
  // scaling the node by the ratio of the cell sizes and moving it to the new centre draws them
  // as the new layout would, and the new layout then answers which cell the pointer is over.
  const float k = fresh.cellSize / _layout.cellSize;
  const engine::Vec3 scale = GetNode()->LocalScale();
  GetNode()->SetLocalScale({scale.x * k, scale.y * k, scale.z});
  const engine::Vec3 p = GetNode()->WorldPosition();
  GetNode()->SetWorldPosition({fresh.position.x, fresh.position.y, p.z});
  _layout = fresh;
  _laidOutFor = screen;
}

void SpriteGridView::LateUpdate() {
  FollowScreen();
  // A flash is part of play: the scaled clock, so a pause holds it.
  const bool flashing = _flashes.FlashingCount() > 0;
  _flashes.Advance(engine::Time::DeltaTime());
  if (flashing) ShowFlashes();
  UpdateWinFades(engine::Time::UnscaledDeltaTime());
  // One colour write fades every strip, number and pictogram together.
  if (_spriteSideMaterial) _spriteSideMaterial->SetColor({1, 1, 1, spriteSideAlpha});
}
