// The ball record, its shot controller and the keys that aim and strike.
#include "game/ball.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "game/music.h"
#include "game/state.h"
#include "support/ball_helpers.h"
#include "support/screen_fixture.h"

namespace zembrolt::testing {
namespace {

constexpr double angleStep = 0.03272492347489368;  // pi / 96
constexpr double twoPi = 6.283185307179586;

using BallTest = BareCourseTest;

TEST_F(BallTest, NewPlayerBallRestsAimingRightWithUnitPowerAndAPreview) {
  const playerBall b = makePlayer(t, 40, 50, str_2);

  EXPECT_EQ(b.size, 28);
  EXPECT_EQ(b.position, (vector2{40, 50}));
  EXPECT_EQ(b.shotStart, (vector2{40, 50}));
  EXPECT_EQ(b.opts.geoM.tx, 40);
  EXPECT_EQ(b.opts.geoM.ty, 50);
  EXPECT_TRUE(b.isGrounded);
  EXPECT_FALSE(b.isGhost);
  EXPECT_EQ(b.verticalSpeed, 0);
  EXPECT_EQ(b.horisonatalSpeed, 0);
  EXPECT_EQ(pictureSource(b.graphic), golfBallPicture);

  const controler& c = b.controls;
  EXPECT_EQ(c.angle, 0);
  EXPECT_EQ(c.power, 1);
  EXPECT_EQ(c._angleLerp, angleStep);
  EXPECT_EQ(c._powerLerp, 0.1);
  EXPECT_EQ(c._maxPower, 20);
  EXPECT_EQ(c.angleUpKey, Key::Left);
  EXPECT_EQ(c.angleDownKey, Key::Right);
  EXPECT_EQ(c.powerUpKey, Key::Up);
  EXPECT_EQ(c.powerDownKey, Key::Down);
  EXPECT_EQ(c.hitKey, Key::Space);
  EXPECT_FALSE(c.indicator);
  // No key has been seen held yet.
  EXPECT_EQ(c.keyDownMap, (std::array<bool, keyCount>{}));

  const ball& ghost = b.collisonGhost;
  EXPECT_TRUE(ghost.isGhost);
  EXPECT_TRUE(ghost.isGrounded);
  EXPECT_EQ(ghost.position, (vector2{40, 50}));
  EXPECT_EQ(ghost.graphic, b.graphic);
  EXPECT_EQ(ghost.opts.geoM.tx, 40);
  EXPECT_EQ(ghost.opts.geoM.ty, 50);

  for (const ball& preview : b.indicatorGhost) {
    EXPECT_TRUE(preview.isGhost);
    EXPECT_EQ(pictureSource(preview.graphic), tennisBallPicture);
  }
}

// A ball whose picture cannot be read shows a white square of its size.
struct BallLookCase {
  const char* name;
  const char* missing;
  bool playerWhite, previewWhite;
};

class BallLookTest : public BallTest,
                     public ::testing::WithParamInterface<BallLookCase> {};

TEST_P(BallLookTest, UnreadablePictureGivesAWhiteSquareOfTheBallSize) {
  const BallLookCase& c = GetParam();
  catalogue.missing.insert(c.missing);
  const playerBall b = makePlayer(t, 40, 50, str_2);

  // The fake catalogue's pictures are 100 by 100.
  const auto look = [](bool isWhite, PictureId picture) {
    return isWhite ? solidLook(28, 28, white)
                   : Look{.kind = Look::Kind::picture,
                          .picture = picture,
                          .width = 100,
                          .height = 100};
  };
  const Look player = look(c.playerWhite, str_2);
  const Look preview = look(c.previewWhite, pictureId(tennisBallPicture));
  EXPECT_EQ(b.graphic, player);
  EXPECT_EQ(b.collisonGhost.graphic, player);
  for (const ball& p : b.indicatorGhost) EXPECT_EQ(p.graphic, preview);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, BallLookTest,
    ::testing::Values(BallLookCase{"PlayerBall", golfBallPicture, true, false},
                      BallLookCase{"Preview", tennisBallPicture, false, true},
                      BallLookCase{"Neither", "images/level_1/ice.png", false,
                                   false}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Aim and power -------------------------------------------------------

struct AngleWrapCase {
  const char* name;
  Key key;
  double sign;  // the direction the angle runs before it wraps
};

class AngleWrapTest : public BallTest,
                      public ::testing::WithParamInterface<AngleWrapCase> {};

TEST_P(AngleWrapTest, HeldFor192TicksTheAngleWrapsToAlmostZero) {
  startBareCourse(300, 500);
  held.insert(GetParam().key);

  ticks(191);
  const double beforeWrap = game.player.controls.angle;
  EXPECT_GT(GetParam().sign * beforeWrap, twoPi - 2 * angleStep);
  EXPECT_LE(std::fabs(beforeWrap), twoPi);

  tick();
  const double wrapped = game.player.controls.angle;
  EXPECT_GT(wrapped, 0);
  EXPECT_NEAR(wrapped, 2.2e-14, 1e-15);
}

INSTANTIATE_TEST_SUITE_P(
    AimKeys, AngleWrapTest,
    ::testing::Values(AngleWrapCase{"Left", Key::Left, +1},
                      AngleWrapCase{"Right", Key::Right, -1}),
    [](const auto& info) { return std::string(info.param.name); });

struct PowerLimitCase {
  const char* name;
  Key key;
  int steps;         // ticks on which the power changes
  double finalNear;  // where it stops
  double tolerance;
  double limit;      // the bound it ends just past
  double direction;  // +1: ends above the limit, -1: below it
};

class PowerLimitTest : public BallTest,
                       public ::testing::WithParamInterface<PowerLimitCase> {};

TEST_P(PowerLimitTest, PowerStepsByATenthAndStopsOneStepPastItsLimit) {
  const PowerLimitCase& c = GetParam();
  startBareCourse(300, 500);
  held.insert(c.key);

  int changes = 0;
  double last = game.player.controls.power;
  for (int i = 0; i < 250; ++i) {
    tick();
    if (game.player.controls.power != last) ++changes;
    last = game.player.controls.power;
  }

  EXPECT_EQ(changes, c.steps);
  EXPECT_NEAR(last, c.finalNear, c.tolerance);
  EXPECT_GT(c.direction * (last - c.limit), 0);
}

INSTANTIATE_TEST_SUITE_P(
    PowerKeys, PowerLimitTest,
    ::testing::Values(PowerLimitCase{"Up", Key::Up, 190, 20, 1e-12, 20, +1},
                      PowerLimitCase{"Down", Key::Down, 10, 1.4e-16, 1e-17, 0.1,
                                     -1}),
    [](const auto& info) { return std::string(info.param.name); });

// Both keys of a pair held: the raising one steps first. Near a limit the
// order shows, since the first step decides whether the second may run.
struct BothKeysCase {
  const char* name;
  Key raise, lower;
  Key warmUpKey;
  int warmUpTicks;
  double controler::*value;
  double expected;  // after one tick with both keys held
};

class BothAimKeysTest : public BallTest,
                        public ::testing::WithParamInterface<BothKeysCase> {};

TEST_P(BothAimKeysTest, RaisingKeyStepsFirst) {
  const BothKeysCase& c = GetParam();
  startBareCourse(300, 500);
  press(c.warmUpKey, c.warmUpTicks);

  held.insert(c.raise);
  held.insert(c.lower);
  tick();

  EXPECT_NEAR(game.player.controls.*c.value, c.expected, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    KeyPairs, BothAimKeysTest,
    ::testing::Values(
        // At the top, Up does nothing and Down then lowers (not 20.0).
        BothKeysCase{"PowerAtTop", Key::Up, Key::Down, Key::Up, 190,
                     &controler::power, 19.9},
        // At the bottom, Up lifts it past 0.1 so Down may lower it again.
        BothKeysCase{"PowerAtBottom", Key::Up, Key::Down, Key::Down, 10,
                     &controler::power, 0},
        // Just below a full turn, Left wraps first and Right then goes
        // below zero.
        BothKeysCase{"AngleBeforeWrap", Key::Left, Key::Right, Key::Left, 191,
                     &controler::angle, -angleStep}),
    [](const auto& info) { return std::string(info.param.name); });

// Every held aim key rebuilds the preview from where the ball is, even when
// the value sits at its limit and does not change.
struct RebuildCase {
  const char* name;
  Key key;
  double power;
  double expectedAngle, expectedPower;
};

class AimKeyRebuildTest : public BallTest,
                          public ::testing::WithParamInterface<RebuildCase> {};

TEST_P(AimKeyRebuildTest, HeldAimKeyRebuildsThePreview) {
  const RebuildCase& c = GetParam();
  startBareCourse(300, 500);
  game.player.controls.power = c.power;
  setIndicators(t, game.player);
  // Move the ball without rebuilding: only the key can bring the preview
  // along.
  game.player.position = vector2{350, 420};
  held.insert(c.key);
  handleInput(t, input());

  EXPECT_EQ(game.player.controls.angle, c.expectedAngle);
  EXPECT_EQ(game.player.controls.power, c.expectedPower);
  playerBall standing = makePlayer(t, 350, 420, str_2);
  standing.controls.angle = c.expectedAngle;
  standing.controls.power = c.expectedPower;
  setIndicators(t, standing);
  for (int i = 0; i < numOfIndicatorGhosts; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(game.player.indicatorGhost[i], standing.indicatorGhost[i]);
  }
}

INSTANTIATE_TEST_SUITE_P(
    AimKeys, AimKeyRebuildTest,
    ::testing::Values(RebuildCase{"UpAtMaximum", Key::Up, 20, 0, 20},
                      RebuildCase{"DownAtMinimum", Key::Down, 0.1, 0, 0.1},
                      RebuildCase{"Left", Key::Left, 1, angleStep, 1},
                      RebuildCase{"Right", Key::Right, 1, -angleStep, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BallTest, AimKeysAreIgnoredWhileTheBallMoves) {
  startBareCourse(300, 500);
  hit(t, game.player, 0, 1);
  held = {Key::Left, Key::Up};

  ticks(3);

  EXPECT_FALSE(resting());
  EXPECT_EQ(game.player.controls.angle, 0);
  EXPECT_EQ(game.player.controls.power, 1);
}

// --- Striking --------------------------------------------------------------

TEST_F(BallTest, SpaceStrikesOncePerPressAndOnlyAfterAReleaseSeenAtRest) {
  startBareCourse(300, 500);
  const std::string strike = "effect strike";

  held.insert(Key::Space);
  tick();
  EXPECT_EQ(game.screen.shotsTaken, 1);
  EXPECT_FALSE(game.player.isGrounded);
  ticks(5);
  EXPECT_EQ(game.screen.shotsTaken, 1);

  // Released and pressed again during the flight: not seen.
  held.erase(Key::Space);
  tick();
  held.insert(Key::Space);
  tick();
  ASSERT_FALSE(resting());
  EXPECT_EQ(game.screen.shotsTaken, 1);

  // Still held when the ball comes to rest: no strike.
  ASSERT_TRUE(tickUntilResting());
  ticks(5);
  EXPECT_TRUE(resting());
  EXPECT_EQ(game.screen.shotsTaken, 1);
  EXPECT_EQ(cueCount(strike), 1);

  // A release seen at rest, then a new press.
  held.erase(Key::Space);
  tick();
  held.insert(Key::Space);
  tick();
  EXPECT_EQ(game.screen.shotsTaken, 2);
  EXPECT_FALSE(game.player.isGrounded);
  EXPECT_EQ(cueCount(strike), 2);
}

TEST_F(BallTest, StrikeAsksForTheStrikeSoundAndTellsTheHostOfTheShot) {
  startBareCourse(300, 500);
  press(Key::Space);

  EXPECT_EQ(cueNames(outcome), std::vector<std::string>{"effect strike"});
  EXPECT_TRUE(outcome.struck);
  EXPECT_FALSE(outcome.holed);
  tick();
  EXPECT_FALSE(outcome.struck);
}

// Key states live in the ball's controller, which every level start
// replaces: a key still held is a new press for the new ball. A level started
// by a click sees it in that same tick.
TEST_F(BallTest, KeysHeldAcrossALevelStartCountAsNewPresses) {
  startAtMenu();
  held = {Key::Space, Key::F};
  tick();
  tick();
  ASSERT_EQ(game.screen.shotsTaken, 0);
  ASSERT_EQ(fullscreenToggles, 1);

  // Click the play button with both keys still held.
  cursorX = 610;
  cursorY = 230;
  mouse = true;
  tick();

  ASSERT_EQ(game.screen.level_num, 1);
  EXPECT_EQ(game.screen.shotsTaken, 1);
  EXPECT_FALSE(game.player.isGrounded);
  EXPECT_EQ(fullscreenToggles, 2);
}

TEST_F(BallTest, SpaceOnTheMenuStrikesTheParkedBallAndShowsTheCounter) {
  startAtMenu();
  ASSERT_EQ(game.screen.shotsTaken, -1);
  ASSERT_EQ(game.player.position.X, -1000);
  EXPECT_TRUE(screen.printed.empty());
  screen.forget();

  press(Key::Space);

  EXPECT_EQ(game.screen.shotsTaken, 0);
  EXPECT_EQ(cuesHeard, std::vector<std::string>{"effect strike"});
  EXPECT_EQ(screen.printed, std::vector<std::string>{"Shots Taken 0"});
}

// --- Fullscreen and next-track keys -----------------------------------------

enum class Setting { MainMenu, BallInFlight };

class OncePerPressKeyTest : public BallTest,
                            public ::testing::WithParamInterface<Setting> {
 protected:
  void SetUp() override {
    BallTest::SetUp();
    if (GetParam() == Setting::MainMenu) {
      startAtMenu();
    } else {
      startBareCourse(300, 100);
      hit(t, game.player, 0, 1);
    }
  }
  void TearDown() override {
    // The keys must have been tried while the ball was still flying.
    if (GetParam() == Setting::BallInFlight) {
      EXPECT_FALSE(resting());
    }
    BallTest::TearDown();
  }
};

TEST_P(OncePerPressKeyTest, FTogglesFullscreenOncePerPress) {
  press(Key::F, 3);
  EXPECT_EQ(fullscreenToggles, 1);

  tick();
  press(Key::F, 2);
  EXPECT_EQ(fullscreenToggles, 2);
}

TEST_P(OncePerPressKeyTest, BackslashMovesOnOneTrackPerPress) {
  ASSERT_EQ(game.music.selectedSong, 0);
  press(Key::Backslash, 3);
  EXPECT_EQ(game.music.selectedSong, 1);
  EXPECT_EQ(cuesHeard, std::vector<std::string>{"music sounds/mainSong2.mp3"});
  tick();
  press(Key::Backslash, 2);
  EXPECT_EQ(game.music.selectedSong, 2);
  EXPECT_EQ(cueCount("music sounds/mainSong3.mp3"), 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, OncePerPressKeyTest,
                         ::testing::Values(Setting::MainMenu,
                                           Setting::BallInFlight),
                         [](const auto& info) {
                           return std::string(info.param == Setting::MainMenu
                                                  ? "MainMenu"
                                                  : "BallInFlight");
                         });

}  // namespace
}  // namespace zembrolt::testing
