// Directions from analog vectors, stepping towards a target, clamping into a rectangle.
#include <gtest/gtest.h>

#include "input/geo.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using Zuvo::Direction4;
using Zuvo::Geo;

struct FourWayCase {
  Vec2 movement;
  Direction4 expected;
};

void PrintTo(const FourWayCase& c, std::ostream* os) { *os << "(" << c.movement.x << ", " << c.movement.y << ")"; }

class AnalogTo4DirectionTest : public ::testing::TestWithParam<FourWayCase> {};

TEST_P(AnalogTo4DirectionTest, PicksTheNearestDirectionWithDiagonalsSettledOneWay) {
  EXPECT_EQ(Geo::AnalogTo4Direction(GetParam().movement), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Vectors, AnalogTo4DirectionTest,
    ::testing::Values(FourWayCase{{0, 0}, Direction4::None}, FourWayCase{{1, 1}, Direction4::Right},
                      FourWayCase{{-1, 1}, Direction4::Left}, FourWayCase{{-1, -1}, Direction4::Down},
                      FourWayCase{{1, -1}, Direction4::Down}, FourWayCase{{0.3f, 0.9f}, Direction4::Up},
                      FourWayCase{{-0.3f, 0.9f}, Direction4::Up}, FourWayCase{{0.9f, -0.3f}, Direction4::Right},
                      FourWayCase{{-0.9f, 0.3f}, Direction4::Left}, FourWayCase{{0.3f, -0.9f}, Direction4::Down},
                      FourWayCase{{0.001f, 0}, Direction4::Right}));

struct MajorMinorCase {
  Vec2 movement;
  Direction4 major;
  Direction4 minor;
};

void PrintTo(const MajorMinorCase& c, std::ostream* os) { *os << "(" << c.movement.x << ", " << c.movement.y << ")"; }

class MajorMinorTest : public ::testing::TestWithParam<MajorMinorCase> {};

TEST_P(MajorMinorTest, TheLargerComponentIsMajorAndTiesGoHorizontal) {
  Direction4 major = Direction4::None;
  Direction4 minor = Direction4::None;
  Geo::AnalogTo4Direction(GetParam().movement, major, minor);
  EXPECT_EQ(major, GetParam().major);
  EXPECT_EQ(minor, GetParam().minor);
}

INSTANTIATE_TEST_SUITE_P(Vectors, MajorMinorTest,
                         ::testing::Values(MajorMinorCase{{3, -1}, Direction4::Right, Direction4::Down},
                                           MajorMinorCase{{-1, 3}, Direction4::Up, Direction4::Left},
                                           MajorMinorCase{{0.5f, -2}, Direction4::Down, Direction4::Right},
                                           MajorMinorCase{{-2, -2}, Direction4::Left, Direction4::Down},
                                           MajorMinorCase{{0, 0}, Direction4::Right, Direction4::Up}));

TEST(GeoTest, AnalogAndOppositeDirectionsAgree) {
  for (Direction4 d : {Direction4::Up, Direction4::Down, Direction4::Left, Direction4::Right}) {
    EXPECT_EQ(Geo::AnalogTo4Direction(Geo::Direction4ToAnalog(d)), d);
    EXPECT_EQ(Geo::Direction4ToAnalog(Geo::OppositeDirection(d)), Geo::Direction4ToAnalog(d) * -1);
    EXPECT_EQ(Geo::OppositeDirection(Geo::OppositeDirection(d)), d);
  }
  EXPECT_EQ(Geo::Direction4ToAnalog(Direction4::Up), Vec2(0, 1));
  EXPECT_EQ(Geo::Direction4ToAnalog(Direction4::None), Vec2(0, 0));
  EXPECT_EQ(Geo::OppositeDirection(Direction4::None), Direction4::None);
  EXPECT_EQ(Geo::OppositeDirection(static_cast<Direction4>(9)), Direction4::None);
}

TEST(GeoTest, MoveToStepsAlongTheLineAndArrivesWhenTheStepReaches) {
  Vec3 out;
  EXPECT_FALSE(Geo::MoveTo(Vec3(0, 0, 0), Vec3(3, 4, 0), 2, out));
  EXPECT_NEAR(out.x, 1.2f, 1e-5f);
  EXPECT_NEAR(out.y, 1.6f, 1e-5f);
  EXPECT_TRUE(Geo::MoveTo(Vec3(0, 0, 0), Vec3(3, 4, 0), 5, out));  // exactly the distance
  EXPECT_EQ(out, Vec3(3, 4, 0));
  EXPECT_TRUE(Geo::MoveTo(Vec3(1, 1, 1), Vec3(1, 1, 1), 0, out));  // already there: no 0/0
  EXPECT_EQ(out, Vec3(1, 1, 1));
  Vec2 out2;
  EXPECT_FALSE(Geo::MoveTo(Vec2(10, 0), Vec2(0, 0), 4, out2));
  EXPECT_EQ(out2, Vec2(6, 0));
}

TEST(GeoTest, FitPointInRectClampsEachCoordinate) {
  EXPECT_EQ(Geo::FitPointInRect(Vec2(-5, 20), Vec2(0, 0), Vec2(10, 10)), Vec2(0, 10));
  EXPECT_EQ(Geo::FitPointInRect(Vec2(4, 6), Vec2(0, 0), Vec2(10, 10)), Vec2(4, 6));
  EXPECT_EQ(Geo::FitPointInRect(Vec3(11, -1, 7), Vec3(0, 0, 0), Vec3(10, 10, 5)), Vec3(10, 0, 5));
}

}  // namespace
