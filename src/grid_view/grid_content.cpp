#include "grid_view/grid_content.h"

#include <utility>

#include "engine/log.h"
#include "engine/render/texture.h"

namespace GridContent {

namespace {

bool ReadFloat(const engine::Json& entry, const char* key, float& out, std::string& problem) {
  auto it = entry.find(key);
  if (it == entry.end()) return true;  // absent values stay 0
  if (!it->is_number()) {
    problem = std::string("\"") + key + "\" is not a number";
    return false;
  }
  out = it->get<float>();
  return true;
}

bool ReadString(const engine::Json& entry, const char* key, std::string& out, std::string& problem) {
  auto it = entry.find(key);
  if (it == entry.end()) return true;
  if (!it->is_string()) {
    problem = std::string("\"") + key + "\" is not a text";
    return false;
  }
  out = it->get<std::string>();
  return true;
}

bool ReadEntry(const engine::Json& e, puzzle::GridSize::Value& v, std::string& problem) {
  if (!e.is_object()) {
    problem = "it is not an object";
    return false;
  }
  auto size = e.find("size");
  if (size == e.end() || !size->is_array() || size->size() != 2 || !(*size)[0].is_number_integer() ||
      !(*size)[1].is_number_integer() || (*size)[0].get<int>() <= 0 || (*size)[1].get<int>() <= 0) {
    problem = "\"size\" must be [width, height] in whole cells";
    return false;
  }
  v.size = {(*size)[0].get<int>(), (*size)[1].get<int>()};
  const std::pair<const char*, float*> numbers[] = {
      {"xOffsetFromCenter", &v.xOffsetFromCenter},
      {"yOffsetFromCenter", &v.yOffsetFromCenter},
      {"gridWidth", &v.gridWidth},
      {"gridHeight", &v.gridHeight},
      {"gridHeightOnReveal", &v.gridHeightOnReveal},
      {"leftSideSize", &v.leftSideSize},
      {"topSideSize", &v.topSideSize},
      {"separatorSize", &v.separatorSize},
      {"numberTextOffset", &v.numberTextOffset},
  };
  for (const auto& [key, field] : numbers)
    if (!ReadFloat(e, key, *field, problem)) return false;
  const std::pair<const char*, std::string*> sprites[] = {
      {"frameSprite", &v.frameSprite},
      {"selectorSprite", &v.selectorSprite},
      {"selectorBlockedSprite", &v.selectorBlockedSprite},
      {"crossSprite", &v.crossSprite},
      {"filledSprite", &v.filledSprite},
  };
  for (const auto& [key, field] : sprites)
    if (!ReadString(e, key, *field, problem)) return false;
  if (v.gridHeight <= 0) {
    problem = "\"gridHeight\" must be positive";
    return false;
  }
  return true;
}

}  // namespace

bool ReadGridSizes(const engine::Json& json, const std::string& source, puzzle::GridSize& out) {
  out.values.clear();
  auto list = json.is_object() ? json.find("sizes") : json.end();
  if (!json.is_object() || list == json.end() || !list->is_array()) {
    engine::Log::Error("{0}: there is no \"sizes\" list.", source);
    return false;
  }
  int index = 0;
  for (const auto& e : *list) {
    puzzle::GridSize::Value v;
    std::string problem;
    if (!ReadEntry(e, v, problem)) {
      engine::Log::Error("{0}: size entry {1} is skipped: {2}.", source, index, problem);
    } else if (out.HasSize(v.size)) {
      engine::Log::Error("{0}: size entry {1} repeats the size {2}x{3}; the first one is kept.", source, index,
                         v.size.x, v.size.y);
    } else {
      out.values.push_back(std::move(v));
    }
    ++index;
  }
  return true;
}

puzzle::GridSize LoadGridSizes(const std::string& path) {
  puzzle::GridSize sizes;
  auto json = engine::Resources::LoadJson(path);
  if (!json) {
    engine::Log::Error("{0}.json: the table of grid sizes is missing; no level can be framed.", path);
    return sizes;
  }
  ReadGridSizes(*json, path + ".json", sizes);
  return sizes;
}

}  // namespace GridContent

bool GridSpriteCatalogue::ReadFrom(const engine::Json& json, const std::string& source) {
  _source = source;
  if (!json.is_object()) {
    engine::Log::Error("{0}: the sprite catalogue is not an object.", source);
    return false;
  }
  for (const auto& item : json.items()) {
    // Plain names, not a structured binding: the lambda below captures the entry.
    const std::string& id = item.key();
    const engine::Json& e = item.value();
    Entry entry;
    const auto picture = e.is_object() ? e.find("picture") : e.end();
    if (!e.is_object() || picture == e.end() || !picture->is_string()) {
      engine::Log::Error("{0}: sprite \"{1}\" is skipped: it names no \"picture\".", source, id);
      continue;
    }
    entry.picture = picture->get<std::string>();
    auto numbers = [&](const char* key, size_t count, float* out) {
      auto it = e.find(key);
      if (it == e.end()) return true;
      if (count == 1 && it->is_number()) {
        out[0] = it->get<float>();
        return true;
      }
      if (!it->is_array() || it->size() != count) return false;
      for (size_t i = 0; i < count; ++i) {
        if (!(*it)[i].is_number()) return false;
        out[i] = (*it)[i].get<float>();
      }
      return true;
    };
    float border[4] = {0, 0, 0, 0}, pivot[2] = {0.5f, 0.5f};
    if (!numbers("pixelsPerUnit", 1, &entry.pixelsPerUnit) || !numbers("border", 4, border) ||
        !numbers("pivot", 2, pivot)) {
      engine::Log::Error("{0}: sprite \"{1}\": \"pixelsPerUnit\" must be a number, \"border\" four and \"pivot\" two.",
                         source, id);
    }
    if (!(entry.pixelsPerUnit > 0)) entry.pixelsPerUnit = 100;
    entry.border = {border[0], border[1], border[2], border[3]};
    entry.pivot = {pivot[0], pivot[1]};
    _entries[id] = std::move(entry);
  }
  return true;
}

std::shared_ptr<GridSpriteCatalogue> GridSpriteCatalogue::Load(const std::string& path) {
  auto catalogue = std::make_shared<GridSpriteCatalogue>();
  auto json = engine::Resources::LoadJson(path);
  if (!json) {
    engine::Log::Error("{0}.json: the grid's sprite catalogue is missing; the grid draws without pictures.", path);
    return catalogue;
  }
  catalogue->ReadFrom(*json, path + ".json");
  return catalogue;
}

void GridSpriteCatalogue::Set(const std::string& id, engine::SpritePtr sprite) {
  Entry e;
  e.sprite = std::move(sprite);
  _entries[id] = std::move(e);
}

engine::SpritePtr GridSpriteCatalogue::Get(const std::string& id) const {
  if (id.empty()) return nullptr;
  auto it = _entries.find(id);
  if (it == _entries.end()) {
    if (!_reportedUnknown[id])
      engine::Log::Error("{0}: no sprite \"{1}\".", _source.empty() ? "Grid sprites" : _source, id);
    _reportedUnknown[id] = true;
    return nullptr;
  }
  const Entry& e = it->second;
  if (e.sprite || e.failed) return e.sprite;
  engine::TexturePtr texture = engine::TextureCache::Load(e.picture);
  if (!texture) {
    e.failed = true;  // the loader has said what is wrong
    return nullptr;
  }
  const engine::Rect rect{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
  auto sprite = engine::Sprite::Create(texture, rect, e.pivot, e.pixelsPerUnit, e.border);
  sprite->name = it->first;
  e.sprite = std::move(sprite);
  return e.sprite;
}
