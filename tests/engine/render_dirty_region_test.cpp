// Redrawing only the changed rectangles must give the very pixels a full redraw gives.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "engine/render/dirty_region.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_device.h"
#include "engine/render/texture.h"

namespace engine::testing {
namespace {

const Int2 kSize{96, 64};

// A picture whose every texel differs from its neighbours, so a texel off by one shows.
std::shared_ptr<Texture> Checker(int w, int h, uint8_t alpha, FilterMode filter, int seed = 0) {
  Picture p;
  p.width = w;
  p.height = h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      p.rgba.insert(p.rgba.end(), {uint8_t(x * 37 + seed), uint8_t(y * 53), uint8_t((x + y) * 29 + seed * 7), alpha});
  return std::make_shared<Texture>(p, filter);
}

// One quad from a top-left corner and a size, turned by `degrees` about its centre.
void Quad(DrawList& list, const Texture* tex, SortKey key, Vec2 at, Vec2 size, Color color, float degrees = 0) {
  list.Begin(tex, key);
  const float c = std::cos(degrees * 3.14159265f / 180), s = std::sin(degrees * 3.14159265f / 180);
  const Vec2 mid{at.x + size.x / 2, at.y + size.y / 2};
  const Vec2 local[4] = {
      {-size.x / 2, size.y / 2}, {size.x / 2, size.y / 2}, {size.x / 2, -size.y / 2}, {-size.x / 2, -size.y / 2}};
  Vec2 corners[4];
  for (int i = 0; i < 4; ++i)
    corners[i] = {mid.x + local[i].x * c - local[i].y * s, mid.y + local[i].x * s + local[i].y * c};
  const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  list.AddQuad(corners, color, uvs);
}

struct Scene {
  std::shared_ptr<Texture> art = Checker(8, 8, 255, FilterMode::Point);
  std::shared_ptr<Texture> glass = Checker(5, 7, 140, FilterMode::Linear, 3);
  std::shared_ptr<Texture> photo = Checker(13, 9, 255, FilterMode::Linear, 5);
  // What changes from frame to frame.
  Vec2 moving{10, 12};
  float alpha = 1;
  bool extra = true;
  int glassOrder = 2;
  float turn = 20;
  Color clear{0.1f, 0.2f, 0.3f, 1};

  void Build(DrawList& list) const {
    list.Clear();
    list.BeginPass(true, clear);
    Quad(list, photo.get(), {0, 0, 0}, {0, 0}, {96, 64}, Color::White());                 // a background
    Quad(list, art.get(), {0, 1, 0}, {50, 8}, {24, 24}, Color::White());                  // pixel art x3
    Quad(list, art.get(), {0, 1, 0}, moving, {17.5f, 17.5f}, {1, 1, 1, alpha});           // the mover
    Quad(list, glass.get(), {0, glassOrder, 0}, {30, 20}, {31, 27}, {1, 0.8f, 0.6f, 1});  // blended
    Quad(list, nullptr, {0, 3, 0}, {44, 40}, {20, 9}, {0.9f, 0.1f, 0.2f, 0.5f});          // a flat tint
    Quad(list, art.get(), {0, 4, 0}, {70, 36}, {14, 14}, Color::White(), turn);           // turned
    if (extra) Quad(list, nullptr, {0, 5, 0}, {4, 50}, {9, 9}, {0.2f, 1, 0.4f, 1});
    list.Sort();
  }
};

Picture Draw(RenderDevice& device, const Scene& scene) {
  DrawList list;
  scene.Build(list);
  device.Draw(list);
  Picture p;
  EXPECT_TRUE(device.ReadPixels(p));
  return p;
}

int DifferingPixels(const Picture& a, const Picture& b) {
  int n = 0;
  for (size_t k = 0; k + 3 < a.rgba.size() && k + 3 < b.rgba.size(); k += 4)
    n += a.rgba[k] != b.rgba[k] || a.rgba[k + 1] != b.rgba[k + 1] || a.rgba[k + 2] != b.rgba[k + 2];
  return n;
}

TEST(RenderDirtyRegion, EveryChangeRedrawnInPiecesMatchesAFullRedraw) {
  auto kept = RenderDevice::CreateOffscreen(kSize);
  ASSERT_TRUE(kept);
  Scene scene;
  Draw(*kept, scene);
  EXPECT_EQ(kept->Stats().redrawnPixels, kSize.x * kSize.y);  // the first frame is whole

  Draw(*kept, scene);
  EXPECT_EQ(kept->Stats().redrawnPixels, 0);  // nothing changed, nothing drawn

  const std::vector<std::pair<const char*, std::function<void(Scene&)>>> changes = {
      {"moved by a fraction of a pixel",
       [](Scene& s) {
         s.moving = {11.4f, 12.6f};
       }},
      {"moved across the blended glass",
       [](Scene& s) {
         s.moving = {33, 25};
       }},
      {"faded", [](Scene& s) { s.alpha = 0.35f; }},
      {"removed", [](Scene& s) { s.extra = false; }},
      {"added back", [](Scene& s) { s.extra = true; }},
      {"sorted under the mover", [](Scene& s) { s.glassOrder = 0; }},
      {"turned", [](Scene& s) { s.turn = 33; }},
      {"texture repainted",
       [](Scene& s) { s.art->SetPicture(Checker(8, 8, 255, FilterMode::Point, 9)->GetPicture()); }},
      {"texture filter changed", [](Scene& s) { s.photo->SetFilter(FilterMode::Point); }},
      {"clear colour changed",
       [](Scene& s) {
         s.clear = {0.5f, 0.1f, 0.1f, 1};
       }},
  };
  for (const auto& [what, change] : changes) {
    change(scene);
    const Picture pieces = Draw(*kept, scene);
    auto fresh = RenderDevice::CreateOffscreen(kSize);
    const Picture whole = Draw(*fresh, scene);
    EXPECT_EQ(DifferingPixels(pieces, whole), 0) << what;
  }
}

TEST(RenderDirtyRegion, OnlyTheOldAndNewPlacesOfAMovedCommandAreRedrawn) {
  Scene scene;
  DrawList list;
  DirtyRegion region;
  scene.Build(list);
  region.Track(list, kSize);
  EXPECT_TRUE(region.Full());

  scene.extra = false;  // the 9x9 square at (4, 50) goes
  scene.Build(list);
  region.Track(list, kSize);
  ASSERT_FALSE(region.Full());
  ASSERT_EQ(region.Rects().size(), 1u);
  const PixelRect r = region.Rects()[0];
  EXPECT_LE(r.x0, 4);
  EXPECT_LE(r.y0, 50);
  EXPECT_GE(r.x1, 13);
  EXPECT_GE(r.y1, 59);
  EXPECT_LE(r.Area(), 12 * 12);  // a pixel of margin around it, no more

  scene.moving = {70, 2};  // far from where it was: two rectangles
  scene.Build(list);
  region.Track(list, kSize);
  EXPECT_EQ(region.Rects().size(), 2u);

  region.Track(list, kSize);
  EXPECT_TRUE(region.Rects().empty());
  EXPECT_FALSE(region.Full());
}

TEST(RenderDirtyRegion, ANewSizeOrAnInvalidatedFrameOrMostOfTheScreenIsDrawnWhole) {
  Scene scene;
  DrawList list;
  DirtyRegion region;
  scene.Build(list);
  region.Track(list, kSize);
  region.Track(list, {kSize.x + 1, kSize.y});
  EXPECT_TRUE(region.Full());
  region.Invalidate();
  region.Track(list, {kSize.x + 1, kSize.y});
  EXPECT_TRUE(region.Full());
  scene.photo->SetPicture(scene.photo->GetPicture());  // the background covers everything
  scene.Build(list);
  region.Track(list, {kSize.x + 1, kSize.y});
  EXPECT_TRUE(region.Full());
}

}  // namespace
}  // namespace engine::testing
