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

// Makes the collider directly, without newTriangle, so the middle has to be given by hand and
// agree with the bounds: (200 + 300) / 2 = 250 on both axes.
triangleCollider slope(Corner missing) {
  return triangleCollider{slopeMin, slopeMax, {250, 250}, missing};
}

struct SideRow {
  Corner missing;
  vector2 p;
  // Y grows downwards, so above means a smaller Y than the sloped edge has at the same X.
  bool above;
};

// Lets GoogleTest describe a failing row by its corner, point and expectation.
void PrintTo(const SideRow& r, std::ostream* os) {
  *os << r.missing << " " << r.p << (r.above ? " above" : " not above");
}

class SlopeSide : public ::testing::TestWithParam<SideRow> {};

TEST_P(SlopeSide, IsTrueOnlyStrictlyAboveTheSlopedEdge) {
  const SideRow& r = GetParam();
  EXPECT_EQ(calcSide(r.p, slope(r.missing)), r.above)
      << r.missing << " point " << r.p;
}

// On y = x the point (260, 240) is above, because 240 is less than 260. On x + y = 500 the point
// (240, 240) is above with a sum of 480, while (230, 270) sums to exactly 500, lies on the edge
// and is not above. Points such as (0, 0) and (350, 400) are outside the box and still get an
// answer, so the edge is treated as an endless line.
INSTANTIATE_TEST_SUITE_P(Slope, SlopeSide,
                         ::testing::Values(
                             // Sloped edge y = x.
                             SideRow{Corner::bottomLeft, {260, 240}, true},
                             SideRow{Corner::bottomLeft, {240, 260}, false},
                             SideRow{Corner::bottomLeft, {250, 250}, false},
                             SideRow{Corner::bottomLeft, {100, 50}, true},
                             SideRow{Corner::bottomLeft, {350, 400}, false},
                             SideRow{Corner::topRight, {260, 240}, true},
                             SideRow{Corner::topRight, {240, 260}, false},
                             SideRow{Corner::topRight, {250, 250}, false},
                             // Sloped edge x + y = 500.
                             SideRow{Corner::topLeft, {240, 240}, true},
                             SideRow{Corner::topLeft, {260, 260}, false},
                             SideRow{Corner::topLeft, {230, 270}, false},
                             SideRow{Corner::topLeft, {0, 0}, true},
                             SideRow{Corner::bottomRight, {240, 240}, true},
                             SideRow{Corner::bottomRight, {260, 260}, false},
                             SideRow{Corner::bottomRight, {230, 270}, false},
                             // No such corner: never above.
                             SideRow{Corner::other, {240, 240}, false},
                             SideRow{Corner::other, {-1000, -1000}, false},
                             SideRow{Corner::other, {1000, -1000}, false}));

struct SlopeRow {
  std::string name;
  Corner missing;
  // Position, ghost position, then horizontal and vertical speed. Positive vertical speed means up
  // although Y grows downwards: in the first row the ball goes from Y 175 to 180 with a speed of
  // -5. The ghost is where the speeds would take the ball next.
  BallPose pose;
  Word word;
  bool bounced;  // angledBounce ran: the ball has new speeds
};

void PrintTo(const SlopeRow& r, std::ostream* os) {
  *os << r.name << ": missing " << r.missing << ", " << r.pose << " -> "
      << r.word;
}

class SlopeCollision : public CollisionTest,
                       public ::testing::WithParamInterface<SlopeRow> {};

TEST_P(SlopeCollision, AnswersByMissingCornerAndMovementKey) {
  const SlopeRow& r = GetParam();
  // A reference to the player's ball, so the call below changes this very object. The copy on the
  // next line keeps the state from before, for the comparison at the end.
  playerBall& b = posePlayer(r.pose);
  const playerBall posed = b;
  const GeoM before = b.opts.geoM;
  // Starts with an empty outcome, so the printed text holds only what the collision test itself
  // writes.
  setUp = TickOutcome{};

  const Word word = isTriangleCollidingWithBall(t, slope(r.missing), b);
  const std::string& printed = setUp.printed;

  EXPECT_EQ(word, r.word);
  // A bounce is recognised by its output. The first word has to stand at the very start, and a
  // search from position 1 must find no second one, so exactly one bounce ran.
  if (r.bounced) {
    EXPECT_EQ(printed.find("surfece:"), 0u) << printed;
    EXPECT_EQ(printed.find("surfece:", 1), std::string::npos) << printed;
  } else {
    // With no bounce there is no output and both speeds stay exactly as posed, even when the
    // answer is an edge such as up or left. Acting on that answer is left to the caller.
    EXPECT_EQ(printed, "");
    EXPECT_EQ(b.horisonatalSpeed, r.pose.vx);
    EXPECT_EQ(b.verticalSpeed, r.pose.vy);
  }
  // The collision test only answers and, on a bounce, changes the speeds. Moving the ball is not
  // its job, so position, drawing matrix and ghost have to stay as they were.
  EXPECT_EQ(b.position.X, r.pose.at.X);
  EXPECT_EQ(b.position.Y, r.pose.at.Y);
  EXPECT_EQ(b.opts.geoM, before);
  expectGhostAsPosed(r.pose);
  // Compares with the copy taken before the call, which covers the ball's remaining state as well.
  expectOnlyMotionChanged(posed);
}

// The ball is 28 wide and high. In the first row its bottom is at 175 + 28 = 203, past the top
// edge at 200, so the answer is up. When two solid edges are crossed together the side edge wins,
// except with the top-right corner missing, where down wins. GhostCornerOnTheSlope: the ball's
// bottom-left corner goes from (250, 248), above y = x, to (246, 246), on it, and that counts as
// crossing. The touching rows end exactly at 200 or 300, and there the ball's own position
// decides, although the ghost is already inside.
const std::vector<SlopeRow> slopeRows = {
    // Missing bottom-left: solid top and right edges, slope facing down-left.
    {"BottomLeftDownLeftTopEdge",
     Corner::bottomLeft,
     {{250, 175}, {249, 180}, -1, -5},
     Word::up,
     false},
    {"BottomLeftDownLeftRightEdge",
     Corner::bottomLeft,
     {{290, 250}, {285, 251}, -5, -1},
     Word::right,
     false},
    {"BottomLeftDownLeftBothEdgesRightWins",
     Corner::bottomLeft,
     {{290, 180}, {285, 185}, -5, -5},
     Word::right,
     false},
    {"BottomLeftDownLeftIgnoresTheSlope",
     Corner::bottomLeft,
     {{230, 240}, {220, 250}, -10, -10},
     Word::none,
     false},
    {"BottomLeftDownRightTopEdge",
     Corner::bottomLeft,
     {{220, 175}, {222, 180}, 2, -5},
     Word::up,
     false},
    {"BottomLeftDownRightSlopeWhileFalling",
     Corner::bottomLeft,
     {{230, 262}, {238, 264}, 8, -2},
     Word::angled,
     true},
    {"BottomLeftDownRightSlopeWhileRolling",
     Corner::bottomLeft,
     {{230, 262}, {238, 262}, 8, 0},
     Word::left,
     false},
    {"BottomLeftUpLeftRightEdge",
     Corner::bottomLeft,
     {{290, 250}, {285, 247}, -5, 3},
     Word::right,
     false},
    {"BottomLeftUpLeftSlope",
     Corner::bottomLeft,
     {{230, 240}, {225, 235}, -5, 5},
     Word::angled,
     true},
    {"BottomLeftUpLeftBelowTheSlope",
     Corner::bottomLeft,
     {{200, 280}, {195, 275}, -5, 5},
     Word::none,
     false},
    {"BottomLeftUpRightSlope",
     Corner::bottomLeft,
     {{230, 240}, {235, 235}, 5, 5},
     Word::angled,
     true},
    {"BottomLeftUpRightIgnoresTheRightEdge",
     Corner::bottomLeft,
     {{280, 250}, {285, 245}, 5, 5},
     Word::none,
     false},

    // Missing top-left: solid bottom and right edges, slope facing up-left.
    {"TopLeftDownLeftRightEdge",
     Corner::topLeft,
     {{290, 250}, {285, 252}, -5, -2},
     Word::right,
     false},
    {"TopLeftDownLeftSlopeWhileFalling",
     Corner::topLeft,
     {{220, 230}, {216, 234}, -4, -4},
     Word::angled,
     true},
    {"TopLeftDownLeftSlopeWhileRolling",
     Corner::topLeft,
     {{220, 230}, {216, 230}, -4, 0},
     Word::left,
     false},
    {"TopLeftDownRightSlope",
     Corner::topLeft,
     {{220, 230}, {223, 233}, 3, -3},
     Word::angled,
     true},
    {"TopLeftDownRightSlopeWithoutVerticalSpeed",
     Corner::topLeft,
     {{220, 230}, {223, 230}, 3, 0},
     Word::angled,
     true},
    {"TopLeftUpLeftBottomEdge",
     Corner::topLeft,
     {{250, 290}, {249, 285}, -1, 5},
     Word::down,
     false},
    {"TopLeftUpLeftRightEdge",
     Corner::topLeft,
     {{290, 250}, {285, 249}, -5, 1},
     Word::right,
     false},
    {"TopLeftUpLeftThroughTheBottomRightCornerAnswersRight",
     Corner::topLeft,
     {{290, 290}, {285, 285}, -5, 5},
     Word::right,
     false},
    {"TopLeftUpRightBottomEdge",
     Corner::topLeft,
     {{250, 290}, {251, 285}, 1, 5},
     Word::down,
     false},
    {"TopLeftUpRightSlope",
     Corner::topLeft,
     {{200, 250}, {205, 245}, 5, 5},
     Word::angled,
     true},

    // Missing bottom-right: solid top and left edges, slope facing
    // down-right.
    {"BottomRightDownLeftTopEdge",
     Corner::bottomRight,
     {{220, 175}, {218, 180}, -2, -5},
     Word::up,
     false},
    {"BottomRightDownLeftSlopeWhileFalling",
     Corner::bottomRight,
     {{250, 240}, {242, 242}, -8, -2},
     Word::angled,
     true},
    {"BottomRightDownLeftSlopeWhileRolling",
     Corner::bottomRight,
     {{250, 240}, {242, 240}, -8, 0},
     Word::right,
     false},
    {"BottomRightDownRightTopEdge",
     Corner::bottomRight,
     {{220, 175}, {221, 180}, 1, -5},
     Word::up,
     false},
    {"BottomRightDownRightLeftEdge",
     Corner::bottomRight,
     {{175, 230}, {180, 231}, 5, -1},
     Word::left,
     false},
    {"BottomRightDownRightBothEdgesLeftWins",
     Corner::bottomRight,
     {{175, 175}, {180, 180}, 5, -5},
     Word::left,
     false},
    {"BottomRightUpLeftSlope",
     Corner::bottomRight,
     {{250, 240}, {246, 236}, -4, 4},
     Word::angled,
     true},
    {"BottomRightUpRightLeftEdge",
     Corner::bottomRight,
     {{175, 230}, {180, 229}, 5, 1},
     Word::left,
     false},
    {"BottomRightUpRightSlope",
     Corner::bottomRight,
     {{250, 240}, {251, 232}, 1, 8},
     Word::angled,
     true},

    // Missing top-right: solid bottom and left edges, slope facing up-right.
    {"TopRightDownLeftSlope",
     Corner::topRight,
     {{250, 220}, {246, 226}, -4, -6},
     Word::angled,
     true},
    {"TopRightDownLeftIgnoresTheLeftEdge",
     Corner::topRight,
     {{190, 250}, {186, 251}, -4, -1},
     Word::none,
     false},
    {"TopRightDownRightLeftEdge",
     Corner::topRight,
     {{175, 250}, {180, 251}, 5, -1},
     Word::left,
     false},
    {"TopRightDownRightSlope",
     Corner::topRight,
     {{250, 220}, {252, 226}, 2, -6},
     Word::angled,
     true},
    {"TopRightUpLeftBottomEdge",
     Corner::topRight,
     {{220, 290}, {219, 285}, -1, 5},
     Word::down,
     false},
    {"TopRightUpLeftSlope",
     Corner::topRight,
     {{250, 220}, {245, 219}, -5, 1},
     Word::angled,
     true},
    {"TopRightUpRightLeftEdge",
     Corner::topRight,
     {{175, 250}, {180, 249}, 5, 1},
     Word::left,
     false},
    {"TopRightUpRightBottomEdge",
     Corner::topRight,
     {{230, 290}, {231, 285}, 1, 5},
     Word::down,
     false},
    {"TopRightUpRightThroughTheBottomLeftCornerAnswersDown",
     Corner::topRight,
     {{175, 290}, {180, 285}, 5, 5},
     Word::down,
     false},

    // A corner on the sloped edge is below it.
    {"BallCornerOnTheSlopeIsNotACrossing",
     Corner::topRight,
     {{222, 250}, {218, 254}, -4, -4},
     Word::none,
     false},
    {"GhostCornerOnTheSlopeIsACrossingFromAbove",
     Corner::topRight,
     {{250, 220}, {246, 218}, -4, 2},
     Word::angled,
     true},

    // Only touching the bounding box: no corner test runs, although each of
    // these would cross a solid edge.
    {"TouchingTheLeftSide",
     Corner::bottomRight,
     {{172, 250}, {177, 251}, 5, -1},
     Word::none,
     false},
    {"TouchingTheTop",
     Corner::bottomLeft,
     {{250, 172}, {249, 177}, -1, -5},
     Word::none,
     false},
    {"TouchingTheRightSide",
     Corner::bottomLeft,
     {{300, 250}, {295, 251}, -5, -1},
     Word::none,
     false},
    {"TouchingTheBottom",
     Corner::topRight,
     {{230, 300}, {229, 295}, -1, 5},
     Word::none,
     false},

    // No such corner: never a word.
    {"UnknownCornerFallingRight",
     Corner::other,
     {{190, 190}, {195, 195}, 5, -5},
     Word::none,
     false},
    {"UnknownCornerRisingLeft",
     Corner::other,
     {{290, 290}, {285, 285}, -5, 5},
     Word::none,
     false},
};

// The row names become part of the test names, so they have to be unique and made of letters and
// digits without blanks.
INSTANTIATE_TEST_SUITE_P(Corners, SlopeCollision,
                         ::testing::ValuesIn(slopeRows),
                         [](const auto& info) { return info.param.name; });

using SlopeTest = CollisionTest;

// A ball falling onto the top edge: nothing while its bottom edge is still
// above the edge, "up" once it is past, and the ball is not moved.
TEST_F(SlopeTest, FallingOntoTheTopEdgeOfASlope) {
  // With the bottom-left corner missing the top edge is solid along its whole length, and at X 250
  // the ball is well away from both ends.
  const triangleCollider c = slope(Corner::bottomLeft);
  // The ball's bottom is at 167 + 28 = 195, above the box, and its ghost only reaches 200. The
  // pre-test ends the matter before any corner is looked at.
  EXPECT_EQ(isTriangleCollidingWithBall(
                t, c, posePlayer({{250, 167}, {250, 172}, 0.5, -5})),
            Word::none);
  // Ten lower, the bottom is at 205, inside the box, and the ghost is at 210. Now the top edge is
  // crossed and the answer is up.
  EXPECT_EQ(isTriangleCollidingWithBall(
                t, c, posePlayer({{250, 177}, {250, 182}, 0.5, -5})),
            Word::up);
  // 177 is the Y of the second pose: the ball stays 5 deep in the slope, since the test reports
  // the hit without pushing it out.
  EXPECT_EQ(game.player.position.X, 250);
  EXPECT_EQ(game.player.position.Y, 177);
}

// The slope facing down-left, met moving right and falling slowly: the
// bounce prints its angles and throws the ball back to the left, downward.
TEST_F(SlopeTest, SlopeHitPrintsTheAnglesOfTheBounce) {
  // The speeds 8 and -2 point right and slightly down, at an angle of atan(-2 / 8), about -14.04
  // degrees, which is the inAngle expected below.
  playerBall& b = posePlayer({{230, 262}, {238, 264}, 8, -2});
  // The whole printed text is compared below, so anything written earlier has to be dropped first.
  setUp = TickOutcome{};
  EXPECT_EQ(isTriangleCollidingWithBall(t, slope(Corner::bottomLeft), b),
            Word::angled);
  // The surface of y = x is at -45 degrees because angles count upwards while Y grows downwards.
  // The reflection lies 90 degrees below the incoming angle: -14.036243 - 90 = -104.036243.
  EXPECT_EQ(setUp.printed,
            "surfece:-45.000000\ninAngle:-14.036243\n"
            "reflection:-104.036243\n");
  // At about -104 degrees both sine and cosine are negative, so the ball must leave to the left
  // and downwards, and fall faster than the 2 it came with. Only direction and this limit are
  // checked, not the exact speeds.
  EXPECT_LT(b.horisonatalSpeed, 0);
  EXPECT_LT(b.verticalSpeed, -2);
}

}  // namespace
}  // namespace zembrolt::testing
