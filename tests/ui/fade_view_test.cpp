#include <gtest/gtest.h>

#include "audio/cross_fader.h"
#include "engine/node.h"
#include "ui/fade_view.h"

TEST(CrossFader, FadesAtTheFullSweepRateAndJumpsOnZero) {
  Zuvo::CrossFader f;
  f.FadeToChannel2(0.3f);
  f.Update(0.15f);
  EXPECT_NEAR(f.Channel2(), 0.5f, 1e-5);
  f.Update(0.15f);
  EXPECT_TRUE(f.IsFullChannel2());
  EXPECT_TRUE(f.IsFading());  // the sign stays until the next jump
  f.FadeToChannel1(0);
  EXPECT_TRUE(f.IsFullChannel1());
  EXPECT_FALSE(f.IsFading());
}

TEST(FadeView, CoversOnlyAfterThreeOpaqueFramesAndClearsTwoFramesAfterHide) {
  engine::Node node("fade");
  auto* fade = node.AddComponent<Zuvo::FadeView>();
  fade->fadeDuration = 0.1f;
  fade->Show();
  fade->Advance(0.1f);  // opaque from this frame on
  EXPECT_FALSE(fade->FinishedShow());
  fade->Advance(0.016f);
  EXPECT_FALSE(fade->FinishedShow());
  fade->Advance(0.016f);
  EXPECT_TRUE(fade->FinishedShow());  // third frame of full cover

  fade->Hide();
  fade->Advance(0.016f);
  EXPECT_EQ(fade->Opacity(), 1.0f);
  fade->Advance(0.016f);  // the fade back starts here
  EXPECT_EQ(fade->Opacity(), 1.0f);
  fade->Advance(0.05f);
  EXPECT_LT(fade->Opacity(), 1.0f);
  fade->Advance(0.1f);
  EXPECT_TRUE(fade->FinishedHide());
}
