// The endless screen through the fourth option of the drop-down menu: its
// hover and click, the holes handed over by the catalogue, a tick that
// waits for a hole not ready, a win moving the progress on, the counter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/endless_holes.h"
#include "game/screens/endless.h"
#include "support/screen_fixture.h"

namespace zembrolt::testing {
namespace {

constexpr const char* endlessSelected =
    "images/buttons/buttons_selected/endless.png";
constexpr const char* endlessUnselected =
    "images/buttons/buttons_unselected/endless.png";

class EndlessScreenTest : public ScreenTest {
 protected:
  // Puts the hole in the catalogue under its number, built from attempt 0 with a par the test
  // picks. A hole never passed here is missing when the game asks for it, which is how the waiting
  // tests get their case.
  void ready(int number, int par) {
    catalogue.holes[number] = EndlessHole{.number = number,
                                          .attempt = 0,
                                          .design = endlessCandidate(number, 0),
                                          .par = par,
                                          .proof = ""};
  }
  // The drop-down menu opened and Endless clicked.
  void clickEndless() {
    startAtMenu();
    releaseAt(menuButtonSpot);
    pressAt(option4Spot);
  }
  // Runs through the whole list without stopping, so the last picture drawn at the fourth option's
  // corner wins over earlier ones. The result is empty if nothing was drawn there.
  std::string newestOption4() const {
    std::string found;
    for (const Drawn& d : drawn()) {
      if (d.x == 1000 && d.y == 240) found = d.source;
    }
    return found;
  }
};

TEST_F(EndlessScreenTest, HoverShowsTheFourthOptionSelectedUntilLeft) {
  startAtMenu();
  releaseAt(menuButtonSpot);
  EXPECT_EQ(newestOption4(), endlessUnselected);
  releaseAt(option4Spot);
  EXPECT_TRUE(game.mainMenu.is_menu_button_4_sellected);
  EXPECT_EQ(newestOption4(), endlessSelected);
  // The third option lies in the same column, so moving there unselects the fourth while the
  // drop-down menu stays open and still draws it.
  releaseAt(option3Spot);
  EXPECT_FALSE(game.mainMenu.is_menu_button_4_sellected);
  EXPECT_EQ(newestOption4(), endlessUnselected);
}

TEST_F(EndlessScreenTest, ClickBuildsThePlayersHoleUnderLevelSix) {
  // Must be set before the click, which takes the number of the hole to build from the progress.
  game.endless.progress = endlessProgressFrom(7);
  ready(7, 2);
  clickEndless();
  EXPECT_EQ(outcome.waitingForHole, 0);
  EXPECT_EQ(game.screen.shown, ScreenId::endless);
  EXPECT_EQ(game.screen.level_num, endlessLevelNumber);
  EXPECT_FALSE(game.mainMenu.is_main_menu);
  EXPECT_EQ(game.endless.par, 2);
  EXPECT_EQ(traceState(game).hole, 7);
  const CourseDesign& c = catalogue.holes[7].design;
  EXPECT_EQ(game.player.position.X, c.start.x);
  EXPECT_EQ(game.lvl.hole->Collider.Min.X, c.hole.minX);
  EXPECT_EQ(screen.printed.back(), "Hole 7  Par 2  Strokes 0  Total +0");
}

TEST_F(EndlessScreenTest, AClickBeforeTheHoleIsReadyWaitsForIt) {
  clickEndless();
  EXPECT_EQ(outcome.waitingForHole, 1);
  EXPECT_NE(game.screen.shown, ScreenId::endless);
}

TEST_F(EndlessScreenTest, TheTraceHasNoHoleOffTheEndlessScreen) {
  startAtMenu();
  // Zero can stand for no hole because endless holes are numbered from 1.
  EXPECT_EQ(traceState(game).hole, 0);
}

class EndlessWinTest : public EndlessScreenTest {
 protected:
  // Hole 1 must be ready before the click, and the ball is sunk only once that hole is built.
  // Three strokes on a par of 2 leave a score of +1 for the next tick to count. Hole 2 is left
  // out, so each test decides whether it is ready.
  void SetUp() override {
    ready(1, 2);
    clickEndless();
    ASSERT_EQ(game.screen.shown, ScreenId::endless);
    game.screen.shotsTaken = 3;
    putBallInHole();
  }
};

TEST_F(EndlessWinTest, TheNextHoleFollowsInTheSameTick) {
  ready(2, 1);
  screen.forget();
  releaseAt(nowhereSpot);
  EXPECT_TRUE(outcome.holed);
  EXPECT_TRUE(outcome.progressChanged);
  EXPECT_EQ(outcome.printed, "GG\n");
  const EndlessProgress& p = game.endless.progress;
  EXPECT_EQ(p.hole, 2);
  EXPECT_EQ(p.strokes, 3);
  EXPECT_EQ(p.par, 2);
  EXPECT_EQ(p.strokesByHole, std::vector<int>{3});
  EXPECT_EQ(game.endless.par, 1);
  EXPECT_EQ(game.screen.shotsTaken, 0);
  // The total is 3 strokes less hole 1's par of 2; the par of the new hole is not counted yet.
  EXPECT_EQ(screen.printed.back(), "Hole 2  Par 1  Strokes 0  Total +1");
}

TEST_F(EndlessWinTest, ASunkBallWaitsForTheNextHoleWithoutScoring) {
  releaseAt(nowhereSpot);
  EXPECT_EQ(outcome.waitingForHole, 2);
  EXPECT_FALSE(outcome.holed);
  EXPECT_FALSE(outcome.progressChanged);
  EXPECT_TRUE(outcome.printed.empty());
  EXPECT_TRUE(outcome.sounds.empty());
  // Had the strokes been added before the wait, the progress would already stand at hole 2.
  EXPECT_EQ(game.endless.progress, endlessProgressFrom(1));
}

TEST_F(EndlessWinTest, KeyOneGoesBackToTheMenuKeepingTheProgress) {
  ready(2, 1);
  // This tick scores hole 1 and moves on to hole 2, so the key is pressed with changed progress to
  // keep.
  releaseAt(nowhereSpot);
  tapKey(Key::Digit1);
  EXPECT_EQ(game.screen.shown, ScreenId::mainMenu);
  EXPECT_EQ(game.endless.progress.hole, 2);
}

}  // namespace
}  // namespace zembrolt::testing
