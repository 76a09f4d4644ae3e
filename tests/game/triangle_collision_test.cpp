// The slope test: the bounding-box pre-test, the side of the sloped edge,
// and the four corner tests, one per missing corner and movement key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/triangle_collision_handlers.h"
#include "support/collision_ball.h"

namespace zembrolt::testing {
namespace {

// Every slope here fills half of the box (200, 200)-(300, 300). Its sloped
// edge runs along y = x when the top-right or bottom-left corner is
// missing, and along x + y = 500 when the top-left or bottom-right one is.
constexpr vector2 slopeMin{200, 200};
constexpr vector2 slopeMax{300, 300};

triangleCollider slope(const std::string& missing) {
  return triangleCollider{slopeMin, slopeMax, {250, 250}, missing};
}

struct SideRow {
  std::string missing;
  vector2 p;
  bool above;
};

void PrintTo(const SideRow& r, std::ostream* os) {
  *os << r.missing << " " << r.p << (r.above ? " above" : " not above");
}

class SlopeSide : public ::testing::TestWithParam<SideRow> {};

TEST_P(SlopeSide, IsTrueOnlyStrictlyAboveTheSlopedEdge) {
  const SideRow& r = GetParam();
  EXPECT_EQ(calcSide(r.p, slope(r.missing)), r.above)
      << r.missing << " point " << r.p;
}

INSTANTIATE_TEST_SUITE_P(Slope, SlopeSide,
                         ::testing::Values(
                             // Sloped edge y = x.
                             SideRow{"bottom-left", {260, 240}, true},
                             SideRow{"bottom-left", {240, 260}, false},
                             SideRow{"bottom-left", {250, 250}, false},
                             SideRow{"bottom-left", {100, 50}, true},
                             SideRow{"bottom-left", {350, 400}, false},
                             SideRow{"top-right", {260, 240}, true},
                             SideRow{"top-right", {240, 260}, false},
                             SideRow{"top-right", {250, 250}, false},
                             // Sloped edge x + y = 500.
                             SideRow{"top-left", {240, 240}, true},
                             SideRow{"top-left", {260, 260}, false},
                             SideRow{"top-left", {230, 270}, false},
                             SideRow{"top-left", {0, 0}, true},
                             SideRow{"bottom-right", {240, 240}, true},
                             SideRow{"bottom-right", {260, 260}, false},
                             SideRow{"bottom-right", {230, 270}, false},
                             // No such corner: never above.
                             SideRow{"middle", {240, 240}, false},
                             SideRow{"middle", {-1000, -1000}, false},
                             SideRow{"middle", {1000, -1000}, false}));

struct SlopeRow {
  std::string name;
  std::string missing;
  BallPose pose;
  std::string word;
  bool bounced;  // angledBounce ran: the ball has new speeds
};

void PrintTo(const SlopeRow& r, std::ostream* os) {
  *os << r.name << ": missing " << r.missing << ", " << r.pose << " -> \""
      << r.word << "\"";
}

class SlopeCollision : public CollisionTest,
                       public ::testing::WithParamInterface<SlopeRow> {};

TEST_P(SlopeCollision, AnswersByMissingCornerAndMovementKey) {
  const SlopeRow& r = GetParam();
  ball& b = posePlayer(r.pose);
  const GeoM before = b.opts.geoM;

  ::testing::internal::CaptureStdout();
  const std::string word = slope(r.missing).isTriangleCollidingWithBall(b);
  const std::string printed = ::testing::internal::GetCapturedStdout();

  EXPECT_EQ(word, r.word);
  if (r.bounced) {
    EXPECT_EQ(printed.find("surfece:"), 0u) << printed;
    EXPECT_EQ(printed.find("surfece:", 1), std::string::npos) << printed;
  } else {
    EXPECT_EQ(printed, "");
    EXPECT_EQ(b.horisonatalSpeed, r.pose.vx);
    EXPECT_EQ(b.verticalSpeed, r.pose.vy);
  }
  EXPECT_EQ(b.position.X, r.pose.at.X);
  EXPECT_EQ(b.position.Y, r.pose.at.Y);
  EXPECT_TRUE(sameTransform(b.opts.geoM, before));
  expectGhostAsPosed(r.pose);
}

const std::vector<SlopeRow> slopeRows = {
    // Missing bottom-left: solid top and right edges, slope facing down-left.
    {"BottomLeftDownLeftTopEdge",
     "bottom-left",
     {{250, 175}, {249, 180}, -1, -5},
     "up",
     false},
    {"BottomLeftDownLeftRightEdge",
     "bottom-left",
     {{290, 250}, {285, 251}, -5, -1},
     "right",
     false},
    {"BottomLeftDownLeftBothEdgesRightWins",
     "bottom-left",
     {{290, 180}, {285, 185}, -5, -5},
     "right",
     false},
    {"BottomLeftDownLeftIgnoresTheSlope",
     "bottom-left",
     {{230, 240}, {220, 250}, -10, -10},
     "",
     false},
    {"BottomLeftDownRightTopEdge",
     "bottom-left",
     {{220, 175}, {222, 180}, 2, -5},
     "up",
     false},
    {"BottomLeftDownRightSlopeWhileFalling",
     "bottom-left",
     {{230, 262}, {238, 264}, 8, -2},
     "angled",
     true},
    {"BottomLeftDownRightSlopeWhileRolling",
     "bottom-left",
     {{230, 262}, {238, 262}, 8, 0},
     "left",
     false},
    {"BottomLeftUpLeftRightEdge",
     "bottom-left",
     {{290, 250}, {285, 247}, -5, 3},
     "right",
     false},
    {"BottomLeftUpLeftSlope",
     "bottom-left",
     {{230, 240}, {225, 235}, -5, 5},
     "angled",
     true},
    {"BottomLeftUpLeftBelowTheSlope",
     "bottom-left",
     {{200, 280}, {195, 275}, -5, 5},
     "",
     false},
    {"BottomLeftUpRightSlope",
     "bottom-left",
     {{230, 240}, {235, 235}, 5, 5},
     "angled",
     true},
    {"BottomLeftUpRightIgnoresTheRightEdge",
     "bottom-left",
     {{280, 250}, {285, 245}, 5, 5},
     "",
     false},

    // Missing top-left: solid bottom and right edges, slope facing up-left.
    {"TopLeftDownLeftRightEdge",
     "top-left",
     {{290, 250}, {285, 252}, -5, -2},
     "right",
     false},
    {"TopLeftDownLeftSlopeWhileFalling",
     "top-left",
     {{220, 230}, {216, 234}, -4, -4},
     "angled",
     true},
    {"TopLeftDownLeftSlopeWhileRolling",
     "top-left",
     {{220, 230}, {216, 230}, -4, 0},
     "left",
     false},
    {"TopLeftDownRightSlope",
     "top-left",
     {{220, 230}, {223, 233}, 3, -3},
     "angled",
     true},
    {"TopLeftDownRightSlopeWithoutVerticalSpeed",
     "top-left",
     {{220, 230}, {223, 230}, 3, 0},
     "angled",
     true},
    {"TopLeftUpLeftBottomEdge",
     "top-left",
     {{250, 290}, {249, 285}, -1, 5},
     "down",
     false},
    {"TopLeftUpLeftRightEdge",
     "top-left",
     {{290, 250}, {285, 249}, -5, 1},
     "right",
     false},
    {"TopLeftUpLeftThroughTheBottomRightCornerAnswersRight",
     "top-left",
     {{290, 290}, {285, 285}, -5, 5},
     "right",
     false},
    {"TopLeftUpRightBottomEdge",
     "top-left",
     {{250, 290}, {251, 285}, 1, 5},
     "down",
     false},
    {"TopLeftUpRightSlope",
     "top-left",
     {{200, 250}, {205, 245}, 5, 5},
     "angled",
     true},

    // Missing bottom-right: solid top and left edges, slope facing
    // down-right.
    {"BottomRightDownLeftTopEdge",
     "bottom-right",
     {{220, 175}, {218, 180}, -2, -5},
     "up",
     false},
    {"BottomRightDownLeftSlopeWhileFalling",
     "bottom-right",
     {{250, 240}, {242, 242}, -8, -2},
     "angled",
     true},
    {"BottomRightDownLeftSlopeWhileRolling",
     "bottom-right",
     {{250, 240}, {242, 240}, -8, 0},
     "right",
     false},
    {"BottomRightDownRightTopEdge",
     "bottom-right",
     {{220, 175}, {221, 180}, 1, -5},
     "up",
     false},
    {"BottomRightDownRightLeftEdge",
     "bottom-right",
     {{175, 230}, {180, 231}, 5, -1},
     "left",
     false},
    {"BottomRightDownRightBothEdgesLeftWins",
     "bottom-right",
     {{175, 175}, {180, 180}, 5, -5},
     "left",
     false},
    {"BottomRightUpLeftSlope",
     "bottom-right",
     {{250, 240}, {246, 236}, -4, 4},
     "angled",
     true},
    {"BottomRightUpRightLeftEdge",
     "bottom-right",
     {{175, 230}, {180, 229}, 5, 1},
     "left",
     false},
    {"BottomRightUpRightSlope",
     "bottom-right",
     {{250, 240}, {251, 232}, 1, 8},
     "angled",
     true},

    // Missing top-right: solid bottom and left edges, slope facing up-right.
    {"TopRightDownLeftSlope",
     "top-right",
     {{250, 220}, {246, 226}, -4, -6},
     "angled",
     true},
    {"TopRightDownLeftIgnoresTheLeftEdge",
     "top-right",
     {{190, 250}, {186, 251}, -4, -1},
     "",
     false},
    {"TopRightDownRightLeftEdge",
     "top-right",
     {{175, 250}, {180, 251}, 5, -1},
     "left",
     false},
    {"TopRightDownRightSlope",
     "top-right",
     {{250, 220}, {252, 226}, 2, -6},
     "angled",
     true},
    {"TopRightUpLeftBottomEdge",
     "top-right",
     {{220, 290}, {219, 285}, -1, 5},
     "down",
     false},
    {"TopRightUpLeftSlope",
     "top-right",
     {{250, 220}, {245, 219}, -5, 1},
     "angled",
     true},
    {"TopRightUpRightLeftEdge",
     "top-right",
     {{175, 250}, {180, 249}, 5, 1},
     "left",
     false},
    {"TopRightUpRightBottomEdge",
     "top-right",
     {{230, 290}, {231, 285}, 1, 5},
     "down",
     false},
    {"TopRightUpRightThroughTheBottomLeftCornerAnswersDown",
     "top-right",
     {{175, 290}, {180, 285}, 5, 5},
     "down",
     false},

    // A corner on the sloped edge is below it.
    {"BallCornerOnTheSlopeIsNotACrossing",
     "top-right",
     {{222, 250}, {218, 254}, -4, -4},
     "",
     false},
    {"GhostCornerOnTheSlopeIsACrossingFromAbove",
     "top-right",
     {{250, 220}, {246, 218}, -4, 2},
     "angled",
     true},

    // Only touching the bounding box: no corner test runs, although each of
    // these would cross a solid edge.
    {"TouchingTheLeftSide",
     "bottom-right",
     {{172, 250}, {177, 251}, 5, -1},
     "",
     false},
    {"TouchingTheTop",
     "bottom-left",
     {{250, 172}, {249, 177}, -1, -5},
     "",
     false},
    {"TouchingTheRightSide",
     "bottom-left",
     {{300, 250}, {295, 251}, -5, -1},
     "",
     false},
    {"TouchingTheBottom",
     "top-right",
     {{230, 300}, {229, 295}, -1, 5},
     "",
     false},

    // No such corner: never a word.
    {"UnknownCornerFallingRight",
     "middle",
     {{190, 190}, {195, 195}, 5, -5},
     "",
     false},
    {"UnknownCornerRisingLeft",
     "middle",
     {{290, 290}, {285, 285}, -5, 5},
     "",
     false},
};

INSTANTIATE_TEST_SUITE_P(Corners, SlopeCollision,
                         ::testing::ValuesIn(slopeRows),
                         [](const auto& info) { return info.param.name; });

using SlopeTest = CollisionTest;

// A ball falling onto the top edge: nothing while its bottom edge is still
// above the edge, "up" once it is past, and the ball is not moved.
TEST_F(SlopeTest, FallingOntoTheTopEdgeOfASlope) {
  const triangleCollider c = slope("bottom-left");
  EXPECT_EQ(c.isTriangleCollidingWithBall(
                posePlayer({{250, 167}, {250, 172}, 0.5, -5})),
            "");
  EXPECT_EQ(c.isTriangleCollidingWithBall(
                posePlayer({{250, 177}, {250, 182}, 0.5, -5})),
            "up");
  EXPECT_EQ(game.player->position.X, 250);
  EXPECT_EQ(game.player->position.Y, 177);
}

// The slope facing down-left, met moving right and falling slowly: the
// bounce prints its angles and throws the ball back to the left, downward.
TEST_F(SlopeTest, SlopeHitPrintsTheAnglesOfTheBounce) {
  ball& b = posePlayer({{230, 262}, {238, 264}, 8, -2});
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(slope("bottom-left").isTriangleCollidingWithBall(b), "angled");
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            "surfece:-45.000000\ninAngle:-14.036243\n"
            "reflection:-104.036243\n");
  EXPECT_LT(b.horisonatalSpeed, 0);
  EXPECT_LT(b.verticalSpeed, -2);
}

}  // namespace
}  // namespace zembrolt::testing
