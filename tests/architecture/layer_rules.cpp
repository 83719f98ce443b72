#include "architecture/layer_rules.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace architecture {

namespace {
std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t`");
  if (first == std::string::npos) return "";
  const auto last = s.find_last_not_of(" \t`");
  return s.substr(first, last - first + 1);
}

bool IsSeparatorRow(const std::string& cell) {
  return !cell.empty() && cell.find_first_not_of("-: ") == std::string::npos;
}
}  // namespace

LayerTable ReadLayerTable(std::istream& doc) {
  std::vector<std::vector<std::string>> rows;  // top first
  std::string line;
  bool inTable = false;
  bool seenMarker = false;
  while (std::getline(doc, line)) {
    if (!seenMarker) {
      seenMarker = line.find("<!-- layers: top first -->") != std::string::npos;
      continue;
    }
    if (line.rfind("|", 0) != 0) {
      if (inTable) break;  // the table has ended
      continue;
    }
    inTable = true;
    std::istringstream cells(line.substr(1));
    std::string first;
    std::getline(cells, first, '|');
    first = Trim(first);
    if (IsSeparatorRow(first) || first == "folders") continue;  // the header and its rule
    std::vector<std::string> folders;
    std::istringstream names(first);
    std::string name;
    while (std::getline(names, name, ',')) {
      if (!Trim(name).empty()) folders.push_back(Trim(name));
    }
    rows.push_back(folders);
  }
  LayerTable table;
  table.layers = static_cast<int>(rows.size());
  for (size_t i = 0; i < rows.size(); ++i)
    for (const auto& folder : rows[i]) table.layerOf[folder] = static_cast<int>(rows.size() - 1 - i);
  return table;
}

std::vector<Violation> FindClimbingIncludes(const LayerTable& table, const fs::path& srcRoot) {
  static const std::regex include(R"(^\s*#\s*include\s*"([A-Za-z0-9_]+)/)");
  std::vector<Violation> found;
  std::vector<fs::path> folders;
  for (const auto& entry : fs::directory_iterator(srcRoot))
    if (entry.is_directory()) folders.push_back(entry.path());
  std::sort(folders.begin(), folders.end());
  for (const auto& folder : folders) {
    const std::string me = folder.filename().string();
    const auto mine = table.layerOf.find(me);
    if (mine == table.layerOf.end()) {
      found.push_back({me, 0, "the folder is not in the table of layers"});
      continue;
    }
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (!entry.is_regular_file()) continue;
      const std::string ext = entry.path().extension().string();
      if (ext != ".h" && ext != ".cpp" && ext != ".inl") continue;
      std::ifstream in(entry.path());
      std::string line;
      int number = 0;
      while (std::getline(in, line)) {
        ++number;
        std::smatch m;
        if (!std::regex_search(line, m, include)) continue;
        const std::string target = m[1];
        if (target == me) continue;
        const std::string file = fs::relative(entry.path(), srcRoot).generic_string();
        const auto theirs = table.layerOf.find(target);
        if (theirs == table.layerOf.end()) {
          if (fs::is_directory(srcRoot / target))
            found.push_back({file, number, target + " is not in the table of layers"});
        } else if (theirs->second == mine->second) {
          found.push_back({file, number, me + " includes " + target + ", which stands beside it"});
        } else if (theirs->second > mine->second) {
          found.push_back({file, number, me + " includes " + target + ", which stands above it"});
        }
      }
    }
  }
  return found;
}

}  // namespace architecture
