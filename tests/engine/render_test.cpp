#include <filesystem>

#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources.h"
#include "headless_fixture.h"

namespace engine::testing {
namespace {

class RenderTest : public HeadlessTest {
 protected:
  SpriteRenderer* AddSprite(const char* name, Vec3 pos, uint32_t rgb, int size = 4) {
    Node* n = scene->CreateRoot(name);
    n->SetLocalPosition(pos);
    auto* r = n->AddComponent<SpriteRenderer>();
    r->SetSprite(Sprite::Create(SolidTexture(size, size, rgb), {0, 0, float(size), float(size)}, {0.5f, 0.5f}, 1));
    return r;
  }
};

TEST_F(RenderTest, SpriteLandsOnTheExpectedPixelsOfAPixelPerfectCamera) {
  AddPixelCamera(1, {0, 0, 1, 1});
  AddSprite("red", {0, 0, 0}, 0xff0000);
  Frame();
  const Picture p = Pixels();
  // A 4x4 sprite centred on the origin covers pixels 30..33 of a 64x64 screen.
  EXPECT_EQ(At(p, 30, 30), 0xff0000u);
  EXPECT_EQ(At(p, 33, 33), 0xff0000u);
  EXPECT_EQ(At(p, 29, 31), 0x0000ffu);
  EXPECT_EQ(At(p, 34, 31), 0x0000ffu);
  EXPECT_EQ(At(p, 31, 34), 0x0000ffu);
}

TEST_F(RenderTest, PixelPerfectCameraMapsUnitsToWholePixels) {
  AddPixelCamera(16);
  auto* r = AddSprite("s", {1, 0, 0}, 0x00ff00, 16);  // one unit wide at 16 pixels per unit
  r->SetSprite(Sprite::Create(r->GetSprite()->texture, {0, 0, 16, 16}, {0, 0}, 16));
  Frame();
  const Picture p = Pixels();
  // World x 1..2 is screen x 48..63; y 0..1 is screen rows 16..31.
  EXPECT_EQ(At(p, 48, 16), 0x00ff00u);
  EXPECT_EQ(At(p, 63, 31), 0x00ff00u);
  EXPECT_EQ(At(p, 47, 20), 0u);
  EXPECT_EQ(At(p, 50, 32), 0u);
  EXPECT_EQ(At(p, 50, 15), 0u);
}

TEST_F(RenderTest, SlicedSpriteKeepsItsCornersAndStretchesTheRest) {
  AddPixelCamera(1);
  // 3x3 texture: every cell its own colour; one-pixel borders all round.
  Picture pic;
  pic.width = pic.height = 3;
  const uint32_t cells[9] = {0x110000, 0x220000, 0x330000, 0x440000, 0x550000, 0x660000, 0x770000, 0x880000, 0x990000};
  for (uint32_t c : cells) pic.rgba.insert(pic.rgba.end(), {uint8_t(c >> 16), 0, 0, 255});
  Node* n = scene->CreateRoot("frame");
  auto* r = n->AddComponent<SpriteRenderer>();
  r->SetSprite(Sprite::Create(std::make_shared<Texture>(pic), {0, 0, 3, 3}, {0, 0}, 1, {1, 1, 1, 1}));
  r->SetDrawMode(SpriteDrawMode::Sliced);
  r->SetSize({9, 9});
  Frame();
  const Picture p = Pixels();
  // The sprite fills screen columns 32..40 and rows 23..31 (world y 0..9 upward from row 32).
  EXPECT_EQ(At(p, 32, 23), 0x110000u);  // top-left corner, a single pixel
  EXPECT_EQ(At(p, 33, 23), 0x220000u);  // top edge, stretched
  EXPECT_EQ(At(p, 39, 23), 0x220000u);
  EXPECT_EQ(At(p, 40, 23), 0x330000u);  // top-right corner
  EXPECT_EQ(At(p, 32, 24), 0x440000u);  // left edge
  EXPECT_EQ(At(p, 36, 27), 0x550000u);  // centre
  EXPECT_EQ(At(p, 32, 31), 0x770000u);  // bottom-left corner
  EXPECT_EQ(At(p, 33, 31), 0x880000u);
  EXPECT_EQ(At(p, 40, 31), 0x990000u);  // bottom-right corner
  EXPECT_EQ(At(p, 32, 22), 0u);
  EXPECT_EQ(At(p, 32, 32), 0u);
  EXPECT_EQ(At(p, 41, 28), 0u);
}

TEST_F(RenderTest, DrawOrderFollowsLayerThenOrderThenDepthThenSubmission) {
  SortingLayers::Register({"Background", "Default", "Front"});
  struct Case {
    const char* what;
    const char* layerA;
    int orderA;
    float zA;
    const char* layerB;
    int orderB;
    float zB;
    uint32_t expected;  // A is red, B is green; B is submitted after A
  };
  const Case cases[] = {
      {"higher layer wins over order", "Front", -5, 0, "Default", 9, 0, 0xff0000},
      {"lower layer loses", "Background", 9, 0, "Default", 0, 0, 0x00ff00},
      {"higher order wins", "Default", 3, 0, "Default", 2, 0, 0xff0000},
      {"nearer z wins", "Default", 0, -1, "Default", 0, 1, 0xff0000},
      {"later submission wins", "Default", 0, 0, "Default", 0, 0, 0x00ff00},
  };
  for (const Case& c : cases) {
    World::Reset();
    scene = World::LoadSceneNow("Test");
    AddPixelCamera(1);
    auto* a = AddSprite("A", {0, 0, c.zA}, 0xff0000);
    a->SetSortingLayerName(c.layerA);
    a->SetSortingOrder(c.orderA);
    auto* b = AddSprite("B", {0, 0, c.zB}, 0x00ff00);
    b->SetSortingLayerName(c.layerB);
    b->SetSortingOrder(c.orderB);
    Frame();
    EXPECT_EQ(At(Pixels(), 31, 31), c.expected) << c.what;
  }
}

TEST_F(RenderTest, UnknownSortingLayerDrawsAsDefaultAndWarnsOnce) {
  LogCapture log;
  AddPixelCamera(1);
  auto* a = AddSprite("A", {0, 0, 0}, 0xff0000);
  a->SetSortingLayerName("Nowhere");
  Frame(3);
  EXPECT_EQ(At(Pixels(), 31, 31), 0xff0000u);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(RenderTest, SharedMaterialColourTintsEveryUserAndCopiesAreIndependent) {
  AddPixelCamera(1);
  auto shared = std::make_shared<Material>();
  auto* a = AddSprite("A", {-8, 0, 0}, 0xffffff);
  auto* b = AddSprite("B", {8, 0, 0}, 0xffffff);
  a->SetSharedMaterial(shared);
  b->SetSharedMaterial(shared);
  shared->SetColor({1, 0, 0, 1});
  b->GetMaterial()->SetColor({0, 0, 1, 1});  // b now owns a copy
  Frame();
  const Picture p = Pixels();
  EXPECT_EQ(At(p, 23, 31), 0xff0000u);
  EXPECT_EQ(At(p, 39, 31), 0x0000ffu);
  EXPECT_EQ(shared->GetColor(), (Color{1, 0, 0, 1}));
  EXPECT_EQ(shared->GetFloat("_Missing"), 0.0f);
}

TEST_F(RenderTest, MeshRendererDrawsTrianglesTintedByItsMaterial) {
  AddPixelCamera(1);
  Node* n = scene->CreateRoot("mesh");
  auto mesh = std::make_shared<Mesh>();
  mesh->vertices = {{-8, -8, 0}, {8, -8, 0}, {8, 8, 0}, {-8, 8, 0}};
  mesh->colors = {Color::White(), Color::White(), Color::White(), Color::White()};
  mesh->triangles = {0, 1, 2, 0, 2, 3};
  n->AddComponent<MeshFilter>()->mesh = mesh;
  auto* r = n->AddComponent<MeshRenderer>();
  r->GetMaterial()->SetColor({0, 1, 0, 1});
  Frame();
  EXPECT_EQ(At(Pixels(), 30, 30), 0x00ff00u);
  EXPECT_EQ(At(Pixels(), 20, 30), 0u);

  LogCapture log;  // a broken mesh is skipped with one error, not read out of bounds
  mesh->triangles = {0, 1, 7};
  Frame(2);
  EXPECT_EQ(At(Pixels(), 30, 30), 0u);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(RenderTest, CameraConvertsBetweenScreenAndWorld) {
  Camera* cam = AddPixelCamera(8);
  cam->GetNode()->SetLocalPosition({10, 5, -10});
  const Vec3 w = cam->ScreenToWorldPoint({48, 16, 10});
  EXPECT_FLOAT_EQ(w.x, 12);  // 16 pixels right of the centre at 8 pixels per unit
  EXPECT_FLOAT_EQ(w.y, 7);   // 16 pixels above it (screen y grows downward)
  EXPECT_FLOAT_EQ(w.z, 0);
  const Vec3 s = cam->WorldToScreenPoint(w);
  EXPECT_FLOAT_EQ(s.x, 48);
  EXPECT_FLOAT_EQ(s.y, 16);
  EXPECT_FLOAT_EQ(s.z, 10);
  EXPECT_EQ(Camera::Main(), cam);
  cam->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(RenderTest, ResizeAndScreenshotUseTheNewSurface) {
  AddPixelCamera(1, {0, 1, 0, 1});
  Engine::GetBackend()->Resize(40, 20);
  EXPECT_EQ(Engine::ScreenSize(), (Int2{40, 20}));
  Frame();
  const auto file = std::filesystem::temp_directory_path() / "nonoquest_render_test.png";
  ASSERT_TRUE(Engine::GetBackend()->Screenshot(file.string()));
  Picture back;
  std::string error;
  ASSERT_TRUE(LoadPictureFile(file.string(), back, error)) << error;
  EXPECT_EQ(back.width, 40);
  EXPECT_EQ(back.height, 20);
  EXPECT_EQ(back.ColorFromBottom(5, 5), (Color{0, 1, 0, 1}));
  std::filesystem::remove(file);
}

TEST_F(RenderTest, TexturesFromContentAreCachedByPath) {
  // Art paths resolve inside the content root; a missing picture is one error and no texture.
  LogCapture log;
  EXPECT_EQ(TextureCache::Load("Art/no_such_picture"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_EQ(TextureCache::Count(), 0u);
}

}  // namespace
TEST_F(RenderTest, AStretchedSmallPictureShowsEveryTexelInEqualBands) {
  AddPixelCamera(1);
  // Five texels, 0x000010 to 0x000050, stretched over 60x60 pixels: a 5x5 level picture on a
  // panel. Every texel must show, in bands of 12 pixels.
  Picture pic;
  pic.width = 5;
  pic.height = 5;
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x) pic.rgba.insert(pic.rgba.end(), {0, uint8_t(y * 16), uint8_t((x + 1) * 16), 255});
  Node* n = scene->CreateRoot("picture");
  auto* r = n->AddComponent<SpriteRenderer>();
  r->SetSprite(Sprite::Create(std::make_shared<Texture>(std::move(pic)), {0, 0, 5, 5}, {0.5f, 0.5f}, 1.0f / 12));
  Frame();
  const Picture p = Pixels();
  for (int band = 0; band < 5; ++band) {
    EXPECT_EQ(At(p, 2 + band * 12 + 6, 32) & 0xff, uint32_t((band + 1) * 16)) << "column band " << band;
    EXPECT_EQ((At(p, 32, 2 + band * 12 + 6) >> 8) & 0xff, uint32_t(band * 16)) << "row band " << band;
  }
}

}  // namespace engine::testing
