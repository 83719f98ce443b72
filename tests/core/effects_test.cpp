#include <gtest/gtest.h>

#include "core/effects.h"
#include "core/game.h"
#include "core/quad_fade.h"
#include "engine/node.h"
#include "engine/ui/canvas_scaler.h"
#include "ui/game_canvas_resizer.h"

namespace {
class Swatch : public engine::Graphic {};
}  // namespace

TEST(Effects, ANewFadeRestartsFromItsStartAndAZeroFadeEndsAtOnce) {
  engine::Node node("quad");
  auto* image = node.AddComponent<Swatch>();
  node.AddComponent<QuadFade>();
  Effects::FadeScreen(1.0f, 0.0f, 1.0f);
  Effects::Update(0.5f);
  EXPECT_NEAR(image->GetColor().a, 0.5f, 1e-5);
  EXPECT_TRUE(image->Enabled());

  Effects::FadeScreen(2.0f, 1.0f, 0.0f);  // replaces the running fade
  Effects::Update(0.5f);
  EXPECT_NEAR(image->GetColor().a, 0.75f, 1e-5);

  Effects::FadeScreen(0.0f, 1.0f, 0.0f);
  Effects::Update(0.0f);  // no 0 / 0: straight to the end, and the image hides at 0
  EXPECT_EQ(image->GetColor().a, 0.0f);
  EXPECT_FALSE(image->Enabled());
  Effects::Reset();
}

TEST(Game, FrameTimeClampsAtExactlyATenthOfASecond) {
  EXPECT_FLOAT_EQ(Game::ClampFrameTime(0.1f), 1.0f / 60.0f);
  EXPECT_FLOAT_EQ(Game::ClampFrameTime(0.099f), 0.099f);
  EXPECT_FLOAT_EQ(Game::ClampFrameTime(5.0f), 1.0f / 60.0f);
}

TEST(GameCanvasResizer, WidePhonesMatchAndOrdinaryScreensExpand) {
  engine::Node node("canvas");
  auto* scaler = node.AddComponent<engine::ui::CanvasScaler>();
  auto* resizer = node.AddComponent<GameCanvasResizer>();
  resizer->Apply({2400, 1080});
  EXPECT_EQ(scaler->screenMatchMode, engine::ui::ScreenMatchMode::MatchWidthOrHeight);
  EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 0.7f);
  resizer->Apply({1920, 1080});
  EXPECT_EQ(scaler->screenMatchMode, engine::ui::ScreenMatchMode::Expand);
  resizer->Apply({1920, 0});  // minimised: nothing to lay out
  EXPECT_EQ(scaler->screenMatchMode, engine::ui::ScreenMatchMode::Expand);
}
