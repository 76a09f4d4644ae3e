// The level store: shapes sorted by both edges, decorations and the hole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "game/ball.h"
#include "game/graphic_slots.h"
#include "game/level.h"
#include "game/state.h"
#include "support/ball_helpers.h"
#include "support/screen_fixture.h"

namespace zembrolt::testing {
namespace {

class LevelStoreTest : public BareCourseTest {
 protected:
  // A decoration as the menus make them: the picture `id` at `at`.
  uninteractableImage decoration(PictureId id, vector2 at) {
    game.slots.box_str = id;
    prefetchGraphics(t);
    return newSpecialBox(t, at, vector2{at.X + 10, at.Y + 10});
  }

  // The number the next piece added to the store gets.
  std::int16_t nextPiece() const {
    return static_cast<std::int16_t>(game.lvl.pieces.size());
  }

  // Both sorted arrays hold every piece's number once, in edge order, and
  // the kinds follow the right-edge order.
  void expectSortedAndComplete() const {
    const level& l = game.lvl;
    const std::int64_t n = l.NumOfShapes();
    ASSERT_EQ(static_cast<std::int64_t>(l.ShapeTypes.size()), n);
    ASSERT_EQ(static_cast<std::int64_t>(l.MaxSortedShapes.size()), n);
    ASSERT_EQ(static_cast<std::int64_t>(l.MinSortedShapes.size()), n);
    for (std::int16_t piece = 0; piece < n; ++piece) {
      EXPECT_EQ(
          std::count(l.MaxSortedShapes.begin(), l.MaxSortedShapes.end(), piece),
          1)
          << piece;
      EXPECT_EQ(
          std::count(l.MinSortedShapes.begin(), l.MinSortedShapes.end(), piece),
          1)
          << piece;
    }
    for (std::int64_t i = 0; i < n; ++i) {
      const bool isBox = kindOf(l.maxSorted(i)) == ShapeKind::box;
      EXPECT_EQ(l.ShapeTypes[i], isBox ? 'B' : 'T') << i;
      if (i > 0) {
        EXPECT_LE(getMax(l.maxSorted(i - 1)).X, getMax(l.maxSorted(i)).X);
        EXPECT_LE(getMin(l.minSorted(i - 1)).X, getMin(l.minSorted(i)).X);
      }
    }
  }
};

constexpr PictureId menuPicture = pictureId("images/main_menu/menu.png");

// --- Instantiate
// ---------------------------------------------------------------

struct InstantiateCase {
  const char* name;
  bool instantiating;
  int levelNumber;
  vector2 expectedPosition;
  int expectedShots;
};

class InstantiateBallTest
    : public LevelStoreTest,
      public ::testing::WithParamInterface<InstantiateCase> {};

TEST_P(InstantiateBallTest, MenusParkTheBallOffScreenCoursesUseTheStart) {
  const InstantiateCase& c = GetParam();
  game.screen.levelIsInstantiating = c.instantiating;
  game.screen.level_num = c.levelNumber;
  game.screen.shotsTaken = 7;

  Instantiate(t, 100, 72);

  EXPECT_EQ(game.player,
            makePlayer(t, c.expectedPosition.X, c.expectedPosition.Y, str_2));
  EXPECT_FALSE(game.player.isGhost);
  EXPECT_TRUE(game.player.isGrounded);
  EXPECT_EQ(game.player.position.X, c.expectedPosition.X);
  EXPECT_EQ(game.player.position.Y, c.expectedPosition.Y);
  EXPECT_EQ(game.screen.shotsTaken, c.expectedShots);
  EXPECT_EQ(pictureSource(game.player.graphic), golfBallPicture);
  EXPECT_EQ(game.screen.level_num, c.levelNumber);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, InstantiateBallTest,
    ::testing::Values(
        InstantiateCase{"FirstTick", true, 0, {-1000, -1000}, -1},
        InstantiateCase{
            "FirstTickWithACourseNumber", true, 3, {-1000, -1000}, -1},
        InstantiateCase{"Menu", false, 0, {-1000, -1000}, -1},
        InstantiateCase{"Course", false, 1, {100, 72}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelStoreTest, InstantiateLeavesOnlyTheFourBoundaryBoxes) {
  // A store with leftovers of another screen.
  game.screen.levelIsInstantiating = false;
  game.screen.level_num = 1;
  Instantiate(t, 100, 72);
  game.slots.box_str = pictureId("images/level_1/ice.png");
  prefetchGraphics(t);
  addBox(game.lvl, newBox(t, {400, 300}, {500, 400}));
  addTriangle(game.lvl, newTriangle(t, {0, 0}, {100, 100}, "top-left"));
  add_uninteractable_image(game.lvl, decoration(menuPicture, {5, 5}));
  game.lvl.hole = newHole(t, {700, 500}, {750, 520});
  game.slots.box_str = pictureId("images/main_menu/play.png");

  Instantiate(t, 100, 72);

  EXPECT_EQ(game.slots.box_str, noPicture);
  EXPECT_FALSE(game.lvl.hole);
  EXPECT_EQ(game.lvl.num_of_uninteractable_image(), 0);
  EXPECT_TRUE(game.lvl.uninteractable_image_array.empty());
  EXPECT_TRUE(game.lvl.decorationsShown.empty());
  EXPECT_EQ(game.lvl.NumOfShapes(), 4);
  EXPECT_EQ(game.lvl.ShapeTypes, "BBBB");
  expectSortedAndComplete();
  // Nothing of the leftovers stays: the store is the one a fresh game gets.
  GameState fresh;
  fresh.screen = game.screen;
  TickOutcome freshOutcome;
  Tick freshTick{fresh, catalogue, freshOutcome};
  Instantiate(freshTick, 100, 72);
  EXPECT_TRUE(game.lvl == fresh.lvl);

  struct Expected {
    double minX, minY, maxX, maxY;
    int pictureWidth, pictureHeight;
  };
  const Expected ground{0, 600, 1200, 690, 1201, 91};
  const Expected ceiling{0, -80, 1199, 0, 1200, 81};
  const Expected wallLeft{0, -80, 0, 600, 1, 681};
  const Expected wallRight{1200, 0, 1290, 600, 91, 601};
  const Expected byRightEdge[] = {wallLeft, ceiling, ground, wallRight};
  const Expected byLeftEdge[] = {ground, ceiling, wallLeft, wallRight};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    for (const auto& [s, e] :
         {std::pair{&game.lvl.maxSorted(i), byRightEdge[i]},
          std::pair{&game.lvl.minSorted(i), byLeftEdge[i]}}) {
      EXPECT_EQ(getMin(*s).X, e.minX);
      EXPECT_EQ(getMin(*s).Y, e.minY);
      EXPECT_EQ(getMax(*s).X, e.maxX);
      EXPECT_EQ(getMax(*s).Y, e.maxY);
      // The box slot was emptied, so every boundary box is plain white.
      EXPECT_EQ(getGraphic(*s),
                solidLook(e.pictureWidth, e.pictureHeight, white));
      EXPECT_EQ(getOpts(*s).geoM.tx, e.minX);
      EXPECT_EQ(getOpts(*s).geoM.ty, e.minY);
    }
  }
}

// --- Adding shapes ---------------------------------------------------------

struct InsertCase {
  const char* name;
  vector2 min, max;
  int rightEdgeIndex, leftEdgeIndex;
};

class InsertTest : public LevelStoreTest,
                   public ::testing::WithParamInterface<InsertCase> {};

// A shape whose edge equals stored edges goes after all of them.
TEST_P(InsertTest, BoxGoesAfterEveryShapeWithAnEqualEdge) {
  const InsertCase& c = GetParam();
  Instantiate(t, 100, 100);
  const auto added = newBox(t, c.min, c.max);
  const std::int16_t number = nextPiece();

  EXPECT_TRUE(addBox(game.lvl, added));

  EXPECT_EQ(game.lvl.NumOfShapes(), 5);
  EXPECT_EQ(game.lvl.ShapeTypes, "BBBBB");
  EXPECT_EQ(game.lvl.pieces[number], shape(*added));
  EXPECT_EQ(game.lvl.MaxSortedShapes[c.rightEdgeIndex], number);
  EXPECT_EQ(game.lvl.MinSortedShapes[c.leftEdgeIndex], number);
  expectSortedAndComplete();
}

INSTANTIATE_TEST_SUITE_P(
    Edges, InsertTest,
    ::testing::Values(
        // Right edge 1200: after the ground, before the right wall. Left
        // edge 0: after the left wall.
        InsertCase{"FullWidth", {0, 100}, {1200, 200}, 3, 3},
        InsertCase{"Middle", {500, 100}, {600, 200}, 1, 3},
        InsertCase{"LeftEdgeZero", {0, 100}, {50, 200}, 1, 3},
        InsertCase{"BeyondTheRightWall", {1200, 100}, {1290, 200}, 4, 4},
        InsertCase{"LeftOfEverything", {-50, 0}, {-10, 10}, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelStoreTest, ShapesWithTheSameRightEdgeKeepTheirOrderOfAddition) {
  for (const bool triangleFirst : {true, false}) {
    SCOPED_TRACE(triangleFirst ? "triangle first" : "box first");
    Instantiate(t, 100, 100);
    const auto tr = newTriangle(t, {600, 100}, {700, 200}, "top-left");
    const auto b = newBox(t, {650, 300}, {700, 400});
    const std::int16_t first = nextPiece();
    if (triangleFirst) {
      addTriangle(game.lvl, tr);
      addBox(game.lvl, b);
    } else {
      addBox(game.lvl, b);
      addTriangle(game.lvl, tr);
    }
    EXPECT_EQ(game.lvl.MaxSortedShapes[1], first);
    EXPECT_EQ(game.lvl.MaxSortedShapes[2], first + 1);
    EXPECT_EQ(game.lvl.ShapeTypes, triangleFirst ? "BTBBBB" : "BBTBBB");
    expectSortedAndComplete();
  }
}

TEST_F(LevelStoreTest, StoreRefusesShapesBeyondItsCapacity) {
  Instantiate(t, 100, 100);
  add_uninteractable_image(game.lvl, decoration(menuPicture, {5, 5}));
  while (game.lvl.NumOfShapes() < maxLevelObjects) {
    const double x = 10.0 * static_cast<double>(game.lvl.NumOfShapes());
    ASSERT_TRUE(addBox(game.lvl, newBox(t, {x, 100}, {x + 5, 105})));
  }
  ASSERT_EQ(game.lvl.NumOfShapes(), maxLevelObjects);
  const level full = game.lvl;

  // The newcomer would go first in both arrays.
  EXPECT_FALSE(addBox(game.lvl, newBox(t, {-50, 0}, {-10, 10})));
  EXPECT_FALSE(
      addTriangle(game.lvl, newTriangle(t, {-50, 0}, {-10, 10}, "top-left")));

  EXPECT_EQ(game.lvl, full);
  EXPECT_EQ(game.lvl.NumOfShapes(), maxLevelObjects);
  EXPECT_EQ(game.lvl.ShapeTypes.size(),
            static_cast<std::size_t>(maxLevelObjects));
  EXPECT_EQ(getMax(game.lvl.maxSorted(0)).X, 0);
  ASSERT_EQ(game.lvl.num_of_uninteractable_image(), 1);
  EXPECT_EQ(pictureSource(game.lvl.uninteractable_image_array[0].Graphic),
            picturePath(menuPicture));
}

// --- Decorations ------------------------------------------------------------

TEST_F(LevelStoreTest, DecorationsAreKeptAndDrawnInOrderAfterTheShapes) {
  constexpr const char* first = "images/main_menu/purple.png";
  constexpr const char* second = "images/main_menu/grid.png";
  startBareCourse(300, 300);
  add_uninteractable_image(game.lvl, decoration(pictureId(first), {20, 20}));
  add_uninteractable_image(game.lvl, decoration(pictureId(second), {20, 20}));

  ASSERT_EQ(game.lvl.num_of_uninteractable_image(), 2);
  EXPECT_EQ(pictureSource(game.lvl.uninteractable_image_array[0].Graphic),
            first);
  EXPECT_EQ(pictureSource(game.lvl.uninteractable_image_array[1].Graphic),
            second);

  screen.forget();
  tick();
  std::vector<std::string> order;
  for (const DrawCall& d : screen.draws) order.push_back(d.source);
  const auto at = [&](const std::string& s) {
    return std::find(order.begin(), order.end(), s) - order.begin();
  };
  const auto lastShape =
      std::find(order.rbegin(), order.rend(), "solid").base() - order.begin();
  EXPECT_EQ(std::count(order.begin(), order.end(), "solid"), 4);
  EXPECT_EQ(at(first), lastShape);
  EXPECT_EQ(at(second), lastShape + 1);
}

// A long hover on the menu appends pictures at a few places every tick; the
// full list must keep showing the newest picture at each place.
TEST_F(LevelStoreTest, FullDecorationListKeepsTheNewestPictureAtEachPlace) {
  game.screen.level_num = 0;
  Instantiate(t, 100, 100);
  const vector2 fixed[] = {{1140, 10}, {565, 190}};
  const vector2 hovered[] = {{1000, 60}, {1000, 120}, {1000, 180}};
  add_uninteractable_image(game.lvl, decoration(menuPicture, fixed[0]));
  add_uninteractable_image(
      game.lvl, decoration(pictureId("images/main_menu/play.png"), fixed[1]));

  const auto samePlace = [](const uninteractableImage& u, vector2 at) {
    return u.Opts && u.Opts->geoM.tx == at.X && u.Opts->geoM.ty == at.Y;
  };
  const PictureId pictures[] = {
      pictureId("images/buttons/buttons_selected/levels.png"),
      pictureId("images/buttons/buttons_unselected/levels.png")};
  Look newest[3];
  for (int round = 0; round < 1500; ++round) {
    for (int p = 0; p < 3; ++p) {
      const uninteractableImage u =
          decoration(pictures[(round / 7 + p) % 2], hovered[p]);
      newest[p] = u.Graphic;
      add_uninteractable_image(game.lvl, u);
      ASSERT_LE(game.lvl.num_of_uninteractable_image(), maxLevelObjects);
    }
  }

  const std::int64_t n = game.lvl.num_of_uninteractable_image();
  const auto begin = game.lvl.uninteractable_image_array.begin();
  for (int p = 0; p < 3; ++p) {
    SCOPED_TRACE(p);
    const auto last = std::find_if(
        std::make_reverse_iterator(begin + n),
        std::make_reverse_iterator(begin),
        [&](const uninteractableImage& u) { return samePlace(u, hovered[p]); });
    ASSERT_NE(last, std::make_reverse_iterator(begin));
    EXPECT_EQ(last->Graphic, newest[p]);
  }
  for (const vector2& at : fixed) {
    EXPECT_EQ(std::count_if(begin, begin + n,
                            [&](const uninteractableImage& u) {
                              return samePlace(u, at);
                            }),
              1);
  }
}

}  // namespace
}  // namespace zembrolt::testing
