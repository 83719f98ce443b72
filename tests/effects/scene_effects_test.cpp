// The effects that reach into the engine: trigger areas, the shine's rectangle, the camera fade
// and the stand-ins that run screen fades without a game root.
#include <gtest/gtest.h>

#include <memory>

#include "core/effects.h"
#include "core/quad_fade.h"
#include "effects/anim_trigger.h"
#include "effects/cam_effect_fade.h"
#include "effects/iteration_effects.h"
#include "effects/sprite_shine_fx.h"
#include "engine/animation/animator.h"
#include "engine/headless_fixture.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/render/sprite_renderer.h"
#include "engine/trigger_2d.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "toolkit/scene_fixture.h"

namespace {
class Swatch : public engine::Graphic {};

class SceneEffectsTest : public SceneFixture {};
}  // namespace

TEST_F(SceneEffectsTest, AnimTriggerHoldsTheBoolWhileSomethingIsInTheArea) {
  auto controller = std::make_shared<engine::AnimatorController>();
  engine::AnimatorState idle;
  idle.name = "idle";
  controller->states.push_back(idle);
  controller->parameters = {{"rustle", false}};
  engine::Node* bush = Root("bush");
  bush->AddComponent<engine::Collider2D>()->isTrigger = true;
  auto* animator = bush->AddComponent<engine::Animator>(controller);
  bush->AddComponent<AnimTrigger>()->animBoolID = "rustle";
  // Without a controller the same area changes nothing and complains of nothing.
  engine::Node* bare = Root("bare");
  bare->SetLocalPosition({0, 3, 0});
  bare->AddComponent<engine::Collider2D>()->isTrigger = true;
  bare->AddComponent<engine::Animator>();
  bare->AddComponent<AnimTrigger>()->animBoolID = "rustle";
  engine::Node* hero = Root("hero");
  hero->AddComponent<engine::Collider2D>()->shape = engine::ColliderShape2D::Circle;
  engine::LogCapture log;

  auto& contacts = engine::TriggerContacts2D::Main();
  contacts.Step();
  EXPECT_TRUE(animator->GetBool("rustle"));
  hero->SetLocalPosition({0, 3, 0});
  contacts.Step();
  EXPECT_FALSE(animator->GetBool("rustle"));
  hero->SetLocalPosition({9, 0, 0});
  contacts.Step();
  EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0);
}

TEST_F(SceneEffectsTest, SpriteShineFXMapsTheSpritesRectangleOrRefusesATightSprite) {
  auto texture = std::make_shared<engine::Texture>(engine::Picture{64, 32, std::vector<uint8_t>(64 * 32 * 4, 255)});
  auto atlas = engine::Sprite::Create(texture, {32, 8, 16, 24});
  auto tight = engine::Sprite::Create(texture, {0, 0, 32, 32});
  tight->packingMode = engine::SpritePackingMode::Tight;
  const engine::Vec4 expected{0.5f, 0.25f, 0.75f, 1};

  engine::LogCapture log;
  engine::Node* world = Root("world");
  auto* renderer = world->AddComponent<engine::SpriteRenderer>();
  renderer->SetSprite(atlas);
  auto worldMaterial = std::make_shared<engine::Material>(std::string(engine::SHADER_SPRITE_SHINE));
  renderer->SetSharedMaterial(worldMaterial);
  world->AddComponent<SpriteShineFX>();
  engine::Node* ui = Root("ui");
  auto* image = ui->AddComponent<engine::ui::Image>();
  image->SetSprite(atlas);
  SpriteShineFX::AddTo(image);
  engine::Node* packed = Root("packed");
  auto* packedRenderer = packed->AddComponent<engine::SpriteRenderer>();
  packedRenderer->SetSprite(tight);
  auto packedMaterial = std::make_shared<engine::Material>(std::string(engine::SHADER_SPRITE_SHINE));
  packedRenderer->SetSharedMaterial(packedMaterial);
  packed->AddComponent<SpriteShineFX>();
  Root("no material")->AddComponent<engine::SpriteRenderer>()->SetSprite(atlas);
  Root("no material")->AddComponent<SpriteShineFX>();
  Frame(0);  // they start

  EXPECT_EQ(worldMaterial->GetVector("_UVRect"), expected);
  ASSERT_NE(image->material, nullptr);
  EXPECT_EQ(image->material->shader, engine::SHADER_SPRITE_SHINE);
  EXPECT_EQ(image->material->GetVector("_UVRect"), expected);
  EXPECT_FALSE(packedMaterial->HasProperty("_UVRect"));
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Error);
  EXPECT_EQ(log.Entries()[0].text, "Sprite packing mode is not supported");
}

TEST_F(SceneEffectsTest, WithoutAGameRootTheStandInsRunTheScreenFadeOnTheScaledClock) {
  engine::Node* quad = Root("quad");
  auto* swatch = quad->AddComponent<Swatch>();
  quad->AddComponent<QuadFade>();
  Root("effects")->AddComponent<Iteration_Effects>();
  engine::Node* buttonNode = Root("button");
  auto* button = buttonNode->AddComponent<engine::ui::Button>();
  auto* fade = buttonNode->AddComponent<Iteration_Effects_ButtonFade>();
  fade->duration = 2;
  fade->from = 1;
  fade->to = 0;
  Frame(0);  // starts: the button is listened to
  button->Press();
  Frame(0.25f);
  Frame(0.25f);
  EXPECT_NEAR(swatch->GetColor().a, 0.75f, 1e-5);
  engine::Time::SetTimeScale(0);  // a paused game holds it
  Frame(0.25f);
  EXPECT_NEAR(swatch->GetColor().a, 0.75f, 1e-5);
}

namespace {
class CameraFadeTest : public engine::testing::HeadlessTest {};
}  // namespace

TEST_F(CameraFadeTest, CamEffectFadeBlendsTheCamerasImageTowardsBlack) {
  engine::Camera* camera = AddPixelCamera(1, engine::Color::White());
  auto* fade = camera->GetNode()->AddComponent<CamEffectFade>();
  ASSERT_NE(fade->GetMaterial(), nullptr);
  EXPECT_EQ(fade->GetMaterial()->shader, "Zuvo/CameraEffect/Fade");
  for (const float ratio : {0.0f, 0.25f, 1.0f, 0.5f}) {
    fade->ratio = ratio;
    Frame();
    const uint32_t seen = At(Pixels(), 10, 50);
    const int grey = static_cast<int>(255 * (1 - ratio) + 0.5f);
    EXPECT_NEAR(static_cast<int>(seen & 0xff), grey, 2) << ratio;  // the blend's own rounding
    EXPECT_EQ(seen >> 16, seen & 0xff);                            // black: the same on every channel
    EXPECT_FLOAT_EQ(fade->GetMaterial()->GetFloat("_BlendRatio"), ratio);
  }
  fade->SetEnabled(false);
  Frame();
  EXPECT_EQ(At(Pixels(), 10, 50), 0xffffffu);
}
