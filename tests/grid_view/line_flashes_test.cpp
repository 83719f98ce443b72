#include "grid_view/line_flashes.h"

#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "grid_view_fixture.h"

TEST(LineFlashes, StartsFullFadesAndEnds) {
  LineFlashes f;
  f.Reset(5, 10);
  EXPECT_FALSE(f.IsFlashing(true, 2));
  f.Start(true, 2);
  EXPECT_FLOAT_EQ(f.Strength(true, 2), 1);
  EXPECT_FALSE(f.IsFlashing(false, 2));  // the column of the same index is another line
  f.Advance(0.1f);
  const float early = f.Strength(true, 2);
  f.Advance(0.1f);
  EXPECT_LT(f.Strength(true, 2), early);
  EXPECT_GT(f.Strength(true, 2), 0);
  f.Advance(0.11f);
  EXPECT_FALSE(f.IsFlashing(true, 2));
  EXPECT_EQ(f.FlashingCount(), 0);
}

TEST(LineFlashes, APauseHoldsItAndARestartCountsOnce) {
  LineFlashes f;
  f.Reset(5, 5);
  f.Start(false, 4);
  f.Advance(0.2f);
  const float held = f.Strength(false, 4);
  f.Advance(0);  // a paused frame
  EXPECT_FLOAT_EQ(f.Strength(false, 4), held);
  f.Start(false, 4);
  EXPECT_FLOAT_EQ(f.Strength(false, 4), 1);
  EXPECT_EQ(f.FlashingCount(), 1);
  // Indices outside the grid are ignored.
  f.Start(true, 5);
  f.Start(false, -1);
  EXPECT_EQ(f.FlashingCount(), 1);
  EXPECT_EQ(f.Strength(true, 5), 0);
}

class SpriteGridViewFlash : public GridViewFixture {};

TEST_F(SpriteGridViewFlash, ACompletedRowShowsItsBandUntilTheFlashEnds) {
  puzzle::GridData data = Picture({"#####", "#...#", "#...#", "#...#", "#####"});
  ASSERT_TRUE(view->Generate(view->style, &data));
  // The flash bands shown (inactive ones are not walked).
  auto flashNodes = [&] {
    std::vector<engine::SpriteRenderer*> sprites;
    view->rootGrid->GetComponentsInChildren(sprites);
    int shown = 0;
    for (engine::SpriteRenderer* s : sprites) shown += s->GetNode()->Name() == "Flash" ? 1 : 0;
    return shown;
  };
  EXPECT_EQ(flashNodes(), 0);
  view->FlashRow(1);
  EXPECT_TRUE(view->Flashes().IsFlashing(true, 1));
  EXPECT_EQ(flashNodes(), 1);
  // A paused game holds the flash.
  engine::Time::SetTimeScale(0);
  Frames(30);
  EXPECT_TRUE(view->Flashes().IsFlashing(true, 1));
  engine::Time::SetTimeScale(1);
  Frames(static_cast<int>(LineFlashes::DURATION * 60) + 2);
  EXPECT_FALSE(view->Flashes().IsFlashing(true, 1));
  EXPECT_EQ(flashNodes(), 0);
}
