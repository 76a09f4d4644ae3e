// The level store: shapes sorted by both edges, decorations and the hole.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/ball.h"
#include "game/graphic_slots.h"
#include "game/level.h"
#include "game/state.h"
#include "support/ball_helpers.h"

namespace zembrolt::testing {
namespace {

class LevelStoreTest : public BareCourseTest {
 protected:
  // A decoration as the menus make them: the picture of `path` at `at`.
  static uninteractableImage decoration(const std::string& path, vector2 at) {
    game.slots.box_str = path;
    prefetchGraphics();
    return newSpecialBox(at, vector2{at.X + 10, at.Y + 10});
  }

  static std::string sourceOf(const PictureRef& p) {
    return p ? static_cast<const FakePicture&>(*p).source : "none";
  }

  static void expectSortedAndComplete() {
    const std::int64_t n = game.lvl.NumOfShapes;
    ASSERT_EQ(static_cast<std::int64_t>(game.lvl.ShapeTypes.size()), n);
    for (std::int64_t i = 0; i < n; ++i) {
      ASSERT_NE(game.lvl.MaxSortedShapes[i], nullptr) << i;
      ASSERT_NE(game.lvl.MinSortedShapes[i], nullptr) << i;
      const bool isBox = std::dynamic_pointer_cast<box>(
                             game.lvl.MaxSortedShapes[i]) != nullptr;
      EXPECT_EQ(game.lvl.ShapeTypes[i], isBox ? 'B' : 'T') << i;
      if (i > 0) {
        EXPECT_LE(game.lvl.MaxSortedShapes[i - 1]->getMax().X,
                  game.lvl.MaxSortedShapes[i]->getMax().X);
        EXPECT_LE(game.lvl.MinSortedShapes[i - 1]->getMin().X,
                  game.lvl.MinSortedShapes[i]->getMin().X);
      }
      EXPECT_EQ(std::count(game.lvl.MinSortedShapes.begin(),
                           game.lvl.MinSortedShapes.begin() + n,
                           game.lvl.MaxSortedShapes[i]),
                1);
    }
    for (std::int64_t i = n; i < maxLevelObjects; ++i) {
      ASSERT_EQ(game.lvl.MaxSortedShapes[i], nullptr) << i;
      ASSERT_EQ(game.lvl.MinSortedShapes[i], nullptr) << i;
    }
  }
};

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

  game.lvl.Instantiate(100, 72);

  ASSERT_NE(game.player, nullptr);
  EXPECT_FALSE(game.player->isGhost);
  EXPECT_TRUE(game.player->isGrounded);
  EXPECT_EQ(game.player->position.X, c.expectedPosition.X);
  EXPECT_EQ(game.player->position.Y, c.expectedPosition.Y);
  EXPECT_EQ(game.screen.shotsTaken, c.expectedShots);
  EXPECT_EQ(sourceOf(game.player->graphic), "images/main_menu/golf-ball.png");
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
  game.lvl.Instantiate(100, 72);
  game.slots.box_str = "images/level_1/ice.png";
  prefetchGraphics();
  game.lvl.addBox(newBox({400, 300}, {500, 400}));
  game.lvl.addTriangle(newTriangle({0, 0}, {100, 100}, "top-left"));
  game.lvl.add_uninteractable_image(decoration("images/a.png", {5, 5}));
  game.lvl.hole = newHole({700, 500}, {750, 520});
  game.slots.box_str = "images/main_menu/play.png";

  game.lvl.Instantiate(100, 72);

  EXPECT_EQ(game.slots.box_str, "");
  EXPECT_EQ(game.lvl.hole, nullptr);
  EXPECT_EQ(game.lvl.num_of_uninteractable_image, 0);
  EXPECT_EQ(game.lvl.uninteractable_image_array[0].Graphic, nullptr);
  EXPECT_EQ(game.lvl.NumOfShapes, 4);
  EXPECT_EQ(game.lvl.ShapeTypes, "BBBB");
  expectSortedAndComplete();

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
         {std::pair{game.lvl.MaxSortedShapes[i], byRightEdge[i]},
          std::pair{game.lvl.MinSortedShapes[i], byLeftEdge[i]}}) {
      EXPECT_EQ(s->getMin().X, e.minX);
      EXPECT_EQ(s->getMin().Y, e.minY);
      EXPECT_EQ(s->getMax().X, e.maxX);
      EXPECT_EQ(s->getMax().Y, e.maxY);
      // The box slot was emptied, so every boundary box is plain white.
      const auto& picture = static_cast<const FakePicture&>(*s->getGraphic());
      EXPECT_EQ(picture.source, "blank");
      EXPECT_EQ(picture.width(), e.pictureWidth);
      EXPECT_EQ(picture.height(), e.pictureHeight);
      EXPECT_EQ(picture.fillColor.r, 255);
      EXPECT_EQ(picture.fillColor.a, 255);
      EXPECT_EQ(s->getOpts().geoM.tx, e.minX);
      EXPECT_EQ(s->getOpts().geoM.ty, e.minY);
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
  game.lvl.Instantiate(100, 100);
  auto added = newBox(c.min, c.max);

  game.lvl.addBox(added);

  EXPECT_EQ(game.lvl.NumOfShapes, 5);
  EXPECT_EQ(game.lvl.ShapeTypes, "BBBBB");
  EXPECT_EQ(game.lvl.MaxSortedShapes[c.rightEdgeIndex], added);
  EXPECT_EQ(game.lvl.MinSortedShapes[c.leftEdgeIndex], added);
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
    game.lvl.Instantiate(100, 100);
    auto t = newTriangle({600, 100}, {700, 200}, "top-left");
    auto b = newBox({650, 300}, {700, 400});
    if (triangleFirst) {
      game.lvl.addTriangle(t);
      game.lvl.addBox(b);
    } else {
      game.lvl.addBox(b);
      game.lvl.addTriangle(t);
    }
    const std::shared_ptr<shape> first =
        triangleFirst ? std::shared_ptr<shape>(t) : std::shared_ptr<shape>(b);
    EXPECT_EQ(game.lvl.MaxSortedShapes[1], first);
    EXPECT_EQ(game.lvl.ShapeTypes, triangleFirst ? "BTBBBB" : "BBTBBB");
    expectSortedAndComplete();
  }
}

TEST_F(LevelStoreTest, StoreRefusesShapesBeyondItsCapacity) {
  game.lvl.Instantiate(100, 100);
  game.lvl.add_uninteractable_image(decoration("images/a.png", {5, 5}));
  while (game.lvl.NumOfShapes < maxLevelObjects) {
    const double x = 10.0 * static_cast<double>(game.lvl.NumOfShapes);
    game.lvl.addBox(newBox({x, 100}, {x + 5, 105}));
  }
  ASSERT_EQ(game.lvl.NumOfShapes, maxLevelObjects);
  const std::shared_ptr<shape> lastByRightEdge =
      game.lvl.MaxSortedShapes[maxLevelObjects - 1];
  const std::shared_ptr<shape> firstByLeftEdge = game.lvl.MinSortedShapes[0];

  // The newcomer would go first in both arrays.
  game.lvl.addBox(newBox({-50, 0}, {-10, 10}));

  EXPECT_EQ(game.lvl.NumOfShapes, maxLevelObjects);
  EXPECT_EQ(game.lvl.ShapeTypes.size(),
            static_cast<std::size_t>(maxLevelObjects));
  EXPECT_EQ(game.lvl.MaxSortedShapes[maxLevelObjects - 1], lastByRightEdge);
  EXPECT_EQ(game.lvl.MinSortedShapes[0], firstByLeftEdge);
  EXPECT_EQ(game.lvl.MaxSortedShapes[0]->getMax().X, 0);
  EXPECT_EQ(game.lvl.num_of_uninteractable_image, 1);
  EXPECT_EQ(sourceOf(game.lvl.uninteractable_image_array[0].Graphic),
            "images/a.png");
  EXPECT_EQ(sourceOf(game.lvl.uninteractable_image_array[1].Graphic), "none");
}

// --- Decorations ------------------------------------------------------------

TEST_F(LevelStoreTest, DecorationsAreKeptAndDrawnInOrderAfterTheShapes) {
  startBareCourse(300, 300);
  game.lvl.add_uninteractable_image(decoration("images/first.png", {20, 20}));
  game.lvl.add_uninteractable_image(decoration("images/second.png", {20, 20}));

  ASSERT_EQ(game.lvl.num_of_uninteractable_image, 2);
  EXPECT_EQ(sourceOf(game.lvl.uninteractable_image_array[0].Graphic),
            "images/first.png");
  EXPECT_EQ(sourceOf(game.lvl.uninteractable_image_array[1].Graphic),
            "images/second.png");

  platform.draws.clear();
  tick();
  std::vector<std::string> order;
  for (const DrawCall& d : platform.draws) order.push_back(d.source);
  const auto at = [&](const std::string& s) {
    return std::find(order.begin(), order.end(), s) - order.begin();
  };
  const auto lastShape =
      std::find(order.rbegin(), order.rend(), "blank").base() - order.begin();
  EXPECT_EQ(std::count(order.begin(), order.end(), "blank"), 4);
  EXPECT_EQ(at("images/first.png"), lastShape);
  EXPECT_EQ(at("images/second.png"), lastShape + 1);
}

// A long hover on the menu appends pictures at a few places every tick; the
// full list must keep showing the newest picture at each place.
TEST_F(LevelStoreTest, FullDecorationListKeepsTheNewestPictureAtEachPlace) {
  game.screen.level_num = 0;
  game.lvl.Instantiate(100, 100);
  const vector2 fixed[] = {{1140, 10}, {565, 190}};
  const vector2 hovered[] = {{1000, 60}, {1000, 120}, {1000, 180}};
  game.lvl.add_uninteractable_image(decoration("images/menu.png", fixed[0]));
  game.lvl.add_uninteractable_image(decoration("images/play.png", fixed[1]));

  const auto samePlace = [](const uninteractableImage& u, vector2 at) {
    return u.Opts && u.Opts->geoM.tx == at.X && u.Opts->geoM.ty == at.Y;
  };
  const char* pictures[] = {"images/selected.png", "images/unselected.png"};
  PictureRef newest[3];
  for (int round = 0; round < 1500; ++round) {
    for (int p = 0; p < 3; ++p) {
      const uninteractableImage u =
          decoration(pictures[(round / 7 + p) % 2], hovered[p]);
      newest[p] = u.Graphic;
      game.lvl.add_uninteractable_image(u);
      ASSERT_LE(game.lvl.num_of_uninteractable_image, maxLevelObjects);
    }
  }

  const std::int64_t n = game.lvl.num_of_uninteractable_image;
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
