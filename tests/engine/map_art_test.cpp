// The world map's pixel art, loaded the way the game loads it (Resources::LoadPicture on the
// content folder), against the sizes, windows and slices docs/content-map-art.md promises.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/paths.h"
#include "engine/resources.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

const char* const kBiomes[] = {"Village", "Plain",   "Forest",   "Swamp",    "Cave",
                               "Desert",  "Seaside", "Mangrove", "Mountain", "Volcano"};

struct Size {
  int width;
  int height;
};

// Decorations by biome, as the docs list them.
const std::map<std::string, Size> kDecorations = {
    {"Village/deco_cottage", {32, 28}},     {"Village/deco_apple_tree", {24, 28}},
    {"Village/deco_fence", {24, 12}},       {"Village/deco_well", {20, 24}},
    {"Village/deco_flowers", {16, 10}},     {"Plain/deco_windmill", {32, 44}},
    {"Plain/deco_wheat_sheaf", {16, 22}},   {"Plain/deco_scarecrow", {20, 32}},
    {"Plain/deco_poppies", {16, 10}},       {"Forest/deco_pine", {24, 40}},
    {"Forest/deco_oak", {32, 36}},          {"Forest/deco_toadstool", {16, 16}},
    {"Forest/deco_stump", {18, 14}},        {"Forest/deco_bramble", {20, 14}},
    {"Swamp/deco_reeds", {16, 24}},         {"Swamp/deco_stilt_hut", {32, 36}},
    {"Swamp/deco_lily_pond", {20, 10}},     {"Swamp/deco_dead_tree", {24, 32}},
    {"Cave/deco_crystal", {16, 24}},        {"Cave/deco_amethyst", {20, 20}},
    {"Cave/deco_boulder", {24, 16}},        {"Cave/deco_torch", {16, 24}},
    {"Cave/deco_stalagmite", {16, 28}},     {"Desert/deco_cactus", {18, 28}},
    {"Desert/deco_pyramid", {40, 26}},      {"Desert/deco_palm", {28, 36}},
    {"Desert/deco_bones", {18, 10}},        {"Seaside/deco_lighthouse", {20, 44}},
    {"Seaside/deco_shell", {16, 12}},       {"Seaside/deco_beach_rock", {24, 16}},
    {"Seaside/deco_rowboat", {32, 17}},     {"Mangrove/deco_mangrove_tree", {32, 40}},
    {"Mangrove/deco_roots", {32, 20}},      {"Mangrove/deco_web", {18, 18}},
    {"Mangrove/deco_fern", {20, 16}},       {"Mountain/deco_snow_pine", {20, 32}},
    {"Mountain/deco_snowy_rock", {24, 18}}, {"Mountain/deco_ice_shard", {16, 20}},
    {"Mountain/deco_cairn", {16, 22}},      {"Volcano/deco_lava_rock", {24, 16}},
    {"Volcano/deco_vent", {16, 26}},        {"Volcano/deco_charred_tree", {20, 28}},
    {"Volcano/deco_obsidian", {16, 24}},
};

// Picture bubbles: the grid they frame and the whole scale of its thumbnail in the window.
struct Frame {
  const char* name;
  int cellsX, cellsY, scale;
  Size size;
};
const Frame kFrames[] = {
    {"frame_5x5", 5, 5, 4, {28, 32}},     {"frame_10x10", 10, 10, 3, {38, 42}}, {"frame_15x15", 15, 15, 2, {38, 42}},
    {"frame_20x15", 20, 15, 2, {48, 42}}, {"frame_20x20", 20, 20, 2, {48, 52}},
};
constexpr int kFrameWindowX = 4;  // from the left
constexpr int kFrameWindowY = 4;  // from the top

struct Panel {
  const char* path;
  Size size;
  int border;  // texels on each side
};
const Panel kPanels[] = {{"Art/Map/UI/banner", {24, 24}, 8}, {"Art/Map/UI/popup_teleport", {32, 32}, 10}};

const char* const kHeroPoses[] = {"idle_0", "idle_1", "walk_0", "walk_1", "walk_2", "walk_3", "win_0", "win_1"};
constexpr Size kHeroSize = {28, 48};

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Every map picture the docs list, by resource path, with its size.
std::map<std::string, Size> DocumentedArt() {
  std::map<std::string, Size> art;
  for (const char* biome : kBiomes) {
    art["Art/Map/Biomes/" + std::string(biome) + "/ground"] = {64, 64};
    art["Art/Map/Biomes/" + std::string(biome) + "/path"] = {8, 6};
    art["Art/Map/UI/badge_" + Lower(biome)] = {16, 16};
  }
  for (const auto& [name, size] : kDecorations) art["Art/Map/Biomes/" + name] = size;
  for (const char* dot : {"dot_level", "dot_quest", "dot_quest_done", "dot_shop", "dot_teleporter"})
    art["Art/Map/Waypoints/" + std::string(dot)] = {14, 14};
  for (const char* gate : {"teleporter", "teleporter_0", "teleporter_1", "teleporter_2", "teleporter_3"})
    art["Art/Map/Waypoints/" + std::string(gate)] = {32, 40};
  art["Art/Map/Waypoints/shop"] = {40, 40};
  art["Art/Map/Waypoints/quest_giver"] = {20, 30};
  art["Art/Map/Waypoints/lock"] = {14, 15};
  for (const Frame& f : kFrames) art["Art/Map/Waypoints/" + std::string(f.name)] = f.size;
  for (const char* look : {"girl", "boy"})
    for (const char* pose : kHeroPoses) art["Art/Map/Hero/" + std::string(look) + "_" + pose] = kHeroSize;
  art["Art/Map/UI/badge_locked"] = {16, 16};
  for (const Panel& p : kPanels) art[p.path] = p.size;
  return art;
}

uint32_t At(const Picture& p, int x, int yFromTop) {
  const uint8_t* c = &p.rgba[(static_cast<size_t>(yFromTop) * p.width + x) * 4];
  return (uint32_t(c[0]) << 24) | (uint32_t(c[1]) << 16) | (uint32_t(c[2]) << 8) | c[3];
}
bool Clear(const Picture& p, int x, int y) { return (At(p, x, y) & 0xff) == 0; }

class MapArt : public ::testing::Test {
 protected:
  void SetUp() override { Paths::SetContentRoot(std::string(NONOQUEST_SOURCE_DIR) + "/content"); }
  void TearDown() override {
    Resources::Reset();
    Paths::Reset();
  }
  std::shared_ptr<const Picture> Load(const std::string& path) {
    auto picture = Resources::LoadPicture(path);
    EXPECT_NE(picture, nullptr) << path << " does not load";
    return picture;
  }
};

TEST_F(MapArt, EveryFileLoadsAtItsDocumentedSizeAndNoneIsUndocumented) {
  const auto art = DocumentedArt();
  for (const auto& [path, size] : art) {
    auto picture = Load(path);
    if (!picture) continue;
    EXPECT_EQ(picture->width, size.width) << path;
    EXPECT_EQ(picture->height, size.height) << path;
  }
  const fs::path root = fs::path(NONOQUEST_SOURCE_DIR) / "content";
  for (const auto& entry : fs::recursive_directory_iterator(root / "Art/Map")) {
    if (!entry.is_regular_file()) continue;
    const std::string rel = fs::relative(entry.path(), root).replace_extension().generic_string();
    EXPECT_EQ(entry.path().extension(), ".pxl") << rel;
    EXPECT_TRUE(art.count(rel)) << rel << " is not in docs/content-map-art.md";
  }
  for (const auto& [name, size] : kDecorations) {  // small props: the longer side 16 to 48 texels
    EXPECT_GE(std::max(size.width, size.height), 16) << name;
    EXPECT_LE(std::max(size.width, size.height), 48) << name;
  }
}

TEST_F(MapArt, GroundsCoverTheirTileAndEverythingElseStandsFree) {
  for (const auto& [path, size] : DocumentedArt()) {
    auto p = Load(path);
    if (!p || p->Empty()) continue;
    const bool ground = path.ends_with("/ground");
    int clear = 0;
    for (int y = 0; y < p->height; ++y)
      for (int x = 0; x < p->width; ++x) clear += Clear(*p, x, y);
    if (ground) {
      EXPECT_EQ(clear, 0) << path << ": a ground tile must be opaque";
    } else {
      const int w = p->width - 1, h = p->height - 1;
      EXPECT_TRUE(Clear(*p, 0, 0) && Clear(*p, w, 0) && Clear(*p, 0, h) && Clear(*p, w, h))
          << path << ": its corners must be transparent";
    }
  }
}

TEST_F(MapArt, FrameWindowsHoldTheThumbnailAtAWholeScale) {
  for (const Frame& f : kFrames) {
    auto p = Load("Art/Map/Waypoints/" + std::string(f.name));
    if (!p) continue;
    const int x0 = kFrameWindowX, y0 = kFrameWindowY;
    const int w = f.cellsX * f.scale, h = f.cellsY * f.scale;
    // The window: opaque, one tone per cell, the tones alternating like a board.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const int cellX = x / f.scale, cellY = y / f.scale;
        ASSERT_FALSE(Clear(*p, x0 + x, y0 + y)) << f.name;
        ASSERT_EQ(At(*p, x0 + x, y0 + y), At(*p, x0 + cellX * f.scale, y0 + cellY * f.scale))
            << f.name << ": texel " << x << "," << y << " differs from its cell";
        ASSERT_EQ(At(*p, x0 + x, y0 + y), At(*p, x0 + ((cellX + cellY) % 2) * f.scale, y0)) << f.name;
      }
    EXPECT_NE(At(*p, x0, y0), At(*p, x0 + f.scale, y0)) << f.name << ": neighbouring cells share a tone";
    // Its edge: a one-texel line of one colour all round, unlike the window.
    const uint32_t line = At(*p, x0 - 1, y0 - 1);
    for (int x = -1; x <= w; ++x) {
      EXPECT_EQ(At(*p, x0 + x, y0 - 1), line) << f.name;
      EXPECT_EQ(At(*p, x0 + x, y0 + h), line) << f.name;
    }
    for (int y = -1; y <= h; ++y) {
      EXPECT_EQ(At(*p, x0 - 1, y0 + y), line) << f.name;
      EXPECT_EQ(At(*p, x0 + w, y0 + y), line) << f.name;
    }
    EXPECT_NE(line, At(*p, x0, y0)) << f.name;
  }
}

TEST_F(MapArt, PanelsStretchCleanlyInNineSlices) {
  for (const Panel& panel : kPanels) {
    auto p = Load(panel.path);
    if (!p) continue;
    const int b = panel.border, w = p->width, h = p->height;
    for (int y = 0; y < h; ++y)  // the top, centre and bottom bands repeat along x
      for (int x = b; x < w - b; ++x) {
        ASSERT_EQ(At(*p, x, y), At(*p, b, y)) << panel.path << " row " << y;
      }
    for (int x = 0; x < w; ++x)  // the left, centre and right bands repeat along y
      for (int y = b; y < h - b; ++y) {
        ASSERT_EQ(At(*p, x, y), At(*p, x, b)) << panel.path << " column " << x;
      }
  }
}

int LowestOpaqueRow(const Picture& p) {
  int lowest = -1;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      if (!Clear(p, x, y)) lowest = y;
    }
  return lowest;
}

// Pictures pivoted at the bottom centre stand on their bottom row, so that frames of one
// animation and props placed by their pivot touch the ground where the view puts them.
TEST_F(MapArt, StandingArtRestsOnItsBottomRow) {
  std::vector<std::string> standing;
  for (const auto& [name, size] : kDecorations) standing.push_back("Art/Map/Biomes/" + name);
  for (const char* prop :
       {"teleporter", "teleporter_0", "teleporter_1", "teleporter_2", "teleporter_3", "shop", "quest_giver"})
    standing.push_back("Art/Map/Waypoints/" + std::string(prop));
  for (const char* look : {"girl", "boy"})
    for (const char* pose : kHeroPoses) {
      if (std::string(pose) != "win_1") standing.push_back("Art/Map/Hero/" + std::string(look) + "_" + pose);
    }
  for (const std::string& path : standing) {
    auto p = Load(path);
    if (!p) continue;
    EXPECT_EQ(LowestOpaqueRow(*p), p->height - 1) << path;
  }
  // A bubble's tail tip: the bottom row, centred.
  for (const Frame& f : kFrames) {
    auto p = Load("Art/Map/Waypoints/" + std::string(f.name));
    if (!p) continue;
    ASSERT_EQ(LowestOpaqueRow(*p), p->height - 1) << f.name;
    std::vector<int> tip;
    for (int x = 0; x < p->width; ++x) {
      if (!Clear(*p, x, p->height - 1)) tip.push_back(x);
    }
    EXPECT_EQ(tip.front() + tip.back() + 1, p->width) << f.name << ": the tail tip is off centre";
  }
}

}  // namespace
