#pragma once
// The development build's "config" resource: "key:value" lines. Nothing is trimmed, a value
// cannot hold ':' (the text after a second colon is dropped), a later key replaces an earlier one.
#include <map>
#include <string>
#include <string_view>

namespace core {

class Config {
 public:
  static constexpr const char* FILE_NAME = "config";

  // Reads the "config" text resource; a missing resource leaves no values.
  void Load();
  // A line without a colon is one error naming `source` and the line, and is ignored.
  void Parse(std::string_view text, const std::string& source = "config.txt");
  std::string GetString(const std::string& key, const std::string& defaultValue) const;

  std::map<std::string, std::string> vars;
};

}  // namespace core
