#pragma once
// Quads for sprites: simple (the region stretched over a rectangle) or sliced (nine-slice: the
// corners keep their size, the edges stretch one way, the centre both). Shared by world sprite
// renderers and UI images.
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

namespace engine {

struct SpriteQuad {
  const Sprite* sprite = nullptr;  // null: plain colour
  Rect rect;                       // local space of the node
  bool sliced = false;
  float unitsPerPixel = 0.01f;  // local units per sprite pixel, for the slice borders
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
};

// Appends the quad (one command) to `list`; axis-aligned results are snapped to whole pixels.
void DrawSprite(DrawList& list, SortKey key, const SpriteQuad& quad, const Affine2& toScreen);

}  // namespace engine
