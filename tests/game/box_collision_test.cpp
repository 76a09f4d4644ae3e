// The box test: which face of an axis-aligned box the ball crosses between
// its present place and its collision ghost, and the snap onto that face.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/collision_ball.h"

namespace zembrolt::testing {
namespace {

struct Box {
  vector2 min, max;
};

// The boundary boxes of every course, and one obstacle in open space.
constexpr Box ground{{0, 600}, {1200, 690}};
constexpr Box ceiling{{0, -80}, {1199, 0}};
constexpr Box wallLeft{{0, -80}, {0, 600}};
constexpr Box wallRight{{1200, 0}, {1290, 600}};
constexpr Box block{{100, 400}, {200, 500}};
constexpr Box blockToTheRight{{200, 400}, {300, 500}};  // abuts `block`

struct BoxRow {
  std::string name;
  Box box;
  BallPose pose;
  Word word;
  vector2 after;  // the ball's position after the test
};

void PrintTo(const BoxRow& r, std::ostream* os) {
  *os << r.name << ": " << r.pose << " -> " << r.word << " at " << r.after;
}

class BoxCollision : public CollisionTest,
                     public ::testing::WithParamInterface<BoxRow> {};

TEST_P(BoxCollision, AnswersOneWordAndSnapsOntoTheFace) {
  const BoxRow& r = GetParam();
  playerBall& b = posePlayer(r.pose);
  const playerBall posed = b;
  const GeoM before = b.opts.geoM;
  const vector2 mid{(r.box.min.X + r.box.max.X) / 2,
                    (r.box.min.Y + r.box.max.Y) / 2};
  const boxCollider c{r.box.min, r.box.max, mid};

  EXPECT_EQ(isBoxCollidingWithBall(c, b), r.word);

  EXPECT_EQ(b.position.X, r.after.X);
  EXPECT_EQ(b.position.Y, r.after.Y);
  if (r.word == Word::none) {
    EXPECT_EQ(b.opts.geoM, before);
  } else {
    EXPECT_EQ(b.opts.geoM, translation(r.after))
        << "picture at (" << b.opts.geoM.tx << ", " << b.opts.geoM.ty
        << ") scale " << b.opts.geoM.a << " x " << b.opts.geoM.d;
  }
  EXPECT_EQ(b.horisonatalSpeed, r.pose.vx);
  EXPECT_EQ(b.verticalSpeed, r.pose.vy);
  expectGhostAsPosed(r.pose);
  expectOnlyMotionChanged(posed);
}

const std::vector<BoxRow> boxRows = {
    // The boundary of every course.
    {"FallingOntoTheGroundLandsOnIt",
     ground,
     {{500, 570}, {500, 575}, 0, -5},
     Word::up,
     {500, 572}},
    {"RisingIntoTheCeilingIsPutUnderIt",
     ceiling,
     {{500, 3}, {500, -2}, 0, 5},
     Word::down,
     {500, 0}},
    {"MovingRightIntoTheRightWallIsPutAgainstIt",
     wallRight,
     {{1170, 300}, {1175, 300}, 5, 0},
     Word::left,
     {1172, 300}},
    {"MovingLeftPastTheZeroWidthLeftWallIsPutOnIt",
     wallLeft,
     {{2, 300}, {-3, 300}, -5, 0},
     Word::right,
     {0, 300}},

    // One face crossed, from each side of an obstacle.
    {"FallingOntoTheTopFace",
     block,
     {{150, 370}, {151, 378}, 1, -8},
     Word::up,
     {150, 372}},
    {"RisingIntoTheBottomFace",
     block,
     {{150, 505}, {149, 497}, -1, 8},
     Word::down,
     {150, 500}},
    {"MovingRightIntoTheLeftFace",
     block,
     {{70, 450}, {76, 450}, 6, 0},
     Word::left,
     {72, 450}},
    {"MovingLeftIntoTheRightFace",
     block,
     {{203, 450}, {197, 450}, -6, 0},
     Word::right,
     {200, 450}},

    // A ball rolling along a row of boxes meets no seam.
    {"RollingAcrossTheSeamOfAbuttingBoxes",
     blockToTheRight,
     {{186, 372}, {190, 372}, 4, 0},
     Word::none,
     {186, 372}},

    // Touching is not crossing, now or in the ghost.
    {"GhostBottomOnTheTopFace",
     block,
     {{150, 360}, {150, 372}, 0, -12},
     Word::none,
     {150, 360}},
    {"GhostTopOnTheBottomFace",
     block,
     {{150, 512}, {150, 500}, 0, 12},
     Word::none,
     {150, 512}},
    {"GhostRightEdgeOnTheLeftFace",
     block,
     {{60, 450}, {72, 450}, 12, 0},
     Word::none,
     {60, 450}},
    {"GhostLeftEdgeOnTheRightFace",
     block,
     {{212, 450}, {200, 450}, -12, 0},
     Word::none,
     {212, 450}},
    {"RightEdgeOnTheLeftFaceWhileFallingPastTheTop",
     block,
     {{72, 380}, {72, 385}, 0, -5},
     Word::none,
     {72, 380}},
    {"LeftEdgeOnTheLeftFaceWhileMovingRight",
     block,
     {{100, 450}, {104, 450}, 4, 0},
     Word::none,
     {100, 450}},

    // No vertical speed: only the bottom face is tested.
    {"NoVerticalSpeedIgnoresTheTopFace",
     block,
     {{150, 370}, {151, 380}, 1, 0},
     Word::none,
     {150, 370}},
    {"NoVerticalSpeedStillMeetsTheBottomFace",
     block,
     {{150, 480}, {151, 470}, 1, 0},
     Word::down,
     {150, 500}},

    // No horizontal speed: only the right face is tested, and a ball that
    // overlaps the box is put against it whichever side it came from.
    {"NoHorizontalSpeedIgnoresTheLeftFace",
     block,
     {{60, 450}, {80, 450}, 0, 0.5},
     Word::none,
     {60, 450}},
    {"NoHorizontalSpeedInsideFromTheLeftGoesToTheRightFace",
     block,
     {{80, 420}, {80, 421}, 0, -1},
     Word::right,
     {200, 420}},
    {"NoHorizontalSpeedFallingThroughTheTopGoesToTheRightFace",
     block,
     {{150, 380}, {150, 385}, 0, -5},
     Word::right,
     {200, 380}},

    // Across a corner the side word wins and only x is snapped.
    {"CrossingTheTopLeftCornerAnswersTheSide",
     block,
     {{75, 375}, {80, 380}, 5, -5},
     Word::left,
     {72, 375}},
    {"CrossingTheBottomRightCornerAnswersTheSide",
     block,
     {{198, 498}, {193, 493}, -5, 5},
     Word::right,
     {200, 498}},

    // Moving left from wholly left of a box reaches nothing.
    {"MovingLeftWhollyLeftOfTheBox",
     block,
     {{50, 420}, {47, 420}, -3, 0},
     Word::none,
     {50, 420}},
};

INSTANTIATE_TEST_SUITE_P(Faces, BoxCollision, ::testing::ValuesIn(boxRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zembrolt::testing
