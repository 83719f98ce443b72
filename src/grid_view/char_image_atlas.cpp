#include "grid_view/char_image_atlas.h"

#include "engine/log.h"
#include "engine/render/texture.h"

engine::SpritePtr CharImageAtlas::GetSprite(const std::string& key) const {
  for (const Item& item : atlas)
    if (item.Key == key) return item.Value;
  return nullptr;
}

bool CharImageAtlas::ReadFrom(const engine::Json& json, const std::string& source, CharImageAtlas& out) {
  auto fail = [&](const char* what) {
    engine::Log::Error("{0}: {1}", source, what);
    return false;
  };
  if (!json.is_object()) return fail("the glyph atlas is not an object.");
  const auto picture = json.find("picture");
  const auto keys = json.find("keys");
  if (picture == json.end() || !picture->is_string()) return fail("\"picture\" is missing.");
  if (keys == json.end() || !keys->is_array()) return fail("\"keys\" is missing or not a list.");
  auto count = [&](const char* key) {
    auto it = json.find(key);
    return it != json.end() && it->is_number_integer() ? it->get<int>() : 0;
  };
  const int cellW = count("cellWidth"), cellH = count("cellHeight"), columns = count("columns");
  if (cellW <= 0 || cellH <= 0 || columns <= 0)
    return fail("\"cellWidth\", \"cellHeight\" and \"columns\" must be positive.");
  engine::TexturePtr texture = engine::TextureCache::Load(picture->get<std::string>());
  if (!texture) return fail("its picture cannot be loaded.");
  const int rows = (static_cast<int>(keys->size()) + columns - 1) / columns;
  if (columns * cellW > texture->Width() || rows * cellH > texture->Height())
    return fail("the picture is smaller than its glyphs need.");
  out.atlas.clear();
  int i = 0;
  for (const auto& key : *keys) {
    if (!key.is_string()) return fail("every key must be a string.");
    const int col = i % columns, row = i / columns;
    // Sprite regions count rows from the bottom of the picture; glyphs are laid out from the top.
    const engine::Rect rect{static_cast<float>(col * cellW), static_cast<float>(texture->Height() - (row + 1) * cellH),
                            static_cast<float>(cellW), static_cast<float>(cellH)};
    auto sprite = engine::Sprite::Create(texture, rect, {0.5f, 0.5f}, static_cast<float>(cellH));
    sprite->name = key.get<std::string>();
    out.atlas.push_back({key.get<std::string>(), std::move(sprite)});
    ++i;
  }
  return true;
}

std::shared_ptr<const CharImageAtlas> CharImageAtlas::Load(const std::string& path) {
  auto json = engine::Resources::LoadJson(path);
  if (!json) {
    engine::Log::Error("{0}.json: the glyph atlas is missing.", path);
    return nullptr;
  }
  auto atlas = std::make_shared<CharImageAtlas>();
  if (!ReadFrom(*json, path + ".json", *atlas)) return nullptr;
  return atlas;
}
