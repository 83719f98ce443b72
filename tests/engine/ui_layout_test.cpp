#include <cmath>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "headless_fixture.h"

namespace engine::testing {
namespace {

using namespace engine::ui;

class UiLayoutTest : public HeadlessTest {};

TEST_F(UiLayoutTest, ScalerSizesTheCanvasAgainstTheReference) {
  struct Case {
    int w, h;
    ScreenMatchMode mode;
    float match;
    float scale;
  };
  const Case cases[] = {
      {1920, 1080, ScreenMatchMode::Expand, 0, 1.0f},
      {1024, 768, ScreenMatchMode::Expand, 0, 1024.0f / 1920},  // canvas 1920 x 1440
      {2400, 1080, ScreenMatchMode::Expand, 0, 1.0f},           // canvas 2400 x 1080
      {2400, 1080, ScreenMatchMode::MatchWidthOrHeight, 0.7f, std::exp2(0.3f * std::log2(1.25f))},
      {1024, 768, ScreenMatchMode::Shrink, 0, 768.0f / 1080},
  };
  for (const Case& c : cases) {
    Engine::GetBackend()->Resize(c.w, c.h);
    Canvas* canvas = CreateCanvas(*scene, "Canvas");
    auto* scaler = canvas->GetNode()->GetComponent<CanvasScaler>();
    scaler->screenMatchMode = c.mode;
    scaler->matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-5) << c.w << "x" << c.h;
    const Vec2 size = canvas->GetNode()->GetComponent<RectTransform>()->Size();
    EXPECT_NEAR(size.x, c.w / c.scale, 0.01) << c.w << "x" << c.h;
    EXPECT_NEAR(size.y, c.h / c.scale, 0.01) << c.w << "x" << c.h;
    canvas->GetNode()->Destroy();
    World::EndOfFrame();
  }
}

TEST_F(UiLayoutTest, RectTransformResolvesAnchorsPivotAndOffsets) {
  Engine::GetBackend()->Resize(192, 108);  // a tenth of the reference: scale 0.1
  Canvas* canvas = CreateCanvas(*scene, "Canvas");
  Node* root = canvas->GetNode();
  // A panel in the top-right corner, 200x100 units, 20 units in from both edges.
  RectTransform* panel = CreateRect(root, "Panel", {1, 1}, {-20, -20}, {200, 100});
  panel->SetPivot({1, 1});
  // A child stretched over the panel with a 10-unit margin.
  RectTransform* inner = CreateStretched(panel->GetNode(), "Inner");
  inner->SetSizeDelta({-20, -20});
  EXPECT_EQ(inner->Size(), (Vec2{180, 80}));
  Frame();
  Vec2 c[4];
  panel->GetScreenCorners(c);  // bottom-left, top-left, top-right, bottom-right, in pixels
  EXPECT_NEAR(c[2].x, 190, 1e-3);
  EXPECT_NEAR(c[2].y, 2, 1e-3);
  EXPECT_NEAR(c[0].x, 170, 1e-3);
  EXPECT_NEAR(c[0].y, 12, 1e-3);
  inner->GetScreenCorners(c);
  EXPECT_NEAR(c[0].x, 171, 1e-3);
  EXPECT_NEAR(c[2].y, 3, 1e-3);

  // Moving the node directly (a tween) moves the anchored position by as much, and the layout
  // keeps it after the screen changes.
  Vec3 p = panel->GetNode()->LocalPosition();
  panel->GetNode()->SetLocalPosition({p.x - 30, p.y, p.z});
  EXPECT_EQ(panel->AnchoredPosition(), (Vec2{-50, -20}));
  Engine::GetBackend()->Resize(384, 216);  // scale 0.2, same canvas size
  Frame();
  panel->GetScreenCorners(c);
  EXPECT_NEAR(c[2].x, 384 - 50 * 0.2f, 1e-3);
}

TEST_F(UiLayoutTest, ImageAndCanvasGroupAlphaDrawOverTheScreen) {
  Engine::GetBackend()->Resize(192, 108);
  Canvas* canvas = CreateCanvas(*scene, "Canvas");
  Image* back = CreateImage(canvas->GetNode(), "Back", {0, 0}, {1920, 1080}, {0, 0, 1, 1});
  Image* box = CreateImage(canvas->GetNode(), "Box", {-860, 440}, {200, 200}, {1, 0, 0, 1});  // top-left corner
  (void)back;
  Frame();
  Picture p = Pixels();
  EXPECT_EQ(At(p, 0, 0), 0xff0000u);
  EXPECT_EQ(At(p, 19, 19), 0xff0000u);
  EXPECT_EQ(At(p, 20, 20), 0x0000ffu);
  EXPECT_EQ(At(p, 100, 50), 0x0000ffu);

  auto* group = box->GetNode()->AddComponent<CanvasGroup>();
  group->SetAlpha(0.5f);
  Frame();
  p = Pixels();
  const uint32_t mixed = At(p, 5, 5);
  EXPECT_NEAR(int(mixed >> 16), 128, 2);
  EXPECT_NEAR(int(mixed & 0xff), 127, 2);
}

TEST_F(UiLayoutTest, TextDrawsCrispAndReusesItsRenderedString) {
  Engine::GetBackend()->Resize(1920, 1080);
  Canvas* canvas = CreateCanvas(*scene, "Canvas");
  Image* bg = CreateImage(canvas->GetNode(), "Bg", {0, 0}, {1920, 1080}, Color::Black());
  (void)bg;
  Text* a = CreateText(canvas->GetNode(), "A", {0, 200}, {800, 100}, "Nonoquest", 64);
  Text* b = CreateText(canvas->GetNode(), "B", {0, -200}, {800, 100}, "Nonoquest", 64);
  Frame();
  ASSERT_NE(a->RenderedTexture(), nullptr);
  EXPECT_EQ(a->RenderedTexture(), b->RenderedTexture());  // one texture for both
  const uint64_t renders = TextCache::RenderCount();
  EXPECT_EQ(renders, 1u);
  Frame(5);
  EXPECT_EQ(TextCache::RenderCount(), renders);  // unchanged texts render nothing

  // White glyph pixels inside A's rectangle (screen rows 290..390, centred), none outside it.
  const Picture p = Pixels();
  int white = 0, grey = 0, outside = 0;
  for (int y = 0; y < 1080; ++y)
    for (int x = 0; x < 1920; ++x) {
      const uint32_t c = At(p, x, y);
      if (!c) continue;
      const bool inA = x >= 560 && x < 1360 && y >= 290 && y < 390;
      const bool inB = x >= 560 && x < 1360 && y >= 690 && y < 790;
      if (!inA && !inB) ++outside;
      if (inA) (c == 0xffffff ? white : grey) += 1;
    }
  EXPECT_GT(white, 500);
  EXPECT_EQ(outside, 0);
  EXPECT_LT(grey, white);  // mostly solid glyph pixels: drawn 1:1, not stretched

  a->SetText("Nonoquest!");
  Frame();
  EXPECT_EQ(TextCache::RenderCount(), renders + 1);
  EXPECT_NE(a->RenderedTexture(), b->RenderedTexture());
}

TEST_F(UiLayoutTest, TextWrapsAtItsWidthAndRerendersWhenTheScaleChanges) {
  Engine::GetBackend()->Resize(1920, 1080);
  Canvas* canvas = CreateCanvas(*scene, "Canvas");
  Text* t = CreateText(canvas->GetNode(), "T", {0, 0}, {200, 400}, "a few words that cannot fit on one line", 32);
  Frame();
  const Vec2 wrapped = t->PreferredSize();
  EXPECT_LE(wrapped.x, 200);
  EXPECT_GT(wrapped.y, 80);  // several lines
  const int heightAt1080 = t->RenderedTexture()->Height();
  Engine::GetBackend()->Resize(960, 540);
  Frame();
  EXPECT_NEAR(t->RenderedTexture()->Height(), heightAt1080 / 2.0, heightAt1080 * 0.1);
}

TEST_F(UiLayoutTest, CameraCanvasSortsWithItsCameraWorld) {
  SortingLayers::Register({"Default", "Front"});
  Camera* cam = AddPixelCamera(1);
  Canvas* canvas = CreateCanvas(*scene, "CameraCanvas");
  canvas->renderMode = RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = cam;
  canvas->GetNode()->GetComponent<CanvasScaler>()->referenceResolution = {64, 64};
  CreateImage(canvas->GetNode(), "Panel", {0, 0}, {32, 32}, {0, 0, 1, 1});
  Node* n = scene->CreateRoot("Sprite");
  auto* r = n->AddComponent<SpriteRenderer>();
  r->SetSprite(Sprite::Create(SolidTexture(8, 8, 0xff0000), {0, 0, 8, 8}, {0.5f, 0.5f}, 1));
  Frame();
  // Same layer and order: depth decides, and the sprite (z 0) is nearer than the plane (z 90).
  EXPECT_EQ(At(Pixels(), 32, 32), 0xff0000u);
  EXPECT_EQ(At(Pixels(), 20, 32), 0x0000ffu);
  n->SetLocalPosition({0, 0, 200});  // behind the canvas plane
  Frame();
  EXPECT_EQ(At(Pixels(), 32, 32), 0x0000ffu);
  r->SetSortingLayerName("Front");  // a higher layer beats depth
  Frame();
  EXPECT_EQ(At(Pixels(), 32, 32), 0xff0000u);
  // Without its camera the canvas falls back to the overlay, drawn over every camera.
  canvas->worldCamera = nullptr;
  Frame();
  EXPECT_EQ(At(Pixels(), 32, 32), 0x0000ffu);
}

}  // namespace
}  // namespace engine::testing
