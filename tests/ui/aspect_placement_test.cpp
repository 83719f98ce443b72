#include <gtest/gtest.h>

#include "ui/aspect_placement.h"

TEST(AspectPlacement, WideScreensTakeTheWidePlacementTallOnesTheTall) {
  AspectPlacement p;
  p.wide.position = {-290, 60};
  p.tall.position = {120, -1000};
  struct Case {
    int w, h;
    bool wide;
  };
  for (const Case c : {Case{1920, 1080, true}, Case{1024, 768, true}, Case{1080, 1080, true}, Case{1080, 1920, false},
                       Case{720, 1280, false}, Case{800, 0, true}}) {
    const AspectPlacement::Placement& chosen = p.For({c.w, c.h});
    EXPECT_EQ(&chosen, c.wide ? &p.wide : &p.tall) << c.w << "x" << c.h;
  }
}

TEST(AspectPlacement, ASquarishPlacementTakesTheWideScreensBelowItsAspect) {
  AspectPlacement p;
  p.hasSquarish = true;
  struct Case {
    int w, h;
    const AspectPlacement::Placement* chosen;
  };
  for (const Case c : {Case{1920, 1080, &p.wide}, Case{2340, 1080, &p.wide}, Case{1920, 1200, &p.squarish},
                       Case{1024, 768, &p.squarish}, Case{1080, 1080, &p.squarish}, Case{1080, 1920, &p.tall},
                       Case{800, 0, &p.wide}}) {
    EXPECT_EQ(&p.For({c.w, c.h}), c.chosen) << c.w << "x" << c.h;
  }
}
