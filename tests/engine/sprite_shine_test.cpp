#include "engine/render/sprite_shine.h"

#include <gtest/gtest.h>

#include "engine/headless_fixture.h"
#include "engine/node.h"
#include "engine/render/sprite_renderer.h"

using namespace engine;

namespace {
constexpr uint32_t GREY = 0x404040;

// A sprite cut from the right half of a 64x32 texture (the left half is another sprite's), one
// world unit a pixel: on the 64x64 screen it covers pixels 16 to 47 both ways. Its top row is
// transparent.
class ShineTest : public engine::testing::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    AddPixelCamera(1);
    Picture p;
    p.width = 64;
    p.height = 32;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 64; ++x) {
        const uint8_t v = x < 32 ? 200 : 0x40;
        p.rgba.insert(p.rgba.end(), {v, v, v, uint8_t(y == 0 ? 0 : 255)});  // row 0 is the top
      }
    auto sprite = Sprite::Create(std::make_shared<Texture>(std::move(p)), {32, 0, 32, 32}, {0.5f, 0.5f}, 1);
    auto* renderer = scene->CreateRoot("chest")->AddComponent<SpriteRenderer>();
    renderer->SetSprite(sprite);
    material = std::make_shared<Material>(std::string(SHADER_SPRITE_SHINE));
    material->SetFloat("_ShinePeriod", 1);
    renderer->SetSharedMaterial(material);
  }
  // The frame drawn at `time` seconds of game time.
  Picture DrawnAt(float time) {
    Time::Reset();
    Time::BeginFrame(time);
    Engine::RenderNow();
    return Pixels();
  }
  std::shared_ptr<Material> material;
};
}  // namespace

TEST_F(ShineTest, TheBandLightsTheSpritesOwnPixelsWhereUVRectPutsIt) {
  // At 0.2 s of a 1 s period the band is half-way: its middle crosses the sprite's centre.
  float centre = 0;
  ASSERT_TRUE(ShineBandCentre(*material, 0.2, centre));
  EXPECT_NEAR(centre, 0.5f + SHINE_SLANT * 0.5f, 1e-5f);
  material->SetVector("_UVRect", {0.5f, 0, 1, 1});
  Picture lit = DrawnAt(0.2f);
  const uint32_t middle = At(lit, 32, 31);
  EXPECT_GT(middle & 0xff, 0x90u) << std::hex << middle;  // lightened towards white
  EXPECT_EQ((middle >> 16) & 0xff, middle & 0xff);        // and stays grey
  EXPECT_EQ(At(lit, 18, 31), GREY);                       // beside the band: untouched
  EXPECT_EQ(At(lit, 32, 16), 0u);                         // transparent pixels stay so
  EXPECT_EQ(At(lit, 10, 31), 0u);                         // nothing outside the sprite

  // Without the rectangle the band is spread over the whole texture, and at this moment it
  // crosses the sprite's left edge instead of its centre.
  material->SetVector("_UVRect", {0, 0, 1, 1});
  Picture whole = DrawnAt(0.2f);
  EXPECT_EQ(At(whole, 32, 31), GREY);
  EXPECT_GT(At(whole, 17, 31) & 0xff, 0x60u);

  // Between sweeps the sprite shows as it is.
  material->SetVector("_UVRect", {0.5f, 0, 1, 1});
  Picture resting = DrawnAt(0.7f);
  EXPECT_EQ(At(resting, 32, 31), GREY);
}
