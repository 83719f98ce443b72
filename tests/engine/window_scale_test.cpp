// Window points to drawable pixels, as the window backend reads the mouse on a high-density
// display: the game draws at the drawable's size, and a point lands on the pixel under it.
#include <gtest/gtest.h>

#include "engine/window_scale.h"

namespace engine {
namespace {

TEST(WindowScale, PointsBecomeDrawablePixels) {
  struct Case {
    Int2 window, drawable;
    Vec2 point, pixel;
  };
  const Case cases[] = {
      {{1280, 720}, {1280, 720}, {640, 360}, {640, 360}},    // an ordinary display
      {{1280, 720}, {2560, 1440}, {640, 360}, {1280, 720}},  // a 2x display
      {{1000, 800}, {1500, 1200}, {10, 20}, {15, 30}},       // 1.5x
      {{1280, 0}, {2560, 0}, {100, 100}, {200, 100}},        // minimised: no height, no division by it
      {{0, 0}, {0, 0}, {7, 9}, {7, 9}},
  };
  for (const Case& c : cases) {
    const WindowScale scale(c.window, c.drawable);
    EXPECT_EQ(scale.ToPixels(c.point), c.pixel) << c.window.x << "x" << c.window.y;
  }
}

}  // namespace
}  // namespace engine
