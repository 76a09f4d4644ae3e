// The drop-down menu stays open while the cursor is anywhere in its option
// column, the button's row and the gap below the button included, so the
// way down to an option never closes it; outside the column it closes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/screen_fixture.h"

namespace zembrolt::testing {
namespace {

class DropDownTest : public ScreenTest {
 protected:
  // The main menu with its drop-down menu open, cursor on the button.
  void openDropDown() {
    startAtMenu();
    releaseAt(menuButtonSpot);
    ASSERT_TRUE(game.mainMenu.is_menu_oppened);
  }
  // Moves the cursor one pixel a tick along a line, button released; false
  // as soon as a tick closed the drop-down menu.
  bool walk(Spot from, Spot to) {
    const int steps = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
    for (int i = 1; i <= steps; ++i) {
      releaseAt({from.x + (to.x - from.x) * i / steps,
                 from.y + (to.y - from.y) * i / steps});
      if (!game.mainMenu.is_menu_oppened) return false;
    }
    return true;
  }
};

struct WalkCase {
  const char* name;
  Spot to;            // the option's spot, reached from the menu button
  ScreenId opens;     // what its click opens
};

void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }

const WalkCase walkCases[] = {
    {"StraightDownToControls", {1150, 90}, ScreenId::controls},
    {"SlantingToControls", {1010, 70}, ScreenId::controls},
    {"SlantingToLevels", {1060, 150}, ScreenId::levelSelect},
    {"StraightDownToLevels", {1150, 150}, ScreenId::levelSelect},
};

class DropDownWalkTest : public DropDownTest,
                         public ::testing::WithParamInterface<WalkCase> {};

TEST_P(DropDownWalkTest, TheMenuStaysOpenAllTheWayAndTheOptionAnswers) {
  const WalkCase& c = GetParam();
  openDropDown();
  const std::int64_t before = decorations();
  ASSERT_TRUE(walk(menuButtonSpot, c.to));
  EXPECT_GT(decorations(), before) << "the menu was built again on the way";
  pressAt(c.to);
  EXPECT_EQ(game.screen.shown, c.opens);
}

INSTANTIATE_TEST_SUITE_P(Paths, DropDownWalkTest, ::testing::ValuesIn(walkCases),
                         [](const ::testing::TestParamInfo<WalkCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(DropDownTest, QuitIsReachedStraightDownAndEndsTheGame) {
  openDropDown();
  ASSERT_TRUE(walk(menuButtonSpot, option3Spot));
  cursorX = option3Spot.x;
  cursorY = option3Spot.y;
  mouse = true;
  EXPECT_EQ(step(game, input(), catalogue).end, (GameEnd{0, ""}));
}

struct SpotCase {
  const char* name;
  Spot at;
  bool staysOpen;
};

void PrintTo(const SpotCase& c, std::ostream* os) { *os << c.name; }

const SpotCase spotCases[] = {
    {"ButtonRowRightOfTheButton", {1180, 30}, true},
    {"ButtonRowLeftOfTheButton", {1010, 30}, true},
    {"GapBelowTheButton", {1150, 55}, true},
    {"ColumnTopRow", {1150, 11}, true},
    {"ColumnRightEdge", {1189, 55}, true},
    {"RightOfTheColumn", {1190, 30}, false},
    {"LeftOfTheColumnInTheGap", {1000, 55}, false},
    {"AboveTheColumn", {1150, 10}, false},
    {"BelowTheColumn", {1100, 300}, false},
    {"Nowhere", {600, 500}, false},
};

class DropDownSpotTest : public DropDownTest,
                         public ::testing::WithParamInterface<SpotCase> {};

TEST_P(DropDownSpotTest, OnlyLeavingTheOptionColumnCloses) {
  const SpotCase& c = GetParam();
  openDropDown();
  releaseAt(c.at);
  EXPECT_EQ(game.mainMenu.is_menu_oppened, c.staysOpen);
  EXPECT_EQ(game.mainMenu.main_menu_already_set, !c.staysOpen);
  // Closing builds the main menu anew: its two pictures only.
  if (!c.staysOpen) {
    EXPECT_EQ(decorations(), 2);
  }
}

INSTANTIATE_TEST_SUITE_P(Spots, DropDownSpotTest, ::testing::ValuesIn(spotCases),
                         [](const ::testing::TestParamInfo<SpotCase>& info) {
                           return std::string(info.param.name);
                         });

// The first tick builds the main menu, then the closing test builds it
// again unless the cursor is in the option column.
TEST_F(DropDownTest, TheFirstTickBuildsTheMenuTwiceOnlyOutsideTheColumn) {
  startUp();
  for (const SpotCase& c : spotCases) {
    GameState fresh = game;
    TickInput in;
    in.cursorX = c.at.x;
    in.cursorY = c.at.y;
    const std::vector<std::string> cues = cueNames(step(fresh, in, catalogue));
    const auto builds =
        std::count(cues.begin(), cues.end(), "music sounds/music_1.mp3");
    EXPECT_EQ(builds, c.staysOpen ? 1 : 2) << c.name;
  }
}

}  // namespace
}  // namespace zembrolt::testing
