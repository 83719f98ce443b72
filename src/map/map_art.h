#pragma once
// The map's pictures as sprites: every one on the map's texel grid of 36 texels a world unit,
// with the pivot its table in docs/content-map-art.md gives.
#include <string>

#include "engine/math.h"
#include "engine/render/sprite.h"

namespace MapArt {
inline constexpr float PIXELS_PER_UNIT = 36;
// The map picture at `path` (null when it cannot be loaded, which the loader has reported).
engine::SpritePtr Load(const std::string& path, engine::Vec2 pivot = {0.5f, 0.5f});
// Screen pixels per map texel: a whole number, so that every texel stays square.
int ScreenScale(int screenWidth, int screenHeight);
}  // namespace MapArt
