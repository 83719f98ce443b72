#pragma once
// The grid's layout in world units, worked out from a size entry (reference pixels of a screen
// 1080 pixels high, 108 of them to a world unit) and the screen it is drawn on. Every derived
// length is rounded down to whole screen pixels so that cells and lines stay crisp. Plain
// arithmetic: the sprite grid view builds from it, and tests check it without a window.
#include <vector>

#include "engine/math.h"
#include "puzzle/grid_size.h"

class GridLayout {
 public:
  static constexpr float sizeValuesPpu = 108.0f;
  static constexpr float sizeValuesUnitPerPixel = 1.0f / 108.0f;
  // Screen pixels per world unit before the first layout.
  static constexpr float DEFAULT_PPU = 108.0f;
  // Added before rounding down, in screen pixels: 25 / 108 * 108 must stay 25 pixels even when
  // the float product comes out a hair below it.
  static constexpr double SNAP_EPSILON = 1e-3;

  // Screen pixels per world unit for a screen `pixelHeight` high (a tenth of it); a screen of
  // no height (a minimised window) keeps the default.
  static float PpuForScreenHeight(int pixelHeight);
  // The compact-screen scale of narrow screens: below an aspect ratio of 1.59 it is
  // GridSize::compactScreenRatioScale, below 1.75 compactScreenRatioScale2; true in both cases.
  // Otherwise 1 and false. The level's grid does not apply it (see Compute).
  static bool GetCompactScreenScale(int pixelWidth, int pixelHeight, float& scale);

  // Lays out a grid of `width` x `height` cells from `entry` on a screen of the given size,
  // centred on the entry's offset. `z` is kept as the grid's depth.
  void Compute(const puzzle::GridSize::Value& entry, int width, int height, int pixelWidth, int pixelHeight,
               float z = 0);

  // Screen rectangles (window pixels, y down) the grid and its clues must stay out of: the
  // on-screen controls of a touch screen. When the laid-out block reaches into one, it shrinks
  // about the middle of its top edge until it clears them all. Set before Compute.
  std::vector<engine::Rect> keepOut;
  // The block's share of its size before keeping out of the controls (1 when nothing is in the way).
  float keepOutScale = 1;

  // A length rounded down to whole screen pixels.
  float FixForPixelPerfect(float size) const;
  float FixForPixelPerfectFrom1080P(float value) const { return FixForPixelPerfect(value * sizeValuesUnitPerPixel); }
  float UnitPerPixel() const { return 1.0f / ppu; }
  float PixelToUnit(float pixels) const { return pixels / ppu; }
  engine::Vec3 PixelToUnit(engine::Vec3 pixels) const { return pixels / ppu; }

  // Distance from the grid edge to the centre of clue slot `itemIndex` (slot 0 touches the
  // grid): snap(spacing * (k + 1) + offset + itemSize * k).
  float GetItemDistance(int itemIndex, float itemSize, float spacing, float offset) const;

  engine::Vec3 CellCenter(int x, int y) const {
    return botLeftCellPos + engine::Vec3(cellSize * static_cast<float>(x), cellSize * static_cast<float>(y), 0);
  }
  // The cell holding a world point; may lie outside the grid (negative or past the count).
  engine::Int2 CellAt(engine::Vec2 world) const;

  // A clue number's box as a share of the cell: its digits fill eight tenths of that.
  static constexpr float GLYPH_SHARE = 0.85f;
  // Share of the screen's width kept free at each side when the grid must shrink to fit it.
  static constexpr float FIT_MARGIN = 0.03f;

  float ppu = DEFAULT_PPU;
  int width = 20;
  int height = 20;
  float fitScale = 1;     // below 1 on screens too narrow for the grid and its row clues
  engine::Vec3 position;  // the grid's centre
  float cellSize = 0;
  float gridWidth = 0;
  float gridHeight = 0;
  float leftSideSize = 0;
  float topSideSize = 0;
  float numberTextOffset = 0;
  float separatorSize = 0;
  engine::Vec3 botLeftCellPos;  // centre of cell (0, 0)
  engine::Vec3 botLeftPos;      // bottom-left corner of the grid
  // Clue numbers: glyph size, the gap between glyphs, and the first glyph's centre offset.
  float glyphSize = 0;
  float glyphSpacing = 0;
  float glyphOffset = 0;
  float pictogramSize = 0;

 private:
  void Lay(const puzzle::GridSize::Value& entry, int pixelWidth, float extraScale, float z);
  // The largest share of the block's size, at most 1, that keeps it out of `keepOut`.
  float KeepOutShare(int pixelWidth, int pixelHeight) const;
};
