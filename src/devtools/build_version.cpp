#include "devtools/build_version.h"

#include <charconv>
#include <sstream>
#include <vector>

#include "nonoquest_version.h"  // written by the build (cmake/write_version.cmake)

namespace {
int NumberOr0(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && p == end ? value : 0;
}
}  // namespace

std::string BuildVersion::FormatVersion(const std::string& commit, int major, int minor) {
  return std::to_string(major) + "." + std::to_string(minor) + " " + commit;
}

const char* BuildVersion::BuiltText() { return NONOQUEST_VERSION_TEXT; }

BuildVersion BuildVersion::ReadFile() {
  BuildVersion v;
  ParseVersion(BuiltText(), v.major, v.minor, v.commit);
  return v;
}

void BuildVersion::ParseVersion(const std::string& version, int& major, int& minor, std::string& commit) {
  major = minor = 0;
  commit.clear();
  std::vector<std::string> words;
  std::istringstream in(version);
  for (std::string w; in >> w;) words.push_back(w);
  if (words.empty()) return;
  const std::string& first = words[0];
  const size_t dot = first.find('.');
  if (dot != std::string::npos && first.find('.', dot + 1) == std::string::npos) {
    major = NumberOr0(first.substr(0, dot));
    minor = NumberOr0(first.substr(dot + 1));
  }
  if (words.size() > 1) commit = words[1];
}
