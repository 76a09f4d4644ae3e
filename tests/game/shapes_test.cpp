// Boxes, slopes, the hole and menu pictures: bounds, pictures and placement.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <variant>

#include "game/graphic_slots.h"
#include "game/shape.h"
#include "support/screen_fixture.h"

namespace zembrolt::testing {
namespace {

// Builds boxes, triangles, holes and menu pictures from given bounds and compares what they print,
// which picture they carry and where it lands on screen. Set-up prefetches the slot pictures once;
// a test that wants other pictures changes game.slots and prefetches again before it builds a
// piece. The new... functions take the shared t, messages gather in setUp.printed, and the piece
// holds its look in Graphic and its placement in Opts.geoM. Placement is checked by sending
// picture corners through that matrix and reading where they come out.
class ShapesTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    prefetchGraphics(t);
  }

  // Empties the three slots the pieces take their pictures from.
  void emptySlots() {
    game.slots.box_str = noPicture;
    game.slots.triangle_str = noPicture;
    game.slots.hole_str = noPicture;
    // Prefetching follows the three assignments, the same order the tests below keep when they
    // change a slot themselves.
    prefetchGraphics(t);
  }

  // Checks the plain white look that stands in for a picture. Width and height are the look's own
  // pixels, before any scale in geoM: the small triangle below is 50 by 50 here although it covers
  // only 25 by 25 on screen.
  static void expectWhite(const Look& look, int w, int h) {
    EXPECT_EQ(look.kind, Look::Kind::solid);
    EXPECT_EQ(look.width, w);
    EXPECT_EQ(look.height, h);
    EXPECT_EQ(look.color, white);
  }
};

// Maps a point of the picture to its place on screen. a and b carry the picture's x into screen X
// and Y, c and d do the same for its y, so a turned picture has values in b and c. With a = d =
// 0.5 and tx = ty = 200, the point (50, 50) lands at (225, 225), and (0, 0) gives tx and ty
// themselves.
vector2 apply(const GeoM& m, double x, double y) {
  return {m.a * x + m.c * y + m.tx, m.b * x + m.d * y + m.ty};
}

// --- Validity
// ------------------------------------------------------------------

enum class Piece { Box, SpecialBox, Hole, Triangle };

// One pair of corners to try on one kind of piece. The printed text also decides the second
// expectation: an empty text means the piece has to be built, any other text means it has to be
// refused.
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
  // Derived from the message, so a row cannot expect a complaint and a finished piece at once.
  const bool valid = std::string(c.printed).empty();

  bool built = false;
  switch (c.piece) {
    case Piece::Box:
      built = newBox(t, c.min, c.max).has_value();
      break;
    case Piece::Hole:
      built = newHole(t, c.min, c.max).has_value();
      break;
    case Piece::Triangle:
      built = newTriangle(t, c.min, c.max, "top-right").has_value();
      break;
    // newSpecialBox returns an image in either case and not an optional, so having been built is
    // read from its two parts. Joining them with "or" makes an invalid row fail if even one part
    // is filled in.
    case Piece::SpecialBox: {
      const uninteractableImage u = newSpecialBox(t, c.min, c.max);
      built = u.Graphic.shows() || u.Opts.has_value();
      break;
    }
  }
  // Compares the whole text, so a line break at the end or a second message would fail as well as
  // a wrong number.
  EXPECT_EQ(setUp.printed, c.printed);
  EXPECT_EQ(built, valid);
}

// One axis out of order is enough to refuse a piece: {10, 0} to {5, 5} fails on X alone, {0, 7.5}
// to {5, 5} on Y alone. Equal values pass, so the limit is min greater than max, and a box of no
// width or no size at all is still valid. Negative bounds follow the same order: -1 lies to the
// right of -3.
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
  // Neither message ends its line, so the triangle's text is glued to the box's closing bracket in
  // the expected string.
  EXPECT_FALSE(newBox(t, {10, 0}, {5, 5}));
  EXPECT_FALSE(newTriangle(t, {0, 5}, {5, 0}, "top-left"));
  EXPECT_EQ(setUp.printed,
            "Invalid box: (10.000000,0.000000)(5.000000,5.000000)"
            "Invalid triangle: (0.000000,5.000000)(5.000000,0.000000)");
}

// --- Pictures of an empty slot -----------------------------------------------

struct WhiteCase {
  const char* name;
  Piece piece;
  vector2 min, max;
  // Expected size of the white look in whole pixels, worked out from the bounds and not yet scaled
  // by geoM.
  int width, height;
  const char* printed;
};

class EmptySlotTest : public ShapesTest,
                      public ::testing::WithParamInterface<WhiteCase> {};

// The optionals are used without a check, so a row here needs valid bounds; refused bounds belong
// to BoundsTest.
TEST_P(EmptySlotTest, EmptySlotGivesAWhitePictureOfTheBounds) {
  const WhiteCase& c = GetParam();
  emptySlots();

  Look graphic;
  GeoM placed;
  switch (c.piece) {
    case Piece::Box: {
      const auto b = newBox(t, c.min, c.max);
      graphic = b->Graphic;
      placed = b->Opts.geoM;
      break;
    }
    case Piece::Hole: {
      const auto h = newHole(t, c.min, c.max);
      graphic = h->Graphic;
      placed = h->Opts.geoM;
      break;
    }
    // Catches Triangle and any kind not named above. The side is "top-right" because that one
    // leaves the picture unturned, which the corner check below depends on.
    default: {
      const auto tr = newTriangle(t, c.min, c.max, "top-right");
      graphic = tr->Graphic;
      placed = tr->Opts.geoM;
      break;
    }
  }
  // A box falls back to white silently, while a hole and a triangle report it, each with a line
  // break at the end.
  EXPECT_EQ(setUp.printed, c.printed);
  expectWhite(graphic, c.width, c.height);
  // The picture's origin has to land exactly on min. A turned triangle would put another of its
  // corners there.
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
  game.slots.triangle_str = noPicture;
  prefetchGraphics(t);

  const auto tr = newTriangle(t, {200, 200}, {250, 250}, "top-right");
  EXPECT_EQ(setUp.printed, "triangleGraphic not set, using white instead\n");

  // A 50 by 50 picture scaled by a half: 25 by 25 on screen.
  expectWhite(tr->Graphic, 50, 50);
  // The scale follows the bounds measured against 100 pixels, the width of the triangle pictures
  // in the placement tests, and not against the white look's own width: 50 / 100 = 0.5. Applied to
  // a look that is already 50 wide, it leaves 25.
  const GeoM& m = tr->Opts.geoM;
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
  // The picture is 40 by 20 and the bounds below are 200 by 150, so a box that stretched or
  // cropped its picture to the bounds could not pass.
  catalogue.sizes["images/level_2/bottom_pipe.png"] = {40, 20};
  game.slots.box_str = pictureId("images/level_2/bottom_pipe.png");
  prefetchGraphics(t);

  const auto b = newBox(t, {300, 450}, {500, 600});
  EXPECT_EQ(setUp.printed, "");

  EXPECT_EQ(pictureSource(b->Graphic), "images/level_2/bottom_pipe.png");
  EXPECT_EQ(b->Graphic.width, 40);
  EXPECT_EQ(b->Graphic.height, 20);
  // a and d of 1 mean no scaling, and tx and ty equal to min put the picture's top-left corner on
  // the box's.
  const GeoM& m = b->Opts.geoM;
  EXPECT_EQ(m.a, 1);
  EXPECT_EQ(m.d, 1);
  EXPECT_EQ(m.tx, 300);
  EXPECT_EQ(m.ty, 450);
}

// A piece holds its picture by value: reloading the slots later changes
// nothing of the pieces made before.
TEST_F(ShapesTest, PiecesKeepThePictureOfTheSlotTheyWereMadeFrom) {
  game.slots.box_str = pictureId("images/level_1/ice.png");
  game.slots.triangle_str = pictureId("images/level_1/triangle.png");
  prefetchGraphics(t);
  const auto first = newBox(t, {0, 0}, {10, 10});
  const auto second = newBox(t, {20, 0}, {30, 10});
  // One slope is turned and the other is not, so both ways of placing a triangle are covered when
  // the slots change.
  const auto slopeA = newTriangle(t, {0, 0}, {100, 100}, "top-left");
  const auto slopeB = newTriangle(t, {100, 0}, {200, 100}, "top-right");

  // Both slots now name other pictures and are prefetched again. A piece that looked its picture
  // up through the slot would answer with level 2 or level 4 below.
  game.slots.box_str = pictureId("images/level_2/bottom_pipe.png");
  game.slots.triangle_str = pictureId("images/level_4/triangle.png");
  prefetchGraphics(t);

  EXPECT_EQ(pictureSource(first->Graphic), "images/level_1/ice.png");
  EXPECT_EQ(pictureSource(second->Graphic), "images/level_1/ice.png");
  EXPECT_EQ(pictureSource(slopeA->Graphic), "images/level_1/triangle.png");
  EXPECT_EQ(pictureSource(slopeB->Graphic), "images/level_1/triangle.png");
}

TEST_F(ShapesTest, SpecialBoxShowsTheSlotPictureAtItsMinCorner) {
  catalogue.sizes["images/main_menu/menu.png"] = {60, 90};
  game.slots.box_str = pictureId("images/main_menu/menu.png");
  prefetchGraphics(t);

  const uninteractableImage u = newSpecialBox(t, {1140, 10}, {1200, 100});

  // These stop the test on failure because the lines below read through Opts, which may be empty.
  ASSERT_TRUE(u.Graphic.shows());
  ASSERT_TRUE(u.Opts);
  EXPECT_EQ(pictureSource(u.Graphic), "images/main_menu/menu.png");
  EXPECT_EQ(u.Graphic.width, 60);
  EXPECT_EQ(u.Graphic.height, 90);
  EXPECT_EQ(u.Opts->geoM.tx, 1140);
  EXPECT_EQ(u.Opts->geoM.ty, 10);
  EXPECT_EQ(u.Opts->geoM.a, 1);
  EXPECT_EQ(u.Opts->geoM.d, 1);
}

// --- Where a triangle's picture lands
// ---------------------------------------------

struct PlacementCase {
  const char* name;
  // The word handed to newTriangle for the missing corner. It may also be one that names no
  // corner.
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
  const auto tr = newTriangle(t, c.min, c.max, c.side);
  // The corner points below are written for a 100 by 100 picture, so any other size would make the
  // rest of the checks meaningless.
  ASSERT_EQ(tr->Graphic.width, 100);
  ASSERT_EQ(tr->Graphic.height, 100);

  const GeoM& m = tr->Opts.geoM;
  // Order: top-left, top-right, bottom-left, bottom-right of the unturned picture. Index 1 is the
  // top-right one, which the last two checks follow.
  const vector2 corners[] = {apply(m, 0, 0), apply(m, 100, 0), apply(m, 0, 100),
                             apply(m, 100, 100)};
  // After a turn a different corner is leftmost or highest, so the covered area is taken from all
  // four. The braces select the overload of std::minmax that returns values; the one for two
  // arguments returns references, which would dangle here.
  const auto [minX, maxX] =
      std::minmax({corners[0].X, corners[1].X, corners[2].X, corners[3].X});
  const auto [minY, maxY] =
      std::minmax({corners[0].Y, corners[1].Y, corners[2].Y, corners[3].Y});
  // The small tolerance leaves room for rounding in the turned and scaled corners.
  EXPECT_NEAR(minX, c.coverMin.X, 1e-9);
  EXPECT_NEAR(minY, c.coverMin.Y, 1e-9);
  EXPECT_NEAR(maxX, c.coverMax.X, 1e-9);
  EXPECT_NEAR(maxY, c.coverMax.Y, 1e-9);
  // In square bounds all four turns cover the same area, so only the place of this corner tells
  // one turn from another.
  EXPECT_NEAR(corners[1].X, c.emptyCorner.X, 1e-9);
  EXPECT_NEAR(corners[1].Y, c.emptyCorner.Y, 1e-9);
}

// WideBottomRight traced: bounds of 200 by 100 scale the picture by 2 and 1, and the quarter turn
// makes it 100 wide and 200 high. Lined up with the right side it covers X 100 to 200 and Y 0 to
// 200, and the picture's top-right corner ends at (200, 200). WideTopLeft turns the other way, so
// its picture reaches up to Y -100.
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
  // Dereferencing needs valid bounds, which these are. The side word names no corner, yet the
  // triangle is still built and keeps its bounds.
  const shape pieces[] = {*newBox(t, min, max),
                          *newTriangle(t, min, max, "anything at all")};
  EXPECT_EQ(kindOf(pieces[0]), ShapeKind::box);
  EXPECT_EQ(kindOf(pieces[1]), ShapeKind::triangle);
  for (const shape& s : pieces) {
    EXPECT_EQ(getMin(s).X, 12.5);
    EXPECT_EQ(getMin(s).Y, -7.25);
    EXPECT_EQ(getMax(s).X, 40.75);
    EXPECT_EQ(getMax(s).Y, 33);
  }
  const triangle& tr = std::get<triangle>(pieces[1]);
  EXPECT_EQ(tr.Collider.Missing_part, Corner::other);
  // Mid is halfway between the corners: (12.5 + 40.75) / 2 = 26.625 and (-7.25 + 33) / 2 = 12.875.
  // These values are exact in binary, so plain equality is enough.
  EXPECT_EQ(tr.Collider.Mid.X, 26.625);
  EXPECT_EQ(tr.Collider.Mid.Y, 12.875);
}

// The four corner names the courses use, and any other word.
TEST(SlopeCorners, NamesGoBothWaysAndAnyOtherWordIsOther) {
  const std::pair<const char*, Corner> named[] = {
      {"top-left", Corner::topLeft},
      {"top-right", Corner::topRight},
      {"bottom-left", Corner::bottomLeft},
      {"bottom-right", Corner::bottomRight}};
  for (const auto& [name, corner] : named) {
    EXPECT_EQ(cornerNamed(name), corner) << name;
    EXPECT_STREQ(cornerName(corner), name);
  }
  // Near misses: the match is exact in case, blanks and hyphen, and an empty word is accepted as
  // input.
  for (const char* other : {"", "middle", "Top-left", "top-left ", "topleft"}) {
    EXPECT_EQ(cornerNamed(other), Corner::other) << "\"" << other << "\"";
  }
  EXPECT_STREQ(cornerName(Corner::other), "other");
}

}  // namespace
}  // namespace zembrolt::testing
