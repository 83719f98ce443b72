#include "core/level_description_registry.h"

#include <algorithm>

#include "engine/log.h"

namespace core {

namespace {
std::string AsciiLower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}
std::string StringField(const engine::Json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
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
  for (const auto& n : *names) descriptionNames.push_back(n.is_string() ? n.get<std::string>() : std::string());
  for (const auto& d : *descs) {
    if (!d.is_object()) {
      descriptions.push_back({});
      continue;
    }
    descriptions.push_back({StringField(d, "thumbnail"), StringField(d, "animation"), StringField(d, "animationClip")});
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
