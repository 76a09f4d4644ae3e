#include <gtest/gtest.h>

#include "game/ball.h"
#include "game/level.h"
#include "game/state.h"
#include "support/game_fixture.h"

namespace zembrolt::testing {
namespace {

TEST_F(GameTest, FirstTickBuildsTheMainMenu) {
  startAtMenu();
  EXPECT_EQ(game.screen.level_num, 0);
  EXPECT_EQ(game.screen.shotsTaken, -1);
  EXPECT_EQ(game.lvl.NumOfShapes, 4);
  EXPECT_EQ(game.lvl.num_of_uninteractable_image, 2);
  EXPECT_EQ(game.player->position.X, -1000);
  EXPECT_FALSE(game.screen.levelIsInstantiating);
}

}  // namespace
}  // namespace zembrolt::testing
