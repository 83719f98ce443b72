#include "grid_view/grid_layout.h"

#include <algorithm>
#include <cmath>

float GridLayout::PpuForScreenHeight(int pixelHeight) {
  return pixelHeight > 0 ? static_cast<float>(pixelHeight) * 0.1f : DEFAULT_PPU;
}

bool GridLayout::GetCompactScreenScale(int pixelWidth, int pixelHeight, float& scale) {
  scale = 1;
  if (pixelHeight <= 0) return false;
  const float ratio = static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight);
  if (ratio < 1.59f) {
    scale = puzzle::GridSize::compactScreenRatioScale;
    return true;
  }
  if (ratio < 1.75f) {
    scale = puzzle::GridSize::compactScreenRatioScale2;
    return true;
  }
  return false;
}

float GridLayout::FixForPixelPerfect(float size) const {
  const double pixels = std::floor(static_cast<double>(size) * ppu + SNAP_EPSILON);
  return static_cast<float>(pixels / ppu);
}

float GridLayout::GetItemDistance(int itemIndex, float itemSize, float spacing, float offset) const {
  const float k = static_cast<float>(itemIndex);
  return FixForPixelPerfect(spacing * (k + 1) + offset + itemSize * k);
}

engine::Int2 GridLayout::CellAt(engine::Vec2 world) const {
  if (cellSize <= 0) return {-1, -1};
  // floor, not a cast: a point just left of or below the grid is in cell -1, not 0. A point
  // millions of cells away (or not a number) is held at that distance: converting a huge float
  // to int is undefined, and so far out every cell means the same to the callers.
  auto cell = [this](float offset) {
    constexpr double kFarthest = 1 << 24;
    const double c = std::floor(static_cast<double>(offset) / cellSize);
    if (!(c > -kFarthest)) return -static_cast<int>(kFarthest);
    return static_cast<int>(std::min(c, kFarthest));
  };
  return {cell(world.x - botLeftPos.x), cell(world.y - botLeftPos.y)};
}

void GridLayout::Compute(const puzzle::GridSize::Value& entry, int w, int h, int pixelWidth, int pixelHeight, float z) {
  width = std::max(w, 0);
  height = std::max(h, 0);
  ppu = PpuForScreenHeight(pixelHeight);
  keepOutScale = 1;
  Lay(entry, pixelWidth, 1, z);
  if (keepOut.empty() || width <= 0 || height <= 0) return;
  const float share = KeepOutShare(pixelWidth, pixelHeight);
  if (share >= 1) return;
  // Shrunk about the middle of the block's top edge, so the clues stay where the eye expects
  // them and the bottom rises clear of the controls.
  const float blockLeft = botLeftPos.x - leftSideSize, blockRight = botLeftPos.x + gridWidth;
  const float anchorX = (blockLeft + blockRight) * 0.5f;
  const float anchorY = botLeftPos.y + gridHeight + topSideSize;
  const engine::Vec3 before = position;
  keepOutScale = share;
  Lay(entry, pixelWidth, share, z);
  position = {FixForPixelPerfect(anchorX + (before.x - anchorX) * share),
              FixForPixelPerfect(anchorY - (anchorY - before.y) * share), z};
  botLeftCellPos = position + engine::Vec3(cellSize * (0.5f - static_cast<float>(width) * 0.5f),
                                           cellSize * (0.5f - static_cast<float>(height) * 0.5f), 0);
  botLeftPos = botLeftCellPos - engine::Vec3(cellSize * 0.5f, cellSize * 0.5f, 0);
}

float GridLayout::KeepOutShare(int pixelWidth, int pixelHeight) const {
  // The block and the rectangles in world units: the camera looks at the origin, y up.
  const float left = botLeftPos.x - leftSideSize, right = botLeftPos.x + gridWidth;
  const float bottom = botLeftPos.y, top = botLeftPos.y + gridHeight + topSideSize;
  const float ax = (left + right) * 0.5f, ay = top;
  const float halfW = static_cast<float>(pixelWidth) * 0.5f, halfH = static_cast<float>(pixelHeight) * 0.5f;
  float share = 1;
  for (const engine::Rect& r : keepOut) {
    const float x0 = (r.x - halfW) / ppu, x1 = (r.x + r.w - halfW) / ppu;
    const float y1 = (halfH - r.y) / ppu, y0 = (halfH - r.y - r.h) / ppu;  // top and bottom
    const bool overlaps = x0 < right && x1 > left && y0 < top && y1 > bottom;
    if (!overlaps) continue;
    // Shrinking towards the anchor clears the rectangle by lifting the bottom above it, or by
    // pulling a side away from it; whichever comes first.
    float clear = 0;
    if (y1 < ay && top > bottom) clear = std::max(clear, (ay - y1) / (top - bottom));
    if (x0 > ax && right > ax) clear = std::max(clear, (x0 - ax) / (right - ax));
    if (x1 < ax && ax > left) clear = std::max(clear, (ax - x1) / (ax - left));
    share = std::min(share, clear);
  }
  // Never to nothing: a screen all controls keeps a grid a tenth of its size.
  return std::clamp(share, 0.1f, 1.0f);
}

void GridLayout::Lay(const puzzle::GridSize::Value& entry, int pixelWidth, float extraScale, float z) {
  // 4:3 and 16:10 screens keep the grid at its full size, without the compact-screen scale, so
  // that a 20x20's clue numbers stay readable at 1024x768 (the opponents move above the grid's
  // right corner instead). Only a screen too narrow for the grid itself shrinks it: cells, strips
  // and number offsets then shrink together; lines and offsets never do.
  float cell = height > 0 ? entry.gridHeight / static_cast<float>(height) * sizeValuesUnitPerPixel : 0;
  float left = entry.leftSideSize, top = entry.topSideSize, numberOffset = entry.numberTextOffset;
  // A screen too narrow for the grid and its row clues (a portrait phone) shrinks them to fit
  // its width, with a margin each side, and draws the block nearer the middle.
  float fit = 1;
  if (pixelWidth > 0 && width > 0) {
    const float blockUnits = cell * static_cast<float>(width) + left * sizeValuesUnitPerPixel;
    const float room = static_cast<float>(pixelWidth) / ppu * (1 - 2 * FIT_MARGIN);
    if (blockUnits > room) fit = room / blockUnits;
  }
  fitScale = fit;
  fit *= extraScale;
  cell *= fit;
  left *= fit;
  top *= fit;
  numberOffset *= fit;
  cellSize = FixForPixelPerfect(cell);
  gridWidth = cellSize * static_cast<float>(width);
  gridHeight = cellSize * static_cast<float>(height);
  leftSideSize = FixForPixelPerfectFrom1080P(left);
  topSideSize = FixForPixelPerfectFrom1080P(top);
  numberTextOffset = FixForPixelPerfectFrom1080P(numberOffset);
  separatorSize = std::max(FixForPixelPerfectFrom1080P(entry.separatorSize), 2.0f / ppu);

  // A grid shrunk to the screen's width stands with its row clues in the middle of it.
  const float x = fitScale < 1 ? left * 0.5f : entry.xOffsetFromCenter;
  position = {FixForPixelPerfectFrom1080P(x), FixForPixelPerfectFrom1080P(entry.yOffsetFromCenter * fit), z};
  botLeftCellPos = position + engine::Vec3(cellSize * (0.5f - static_cast<float>(width) * 0.5f),
                                           cellSize * (0.5f - static_cast<float>(height) * 0.5f), 0);
  botLeftPos = botLeftCellPos - engine::Vec3(cellSize * 0.5f, cellSize * 0.5f, 0);

  glyphSize = FixForPixelPerfect(cellSize * GLYPH_SHARE);
  glyphSpacing = FixForPixelPerfect(glyphSize * 0.1f);
  glyphOffset = glyphSize * 0.5f + numberTextOffset;
  pictogramSize = FixForPixelPerfect(glyphSize * 1.5f);
}
