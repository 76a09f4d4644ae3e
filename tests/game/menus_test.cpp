// The main menu, its drop-down menu, the two pages, the level tiles, the back
// area and the Escape and digit 1 keys.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/courses.h"
#include "support/course_pieces.h"
#include "support/screen_fixture.h"

namespace zembrolt::testing {
namespace {

using MenuTest = ScreenTest;

// cueNames reports a started track as "music " plus its file, so this must keep that exact
// spelling for the comparisons below to match.
const std::string menuTrackCue = std::string("music ") + menuTrack;

// Where a tick last drew a picture with this top-left corner.
std::string newestAt(const std::vector<Drawn>& d, double x, double y) {
  // The walk goes backwards because later drawings cover earlier ones: with two pictures at one
  // corner, the last drawn is what the player sees. The corners are compared exactly, so callers
  // pass the very coordinates the game draws at.
  for (auto it = d.rbegin(); it != d.rend(); ++it) {
    if (it->x == x && it->y == y) return it->source;
  }
  // A word instead of an empty string makes a failed comparison say plainly that no picture had
  // this corner.
  return "nothing";
}

// One cursor position of a hit-area table and what a click there does.
struct HitCase {
  // Becomes the last part of the test's name, so it must be unique within its table and hold only
  // letters, digits and underscores.
  const char* name;
  int x, y;
  // Its meaning changes from table to table: a yes or no flag, a course number, an OptionAnswer or
  // a count of appended pictures.
  int answer;
};

// GoogleTest finds this overload through the namespace of HitCase. Without it a failing case would
// be printed as raw bytes.
void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

// Replaces GoogleTest's numbered suffixes, so a failure reads as
// Bounds/PlayButtonAreaTest.…/LeftEnd and points straight at the row of the table.
std::string hitCaseName(const ::testing::TestParamInfo<HitCase>& info) {
  return info.param.name;
}

// One fixture serves all hit-area tables. Each table has its own alias because TEST_P registers a
// suite under the name as written, so instantiating PlayButtonAreaTest doesn't run the cases of
// another alias, although the type is the same.
class HitAreaTest : public MenuTest,
                    public ::testing::WithParamInterface<HitCase> {
 protected:
  Spot spot() const { return {GetParam().x, GetParam().y}; }
};

// answer: 1 when the click starts course 1.
const HitCase playButtonCases[] = {
    {"Centre", 610, 230, 1},
    {"LeftEnd", 501, 230, 1},
    {"RightEnd", 719, 230, 1},
    {"LeftOfLeftEnd", 500, 230, 0},
    {"RightOfRightEnd", 720, 230, 0},
    {"TopRow", 610, 201, 1},
    {"AboveTopRow", 610, 200, 0},
    {"BottomRow", 610, 259, 1},
    {"BelowBottomRow", 610, 260, 0},
    {"TopRowLeftmost", 504, 201, 1},
    {"TopRowLeftOfCircle", 503, 201, 0},
    {"TopRowRightmost", 716, 201, 1},
    {"TopRowRightOfCircle", 717, 201, 0},
    {"BottomRowLeftmost", 504, 259, 1},
    {"BottomRowLeftOfCircle", 503, 259, 0},
    {"BottomRowRightmost", 716, 259, 1},
    {"BottomRowRightOfCircle", 717, 259, 0},
};

using PlayButtonAreaTest = HitAreaTest;

// The answer compares directly with level_num, since the main menu has number 0 and the button
// starts course 1. The ends of the button are rounded: on row 230 the columns 501 to 719 count,
// but on rows 201 and 259 only 504 to 716.
TEST_P(PlayButtonAreaTest, ClickStartsCourseOneOnlyInsideTheButton) {
  startAtMenu();
  pressAt(spot());
  EXPECT_EQ(game.screen.level_num, GetParam().answer);
}

// The points come in pairs on either side of an edge, such as 501 inside and 500 outside, so a
// border moved by one pixel or a changed comparison fails a named case.
INSTANTIATE_TEST_SUITE_P(Bounds, PlayButtonAreaTest,
                         ::testing::ValuesIn(playButtonCases), hitCaseName);

// answer: 1 when resting there opens the drop-down menu.
const HitCase menuButtonCases[] = {
    {"TopLeft", 1141, 11, 1},    {"TopRight", 1169, 11, 1},
    {"BottomLeft", 1141, 49, 1}, {"BottomRight", 1169, 49, 1},
    {"LeftOfIt", 1140, 30, 0},   {"RightOfIt", 1170, 30, 0},
    {"AboveIt", 1150, 10, 0},    {"BelowIt", 1150, 50, 0},
};

using MenuButtonAreaTest = HitAreaTest;

// No button is pressed here: resting on the spot is enough. The count is taken after the menu
// stands, so the difference is what this single tick appended.
TEST_P(MenuButtonAreaTest, HoverOpensTheDropDownMenuOnlyInsideTheButton) {
  startAtMenu();
  const auto before = decorations();
  releaseAt(spot());
  const bool opened = GetParam().answer == 1;
  EXPECT_EQ(game.mainMenu.is_menu_oppened, opened);
  EXPECT_EQ(decorations() - before, opened ? 8 : 0);
}

// The corners show that columns 1141 to 1169 and rows 11 to 49 are inside. The points outside each
// lie one pixel past one edge, with the other coordinate well within.
INSTANTIATE_TEST_SUITE_P(Bounds, MenuButtonAreaTest,
                         ::testing::ValuesIn(menuButtonCases), hitCaseName);

// Left unscoped so that the values convert to the int field of HitCase. A scoped enum would need a
// cast in every row.
enum OptionAnswer { noOption = 0, controlsOption, levelsOption, quitOption };

// The options are stacked 60 rows apart and the border rows belong to none of them: option 1 takes
// rows 61 to 119, row 120 is dead, and option 2 begins at 121.
const HitCase optionCases[] = {
    {"Option1TopLeft", 1001, 61, controlsOption},
    {"Option1BottomRight", 1189, 119, controlsOption},
    {"Option1LeftEdge", 1000, 90, noOption},
    {"Option1RightEdge", 1190, 90, noOption},
    {"AboveOption1", 1100, 60, noOption},
    {"BetweenOptions1And2", 1100, 120, noOption},
    {"Option2Top", 1100, 121, levelsOption},
    {"Option2Bottom", 1100, 179, levelsOption},
    {"BetweenOptions2And3", 1100, 180, noOption},
    {"Option3Top", 1100, 181, quitOption},
    {"Option3Bottom", 1100, 239, quitOption},
    {"BelowOption3", 1100, 240, noOption},
};

using OptionAreaTest = HitAreaTest;

// The hover on the menu button comes first because the options are tried with the drop-down menu
// open. The click is then the second tick after that of the menu.
TEST_P(OptionAreaTest, ClickActsOnlyInsideAnOption) {
  startAtMenu();
  releaseAt(menuButtonSpot);
  // The cursor and the button are set by hand because the quit option ends the game inside the
  // tick, and tickCatchingExit turns that end into a value the test can compare.
  cursorX = spot().x;
  cursorY = spot().y;
  mouse = true;
  const std::optional<int> exit = tickCatchingExit();

  const int answer = GetParam().answer;
  // An exit with code 0 is told apart from no exit at all, which is why the result is an optional
  // and not a plain number.
  EXPECT_EQ(exit, answer == quitOption ? std::optional<int>(0) : std::nullopt);
  // Quitting cuts the tick short, so the page flags say nothing useful in that case.
  if (answer == quitOption) return;
  // Just one of the three flags may hold. A click at row 120 hits no option, so both pages stay
  // closed and the main menu stays up.
  EXPECT_EQ(game.pages.cont, answer == controlsOption);
  EXPECT_EQ(game.pages.lev, answer == levelsOption);
  EXPECT_EQ(game.mainMenu.is_main_menu, answer == noOption);
}

INSTANTIATE_TEST_SUITE_P(Bounds, OptionAreaTest,
                         ::testing::ValuesIn(optionCases), hitCaseName);

// answer: 1 when the click on the controls page returns to the main menu.
const HitCase backAreaCases[] = {
    {"TopLeft", 1151, 21, 1},  {"BottomRight", 1179, 49, 1},
    {"LeftOfIt", 1150, 30, 0}, {"RightOfIt", 1180, 30, 0},
    {"AboveIt", 1165, 20, 0},  {"BelowIt", 1165, 50, 0},
};

using BackAreaTest = HitAreaTest;

// The assertion keeps the inside cases honest: had the page failed to open, the main menu would
// still be showing and they would pass without any click being taken.
TEST_P(BackAreaTest, ClickReturnsToTheMenuOnlyInsideTheArea) {
  startAtMenu();
  openControlsPage();
  ASSERT_TRUE(game.pages.cont);
  pressAt(spot());
  EXPECT_EQ(game.mainMenu.is_main_menu, GetParam().answer == 1);
}

INSTANTIATE_TEST_SUITE_P(Bounds, BackAreaTest,
                         ::testing::ValuesIn(backAreaCases), hitCaseName);

// answer: the course that the click starts, 0 for none.
const HitCase tileCases[] = {
    {"LeftOfTile1", 50, 280, 0},   {"Tile1Left", 51, 280, 1},
    {"Tile1Right", 269, 280, 1},   {"Between1And2", 270, 280, 0},
    {"Tile2Left", 271, 280, 2},    {"Tile2Right", 489, 280, 2},
    {"Between2And3", 490, 280, 0}, {"Tile3Left", 491, 280, 3},
    {"Tile3Right", 709, 280, 3},   {"Between3And4", 710, 280, 0},
    {"Tile4Left", 711, 280, 4},    {"Tile4Right", 929, 280, 4},
    {"Between4And5", 930, 280, 0}, {"Tile5Left", 931, 280, 5},
    {"Tile5Right", 1149, 280, 5},  {"RightOfTile5", 1150, 280, 0},
    {"AboveTiles", 160, 200, 0},   {"TilesTop", 160, 201, 1},
    {"TilesBottom", 160, 359, 1},  {"BelowTiles", 160, 360, 0},
};

using LevelTileAreaTest = HitAreaTest;

// Tile k covers columns 220k - 169 to 220k + 49, so tile 2 runs from 271 to 489, and the single
// column 270 between two tiles starts nothing. The click counts only if openLevelSelect leaves no
// press held, as the next test shows.
TEST_P(LevelTileAreaTest, ClickStartsTheCourseOfTheTileUnderTheCursor) {
  startAtMenu();
  openLevelSelect();
  ASSERT_TRUE(game.pages.lev);
  pressAt(spot());
  EXPECT_EQ(game.screen.level_num, GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(Bounds, LevelTileAreaTest,
                         ::testing::ValuesIn(tileCases), hitCaseName);

// A press is used up by the click it makes, and a new click needs a release that the game has
// noticed. It notices one only while the cursor is over an active area, so where the button is let
// go matters.
TEST_F(MenuTest, HeldButtonClicksOnceUntilReleasedOverAnActiveArea) {
  startAtMenu();
  releaseAt(menuButtonSpot);
  pressAt(option2Spot);
  ASSERT_TRUE(game.pages.lev);
  // The press that opened the page goes on over a tile.
  pressAt(tileSpot(3));
  // Level 0 shows that the press which chose option 2 did not also start course 3 when it slid
  // onto the tile.
  EXPECT_EQ(game.screen.level_num, 0);
  // Let go where nothing listens, so the release goes unseen.
  releaseAt(nowhereSpot);
  // To the player this is a second press, but the game still takes it for the first one, because
  // the release in between went unseen.
  pressAt(tileSpot(3));
  EXPECT_EQ(game.screen.level_num, 0);
  // The same release over the tile itself is noticed, so the press after it is a fresh click.
  releaseAt(tileSpot(3));
  pressAt(tileSpot(3));
  EXPECT_EQ(game.screen.level_num, 3);
}

// The counterpart of the test above: a press that began where nothing listens has made no click
// yet, so it is still good when it reaches the button.
TEST_F(MenuTest, PressElsewhereThenSlideOntoTheButtonClicksIt) {
  startAtMenu();
  pressAt(nowhereSpot);
  pressAt({300, 400});
  EXPECT_EQ(game.screen.level_num, 0);
  pressAt(playButtonSpot);
  EXPECT_EQ(game.screen.level_num, 1);
}

// answer: the decorations appended per tick while the cursor rests there
// with the drop-down menu open.
const HitCase hoverCases[] = {
    {"MenuButton", menuButtonSpot.x, menuButtonSpot.y, 8},
    {"Option1", option1Spot.x, option1Spot.y, 4},
    {"Option2", option2Spot.x, option2Spot.y, 3},
    {"Option3", option3Spot.x, option3Spot.y, 3},
    {"Option4", option4Spot.x, option4Spot.y, 3},
    {"Elsewhere", nowhereSpot.x, nowhereSpot.y, 0},
    // Still in the option column, so the menu stays open: the four
    // options are appended as not selected (option 1's own test still asks
    // for the drop-down area).
    {"AboveTheDropDownArea", 1100, 30, 4},
    {"LeftOfTheColumn", 990, 30, 0},
};

using HoverTest = HitAreaTest;

TEST_P(HoverTest, AppendsMenuPicturesEveryTick) {
  startAtMenu();
  releaseAt(menuButtonSpot);
  // This tick is left out of the count because moving there can change the menu: at nowhereSpot
  // the drop-down menu closes and the main menu is built again.
  releaseAt(spot());
  const auto before = decorations();
  releaseAt(spot());
  EXPECT_EQ(decorations() - before, GetParam().answer);
  // A second tick is measured on its own to show that the pictures are appended again each time
  // and not just on arrival: option 1 gives 4 and then 4 more.
  const auto next = decorations();
  releaseAt(spot());
  EXPECT_EQ(decorations() - next, GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(Places, HoverTest, ::testing::ValuesIn(hoverCases),
                         hitCaseName);

// The hover on the menu button has already put an unselected picture at each of these corners, so
// both states of option 1 may be in the list. The newest one decides what is seen.
TEST_F(MenuTest, HoverOnOptionOneShowsItSelectedAndTheOthersNot) {
  startAtMenu();
  releaseAt(menuButtonSpot);
  releaseAt(option1Spot);
  // Drops the drawings of the earlier ticks, so drawn() holds just those of the tick that follows.
  forgetRecords();
  releaseAt(option1Spot);
  const std::vector<Drawn> d = drawn();
  EXPECT_EQ(newestAt(d, 1000, 60),
            "images/buttons/buttons_selected/controls.png");
  EXPECT_EQ(newestAt(d, 1000, 120),
            "images/buttons/buttons_unselected/levels.png");
  EXPECT_EQ(newestAt(d, 1000, 180),
            "images/buttons/buttons_unselected/quit.png");
}

// answer: how many times the first tick builds the main menu.
const HitCase firstTickCases[] = {
    {"TopLeftCorner", 0, 0, 2},
    {"Elsewhere", nowhereSpot.x, nowhereSpot.y, 2},
    {"InTheDropDownArea", option2Spot.x, option2Spot.y, 1},
    {"OnTheMenuButton", menuButtonSpot.x, menuButtonSpot.y, 1},
};

using FirstTickTest = HitAreaTest;

// startUp is used alone so that the cursor is already in place for the first tick. The number of
// builds is read from the cues: an answer of 2 expects the menu cue twice in a row, an answer of 1
// expects it once.
TEST_P(FirstTickTest, BuildsTheMainMenuOnceMoreUnlessTheCursorIsOnTheMenu) {
  startUp();
  releaseAt(spot());
  EXPECT_TRUE(game.mainMenu.is_main_menu);
  // Every build starts the menu's track afresh.
  EXPECT_EQ(cueNames(outcome),
            std::vector<std::string>(
                static_cast<std::size_t>(GetParam().answer), menuTrackCue));
}

INSTANTIATE_TEST_SUITE_P(Cursor, FirstTickTest,
                         ::testing::ValuesIn(firstTickCases), hitCaseName);

struct PageCase {
  const char* name;
  // Where to press in the open drop-down menu.
  Spot option;
  // True for the controls page, false for level select. One flag is enough because the two pages
  // exclude each other.
  bool controls;
  // Must be the very first drawing of a tick, or it would cover the rest.
  const char* background;
  // The page's own pictures in drawing order, with their top-left corners.
  std::vector<Drawn> pictures;
};

void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

class PageTest : public MenuTest,
                 public ::testing::WithParamInterface<PageCase> {};

// Opening a page must also leave no course behind: level_num is 0, the pieces are back to the
// boundary boxes in their order, and there is no hole.
TEST_P(PageTest, OptionOpensItsPage) {
  const PageCase& c = GetParam();
  startAtMenu();
  releaseAt(menuButtonSpot);
  pressAt(c.option);

  EXPECT_FALSE(game.mainMenu.is_main_menu);
  EXPECT_EQ(game.screen.level_num, 0);
  EXPECT_EQ(game.pages.cont, c.controls);
  EXPECT_EQ(game.pages.lev, !c.controls);
  EXPECT_EQ(game.screen.shown,
            c.controls ? ScreenId::controls : ScreenId::levelSelect);
  EXPECT_EQ(piecesInOrder(game.lvl), boundaryBoxes);
  EXPECT_FALSE(game.lvl.hole);
  forgetRecords();
  // An extra tick away from every active area shows the page as it stays, not the tick in which it
  // opened.
  releaseAt(nowhereSpot);
  const std::vector<Drawn> d = drawn();
  // Must stop the test if it fails, since the slice below would otherwise run past the end of the
  // vector.
  ASSERT_GE(d.size(), 1 + 4 + c.pictures.size());
  EXPECT_EQ(d.front().source, c.background);
  // Skips the background and the four drawings after it. For level select this compares entries 5
  // and 6, the grid and the tiles.
  const std::vector<Drawn> pictures(
      d.begin() + 5, d.begin() + 5 + static_cast<long>(c.pictures.size()));
  EXPECT_EQ(pictures, c.pictures);
}

INSTANTIATE_TEST_SUITE_P(
    Options, PageTest,
    ::testing::Values(PageCase{"Controls",
                               option1Spot,
                               true,
                               "images/main_menu/controls_blue.png",
                               {{"images/main_menu/grid.png", 1150, 20}}},
                      PageCase{"LevelSelect",
                               option2Spot,
                               false,
                               "images/main_menu/purple.png",
                               {{"images/main_menu/grid.png", 1150, 20},
                                {"images/balls/nivoi.png", 50, 200}}}),
    [](const ::testing::TestParamInfo<PageCase>& info) {
      return std::string(info.param.name);
    });

// Silent means that nothing is printed, unlike Escape, and that the end carries code 0 with no
// fatal text. The code is checked both in the recorded end and in the exit that left the tick.
TEST_F(MenuTest, QuitOptionEndsTheProgramSilently) {
  startAtMenu();
  releaseAt(menuButtonSpot);
  cursorX = option3Spot.x;
  cursorY = option3Spot.y;
  mouse = true;
  const std::optional<int> exit = tickCatchingExit();
  EXPECT_EQ(outcome.printed, "");
  EXPECT_EQ(outcome.end, (GameEnd{0, ""}));
  EXPECT_EQ(exit, std::optional<int>(0));
}

// Starts from course 3 to show that the key works away from the main menu too.
TEST_F(MenuTest, EscapeSaysExitingAndEndsTheProgram) {
  startAtMenu();
  set_third_level(t);
  tick();
  held.insert(Key::Escape);
  const std::optional<int> exit = tickCatchingExit();
  EXPECT_EQ(outcome.printed, "exiting...\n");
  EXPECT_EQ(outcome.end, (GameEnd{0, ""}));
  EXPECT_EQ(exit, std::optional<int>(0));
}

// Unlike the backslash key, this one acts for as long as it is down. The outcome covers one tick,
// so finding exactly one menu cue after each of the three ticks proves three separate builds.
TEST_F(MenuTest, HeldDigitOneRebuildsTheMainMenuEveryTick) {
  startAtMenu();
  set_second_level(t);
  held.insert(Key::Digit1);
  for (int i = 0; i < 3; ++i) {
    tick();
    EXPECT_TRUE(game.mainMenu.is_main_menu);
    EXPECT_EQ(game.screen.level_num, 0);
    EXPECT_EQ(piecesInOrder(game.lvl), boundaryBoxes);
    EXPECT_EQ(cueNames(outcome), std::vector<std::string>{menuTrackCue})
        << "tick " << i;
  }
}

// The menu is still rebuilt and puts its own track in slot 0, but slot 1 is the selected one, so
// nothing is started.
TEST_F(MenuTest, HeldDigitOneKeepsTheChosenTrack) {
  startAtMenu();
  nextTrack(1);
  set_second_level(t);
  held.insert(Key::Digit1);
  for (int i = 0; i < 3; ++i) {
    tick();
    EXPECT_TRUE(outcome.sounds.empty()) << "tick " << i;
  }
  EXPECT_TRUE(game.mainMenu.is_main_menu);
  EXPECT_EQ(game.music.songPaths[0], "music_1.mp3");
  EXPECT_EQ(game.music.selectedSong, 1);
}

TEST_F(MenuTest, TileClickDuringACourseDoesNothing) {
  startAtMenu();
  openLevelSelect();
  pressAt(tileSpot(2));
  ASSERT_EQ(game.screen.level_num, 2);
  // A copy of the whole level, so any piece that moved or was replaced by the click would show in
  // the comparison.
  const level course2 = game.lvl;
  // Released over the tile first, so the press after it counts as new and can't be ignored merely
  // for being held.
  releaseAt(tileSpot(4));
  pressAt(tileSpot(4));
  EXPECT_EQ(game.screen.level_num, 2);
  EXPECT_EQ(game.lvl, course2);
  // That press was taken: holding it onto the back area does nothing.
  pressAt(backAreaSpot);
  EXPECT_EQ(game.screen.level_num, 2);
  EXPECT_FALSE(game.mainMenu.is_main_menu);
}

// Read together with the next test: the same release and press on the back area do nothing here,
// but work once the controls page has been open, even though the course is the same.
TEST_F(MenuTest, BackAreaIsDeadInACourseUntilAPageWasOpened) {
  startAtMenu();
  pressAt(playButtonSpot);
  ASSERT_EQ(game.screen.level_num, 1);
  releaseAt(backAreaSpot);
  pressAt(backAreaSpot);
  EXPECT_EQ(game.screen.level_num, 1);
  EXPECT_FALSE(game.mainMenu.is_main_menu);
}

TEST_F(MenuTest, BackAreaInACourseReturnsToTheMenuAfterAPageVisit) {
  startAtMenu();
  openControlsPage();
  pressAt(backAreaSpot);
  ASSERT_TRUE(game.mainMenu.is_main_menu);
  // The press that left the page has to be released over an active area, or the play button would
  // ignore the next one.
  releaseAt(playButtonSpot);
  pressAt(playButtonSpot);
  ASSERT_EQ(game.screen.level_num, 1);
  releaseAt(backAreaSpot);
  pressAt(backAreaSpot);
  EXPECT_TRUE(game.mainMenu.is_main_menu);
  EXPECT_EQ(game.screen.level_num, 0);
  // On the main menu the count reads -1, so it can't be mistaken for a course with no shots yet,
  // which reads 0.
  EXPECT_EQ(game.screen.shotsTaken, -1);
}

class TileTest : public MenuTest, public ::testing::WithParamInterface<int> {};

TEST_P(TileTest, TileStartsItsCourse) {
  const int k = GetParam();
  startAtMenu();
  openLevelSelect();
  pressAt(tileSpot(k));
  EXPECT_EQ(game.screen.level_num, k);
  EXPECT_EQ(game.screen.shown, ScreenId::course);
  EXPECT_FALSE(game.mainMenu.is_main_menu);
  EXPECT_EQ(game.lvl.pieces.size(), builtPieceCount(k));
  // The very course the table builds.
  const level clicked = game.lvl;
  // Builds the course directly in the same game and overwrites lvl, so the clicked level had to be
  // copied before this call.
  set_course(t, k);
  EXPECT_EQ(game.lvl, clicked);
}

// The end of Range is exclusive, so the + 1 is what brings the last course in.
INSTANTIATE_TEST_SUITE_P(LevelSelect, TileTest,
                         ::testing::Range(1, courseCount() + 1));

// The menu button is never touched after the return, yet option 2 appends its 3 pictures and
// option 1 its 4, as in the hover table. That is possible only with the drop-down menu open.
TEST_F(MenuTest, ReturningFromAPageFindsTheDropDownMenuStillOpen) {
  startAtMenu();
  openLevelSelect();
  pressAt(backAreaSpot);
  ASSERT_TRUE(game.mainMenu.is_main_menu);
  // Inside the drop-down area options 2 to 4 answer at once.
  releaseAt(option2Spot);
  const auto before = decorations();
  releaseAt(option2Spot);
  EXPECT_EQ(decorations() - before, 3);
  const auto next = decorations();
  releaseAt(option1Spot);
  EXPECT_EQ(decorations() - next, 4);
}

class LongHoverTest : public MenuTest {
 protected:
  void SetUp() override {
    // The sizes are added after the base set-up and before a test starts the game, so they are in
    // place by the time the pictures are used.
    MenuTest::SetUp();
    // Selected options are larger pictures than unselected ones.
    for (const std::string name : {"controls.png", "levels.png", "quit.png"}) {
      catalogue.sizes["images/buttons/buttons_selected/" + name] = {190, 60};
      catalogue.sizes["images/buttons/buttons_unselected/" + name] = {180, 60};
    }
  }

  // The records are dropped before each tick, which keeps them short over thousands of ticks and
  // leaves the last tick's drawings for expectNewest. A failed ASSERT_LE leaves only this helper,
  // not the test that called it.
  void hover(Spot at, int n) {
    for (int i = 0; i < n; ++i) {
      forgetRecords();
      releaseAt(at);
      ASSERT_LE(decorations(), maxLevelObjects) << "tick " << i;
    }
  }

  void expectNewest(const char* controls, const char* levels,
                    const char* quit) {
    const std::vector<Drawn> d = drawn();
    EXPECT_EQ(newestAt(d, 1000, 60), controls);
    EXPECT_EQ(newestAt(d, 1000, 120), levels);
    EXPECT_EQ(newestAt(d, 1000, 180), quit);
    // The menu and play buttons were placed long before the hovering, so they would be the first
    // to go if the list were kept short by simply dropping its oldest entries.
    EXPECT_EQ(newestAt(d, 1140, 10), "images/main_menu/menu.png");
    EXPECT_EQ(newestAt(d, 565, 190), "images/main_menu/play.png");
  }
};

TEST_F(LongHoverTest, ListStaysBoundedAndTheNewestPictureShows) {
  startAtMenu();
  // At 8 pictures a tick, 2000 ticks append 16000, so the limit holds only if covered pictures are
  // removed along the way.
  hover(menuButtonSpot, 2000);
  expectNewest("images/buttons/buttons_unselected/controls.png",
               "images/buttons/buttons_unselected/levels.png",
               "images/buttons/buttons_unselected/quit.png");
  hover(option1Spot, 400);
  expectNewest("images/buttons/buttons_selected/controls.png",
               "images/buttons/buttons_unselected/levels.png",
               "images/buttons/buttons_unselected/quit.png");
  // Option 3 appends pictures for options 2 to 4 only, so option 1 goes on showing the selected
  // picture from the hover before.
  hover(option3Spot, 400);
  expectNewest("images/buttons/buttons_selected/controls.png",
               "images/buttons/buttons_unselected/levels.png",
               "images/buttons/buttons_selected/quit.png");
  // Selected pictures are 190 wide and unselected ones 180, so the new picture doesn't fully cover
  // the old one. It must still end up as the newest at its corner.
  hover(menuButtonSpot, 2000);
  expectNewest("images/buttons/buttons_unselected/controls.png",
               "images/buttons/buttons_unselected/levels.png",
               "images/buttons/buttons_unselected/quit.png");
}

}  // namespace
}  // namespace zembrolt::testing
