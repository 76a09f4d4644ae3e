// The tick: its order of steps, the hole test, level progression, drawing and
// the shot counter.
#include "game/tick.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/graphic_slots.h"
#include "game/screens/course.h"
#include "support/course_pieces.h"
#include "support/screen_fixture.h"

namespace zembrolt::testing {
namespace {

using TickTest = ScreenTest;

constexpr const char* firstCourseBackground =
    "images/level_1/first_level_background.png";

TEST_F(TickTest, PlayClickedWithSpaceHeldStrikesTheNewBallInTheSameTick) {
  startAtMenu();
  forgetRecords();
  // Space goes down before the press, so the tick that handles the click on the play button also
  // sees the shot key.
  held.insert(Key::Space);
  pressAt(playButtonSpot);

  EXPECT_EQ(game.screen.level_num, 1);
  // The new course starts its count at 0 and the strike adds 1. A strike handled before the course
  // was built would be wiped out by that reset.
  EXPECT_EQ(game.screen.shotsTaken, 1);
  EXPECT_FALSE(game.player.isGrounded);
  const std::vector<std::string> cues = cueNames(outcome);
  const auto courseTrack = indexOf(cues, "music sounds/music_2.mp3");
  const auto strike = indexOf(cues, "effect strike");
  // indexOf gives -1 for a missing cue, so this has to hold before the comparison means anything.
  // It also lets the next line prove that the strike is there, since its index must then be
  // greater than 0 or more.
  ASSERT_NE(courseTrack, -1);
  EXPECT_GT(strike, courseTrack);
  EXPECT_EQ(screen.printed, std::vector<std::string>{"Shots Taken 1"});
}

TEST_F(TickTest, MenuKeyIsHandledBeforeShotInput) {
  startAtMenu();
  set_first_level(t);
  tick();
  // Both keys are down in the same tick. If the shot came first, the menu would be built after it
  // and the counter would end at -1 instead of 0.
  held = {Key::Digit1, Key::Space};
  forgetRecords();
  tick();

  // The course ball was never struck: the menu's parked ball took the shot
  // and raised the counter from -1.
  EXPECT_TRUE(game.mainMenu.is_main_menu);
  EXPECT_EQ(game.screen.level_num, 0);
  EXPECT_EQ(game.screen.shotsTaken, 0);
  EXPECT_EQ(screen.printed, std::vector<std::string>{"Shots Taken 0"});
}

TEST_F(TickTest, WinBuildsAndDrawsTheNextCourseInTheSameTick) {
  startAtMenu();
  set_first_level(t);
  tick();
  // A count other than 0, so that the "Shots Taken 0" expected at the end proves a reset.
  game.screen.shotsTaken = 4;
  putBallInHole();
  forgetRecords();

  tick();

  EXPECT_EQ(game.screen.level_num, 2);
  EXPECT_EQ(outcome.printed, "GG\n");
  const std::vector<Drawn> d = drawn();
  ASSERT_FALSE(d.empty());
  // The background was drawn before the win; the rest is course 2.
  EXPECT_EQ(d.front().source, firstCourseBackground);
  const std::vector<std::string> sources = drawnSources();
  // The win replaces the course between drawing the background and drawing the pieces: all four
  // rocks of course 2 are there and no ice of course 1 is left.
  EXPECT_EQ(countOf(sources, "images/level_2/rock.png"), 4u);
  EXPECT_EQ(countOf(sources, "images/level_1/ice.png"), 0u);
  const auto ball = indexOf(sources, golfBallPicture);
  ASSERT_NE(ball, -1);
  // The index comes from the list of sources and is used on the list of draws, so both have to
  // keep the same order. The ball is already at the start of course 2.
  EXPECT_EQ(d[ball], (Drawn{golfBallPicture, 150, 470}));
  EXPECT_EQ(screen.printed, std::vector<std::string>{"Shots Taken 0"});
}

TEST_F(TickTest, NewScreenBackgroundShowsFromTheNextTick) {
  startAtMenu();
  releaseAt(menuButtonSpot);
  forgetRecords();
  pressAt(option1Spot);
  // The page has changed within this tick, but its background was drawn before the click was
  // handled, so the old one is still expected.
  ASSERT_TRUE(game.pages.cont);
  ASSERT_FALSE(screen.draws.empty());
  EXPECT_EQ(screen.draws.front().source,
            "images/main_menu/menu_background.png");

  forgetRecords();
  // Releasing runs one more tick, and this one starts on the new page and draws its background.
  releaseAt(backAreaSpot);
  ASSERT_FALSE(screen.draws.empty());
  EXPECT_EQ(screen.draws.front().source,
            "images/main_menu/controls_blue.png");
}

// Course 1's hole spans (112.5, 490) to (200, 500); the ball is 28 wide.
struct HoleCase {
  const char* name;
  // The ball's top-left corner, not its centre.
  double x, y;
  bool wins;
};

// GoogleTest picks this up by name and shows the row's name in its output in place of the raw
// bytes of the struct.
void PrintTo(const HoleCase& c, std::ostream* os) { *os << c.name; }

// Touching is not overlapping. At x = 84.5 the ball's right side is at 84.5 + 28 = 112.5, exactly
// on the hole's left side, and does not win; at 84.75 it is a quarter inside and does. Vertically
// the same holds for 462 + 28 = 490. Quarters are exact in binary, so the rows on an edge really
// lie on it.
const HoleCase holeCases[] = {
    {"RightSideOnHoleLeft", 84.5, 480, false},
    {"OverHoleLeftByAQuarter", 84.75, 480, true},
    {"LeftSideOnHoleRight", 200, 480, false},
    {"OverHoleRightByAQuarter", 199.75, 480, true},
    {"BottomOnHoleTop", 150, 462, false},
    {"OverHoleTopByAQuarter", 150, 462.25, true},
    {"TopOnHoleBottom", 150, 500, false},
    {"OverHoleBottomByAQuarter", 150, 499.75, true},
    {"TouchingTopLeftCorner", 84.5, 462, false},
    {"TouchingTopRightCorner", 200, 462, false},
    {"TouchingBottomLeftCorner", 84.5, 500, false},
    {"TouchingBottomRightCorner", 200, 500, false},
    {"OverTopLeftCornerByAQuarter", 84.75, 462.25, true},
    {"OverBottomRightCornerByAQuarter", 199.75, 499.75, true},
    {"CoveringTheHole", 140, 480, true},
    {"FarAway", 600, 300, false},
};

class HoleTest : public TickTest,
                 public ::testing::WithParamInterface<HoleCase> {};

TEST_P(HoleTest, WinsOnlyOnPositiveOverlap) {
  const HoleCase& c = GetParam();
  startAtMenu();
  set_first_level(t);
  putBallAt(c.x, c.y);

  // Asked before the tick, because a win replaces the level and with it the hole this compares
  // against.
  EXPECT_EQ(checkIfBallIsInHole(game), c.wins);
  tick();
  EXPECT_EQ(outcome.printed, c.wins ? "GG\n" : "");
  EXPECT_EQ(game.screen.level_num, c.wins ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(EdgesAndCorners, HoleTest,
                         ::testing::ValuesIn(holeCases),
                         [](const ::testing::TestParamInfo<HoleCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(TickTest, MenuScreensHaveNoHole) {
  startAtMenu();
  // On course 1 this spot wins: the ball would span X 150 to 178 and Y 480 to 508, across the
  // hole. Here there is no hole to meet.
  putBallAt(150, 480);
  EXPECT_FALSE(checkIfBallIsInHole(game));
  openLevelSelect();
  putBallAt(150, 480);
  EXPECT_FALSE(checkIfBallIsInHole(game));

  tick();
  EXPECT_EQ(outcome.printed, "");
  EXPECT_TRUE(game.pages.lev);
  EXPECT_EQ(game.screen.level_num, 0);
}

struct WinCase {
  const char* name;
  // The function that builds the screen, called with the test's t.
  void (*build)(Tick&);
  int levelPlayed;  // game.screen.level_num while the ball reaches the hole
  int levelAfter;   // 0: the main menu
  bool menuAfter;
  // The screen built before the ball reached the hole, for one whose level
  // number is none of the courses'.
  int builtCourse;
};

void PrintTo(const WinCase& c, std::ostream* os) { *os << c.name; }

// The last row builds course 5 but plays it under number 6, which shows that the next screen is
// chosen by level_num and not by the pieces present.
const WinCase winCases[] = {
    {"Course1", set_first_level, 1, 2, false, 1},
    {"Course2", set_second_level, 2, 3, false, 2},
    {"Course3", set_third_level, 3, 4, false, 3},
    {"Course4", set_forth_level, 4, 5, false, 4},
    {"Course5", set_fifth_level, 5, 0, true, 5},
    // A level number outside 1 to 5 changes nothing.
    {"OtherLevelNumber", set_fifth_level, 6, 6, false, 5},
};

class WinTest : public TickTest,
                public ::testing::WithParamInterface<WinCase> {};

TEST_P(WinTest, LeadsToTheNextScreenAndPrintsGG) {
  const WinCase& c = GetParam();
  startAtMenu();
  c.build(t);
  // Written after the build, which sets a number of its own; it makes a difference only for the
  // row with number 6.
  game.screen.level_num = c.levelPlayed;
  // One tick with the ball still at its start, so the win checked below belongs to the tick after
  // it is moved.
  tick();
  putBallInHole();
  forgetRecords();

  tick();

  EXPECT_EQ(outcome.printed, "GG\n");
  EXPECT_TRUE(outcome.holed);
  EXPECT_EQ(game.screen.level_num, c.levelAfter);
  EXPECT_EQ(game.mainMenu.is_main_menu, c.menuAfter);
  // The next course's pieces, the main menu's four boundary boxes, or the
  // course that was there.
  const int shown = c.levelAfter == c.levelPlayed ? c.builtCourse : c.levelAfter;
  // 0 stands for the main menu, which has only the boundary boxes. Course 1 leads to 2 and expects
  // the pieces of course 2; number 6 stays at 6, so the pieces of the course built before, 5, are
  // expected.
  const std::size_t shapesAfter =
      shown == 0 ? boundaryBoxes.size() : builtPieceCount(shown);
  EXPECT_EQ(game.lvl.NumOfShapes(), static_cast<std::int64_t>(shapesAfter));
  if (c.menuAfter) {
    EXPECT_EQ(game.screen.shotsTaken, -1);
    EXPECT_TRUE(screen.printed.empty());
    EXPECT_EQ(game.player.position.X, -1000);
    EXPECT_EQ(game.player.position.Y, -1000);
  } else {
    // The row with number 6 gets here too: its course stays and no shot was taken, so its count is
    // still 0.
    EXPECT_EQ(game.screen.shotsTaken, 0);
    EXPECT_EQ(screen.printed, std::vector<std::string>{"Shots Taken 0"});
  }
}

INSTANTIATE_TEST_SUITE_P(Progression, WinTest, ::testing::ValuesIn(winCases),
                         [](const ::testing::TestParamInfo<WinCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(TickTest, CounterIsHiddenOnTheMenuScreens) {
  startAtMenu();
  ticks(3);
  openLevelSelect();
  ticks(2);
  pressAt(backAreaSpot);
  ASSERT_TRUE(game.mainMenu.is_main_menu);
  openControlsPage();
  ticks(2);
  ASSERT_TRUE(game.pages.cont);
  // The test clears no records on its way, so this covers the menu, the level select and the
  // controls page together. The two assertions above make sure those screens were reached.
  EXPECT_TRUE(screen.printed.empty());
}

TEST_F(TickTest, CounterShowsTheShotsOfTheCourse) {
  startAtMenu();
  set_third_level(t);
  forgetRecords();
  tick();
  game.screen.shotsTaken = 12;
  tick();
  // Three ticks give only two lines: -1 hides the counter even on a course, so the value decides
  // and not the screen.
  game.screen.shotsTaken = -1;
  tick();
  EXPECT_EQ(screen.printed,
            (std::vector<std::string>{"Shots Taken 0", "Shots Taken 12"}));
}

TEST_F(TickTest, SpaceOnTheMenuRevealsTheCounter) {
  startAtMenu();
  forgetRecords();
  held.insert(Key::Space);
  tick();
  EXPECT_EQ(game.screen.shotsTaken, 0);
  EXPECT_EQ(screen.printed, std::vector<std::string>{"Shots Taken 0"});
}

TEST_F(TickTest, DrawsBackgroundShapesDecorationsHoleBallAndPreviewsInOrder) {
  startAtMenu();
  set_forth_level(t);
  // The box slot is switched after the course is built, so the added decoration has a picture of
  // its own and can be told from the course's pieces.
  game.slots.box_str = pictureId("images/main_menu/grid.png");
  prefetchGraphics(t);
  add_uninteractable_image(game.lvl,
                           newSpecialBox(t, newV2(10, 20), newV2(40, 50)));
  forgetRecords();
  tick();

  std::vector<Drawn> expected{
      {"images/level_4/forth_level_background.png", 0, 0}};
  // The expected list is put together after the tick, from the state that tick drew. Shapes are
  // taken in maxSorted order, which is also the order in which they must appear on screen.
  for (std::int64_t i = 0; i < game.lvl.NumOfShapes(); ++i) {
    const shape& s = game.lvl.maxSorted(i);
    expected.push_back(
        {pictureSource(getGraphic(s)), getOpts(s).geoM.tx, getOpts(s).geoM.ty});
  }
  expected.push_back({"images/main_menu/grid.png", 10, 20});
  expected.push_back({goalPicture, 530, 497.5});
  expected.push_back({golfBallPicture, 37.5, 572});
  for (const ball& preview : game.player.indicatorGhost) {
    expected.push_back(
        {tennisBallPicture, preview.opts.geoM.tx, preview.opts.geoM.ty});
  }
  EXPECT_EQ(drawn(), expected);
  // The sequence holds prints as well as draws. One entry more than the draws, with the counter
  // last, shows that the text lies on top of the whole picture.
  ASSERT_EQ(screen.sequence.size(), expected.size() + 1);
  EXPECT_EQ(screen.sequence.back(), "print Shots Taken 0");
}

TEST_F(TickTest, MovingBallShowsNoPreview) {
  startAtMenu();
  set_second_level(t);
  tick();
  held.insert(Key::Space);
  forgetRecords();
  tick();
  // Without a real strike the ball would still be at rest, and the missing previews would prove
  // nothing about a moving one.
  ASSERT_EQ(game.screen.shotsTaken, 1);
  const std::vector<std::string> sources = drawnSources();
  EXPECT_EQ(countOf(sources, golfBallPicture), 1u);
  EXPECT_EQ(countOf(sources, tennisBallPicture), 0u);
}

}  // namespace
}  // namespace zembrolt::testing
