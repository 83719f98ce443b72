#include "engine/render/sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(TexturePtr texture, Rect rect, Vec2 pivot, float pixelsPerUnit, Vec4 border) {
  if (!texture) return nullptr;
  auto s = std::make_shared<Sprite>();
  s->texture = std::move(texture);
  s->rect = rect;
  s->pivot = pivot;
  s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  s->border = border;
  return s;
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& path, float pixelsPerUnit, Vec4 border) {
  TexturePtr t = TextureCache::Load(path);
  if (!t) return nullptr;
  auto s = Create(t, {0, 0, static_cast<float>(t->Width()), static_cast<float>(t->Height())}, {0.5f, 0.5f},
                  pixelsPerUnit, border);
  s->name = path;
  return s;
}

const std::shared_ptr<Sprite>& Sprite::White() {
  static const std::shared_ptr<Sprite> white = [] {
    Picture p;
    p.width = p.height = 1;
    p.rgba = {255, 255, 255, 255};
    auto s = Create(std::make_shared<Texture>(std::move(p)), {0, 0, 1, 1}, {0.5f, 0.5f}, 1);
    s->name = "White";
    return s;
  }();
  return white;
}

}  // namespace engine
