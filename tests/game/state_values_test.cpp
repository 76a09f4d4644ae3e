// The game's state is plain values: a copy is a snapshot, == compares two
// games, and a copy runs on exactly as the original does.
#include <gtest/gtest.h>

#include <type_traits>

#include "game/game.h"
#include "game/screens/course.h"
#include "support/screen_fixture.h"

namespace zembrolt::testing {
namespace {

// Copies a running game, then feeds copy and original the same input and compares them, so
// anything a tick kept outside GameState would show up as a difference. These assertions turn
// copying and comparing into conditions for compiling, and the tests below build on both.
static_assert(std::is_copy_constructible_v<GameState>);
static_assert(std::is_copy_assignable_v<GameState>);
static_assert(std::equality_comparable<GameState>);
static_assert(std::equality_comparable<TickOutcome>);

using StateValuesTest = ScreenTest;

TEST_F(StateValuesTest, ACopyRunsOnAsTheOriginalDoes) {
  startAtMenu();
  set_second_level(t);
  held = {Key::Left};
  ticks(20);
  held = {Key::Space};
  tick();
  held.clear();
  ticks(30);  // in flight

  GameState copy = game;
  EXPECT_EQ(copy, game);
  // Comparing after each step, and stopping at the first difference, names the tick where the two
  // games part.
  for (int i = 0; i < 300; ++i) {
    const TickOutcome a = step(game, input(), catalogue);
    const TickOutcome b = step(copy, input(), catalogue);
    ASSERT_EQ(a, b) << "tick " << i;
    ASSERT_EQ(copy, game) << "tick " << i;
  }
}

TEST_F(StateValuesTest, ATickChangesTheStateAndNotItsCopy) {
  startAtMenu();
  const GameState before = game;
  cursorX = menuButtonSpot.x;
  cursorY = menuButtonSpot.y;
  tick();
  // The tick has to change the live game, while the copy keeps its closed menu; shared storage
  // would open both.
  EXPECT_NE(game, before);
  EXPECT_TRUE(game.mainMenu.is_menu_oppened);
  EXPECT_FALSE(before.mainMenu.is_menu_oppened);
}

TEST_F(StateValuesTest, TheSameInputOnTheSameStateGivesTheSameState) {
  startAtMenu();
  GameState a = game;
  GameState b = game;
  TickInput in;
  in.cursorX = option2Spot.x;
  in.cursorY = option2Spot.y;
  step(a, in, catalogue);
  step(b, in, catalogue);
  EXPECT_EQ(a, b);
}

}  // namespace
}  // namespace zembrolt::testing
