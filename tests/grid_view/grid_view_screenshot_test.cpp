// Draws grids in mid-play headless and keeps the pictures: a 5x5, a 15x15 and a 20x20 level
// on a 16:9 and a 4:3 screen. The pictures go to $NONOQUEST_SHOTS_DIR when it is set (to look
// at them), else to the test's temporary folder; a few pixels are checked either way.
#include <cstdlib>
#include <filesystem>

#include "engine/picture.h"
#include "engine/render/sprite_renderer.h"
#include "grid_view/cell_status.h"
#include "grid_view/sprite_grid_cell.h"
#include "grid_view/sprite_grid_selector_view.h"
#include "grid_view_fixture.h"

namespace {

const std::vector<std::string> HEART_5 = {
    ".#.#.", "#####", "#####", ".###.", "..#..",
};

const std::vector<std::string> KEY_15 = {
    "....#####......", "...##...##.....", "..##.....##....", "..#...#...#....", "..##.....##....",
    "...##...##.....", "....#####......", "......#........", "......#........", "......####.....",
    "......#........", "......###......", "......#........", "......####.....", "...............",
};

const std::vector<std::string> CASTLE_20 = {
    "#.#.#..........#.#.#", "#####....##....#####", ".###....####....###.", ".###...######...###.",
    ".###....#..#....###.", ".###############.##.", ".##.#.#.#.#.#.#.###.", ".##############.###.",
    ".###..######..#####.", ".###..######..#####.", ".##############.###.", ".######....######.#.",
    ".#####......######..", ".#####......#####.#.", ".#####......######..", ".######....#######..",
    "####################", "#..##..##..##..##..#", "####################", "....................",
};

class GridViewScreenshots : public GridViewFixture {
 protected:
  void SetUp() override {}

  static std::string ShotPath(const std::string& name) {
    const char* dir = std::getenv("NONOQUEST_SHOTS_DIR");
    const std::string folder = dir && *dir ? dir : ::testing::TempDir();
    std::filesystem::create_directories(folder);
    return folder + "/" + name + ".png";
  }

  // Plays part of the level: the lower rows filled and settled with their empty cells crossed,
  // a few crosses above, two wrong fills, the cursor in the middle.
  void PlayHalf(const puzzle::GridData& data) {
    const int w = data.Width(), h = data.Height();
    std::vector<puzzle::Range> groups;
    for (int y = 0; y < h / 2; ++y) {
      for (int x = 0; x < w; ++x)
        view->RevealCell(x, y, data.IsGoodCell(x, y) ? CellStatus::Filled : CellStatus::Crossed);
      data.GetHorizontalGroups(y, groups);
      for (size_t g = 0; g < groups.size(); ++g) view->RevealHorizontalGroup(y, static_cast<int>(g));
    }
    // Columns whose groups all lie in the lower half are settled too.
    for (int x = 0; x < w; ++x) {
      data.GetVerticalGroups(x, groups);
      for (size_t g = 0; g < groups.size(); ++g)
        if (groups[g].end <= h / 2) view->RevealVerticalGroup(x, static_cast<int>(g));
    }
    int crosses = 0, mistakes = 0;
    for (int y = h / 2; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        if (data.IsGoodCell(x, y) && (x + y) % 3 != 0 && y < h - 2) view->RevealCell(x, y, CellStatus::Filled);
        if (!data.IsGoodCell(x, y) && (x * 7 + y * 3) % 5 == 0 && crosses++ < w)
          view->RevealCell(x, y, CellStatus::Crossed);
        if (!data.IsGoodCell(x, y) && (x * 3 + y) % 11 == 5 && mistakes++ < 2)
          view->RevealCell(x, y, CellStatus::CrossedLocked);
      }
    view->Select(w / 2, h / 2 + 1);
  }

  // The biome's style and background, as the level shows them.
  LevelStyle BiomeStyle(const std::string& biome) {
    LevelStyle style;
    auto json = engine::Resources::LoadJson("Biomes/" + biome);
    EXPECT_TRUE(json.has_value()) << biome;
    if (!json) return style;
    EXPECT_TRUE(style.ReadFrom((*json)["style"], biome));
    const std::string background = json->value("background", "");
    if (engine::TexturePtr tex = engine::TextureCache::Load(background)) {
      engine::Node* n = scene->CreateRoot("Background");
      auto* r = n->AddComponent<engine::SpriteRenderer>();
      // Covers the screen's height (ten world units), the sides cropped on narrow screens.
      r->SetSprite(engine::Sprite::Create(tex, {0, 0, float(tex->Width()), float(tex->Height())}, {0.5f, 0.5f},
                                          tex->Height() / 10.0f));
      r->SetSortingOrder(-100);
    }
    return style;
  }

  void Shoot(const std::string& name, int width, int height, const std::vector<std::string>& rows,
             const std::string& biome) {
    Open(width, height);
    const puzzle::GridData data = Picture(rows);
    ASSERT_TRUE(view->Generate(BiomeStyle(biome), &data));
    PlayHalf(data);
    engine::Engine::SetRenderEveryFrame(true);
    Frames(2);
    const std::string file = ShotPath(name);
    ASSERT_TRUE(engine::Engine::GetBackend()->Screenshot(file)) << file;
    EXPECT_TRUE(std::filesystem::exists(file));

    engine::Picture pixels;
    ASSERT_TRUE(engine::Engine::GetBackend()->ReadPixels(pixels));
    // The selected column's strip shows the selection colour at its far end.
    const engine::Int2 cursor = view->GetSelectorView()->SelectedCell;
    const engine::Vec2 stripTop = view->GetCellCenter(cursor.x, data.Height() - 1) +
                                  engine::Vec2(0, view->Layout().cellSize * 0.5f + view->Layout().topSideSize - 0.05f);
    const engine::Vec2 p = ToScreen(stripTop);
    const engine::Color selected = core::CVarList::Get()->gridSideColorSelected;
    const uint8_t* px = &pixels.rgba[(static_cast<size_t>(p.y) * pixels.width + static_cast<size_t>(p.x)) * 4];
    EXPECT_NEAR(px[0], selected.r * 255, 2) << name;
    EXPECT_NEAR(px[1], selected.g * 255, 2) << name;
    EXPECT_NEAR(px[2], selected.b * 255, 2) << name;
    TearDown();
  }
};

TEST_F(GridViewScreenshots, MidPlayGridsOnWideAndSquarishScreens) {
  Shoot("grid_5x5_1920x1080", 1920, 1080, HEART_5, "Village");
  Shoot("grid_15x15_1920x1080", 1920, 1080, KEY_15, "Cave");
  Shoot("grid_20x20_1920x1080", 1920, 1080, CASTLE_20, "Mountain");
  Shoot("grid_5x5_1024x768", 1024, 768, HEART_5, "Village");
  Shoot("grid_15x15_1024x768", 1024, 768, KEY_15, "Cave");
  Shoot("grid_20x20_1024x768", 1024, 768, CASTLE_20, "Mountain");
}

}  // namespace
