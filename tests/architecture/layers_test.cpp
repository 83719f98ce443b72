#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "architecture/layer_rules.h"

namespace fs = std::filesystem;
using architecture::FindClimbingIncludes;
using architecture::ReadLayerTable;

namespace {
std::string Describe(const std::vector<architecture::Violation>& found) {
  std::string text;
  for (const auto& v : found) text += v.file + ":" + std::to_string(v.line) + ": " + v.why + "\n";
  return text;
}

void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
}
}  // namespace

TEST(Layers, NoIncludeOfTheGameClimbsTheTableInTheArchitectureDoc) {
  std::ifstream doc(NONOQUEST_SOURCE_DIR "/docs/architecture.md");
  ASSERT_TRUE(doc) << "docs/architecture.md is missing";
  const auto table = ReadLayerTable(doc);
  ASSERT_GE(table.layers, 5) << "the table of layers was not found";
  EXPECT_EQ(table.layerOf.at("app"), table.layers - 1);
  const auto found = FindClimbingIncludes(table, NONOQUEST_SOURCE_DIR "/src");
  EXPECT_TRUE(found.empty()) << Describe(found);
}

TEST(Layers, UpwardSidewaysAndUnlistedIncludesAreFoundDownwardOnesAllowed) {
  std::istringstream doc(
      "# Layers\n<!-- layers: top first -->\n"
      "| folders | what |\n|---|---|\n| `app` | the program |\n| level, map | play |\n| core | root |\n\nafter\n"
      "| stray | a later table is not read |\n");
  const auto table = ReadLayerTable(doc);
  ASSERT_EQ(table.layers, 3);
  EXPECT_EQ(table.layerOf.count("stray"), 0u);

  const fs::path root = fs::path(testing::TempDir()) / "layers_fixture";
  fs::remove_all(root);
  Write(root / "app/main.cpp", "#include \"level/a.h\"\n#include \"core/c.h\"\n#include <vector>\n");
  Write(root / "level/a.h", "#pragma once\n#include \"level/b.h\"\n#include \"core/c.h\"\n#include \"map/m.h\"\n");
  Write(root / "map/m.h", "#pragma once\n");
  Write(root / "core/c.h", "#pragma once\n  #  include \"app/options.h\"\n#include \"tools/t.h\"\n");
  Write(root / "tools/t.h", "#pragma once\n");

  const auto found = FindClimbingIncludes(table, root);
  ASSERT_EQ(found.size(), 4u) << Describe(found);
  EXPECT_EQ(found[0].file, "core/c.h");
  EXPECT_EQ(found[0].line, 2);
  EXPECT_EQ(found[0].why, "core includes app, which stands above it");
  EXPECT_EQ(found[1].why, "tools is not in the table of layers");
  EXPECT_EQ(found[2].why, "level includes map, which stands beside it");
  EXPECT_EQ(found[3].why, "the folder is not in the table of layers");
  fs::remove_all(root);
}
