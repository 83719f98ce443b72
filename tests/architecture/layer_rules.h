#pragma once
// Reads the table of layers in docs/architecture.md and finds the includes that climb it.
#include <filesystem>
#include <istream>
#include <map>
#include <string>
#include <vector>

namespace architecture {

// Each folder of src/ and its layer: 0 is the bottom. A folder includes its own headers and
// those of folders in lower layers, never those of a folder beside it or above it.
struct LayerTable {
  std::map<std::string, int> layerOf;
  int layers = 0;
};

// The table is the Markdown table that follows the line "<!-- layers: top first -->": one row a
// layer, the top layer first, its first cell the layer's folders separated by commas.
LayerTable ReadLayerTable(std::istream& doc);

struct Violation {
  std::string file;  // relative to the source root
  int line = 0;
  std::string why;
};

// Every include of "folder/..." in the files under `srcRoot` that the table forbids, and every
// folder of `srcRoot` the table does not list.
std::vector<Violation> FindClimbingIncludes(const LayerTable& table, const std::filesystem::path& srcRoot);

}  // namespace architecture
