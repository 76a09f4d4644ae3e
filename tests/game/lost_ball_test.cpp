// A ball that slips out of the world (past the top-right corner, where the
// ceiling and the right wall leave a gap) comes back to where its last shot
// started instead of falling for ever.
#include <gtest/gtest.h>

#include "game/ball.h"
#include "game/screens/course.h"
#include "game/state.h"
#include "support/screen_fixture.h"

namespace zembrolt::testing {
namespace {

class LostBallTest : public ScreenTest {
 protected:
  void hold(Key key, int ticksHeld) {
    held = {key};
    ticks(ticksHeld);
    held.clear();
  }

  // Plays on until the ball rests again; false when it never does.
  bool playUntilRest(int limit = 5000) {
    for (int n = 0; n < limit; ++n) {
      tick();
      if (game.player.isGrounded && game.player.horisonatalSpeed == 0)
        return true;
    }
    return false;
  }
};

TEST_F(LostBallTest, SteepFullPowerShotOnCourseOneComesBackToItsStart) {
  startAtMenu();
  set_first_level(t);
  tick();
  const vector2 start = game.player.position;

  hold(Key::Left, 6);
  hold(Key::Up, 190);
  const double angle = game.player.controls.angle;
  const double power = game.player.controls.power;
  hold(Key::Space, 1);
  ASSERT_EQ(game.screen.shotsTaken, 1);

  bool leftTheWorld = false;
  for (int n = 0; n < 5000 && !(game.player.isGrounded &&
                                game.player.horisonatalSpeed == 0);
       ++n) {
    tick();
    if (game.player.position.X >= 1200) leftTheWorld = true;
  }
  ASSERT_TRUE(leftTheWorld) << "the shot no longer slips past the corner";
  EXPECT_EQ(game.player.position.X, start.X);
  EXPECT_EQ(game.player.position.Y, start.Y);
  EXPECT_EQ(game.player.verticalSpeed, 0);
  EXPECT_EQ(game.player.opts.geoM.tx, start.X);
  EXPECT_EQ(game.player.opts.geoM.ty, start.Y);
  // The lost shot counts; the aim stays as it was.
  EXPECT_EQ(game.screen.shotsTaken, 1);
  EXPECT_EQ(game.player.controls.angle, angle);
  EXPECT_EQ(game.player.controls.power, power);

  // It rests there, shows where the next shot goes, and can be struck again.
  forgetRecords();
  tick();
  EXPECT_EQ(game.player.position.Y, start.Y);
  EXPECT_EQ(countOf(drawnSources(), tennisBallPicture),
            static_cast<std::size_t>(numOfIndicatorGhosts));
  hold(Key::Right, 30);
  hold(Key::Space, 1);
  EXPECT_EQ(game.screen.shotsTaken, 2);
  EXPECT_FALSE(game.player.isGrounded);
  EXPECT_TRUE(playUntilRest());
}

TEST_F(LostBallTest, MenuBallStruckWithSpaceComesBackToItsParkingPlace) {
  startAtMenu();
  const vector2 parked = game.player.position;
  ASSERT_EQ(parked.X, -1000);
  ASSERT_EQ(parked.Y, -1000);

  hold(Key::Space, 1);
  ASSERT_FALSE(game.player.isGrounded);
  ASSERT_TRUE(playUntilRest());

  EXPECT_EQ(game.player.position.X, -1000);
  EXPECT_EQ(game.player.position.Y, -1000);
  EXPECT_TRUE(game.mainMenu.is_main_menu);
}

}  // namespace
}  // namespace zembrolt::testing
