#include "core/config.h"

#include "engine/log.h"
#include "engine/resources.h"

namespace core {

void Config::Load() {
  vars.clear();
  if (auto text = engine::Resources::LoadText(FILE_NAME)) Parse(*text, std::string(FILE_NAME) + ".txt");
}

void Config::Parse(std::string_view text, const std::string& source) {
  size_t pos = 0;
  int lineNumber = 0;
  while (pos < text.size()) {
    // "\r\n" ends one line, not two.
    if (pos > 0 && text[pos - 1] == '\r' && text[pos] == '\n') {
      ++pos;
      continue;
    }
    ++lineNumber;
    const size_t end = std::min(text.find_first_of("\r\n", pos), text.size());
    const std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    if (line.empty()) continue;
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) {
      engine::Log::Error("{0}:{1}: expected \"key:value\"; the line is ignored.", source, lineNumber);
      continue;
    }
    const std::string_view rest = line.substr(colon + 1);
    const std::string_view value = rest.substr(0, rest.find(':'));
    vars[std::string(line.substr(0, colon))] = std::string(value);
  }
}

std::string Config::GetString(const std::string& key, const std::string& defaultValue) const {
  auto it = vars.find(key);
  return it == vars.end() ? defaultValue : it->second;
}

}  // namespace core
