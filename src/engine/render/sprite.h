#pragma once
// A sprite: a region of a texture with a pivot, a pixels-per-unit scale and nine-slice borders.
// Regions and borders are in texture pixels with the origin at the bottom-left corner, as the
// game's pictures count rows (Picture::PixelFromBottom).
#include <memory>
#include <string>

#include "engine/math.h"
#include "engine/render/texture.h"

namespace engine {

// How a sprite sits in its texture: a plain rectangle, or packed tightly along its outline (its
// rectangle then holds other sprites' pixels too, and effects that map the rectangle cannot work).
enum class SpritePackingMode { Rectangle, Tight };

class Sprite {
 public:
  TexturePtr texture;
  Rect rect;                  // region in texture pixels, origin bottom-left
  Vec2 pivot{0.5f, 0.5f};     // within the region, 0..1 from the bottom-left
  float pixelsPerUnit = 100;  // texture pixels per world unit
  Vec4 border;                // nine-slice borders in pixels: x left, y bottom, z right, w top
  std::string name;
  SpritePackingMode packingMode = SpritePackingMode::Rectangle;

  // Size in world units (rect / pixelsPerUnit).
  Vec2 Size() const { return {rect.w / pixelsPerUnit, rect.h / pixelsPerUnit}; }
  bool HasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }

  // A region of `texture`; null when the texture is null.
  static std::shared_ptr<Sprite> Create(TexturePtr texture, Rect rect, Vec2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = 100, Vec4 border = {});
  // The whole picture at resource `path` (through TextureCache); null when it cannot be loaded.
  static std::shared_ptr<Sprite> Load(const std::string& path, float pixelsPerUnit = 100, Vec4 border = {});
  // A white 1x1 sprite shared by everything that draws plain colour.
  static const std::shared_ptr<Sprite>& White();
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
