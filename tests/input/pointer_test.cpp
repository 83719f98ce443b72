// Pointer queries of the input manager and how touches drive pointer 0.
#include "input_fixture.h"

namespace {

using engine::Input;
using engine::Vec2;
using engine::Vec3;

TEST_F(InputFixture, TouchDownReportsThePositionOnlyOnThePressFrame) {
  Frame([] {
    Input::FeedPointerPosition({120, 45});
    Input::FeedPointerButton(0, true);
  });
  Vec3 pos(9, 9, 9);
  EXPECT_TRUE(inputs->GetTouchDown(pos));
  EXPECT_EQ(pos, Vec3(120, 45, 0));
  EXPECT_TRUE(inputs->GetTouchDown(0));
  EXPECT_TRUE(inputs->GetTouch(0));
  EXPECT_FALSE(inputs->GetTouch(1));
  Frame([] { Input::FeedPointerPosition({130, 50}); });
  EXPECT_FALSE(inputs->GetTouchDown(pos));
  EXPECT_EQ(pos, Vec3());
  EXPECT_TRUE(inputs->GetTouch(0));
  EXPECT_EQ(inputs->GetTouchPos(), Vec3(130, 50, 0));
  Frame([] { Input::FeedPointerButton(1, true); });
  EXPECT_TRUE(inputs->GetTouchDown(1));
  EXPECT_FALSE(inputs->GetTouchDown());
  EXPECT_FALSE(inputs->GetTouch(5));  // no such button
}

TEST_F(InputFixture, TheFirstFingerIsPointerZeroUntilLifted) {
  Frame([] { Input::FeedTouch(1, {10, 10}, true, false); });
  EXPECT_TRUE(inputs->GetTouchDown());
  // A second finger neither moves the pointer nor presses it again.
  Frame([] { Input::FeedTouch(2, {500, 500}, true, false); });
  EXPECT_FALSE(inputs->GetTouchDown());
  EXPECT_EQ(inputs->GetTouchPos(), Vec3(10, 10, 0));
  Frame([] { Input::FeedTouch(1, {20, 15}, false, false); });
  EXPECT_EQ(inputs->GetTouchPos(), Vec3(20, 15, 0));
  // Lifting the first finger releases pointer 0, even with the second still down.
  Frame([] { Input::FeedTouch(1, {20, 15}, false, true); });
  EXPECT_FALSE(inputs->GetTouch(0));
  Frame([] { Input::FeedTouch(2, {480, 490}, false, false); });
  EXPECT_FALSE(inputs->GetTouch(0));
  EXPECT_EQ(inputs->GetTouchPos(), Vec3(20, 15, 0));
  // The next finger to touch takes pointer 0 over.
  Frame([] { Input::FeedTouch(3, {200, 300}, true, false); });
  EXPECT_TRUE(inputs->GetTouchDown());
  EXPECT_EQ(inputs->GetTouchPos(), Vec3(200, 300, 0));
}

TEST_F(InputFixture, UnpluggingThePadReleasesWhatItHeld) {
  EnterPadMode();
  Frame([] {
    Input::FeedPadButton(engine::PadButtons::A, true);
    Input::FeedPadAxis(engine::PadAxis::LeftX, 1);
  });
  ASSERT_TRUE(inputs->GetAction(InputAction::GRID_FILL));
  Frame([] { Input::FeedPadConnected(0); });
  EXPECT_FALSE(inputs->GetAction(InputAction::GRID_FILL));
  EXPECT_EQ(inputs->GetMove(), Vec2());
}

}  // namespace
