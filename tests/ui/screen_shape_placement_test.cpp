#include <gtest/gtest.h>

#include "ui/screen_shape_placement.h"

TEST(ScreenShapePlacement, WideScreensTakeTheWidePlacementTallOnesTheTall) {
  ScreenShapePlacement p;
  p.wide.position = {-290, 60};
  p.tall.position = {120, -1000};
  struct Case {
    int w, h;
    bool wide;
  };
  for (const Case c : {Case{1920, 1080, true}, Case{1024, 768, true}, Case{1080, 1080, true}, Case{1080, 1920, false},
                       Case{720, 1280, false}, Case{800, 0, true}}) {
    const ScreenShapePlacement::Placement& chosen = p.For({c.w, c.h});
    EXPECT_EQ(&chosen, c.wide ? &p.wide : &p.tall) << c.w << "x" << c.h;
  }
}

TEST(ScreenShapePlacement, ASquarishPlacementTakesTheWideScreensBelowItsRatio) {
  ScreenShapePlacement p;
  p.hasSquarish = true;
  struct Case {
    int w, h;
    const ScreenShapePlacement::Placement* chosen;
  };
  for (const Case c : {Case{1920, 1080, &p.wide}, Case{2340, 1080, &p.wide}, Case{1920, 1200, &p.squarish},
                       Case{1024, 768, &p.squarish}, Case{1080, 1080, &p.squarish}, Case{1080, 1920, &p.tall},
                       Case{800, 0, &p.wide}}) {
    EXPECT_EQ(&p.For({c.w, c.h}), c.chosen) << c.w << "x" << c.h;
  }
}
