/*
 * Loads map sprites with a chosen pivot and picks their screen scale.
 */
#include "map/map_art.h"

#include <algorithm>

namespace MapArt {

engine::SpritePtr Load(const std::string& path, engine::Vec2 pivot) {
  auto loaded = engine::Sprite::Load(path, PIXELS_PER_UNIT);
  if (!loaded) return nullptr;
  // Copied so that setting the pivot leaves the loaded sprite unchanged.
  auto sprite = std::make_shared<engine::Sprite>(*loaded);
  sprite->pivot = pivot;
  return sprite;
}

// 1920x1080 gives 3; small screens get 1.
int ScreenScale(int screenWidth, int screenHeight) { return std::max(1, std::min(screenWidth, screenHeight) / 360); }

}  // namespace MapArt
