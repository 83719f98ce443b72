#include "grid_view/level_style.h"

#include <utility>

#include "engine/log.h"

bool GridViewStyle::ReadFrom(const engine::Json& json, const std::string& source) {
  if (!json.is_object()) {
    engine::Log::Error("{0}: the grid style is not an object.", source);
    return false;
  }
  const std::pair<const char*, engine::Color*> fields[] = {
      {"cellSeparatorColor", &cellSeparatorColor},
      {"cellSeparatorStrongColor", &cellSeparatorStrongColor},
      {"cellSideColor1", &cellSideColor1},
      {"cellSideColor2", &cellSideColor2},
      {"cellColor1A", &cellColor1A},
      {"cellColor1B", &cellColor1B},
      {"cellColor2A", &cellColor2A},
      {"cellColor2B", &cellColor2B},
  };
  std::string problem;
  for (const auto& [key, color] : fields) {
    auto it = json.find(key);
    if (it == json.end()) {
      if (problem.empty()) problem = std::string("\"") + key + "\" is missing";
      continue;
    }
    if (!it->is_string() || !engine::Color::FromHex(it->get_ref<const std::string&>().c_str(), *color)) {
      if (problem.empty()) problem = std::string("\"") + key + "\" is not a colour like \"#rrggbb\"";
    }
  }
  if (problem.empty()) return true;
  engine::Log::Error("{0}: grid style: {1}; the default colours are used instead.", source, problem);
  return false;
}

bool LevelStyle::ReadFrom(const engine::Json& json, const std::string& source) {
  if (!json.is_object() || !json.contains("gridStyle")) {
    engine::Log::Error("{0}: the style has no \"gridStyle\" record; the default grid colours are used.", source);
    return false;
  }
  return gridStyle.ReadFrom(json["gridStyle"], source);
}
