// Boxes, slopes, the hole and menu pictures: bounds, pictures and placement.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/graphic_slots.h"
#include "game/shape.h"
#include "support/game_fixture.h"

namespace zembrolt::testing {
namespace {

class ShapesTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    prefetchGraphics();
  }

  static const FakePicture& picture(const PictureRef& p) {
    return static_cast<const FakePicture&>(*p);
  }

  static void expectWhite(const PictureRef& p, int w, int h) {
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(picture(p).source, "blank");
    EXPECT_EQ(p->width(), w);
    EXPECT_EQ(p->height(), h);
    const Color c = picture(p).fillColor;
    EXPECT_EQ(c.r, 255);
    EXPECT_EQ(c.g, 255);
    EXPECT_EQ(c.b, 255);
    EXPECT_EQ(c.a, 255);
  }
};

vector2 apply(const GeoM& m, double x, double y) {
  return {m.a * x + m.c * y + m.tx, m.b * x + m.d * y + m.ty};
}

// --- Validity
// ------------------------------------------------------------------

enum class Piece { Box, SpecialBox, Hole, Triangle };

struct ValidityCase {
  const char* name;
  Piece piece;
  vector2 min, max;
  const char* printed;  // exactly, with no line break
};

class BoundsTest : public ShapesTest,
                   public ::testing::WithParamInterface<ValidityCase> {};

TEST_P(BoundsTest, InvalidBoundsPrintOneUnbrokenMessageAndGiveNoPiece) {
  const ValidityCase& c = GetParam();
  const bool valid = std::string(c.printed).empty();

  ::testing::internal::CaptureStdout();
  bool built = false;
  switch (c.piece) {
    case Piece::Box:
      built = newBox(c.min, c.max) != nullptr;
      break;
    case Piece::Hole:
      built = newHole(c.min, c.max) != nullptr;
      break;
    case Piece::Triangle:
      built = newTriangle(c.min, c.max, "top-right") != nullptr;
      break;
    case Piece::SpecialBox: {
      const uninteractableImage u = newSpecialBox(c.min, c.max);
      built = u.Graphic != nullptr || u.Opts != nullptr;
      break;
    }
  }
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.printed);
  EXPECT_EQ(built, valid);
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, BoundsTest,
    ::testing::Values(
        ValidityCase{"BoxMinRightOfMax",
                     Piece::Box,
                     {10, 0},
                     {5, 5},
                     "Invalid box: (10.000000,0.000000)(5.000000,5.000000)"},
        ValidityCase{"BoxMinBelowMax",
                     Piece::Box,
                     {0, 7.5},
                     {5, 5},
                     "Invalid box: (0.000000,7.500000)(5.000000,5.000000)"},
        ValidityCase{
            "TriangleMinBelowMax",
            Piece::Triangle,
            {0, 5},
            {5, 0},
            "Invalid triangle: (0.000000,5.000000)(5.000000,0.000000)"},
        ValidityCase{"HoleUsesTheBoxMessage",
                     Piece::Hole,
                     {3, 4},
                     {1, 2},
                     "Invalid box: (3.000000,4.000000)(1.000000,2.000000)"},
        ValidityCase{"SpecialBoxUsesTheBoxMessage",
                     Piece::SpecialBox,
                     {-1, 2},
                     {-3, 4},
                     "Invalid box: (-1.000000,2.000000)(-3.000000,4.000000)"},
        ValidityCase{"EqualCornersAreValidBox", Piece::Box, {5, 5}, {5, 5}, ""},
        ValidityCase{
            "EqualCornersAreValidHole", Piece::Hole, {5, 5}, {5, 5}, ""},
        ValidityCase{"ZeroWidthSpecialBoxIsValid",
                     Piece::SpecialBox,
                     {5, 0},
                     {5, 9},
                     ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShapesTest, NextOutputFollowsAnInvalidBoundsMessageOnTheSameLine) {
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(newBox({10, 0}, {5, 5}), nullptr);
  EXPECT_EQ(newTriangle({0, 5}, {5, 0}, "top-left"), nullptr);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            "Invalid box: (10.000000,0.000000)(5.000000,5.000000)"
            "Invalid triangle: (0.000000,5.000000)(5.000000,0.000000)");
}

// --- Pictures of an empty slot -----------------------------------------------

struct WhiteCase {
  const char* name;
  Piece piece;
  vector2 min, max;
  int width, height;
  const char* printed;
};

class EmptySlotTest : public ShapesTest,
                      public ::testing::WithParamInterface<WhiteCase> {};

TEST_P(EmptySlotTest, EmptySlotGivesAWhitePictureOfTheBounds) {
  const WhiteCase& c = GetParam();
  game.slots.box_str = "";
  game.slots.triangle_str = "";
  game.slots.hole_str = "";
  prefetchGraphics();

  ::testing::internal::CaptureStdout();
  PictureRef graphic;
  GeoM placed;
  switch (c.piece) {
    case Piece::Box: {
      auto b = newBox(c.min, c.max);
      graphic = b->Graphic;
      placed = b->Opts.geoM;
      break;
    }
    case Piece::Hole: {
      auto h = newHole(c.min, c.max);
      graphic = h->Graphic;
      placed = h->Opts.geoM;
      break;
    }
    default: {
      auto t = newTriangle(c.min, c.max, "top-right");
      graphic = t->Graphic;
      placed = t->Opts.geoM;
      break;
    }
  }
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.printed);
  expectWhite(graphic, c.width, c.height);
  const vector2 topLeft = apply(placed, 0, 0);
  EXPECT_EQ(topLeft.X, c.min.X);
  EXPECT_EQ(topLeft.Y, c.min.Y);
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, EmptySlotTest,
    ::testing::Values(
        // Boxes and holes: one pixel more than the bounds each way.
        WhiteCase{"Ground", Piece::Box, {0, 600}, {1200, 690}, 1201, 91, ""},
        WhiteCase{"ZeroWidthWall", Piece::Box, {0, -80}, {0, 600}, 1, 681, ""},
        WhiteCase{
            "FractionalBox", Piece::Box, {0.5, 0.25}, {10.9, 3.1}, 11, 3, ""},
        WhiteCase{"Hole",
                  Piece::Hole,
                  {700, 500},
                  {750, 520.5},
                  51,
                  21,
                  "HoleGraphic not set, using white instead\n"},
        // Triangles: exactly the bounds.
        WhiteCase{"Triangle",
                  Piece::Triangle,
                  {0, 0},
                  {50.7, 30.2},
                  50,
                  30,
                  "triangleGraphic not set, using white instead\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShapesTest, SmallTriangleWithAnEmptySlotShowsAQuarterSizedWhiteSquare) {
  game.slots.triangle_str = "";
  prefetchGraphics();

  ::testing::internal::CaptureStdout();
  auto t = newTriangle({200, 200}, {250, 250}, "top-right");
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            "triangleGraphic not set, using white instead\n");

  // A 50 by 50 picture scaled by a half: 25 by 25 on screen.
  expectWhite(t->Graphic, 50, 50);
  const GeoM& m = t->Opts.geoM;
  const vector2 from = apply(m, 0, 0);
  const vector2 to = apply(m, 50, 50);
  EXPECT_DOUBLE_EQ(from.X, 200);
  EXPECT_DOUBLE_EQ(from.Y, 200);
  EXPECT_DOUBLE_EQ(to.X, 225);
  EXPECT_DOUBLE_EQ(to.Y, 225);
}

// --- Pictures from a slot
// -----------------------------------------------------

TEST_F(ShapesTest, BoxShowsTheSlotPictureAtItsOwnSizeFromItsTopLeftCorner) {
  platform.sizes["images/level_2/pipe.png"] = {40, 20};
  game.slots.box_str = "images/level_2/pipe.png";
  prefetchGraphics();

  ::testing::internal::CaptureStdout();
  auto b = newBox({300, 450}, {500, 600});
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");

  EXPECT_EQ(picture(b->Graphic).source, "images/level_2/pipe.png");
  EXPECT_EQ(b->Graphic->width(), 40);
  EXPECT_EQ(b->Graphic->height(), 20);
  const GeoM& m = b->Opts.geoM;
  EXPECT_EQ(m.a, 1);
  EXPECT_EQ(m.d, 1);
  EXPECT_EQ(m.tx, 300);
  EXPECT_EQ(m.ty, 450);
}

TEST_F(ShapesTest, PiecesFromOneSlotHaveSeparatePicturesThatKeepTheirFile) {
  game.slots.box_str = "images/level_1/ice.png";
  game.slots.triangle_str = "images/level_1/triangle.png";
  prefetchGraphics();
  auto first = newBox({0, 0}, {10, 10});
  auto second = newBox({20, 0}, {30, 10});
  auto slopeA = newTriangle({0, 0}, {100, 100}, "top-left");
  auto slopeB = newTriangle({100, 0}, {200, 100}, "top-right");

  game.slots.box_str = "images/level_2/pipe.png";
  game.slots.triangle_str = "images/level_2/triangle.png";
  prefetchGraphics();

  EXPECT_NE(first->Graphic, second->Graphic);
  EXPECT_NE(slopeA->Graphic, slopeB->Graphic);
  EXPECT_EQ(picture(first->Graphic).source, "images/level_1/ice.png");
  EXPECT_EQ(picture(second->Graphic).source, "images/level_1/ice.png");
  EXPECT_EQ(picture(slopeA->Graphic).source, "images/level_1/triangle.png");
  EXPECT_EQ(picture(slopeB->Graphic).source, "images/level_1/triangle.png");
}

TEST_F(ShapesTest, SpecialBoxShowsTheSlotPictureAtItsMinCorner) {
  platform.sizes["images/main_menu/menu.png"] = {60, 90};
  game.slots.box_str = "images/main_menu/menu.png";
  prefetchGraphics();

  const uninteractableImage u = newSpecialBox({1140, 10}, {1200, 100});

  ASSERT_NE(u.Graphic, nullptr);
  ASSERT_NE(u.Opts, nullptr);
  EXPECT_EQ(picture(u.Graphic).source, "images/main_menu/menu.png");
  EXPECT_EQ(u.Graphic->width(), 60);
  EXPECT_EQ(u.Opts->geoM.tx, 1140);
  EXPECT_EQ(u.Opts->geoM.ty, 10);
  EXPECT_EQ(u.Opts->geoM.a, 1);
  EXPECT_EQ(u.Opts->geoM.d, 1);
}

// --- Where a triangle's picture lands
// ---------------------------------------------

struct PlacementCase {
  const char* name;
  const char* side;
  vector2 min, max;
  vector2 coverMin, coverMax;  // area the 100 by 100 picture covers
  vector2 emptyCorner;         // where the picture's own top-right corner lands
};

class TrianglePlacementTest
    : public ShapesTest,
      public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(TrianglePlacementTest, PictureIsTurnedSoItsEmptyCornerIsTheMissingOne) {
  const PlacementCase& c = GetParam();
  auto t = newTriangle(c.min, c.max, c.side);
  ASSERT_EQ(t->Graphic->width(), 100);
  ASSERT_EQ(t->Graphic->height(), 100);

  const GeoM& m = t->Opts.geoM;
  const vector2 corners[] = {apply(m, 0, 0), apply(m, 100, 0), apply(m, 0, 100),
                             apply(m, 100, 100)};
  const auto [minX, maxX] =
      std::minmax({corners[0].X, corners[1].X, corners[2].X, corners[3].X});
  const auto [minY, maxY] =
      std::minmax({corners[0].Y, corners[1].Y, corners[2].Y, corners[3].Y});
  EXPECT_NEAR(minX, c.coverMin.X, 1e-9);
  EXPECT_NEAR(minY, c.coverMin.Y, 1e-9);
  EXPECT_NEAR(maxX, c.coverMax.X, 1e-9);
  EXPECT_NEAR(maxY, c.coverMax.Y, 1e-9);
  EXPECT_NEAR(corners[1].X, c.emptyCorner.X, 1e-9);
  EXPECT_NEAR(corners[1].Y, c.emptyCorner.Y, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, TrianglePlacementTest,
    ::testing::Values(
        PlacementCase{"TopRight",
                      "top-right",
                      {200, 300},
                      {300, 400},
                      {200, 300},
                      {300, 400},
                      {300, 300}},
        PlacementCase{"TopLeft",
                      "top-left",
                      {1100, 300},
                      {1200, 400},
                      {1100, 300},
                      {1200, 400},
                      {1100, 300}},
        PlacementCase{"BottomLeft",
                      "bottom-left",
                      {200, 300},
                      {300, 400},
                      {200, 300},
                      {300, 400},
                      {200, 400}},
        PlacementCase{"BottomRight",
                      "bottom-right",
                      {200, 300},
                      {300, 400},
                      {200, 300},
                      {300, 400},
                      {300, 400}},
        // Wide bounds: the quarter turns come out h wide and w high.
        PlacementCase{"WideBottomRight",
                      "bottom-right",
                      {0, 0},
                      {200, 100},
                      {100, 0},
                      {200, 200},
                      {200, 200}},
        PlacementCase{"WideTopLeft",
                      "top-left",
                      {0, 0},
                      {200, 100},
                      {0, -100},
                      {100, 100},
                      {0, -100}},
        PlacementCase{"WideTopRight",
                      "top-right",
                      {10, 20},
                      {210, 120},
                      {10, 20},
                      {210, 120},
                      {210, 20}},
        // Any other word: scaled only, at the window's corner.
        PlacementCase{"UnknownSide",
                      "sideways",
                      {300, 300},
                      {350, 380},
                      {0, 0},
                      {50, 80},
                      {50, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Bounds through the shape interface
// ----------------------------------------------

TEST_F(ShapesTest, StoredPiecesAnswerTheCornersTheyWereBuiltWith) {
  const vector2 min{12.5, -7.25}, max{40.75, 33};
  const std::shared_ptr<shape> pieces[] = {
      newBox(min, max), newTriangle(min, max, "anything at all")};
  for (const auto& s : pieces) {
    EXPECT_EQ(s->getMin().X, 12.5);
    EXPECT_EQ(s->getMin().Y, -7.25);
    EXPECT_EQ(s->getMax().X, 40.75);
    EXPECT_EQ(s->getMax().Y, 33);
  }
  auto t = std::static_pointer_cast<triangle>(pieces[1]);
  EXPECT_EQ(t->Collider.Missing_part, "anything at all");
  EXPECT_EQ(t->Collider.Mid.X, 26.625);
  EXPECT_EQ(t->Collider.Mid.Y, 12.875);
}

}  // namespace
}  // namespace zembrolt::testing
