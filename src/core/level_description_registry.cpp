#include "core/level_description_registry.h"

#include <algorithm>

#include "engine/json_fields.h"
#include "engine/log.h"

namespace core {

namespace {
std::string AsciiLower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}
}  // namespace

bool LevelDescriptionRegistry::ReadFrom(const engine::Json& json, const std::string& source) {
  descriptionNames.clear();
  descriptions.clear();
  auto names = json.is_object() ? json.find("descriptionNames") : json.end();
  auto descs = json.is_object() ? json.find("descriptions") : json.end();
  if (!json.is_object() || names == json.end() || descs == json.end() || !names->is_array() || !descs->is_array()) {
    engine::Log::Error("{0}: expected the lists \"descriptionNames\" and \"descriptions\".", source);
    return false;
  }
  // A bad entry keeps its place (the lists pair up by index), empty, with one error.
  for (size_t i = 0; i < names->size(); ++i) {
    const engine::Json& n = (*names)[i];
    if (!n.is_string())
      engine::Log::Error("{0}: \"descriptionNames[{1}]\" must be a string; the entry is left empty.", source, i);
    descriptionNames.push_back(n.is_string() ? n.get<std::string>() : std::string());
  }
  for (size_t i = 0; i < descs->size(); ++i) {
    const engine::Json& d = (*descs)[i];
    LevelDescription description;
    if (!d.is_object()) {
      engine::Log::Error("{0}: \"descriptions[{1}]\" must be an object; the entry is left empty.", source, i);
    } else {
      engine::JsonFields fields(d, source, "descriptions[" + std::to_string(i) + "].");
      fields.String("thumbnail", description.thumbnail);
      fields.String("animation", description.animation);
      fields.String("animationClip", description.animationClip);
    }
    descriptions.push_back(std::move(description));
  }
  if (descriptionNames.size() != descriptions.size())
    engine::Log::Error("{0}: {1} names for {2} descriptions; the extra entries are ignored.", source,
                       descriptionNames.size(), descriptions.size());
  return true;
}

void LevelDescriptionRegistry::Init() {
  _descriptionMap.clear();
  const size_t n = std::min(descriptionNames.size(), descriptions.size());
  for (size_t i = 0; i < n; ++i) _descriptionMap[descriptionNames[i]] = i;
}

const LevelDescription* LevelDescriptionRegistry::Find(const std::string& levelName) const {
  auto it = _descriptionMap.find(AsciiLower(levelName));
  if (it == _descriptionMap.end()) {
    engine::Log::Error("No level description for \"{0}\".", levelName);
    return nullptr;
  }
  return &descriptions[it->second];
}

}  // namespace core
