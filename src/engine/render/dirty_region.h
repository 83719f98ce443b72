#pragma once
// Which parts of the screen a frame must redraw, found by comparing its draw commands with the
// last frame's. A software target keeps its pixels between frames, and most of a game screen
// (the background, the grid, the panels) stands still from one frame to the next: redrawing only
// the rectangles where some command appeared, vanished or changed gives the same pixels as a full
// redraw at a fraction of the fill cost.
//
// A command is known by a signature of everything that decides its pixels: its texture and that
// texture's version, its pass, sorting key and every vertex it draws. Two frames are compared as
// multisets of signatures, so commands that merely come in another submission order with the same
// keys count as unchanged; the sort puts commands with equal keys in submission order, so such a
// swap could only show where two of them overlap, which the game's scenes avoid within one key.
#include <cstdint>
#include <vector>

#include "engine/math.h"
#include "engine/render/draw_list.h"

namespace engine {

// A rectangle of whole pixels, [x0, x1) by [y0, y1).
struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
  long long Area() const { return Empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
  bool Intersects(const PixelRect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

class DirtyRegion {
 public:
  // Compares the sorted `list` with the one given last time, for an output of `output` pixels.
  void Track(const DrawList& list, Int2 output);
  // The whole screen must be drawn: the first frame, a new size, other passes or clears, most of
  // the screen changed, or Invalidate was called.
  bool Full() const { return _full; }
  // What to redraw when not Full: a few disjoint rectangles, none when nothing changed.
  const std::vector<PixelRect>& Rects() const { return _rects; }
  // The screen box of each command of the list, in the list's order.
  const std::vector<PixelRect>& Boxes() const { return _boxes; }
  // The kept pixels are no longer what was drawn (a lost window surface): the next frame is full.
  void Invalidate() { _valid = false; }

  // Beyond this share of the screen a full redraw costs no more than the pieces.
  static constexpr double FULL_SHARE = 0.6;
  // More rectangles than this are drawn as their bounding box.
  static constexpr size_t MAX_RECTS = 12;

 private:
  struct Signed {
    uint64_t signature;
    PixelRect box;
  };
  std::vector<Signed> _previous, _current;  // sorted by signature after Track
  std::vector<DrawPass> _previousPasses;
  std::vector<PixelRect> _boxes, _rects;
  Int2 _previousOutput;
  bool _valid = false;
  bool _full = true;

  void MergeRects(Int2 output);
};

}  // namespace engine
