// The first tick: the main menu as a player first sees it.
#include <gtest/gtest.h>

#include "game/ball.h"
#include "game/level.h"
#include "game/state.h"
#include "support/course_pieces.h"
#include "support/game_fixture.h"

namespace zembrolt::testing {
namespace {

TEST_F(GameTest, FirstTickBuildsTheMainMenu) {
  startAtMenu();
  EXPECT_EQ(game.screen.shown, ScreenId::mainMenu);
  EXPECT_TRUE(game.mainMenu.is_main_menu);
  EXPECT_EQ(game.screen.level_num, 0);
  EXPECT_EQ(game.screen.shotsTaken, -1);
  EXPECT_EQ(piecesInOrder(game.lvl), boundaryBoxes);
  EXPECT_FALSE(game.lvl.hole);
  // The menu button and the play button.
  EXPECT_EQ(game.lvl.num_of_uninteractable_image(), 2);
  EXPECT_EQ(game.player.position.X, -1000);
  EXPECT_FALSE(game.screen.levelIsInstantiating);
  EXPECT_FALSE(outcome.end);
}

}  // namespace
}  // namespace zembrolt::testing
