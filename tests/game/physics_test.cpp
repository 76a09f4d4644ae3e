// Ball motion, bounces, the collision ghost and the shot preview.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include "game/ball.h"
#include "game/collision_detection.h"
#include "game/state.h"
#include "support/ball_helpers.h"

namespace zembrolt::testing {
namespace {

constexpr double pi = 3.141592653589793;

class PhysicsTest : public BareCourseTest {
 protected:
  // A ball that only simulates, like a preview ball, in the air.
  ball flyingGhost(double x = 0, double y = 0) {
    ball g = makeGhost(t, x, y, pictureId(previewPicture));
    g.isGrounded = false;
    return g;
  }
};

// --- Strike ---------------------------------------------------------------

TEST_F(PhysicsTest, HitAddsToTheSpeedsAndGivesTheGhostTheSameKick) {
  startBareCourse(300, 300);
  ball& ghost = game.player.collisonGhost;
  game.player.horisonatalSpeed = 2;
  game.player.verticalSpeed = 1;
  ghost.horisonatalSpeed = -1;
  ghost.verticalSpeed = 0.5;
  game.world.useGroundFriction = true;

  // 30 degrees up and to the right with power 2: (sqrt 3, 1).
  hit(t, game.player, pi / 6, 2);

  EXPECT_NEAR(game.player.horisonatalSpeed, 2 + std::sqrt(3.0), 1e-12);
  EXPECT_NEAR(game.player.verticalSpeed, 2, 1e-12);
  EXPECT_NEAR(ghost.horisonatalSpeed, -1 + std::sqrt(3.0), 1e-12);
  EXPECT_NEAR(ghost.verticalSpeed, 1.5, 1e-12);
  EXPECT_FALSE(game.player.isGrounded);
  EXPECT_FALSE(ghost.isGrounded);
  EXPECT_FALSE(game.world.useGroundFriction);
}

// --- Gravity and friction -------------------------------------------------

struct ForcesCase {
  const char* name;
  bool grounded;
  bool groundFriction;
  double vertical, horizontal;
  double expectedVertical, expectedHorizontal;
};

class NaturalForcesTest : public PhysicsTest,
                          public ::testing::WithParamInterface<ForcesCase> {};

TEST_P(NaturalForcesTest, OneTickOfGravityAndFriction) {
  const ForcesCase& c = GetParam();
  game.world.gravityStrenght = 0.1;
  game.world.airFrictionStrenght = 0.002;
  game.world.groundFrictionStrenght = 0.05;
  game.world.useGroundFriction = c.groundFriction;
  ball b = flyingGhost();
  b.isGrounded = c.grounded;
  b.verticalSpeed = c.vertical;
  b.horisonatalSpeed = c.horizontal;

  applyNaturalForces(t, b);

  EXPECT_NEAR(b.verticalSpeed, c.expectedVertical, 1e-12);
  EXPECT_NEAR(b.horisonatalSpeed, c.expectedHorizontal, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NaturalForcesTest,
    ::testing::Values(
        ForcesCase{"GravityPullsDown", false, false, 0, 0, -0.1, 0},
        ForcesCase{"GroundedHasNoVerticalSpeed", true, false, 5, 0, 0, 0},
        ForcesCase{"GravityStopsAtMinus40", false, false, -40, 0, -40, 0},
        ForcesCase{"GravityActsJustAboveMinus40", false, false, -39.95, 0,
                   -40.05, 0},
        ForcesCase{"AirFrictionRight", false, false, 0, 1, -0.1, 0.998},
        ForcesCase{"AirFrictionLeft", false, false, 0, -1, -0.1, -0.998},
        ForcesCase{"GroundFriction", false, true, 0, 1, -0.1, 0.95},
        // Friction never stops a slow ball on its own.
        ForcesCase{"SlowRightOvershootsAndComesBack", false, true, 0, 0.03,
                   -0.1, 0.03},
        ForcesCase{"SlowLeftFlipsSign", false, true, 0, -0.03, -0.1, 0.02}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, FallingSpeedStopsGrowingAtTheFirstValueAtOrBelowMinus40) {
  ball b = flyingGhost();
  int steps = 0;
  double previous = b.verticalSpeed;
  for (int i = 0; i < 1000; ++i) {
    applyNaturalForces(t, b);
    if (b.verticalSpeed == previous) break;
    EXPECT_GT(previous, -40);
    previous = b.verticalSpeed;
    ++steps;
  }
  EXPECT_EQ(steps, 400);
  EXPECT_LE(b.verticalSpeed, -40);
  EXPECT_NEAR(b.verticalSpeed, -40, 1e-9);
}

// --- Moving ----------------------------------------------------------------

class DeadBandTest
    : public PhysicsTest,
      public ::testing::WithParamInterface<std::pair<double, double>> {};

TEST_P(DeadBandTest, SlowHorizontalSpeedBecomesZeroOnMove) {
  const auto [speed, expected] = GetParam();
  ball b = flyingGhost(100, 200);
  b.horisonatalSpeed = speed;
  b.verticalSpeed = 0.5;

  move(t, b);

  EXPECT_EQ(b.horisonatalSpeed, expected);
  EXPECT_EQ(b.position.X, 100 + expected);
  EXPECT_EQ(b.position.Y, 199.5);
  EXPECT_EQ(b.opts.geoM.tx, 100 + expected);
}

INSTANTIATE_TEST_SUITE_P(EdgesAreKept, DeadBandTest,
                         ::testing::Values(std::pair{0.1, 0.1},
                                           std::pair{-0.1, -0.1},
                                           std::pair{0.0999, 0.0},
                                           std::pair{-0.0999, 0.0},
                                           std::pair{0.5, 0.5}));

// --- Straight bounces --------------------------------------------------------

struct VerticalBounceCase {
  const char* name;
  bool ghost;
  double vertical, horizontal;
  double expectedVertical;
  bool expectedGrounded;
  bool expectedGroundFriction;
};

class VerticalBounceTest
    : public PhysicsTest,
      public ::testing::WithParamInterface<VerticalBounceCase> {};

TEST_P(VerticalBounceTest, HalvesAndReversesUnlessItLands) {
  const VerticalBounceCase& c = GetParam();
  startBareCourse(300, 300);
  game.world.useGroundFriction = false;
  ball ghost = flyingGhost();
  ball& b = c.ghost ? ghost : game.player;
  b.isGrounded = false;
  b.verticalSpeed = c.vertical;
  b.horisonatalSpeed = c.horizontal;

  verticalBounce(t, b);

  EXPECT_DOUBLE_EQ(b.verticalSpeed, c.expectedVertical);
  EXPECT_EQ(b.horisonatalSpeed, c.horizontal);
  EXPECT_EQ(b.isGrounded, c.expectedGrounded);
  EXPECT_EQ(game.world.useGroundFriction, c.expectedGroundFriction);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VerticalBounceTest,
    ::testing::Values(
        VerticalBounceCase{"Fast", false, -2, 0, 1, false, false},
        VerticalBounceCase{"RestBandLowerEdgeBounces", false, -0.3, 0, 0.15,
                           false, false},
        VerticalBounceCase{"RestBandUpperEdgeBounces", false, 0.3, 0, -0.15,
                           false, false},
        // Landing rebuilds the preview, whose strike switches ground
        // friction off again.
        VerticalBounceCase{"LandsAndRests", false, -0.29, 0, 0, true, false},
        VerticalBounceCase{"LandsAndRolls", false, -0.29, 0.5, 0.145, false,
                           true},
        VerticalBounceCase{"GhostNeverRests", true, -0.29, 0, 0.145, false,
                           false},
        VerticalBounceCase{"GhostFast", true, -2, 0, 1, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, HorizontalBounceHalvesAndReverses) {
  ball b = flyingGhost();
  b.horisonatalSpeed = 3;
  horizontalBounce(b);
  EXPECT_EQ(b.horisonatalSpeed, -1.5);
}

// A ball let go above the floor bounces with half its speed, reversed, until
// it meets the floor slowly enough to rest.
TEST_F(PhysicsTest, BallDroppedOntoTheFloorHalvesAndReversesUntilItRests) {
  startBareCourse(300, 400);
  hit(t, game.player, 0, 0);
  ASSERT_FALSE(game.player.isGrounded);

  int bounces = 0;
  double pictureOffset = 0;  // how far the picture hangs below the ball
  for (int i = 0; i < 3000 && !game.player.isGrounded; ++i) {
    const double before = game.player.verticalSpeed;
    const double pulled = before - game.world.gravityStrenght;
    tick();
    EXPECT_EQ(game.player.horisonatalSpeed, 0);
    if (game.player.isGrounded) {
      EXPECT_GT(pulled, -0.3) << "rested outside the rest band";
      EXPECT_EQ(game.player.verticalSpeed, 0);
      pictureOffset = 0;
    } else if (game.player.verticalSpeed != pulled) {
      ++bounces;
      EXPECT_LE(pulled, -0.3) << "bounced inside the rest band";
      EXPECT_DOUBLE_EQ(game.player.verticalSpeed, -0.5 * pulled);
      // The floor puts the picture on the ball, which then rises by the
      // bounced speed while the picture stays.
      pictureOffset = game.player.verticalSpeed;
    }
    EXPECT_NEAR(game.player.opts.geoM.ty - game.player.position.Y,
                pictureOffset, 1e-9);
    // The ghost ends every tick back on the ball.
    EXPECT_EQ(game.player.collisonGhost.position.X, game.player.position.X);
    EXPECT_DOUBLE_EQ(game.player.collisonGhost.position.Y,
                     game.player.position.Y);
  }
  ASSERT_TRUE(game.player.isGrounded);
  EXPECT_GE(bounces, 3);
  // Every contact clicks twice, for the ghost and for the ball.
  EXPECT_EQ(cueCount("effect click"), 2 * (bounces + 1));
  EXPECT_EQ(game.player.position.X, 300);
  EXPECT_EQ(game.player.position.Y, 600 - game.player.size);
  EXPECT_EQ(game.player.opts.geoM.ty, game.player.position.Y);

  // At rest the preview stands where a shot from here would go.
  EXPECT_FALSE(game.world.useGroundFriction);
  EXPECT_NEAR(game.player.indicatorGhost[3].position.X, 300 + 38.36, 1e-9);
  EXPECT_NEAR(game.player.indicatorGhost[3].position.Y, 572 + 82, 1e-9);
}

// --- Applying a collision answer --------------------------------------------

// The query gathers the words of every shape it tests; the bounces look
// only at which words came.
template <typename... Words>
CollisionAnswer gathered(Words... words) {
  CollisionAnswer answer;
  (answer.add(words), ...);
  return answer;
}

struct AnswerCase {
  const char* name;
  CollisionAnswer answer;
  double vertical, horizontal;
  double expectedVertical, expectedHorizontal;
  bool expectedGrounded;
};

class CollisionAnswerTest : public PhysicsTest,
                            public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(CollisionAnswerTest, WordsPickTheBouncesAndTheClickSounds) {
  const AnswerCase& c = GetParam();
  startBareCourse(300, 300);
  game.player.isGrounded = false;
  game.player.verticalSpeed = c.vertical;
  game.player.horisonatalSpeed = c.horizontal;
  setUp = TickOutcome{};

  processBounces(t, c.answer, game.player);

  EXPECT_DOUBLE_EQ(game.player.verticalSpeed, c.expectedVertical);
  EXPECT_DOUBLE_EQ(game.player.horisonatalSpeed, c.expectedHorizontal);
  EXPECT_EQ(game.player.isGrounded, c.expectedGrounded);
  EXPECT_EQ(cueNames(setUp), std::vector<std::string>{"effect click"});
}

INSTANTIATE_TEST_SUITE_P(
    Answers, CollisionAnswerTest,
    ::testing::Values(
        AnswerCase{"Up", gathered(Word::up), -4, 1, 2, 1, false},
        AnswerCase{"Down", gathered(Word::down), 4, 1, -2, 1, false},
        AnswerCase{"UpAndDownBounceTwice", gathered(Word::up, Word::down), -4,
                   1, -1, 1, false},
        AnswerCase{"SecondBounceLands", gathered(Word::down, Word::up), -0.5, 0,
                   0, 0, true},
        AnswerCase{"Left", gathered(Word::left), -4, 1, -4, -0.5, false},
        AnswerCase{"LeftAndRightBounceOnce", gathered(Word::left, Word::right),
                   -4, 1, -4, -0.5, false},
        AnswerCase{"Corner", gathered(Word::up, Word::right), -4, 1, 2, -0.5,
                   false},
        AnswerCase{"AngledAloneOnlyClicks", gathered(Word::angled), -4, 1, -4,
                   1, false},
        AnswerCase{"WordsOfSeveralShapes",
                   gathered(Word::angled, Word::up, Word::angled), -4, 1, 2, 1,
                   false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, GhostBouncesTwiceOnUpAndDownWithoutEverResting) {
  startBareCourse(300, 300);
  ball ghost = flyingGhost();
  ghost.verticalSpeed = -0.5;
  processBounces(t, gathered(Word::up, Word::down), ghost);
  EXPECT_DOUBLE_EQ(ghost.verticalSpeed, -0.125);
  EXPECT_FALSE(ghost.isGrounded);
}

TEST_F(PhysicsTest, EmptyAnswerMovesOnlyThePictureVertically) {
  startBareCourse(300, 300);
  game.player.isGrounded = false;
  game.player.verticalSpeed = 2.5;
  game.player.horisonatalSpeed = 1;
  setUp = TickOutcome{};

  processBounces(t, CollisionAnswer{}, game.player);

  EXPECT_EQ(game.player.opts.geoM.tx, 300);
  EXPECT_EQ(game.player.opts.geoM.ty, 297.5);
  EXPECT_EQ(game.player.position.X, 300);
  EXPECT_EQ(game.player.position.Y, 300);
  EXPECT_EQ(game.player.verticalSpeed, 2.5);
  EXPECT_EQ(game.player.horisonatalSpeed, 1);
  EXPECT_TRUE(setUp.sounds.empty());
}

struct ReseatCase {
  const char* name;
  double horizontal;
  double expectedGhostHorizontal;  // after the ghost's own move
};

class GhostReseatTest : public PhysicsTest,
                        public ::testing::WithParamInterface<ReseatCase> {};

// After a contact the ghost is put back on the ball with the ball's speeds
// and moved one step ahead.
TEST_P(GhostReseatTest, ContactPutsTheGhostOneMoveAheadOfTheBall) {
  const ReseatCase& c = GetParam();
  startBareCourse(200, 300);
  ball& ghost = game.player.collisonGhost;
  ghost.position = vector2{10, 20};
  ghost.verticalSpeed = -9;
  ghost.horisonatalSpeed = 7;
  ghost.isGrounded = true;
  game.player.isGrounded = false;
  game.player.verticalSpeed = 1.5;
  game.player.horisonatalSpeed = c.horizontal;

  processBounces(t, gathered(Word::angled), game.player);

  EXPECT_FALSE(ghost.isGrounded);
  EXPECT_EQ(ghost.verticalSpeed, 1.5);
  EXPECT_EQ(ghost.horisonatalSpeed, c.expectedGhostHorizontal);
  EXPECT_EQ(ghost.position.X, 200 + c.expectedGhostHorizontal);
  EXPECT_EQ(ghost.position.Y, 298.5);
  EXPECT_EQ(ghost.opts.geoM.tx, 200 + c.expectedGhostHorizontal);
  EXPECT_EQ(ghost.opts.geoM.ty, 300);
  // The ball itself has not moved yet.
  EXPECT_EQ(game.player.position.X, 200);
  EXPECT_EQ(game.player.position.Y, 300);
  EXPECT_EQ(game.player.horisonatalSpeed, c.horizontal);
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, GhostReseatTest,
    ::testing::Values(ReseatCase{"Moving", 2, 2},
                      ReseatCase{"InsideTheDeadBand", 0.05, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Angled bounce -----------------------------------------------------------

struct AngledCase {
  const char* name;
  const char* missing;
  vector2 min, max;
  double vertical, horizontal;
  const char* printed;
  double expectedVertical, expectedHorizontal;
};

class AngledBounceTest : public PhysicsTest,
                         public ::testing::WithParamInterface<AngledCase> {};

TEST_P(AngledBounceTest, ReflectsOffTheSlopeAndPrintsItsAngles) {
  const AngledCase& c = GetParam();
  startBareCourse(300, 300);
  game.player.isGrounded = false;
  game.player.verticalSpeed = c.vertical;
  game.player.horisonatalSpeed = c.horizontal;
  const triangleCollider slope{c.min, c.max, {}, cornerNamed(c.missing)};
  setUp = TickOutcome{};

  angledBounce(t, game.player, slope);
  EXPECT_EQ(setUp.printed, c.printed);

  EXPECT_NEAR(game.player.verticalSpeed, c.expectedVertical, 1e-12);
  EXPECT_NEAR(game.player.horisonatalSpeed, c.expectedHorizontal, 1e-12);
}

const vector2 origin{0, 0};
const vector2 square{100, 100};
const vector2 wide{200, 100};

INSTANTIATE_TEST_SUITE_P(
    Slopes, AngledBounceTest,
    ::testing::Values(
        // 45 degree slope, coming in at atan(2) below the horizontal: out at
        // atan(1/2) with half of the summed speeds.
        AngledCase{"Diagonal", "top-left", origin, square, -2, 1,
                   "surfece:45.000000\ninAngle:-63.434949\n"
                   "reflection:26.565051\n",
                   -0.5 / std::sqrt(5.0), -1 / std::sqrt(5.0)},
        AngledCase{"StraightDown", "top-right", origin, square, -3, 0,
                   "surfece:-45.000000\ninAngle:-90.000000\n"
                   "reflection:-180.000000\n",
                   0, 1.5},
        AngledCase{"StraightUp", "bottom-left", origin, square, 3, 0,
                   "surfece:-45.000000\ninAngle:90.000000\n"
                   "reflection:-180.000000\n",
                   0, -1.5},
        // Dropping straight onto a rising slope reflects at exactly 0.
        AngledCase{"ZeroReflectionDrop", "top-left", origin, square, -3, 0,
                   "surfece:45.000000\ninAngle:-90.000000\n"
                   "reflection:0.000000\n",
                   0, -2},
        // A ball a first slope of the same query stopped dead: it comes in
        // flat, not at atan(0 / 0), and leaves with no speed.
        AngledCase{"NoSpeedAtAll", "top-left", origin, square, 0, 0,
                   "surfece:45.000000\ninAngle:0.000000\n"
                   "reflection:90.000000\n",
                   0, 0},
        AngledCase{"ZeroReflectionFlat", "flat", origin, square, 0, 3,
                   "surfece:0.000000\ninAngle:0.000000\n"
                   "reflection:0.000000\n",
                   0, -2},
        // The slope of a 200 by 100 triangle for each missing corner.
        AngledCase{"WideTopLeft", "top-left", origin, wide, -1, 1,
                   "surfece:26.565051\ninAngle:-45.000000\n"
                   "reflection:8.130102\n",
                   0, 0},
        AngledCase{"WideBottomRight", "bottom-right", origin, wide, -1, 1,
                   "surfece:26.565051\ninAngle:-45.000000\n"
                   "reflection:8.130102\n",
                   0, 0},
        AngledCase{"WideTopRight", "top-right", origin, wide, -1, 1,
                   "surfece:-26.565051\ninAngle:-45.000000\n"
                   "reflection:-98.130102\n",
                   0, 0},
        AngledCase{"WideBottomLeft", "bottom-left", origin, wide, -1, 1,
                   "surfece:-26.565051\ninAngle:-45.000000\n"
                   "reflection:-98.130102\n",
                   0, 0},
        AngledCase{"UnknownCornerIsFlat", "middle", origin, wide, -1, 1,
                   "surfece:0.000000\ninAngle:-45.000000\n"
                   "reflection:-45.000000\n",
                   0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Shot preview -----------------------------------------------------------

TEST_F(PhysicsTest, PreviewFollowsTheShotTenTicksApart) {
  game.world.gravityStrenght = 0.1;
  game.world.airFrictionStrenght = 0.002;
  const double x = 137.25, y = 211.5;
  const playerBall b = makePlayer(t, x, y, str_2);
  ASSERT_EQ(b.controls.angle, 0);
  ASSERT_EQ(b.controls.power, 1);

  const vector2 expected[numOfIndicatorGhosts] = {
      {9.89, 5.5}, {19.58, 21}, {29.07, 46.5}, {38.36, 82}};
  for (int i = 0; i < numOfIndicatorGhosts; ++i) {
    SCOPED_TRACE(i);
    const ball& preview = b.indicatorGhost[i];
    EXPECT_TRUE(preview.isGhost);
    EXPECT_NEAR(preview.position.X, x + expected[i].X, 1e-9);
    EXPECT_NEAR(preview.position.Y, y + expected[i].Y, 1e-9);
    // The picture follows the position exactly.
    EXPECT_NEAR(preview.opts.geoM.tx, preview.position.X, 1e-9);
    EXPECT_NEAR(preview.opts.geoM.ty, preview.position.Y, 1e-9);
  }
}

TEST_F(PhysicsTest, PreviewOfAPowerBelowOneTenthDropsStraightDown) {
  playerBall b = makePlayer(t, 500, 100, str_2);
  b.controls.power = 0.05;
  setIndicators(t, b);

  double above = 100;
  for (const ball& preview : b.indicatorGhost) {
    EXPECT_EQ(preview.position.X, 500);
    EXPECT_GT(preview.position.Y, above);
    above = preview.position.Y;
  }
}

// A ghost is a plain ball, with no preview to build; a player ball marked
// as a ghost refuses to build one and keeps what it has.
static_assert(!std::is_invocable_v<decltype(&setIndicators), Tick&, ball&>);

TEST_F(PhysicsTest, BallMarkedAsGhostRefusesToBuildAPreview) {
  playerBall b = makePlayer(t, 10, 10, str_2);
  const auto before = b.indicatorGhost;
  b.isGhost = true;
  b.controls.power = 5;
  setUp = TickOutcome{};

  setIndicators(t, b);

  EXPECT_EQ(setUp.printed, "tried to set indicators for ghost\n");
  EXPECT_EQ(b.indicatorGhost, before);
}

struct PreviewDrawCase {
  const char* name;
  bool grounded;
  double horizontal;
  long expectedDraws;
};

class PreviewDrawTest : public PhysicsTest,
                        public ::testing::WithParamInterface<PreviewDrawCase> {
};

TEST_P(PreviewDrawTest, PreviewIsDrawnOnlyWhileTheBallRests) {
  const PreviewDrawCase& c = GetParam();
  startBareCourse(300, 300);
  game.player.isGrounded = c.grounded;
  game.player.horisonatalSpeed = c.horizontal;
  game.player.collisonGhost.isGrounded = c.grounded;
  game.player.collisonGhost.horisonatalSpeed = c.horizontal;

  tick();

  EXPECT_EQ(previewDraws(), c.expectedDraws);
}

INSTANTIATE_TEST_SUITE_P(
    States, PreviewDrawTest,
    ::testing::Values(PreviewDrawCase{"Resting", true, 0, 4},
                      PreviewDrawCase{"GroundedButRolling", true, 0.5, 0},
                      PreviewDrawCase{"Falling", false, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, PreviewDisappearsOnAStrikeAndReturnsAtRest) {
  startBareCourse(300, 500);
  press(Key::Space);
  EXPECT_EQ(previewDraws(), 0);
  ASSERT_TRUE(tickUntilResting());
  screen.forget();
  tick();
  EXPECT_EQ(previewDraws(), 4);
}

}  // namespace
}  // namespace zembrolt::testing
