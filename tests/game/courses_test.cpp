// The courses as built from the course table: the start, the physics, the
// pieces in the order the builder adds them, the pictures in the order the
// slots load them, the hole and the track.
#include "game/courses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "game/graphic_slots.h"
#include "support/course_pieces.h"
#include "support/screen_fixture.h"

namespace zembrolt::testing {
namespace {

// The pieces sorted by one edge; equal edges keep the order in which they
// were added.
Pieces sortedByEdge(Pieces pieces, double StoredPiece::*edge) {
  std::stable_sort(pieces.begin(), pieces.end(),
                   [edge](const StoredPiece& a, const StoredPiece& b) {
                     return a.*edge < b.*edge;
                   });
  return pieces;
}

std::string kinds(const Pieces& pieces) {
  std::string out;
  for (const StoredPiece& p : pieces) out += p.kind;
  return out;
}

std::string path(PictureId id) { return std::string(picturePath(id)); }

const std::string initialSlopePicture = path(GraphicSlots{}.triangle_str);

// Each slot reload looks up five pictures: the slope, the box twice (for
// pieces and for menu pictures), the background and the hole.
constexpr std::size_t lookupsPerReload = 5;

class CourseTest : public ScreenTest,
                   public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    startAtMenu();
  }
  const CourseDesign& design() const { return courseDesign(GetParam()); }
  void build() { set_course(t, GetParam()); }
};

TEST_P(CourseTest, StartsWithTheBallAtRestOnItsStartPoint) {
  const CourseDesign& c = design();
  build();
  EXPECT_EQ(game.screen.level_num, c.number);
  EXPECT_EQ(game.screen.shown, ScreenId::course);
  EXPECT_FALSE(game.mainMenu.is_main_menu);
  EXPECT_EQ(game.screen.shotsTaken, 0);
  EXPECT_EQ(game.player.position, (vector2{c.start.x, c.start.y}));
  EXPECT_EQ(game.player.shotStart, game.player.position);
  EXPECT_TRUE(game.player.isGrounded);
  EXPECT_EQ(game.player.horisonatalSpeed, 0);
  EXPECT_EQ(game.player.verticalSpeed, 0);
}

TEST_P(CourseTest, SetsItsPhysicsValues) {
  const CourseDesign& c = design();
  game.world.gravityStrenght = 7;
  game.world.airFrictionStrenght = 7;
  game.world.groundFrictionStrenght = 7;
  build();
  EXPECT_EQ(game.world.gravityStrenght, c.gravity);
  EXPECT_EQ(game.world.airFrictionStrenght, c.airFriction);
  EXPECT_EQ(game.world.groundFrictionStrenght, c.groundFriction);
}

TEST_P(CourseTest, StoresTheTablePiecesInBuilderOrder) {
  build();
  Pieces expected = boundaryBoxes;
  const Pieces table = tablePieces(design());
  expected.insert(expected.end(), table.begin(), table.end());
  EXPECT_EQ(piecesInOrder(game.lvl), expected);
}

TEST_P(CourseTest, SortsItsPiecesByRightAndByLeftEdge) {
  build();
  const Pieces added = piecesInOrder(game.lvl);
  const Pieces byRight = sortedByEdge(added, &StoredPiece::maxX);
  EXPECT_EQ(storedPieces(game.lvl, game.lvl.MaxSortedShapes), byRight);
  EXPECT_EQ(storedPieces(game.lvl, game.lvl.MinSortedShapes),
            sortedByEdge(added, &StoredPiece::minX));
  EXPECT_EQ(game.lvl.ShapeTypes, kinds(byRight));
}

TEST_P(CourseTest, BoundaryBoxesAreWhiteOnePixelLargerThanTheirBounds) {
  build();
  ASSERT_GE(game.lvl.pieces.size(), boundaryBoxes.size());
  for (std::size_t i = 0; i < boundaryBoxes.size(); ++i) {
    const StoredPiece& b = boundaryBoxes[i];
    const Look& look = getGraphic(game.lvl.pieces[i]);
    EXPECT_EQ(look, solidLook(static_cast<int>(b.maxX - b.minX) + 1,
                              static_cast<int>(b.maxY - b.minY) + 1, white))
        << "box " << i;
  }
}

// The box picture of every reload, the store's own empty one first; the
// course's slope picture and background from the second on.
TEST_P(CourseTest, LoadsThePicturesOfEachGroupInOrder) {
  const CourseDesign& c = design();
  forgetRecords();
  build();

  std::vector<std::string> boxes{""};
  for (const PieceGroup& g : c.groups) boxes.push_back(path(g.boxPicture));
  const std::string slope =
      c.slopePicture != noPicture ? path(c.slopePicture) : initialSlopePicture;
  std::vector<std::string> expected;
  for (std::size_t r = 0; r < boxes.size(); ++r) {
    expected.push_back(r == 0 ? initialSlopePicture : slope);
    expected.push_back(boxes[r]);
    expected.push_back(boxes[r]);
    expected.push_back(r == 0 ? "images/main_menu/menu_background.png"
                              : path(c.background));
    expected.push_back(goalPicture);
  }
  // The new ball's pictures come first.
  const std::vector<std::string>& looked = catalogue.looked;
  ASSERT_GE(looked.size(), expected.size());
  const std::size_t reloadsFrom = looked.size() - expected.size();
  for (std::size_t i = 0; i < reloadsFrom; ++i) {
    EXPECT_TRUE(looked[i] == golfBallPicture || looked[i] == tennisBallPicture)
        << looked[i];
  }
  EXPECT_EQ(tail(looked, reloadsFrom), expected);
  EXPECT_EQ(expected.size(), lookupsPerReload * boxes.size());

  EXPECT_EQ(pictureSource(game.slots.backgroundImage.Graphic),
            path(c.background));
  EXPECT_EQ(game.slots.box_str, c.groups.back().boxPicture);
}

TEST_P(CourseTest, PutsTheHoleOnItsCorners) {
  const CourseDesign& c = design();
  build();
  ASSERT_TRUE(game.lvl.hole);
  const boxCollider& h = game.lvl.hole->Collider;
  EXPECT_EQ(h.Min, (vector2{c.hole.minX, c.hole.minY}));
  EXPECT_EQ(h.Max, (vector2{c.hole.maxX, c.hole.maxY}));
  EXPECT_EQ(pictureSource(game.lvl.hole->Graphic), goalPicture);
  EXPECT_EQ(game.lvl.hole->Opts.geoM.tx, c.hole.minX);
  EXPECT_EQ(game.lvl.hole->Opts.geoM.ty, c.hole.minY);
}

TEST_P(CourseTest, StartsItsTrackFromTheStart) {
  const CourseDesign& c = design();
  forgetRecords();
  build();
  EXPECT_EQ(game.music.songPaths[0], c.track);
  EXPECT_EQ(cueNames(setUp),
            std::vector<std::string>{std::string("music sounds/") + c.track});
  EXPECT_FALSE(setUp.end);
}

TEST_P(CourseTest, LeavesTheChosenTrackPlaying) {
  const CourseDesign& c = design();
  nextTrack(1);
  ASSERT_EQ(game.music.selectedSong, 1);
  forgetRecords();
  build();
  EXPECT_EQ(game.music.songPaths[0], c.track);
  EXPECT_EQ(game.music.selectedSong, 1);
  EXPECT_TRUE(setUp.sounds.empty());
}

TEST_P(CourseTest, BuildingItTwiceGivesTheSameGame) {
  build();
  GameState once = game;
  build();
  // The preview balls are simulated as the ball is made, before the course
  // sets its gravity: built from the menu they fall as on the menu until
  // the next resting tick.
  if (once.world.gravityStrenght != GameState{}.world.gravityStrenght) {
    EXPECT_NE(game.player.indicatorGhost, once.player.indicatorGhost);
    once.player.indicatorGhost = game.player.indicatorGhost;
  }
  EXPECT_EQ(game, once);
  EXPECT_EQ(game.lvl.num_of_uninteractable_image(), 0);
}

TEST_P(CourseTest, SlopePicturesCoverTheirBounds) {
  build();
  for (std::size_t i = 0; i < game.lvl.pieces.size(); ++i) {
    const auto* t = std::get_if<triangle>(&game.lvl.pieces[i]);
    if (!t) continue;
    const GeoM& m = t->Opts.geoM;
    const double w = t->Graphic.width;
    const double h = t->Graphic.height;
    double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, std::pair{w, 0.0},
                               std::pair{0.0, h}, std::pair{w, h}}) {
      const double sx = m.a * x + m.c * y + m.tx;
      const double sy = m.b * x + m.d * y + m.ty;
      minX = std::min(minX, sx);
      minY = std::min(minY, sy);
      maxX = std::max(maxX, sx);
      maxY = std::max(maxY, sy);
    }
    const triangleCollider& b = t->Collider;
    EXPECT_NEAR(minX, b.Min.X, 1e-9) << "slope " << i;
    EXPECT_NEAR(minY, b.Min.Y, 1e-9) << "slope " << i;
    EXPECT_NEAR(maxX, b.Max.X, 1e-9) << "slope " << i;
    EXPECT_NEAR(maxY, b.Max.Y, 1e-9) << "slope " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryCourse, CourseTest,
                         ::testing::Range(1, courseCount() + 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Course" + std::to_string(info.param);
                         });

// A course's physics lasts through the menus until the next course.
struct PhysicsCase {
  const char* name;
  double WorldValues::*value;
  double CourseDesign::*design;
  int course;  // whose value differs from the next one played
  bool throughLevelSelect;
};

void PrintTo(const PhysicsCase& c, std::ostream* os) { *os << c.name; }

const PhysicsCase physicsCases[] = {
    {"LowGravity", &WorldValues::gravityStrenght, &CourseDesign::gravity, 4,
     false},
    {"LowGroundFriction", &WorldValues::groundFrictionStrenght,
     &CourseDesign::groundFriction, 1, true},
};

class CoursePhysicsTest : public ScreenTest,
                          public ::testing::WithParamInterface<PhysicsCase> {};

TEST_P(CoursePhysicsTest, LastsUntilTheNextCourse) {
  const PhysicsCase& c = GetParam();
  const int next = courseAfter(c.course);
  ASSERT_NE(next, 0);
  const double value = courseDesign(c.course).*c.design;
  ASSERT_NE(value, courseDesign(next).*c.design);
  startAtMenu();
  set_course(t, c.course);
  EXPECT_EQ(game.world.*c.value, value);
  held.insert(Key::Digit1);
  tick();
  held.clear();
  ASSERT_TRUE(game.mainMenu.is_main_menu);
  EXPECT_EQ(game.world.*c.value, value);
  if (c.throughLevelSelect) {
    openLevelSelect();
    ASSERT_TRUE(game.pages.lev);
    EXPECT_EQ(game.world.*c.value, value);
    pressAt(tileSpot(next));
    ASSERT_EQ(game.screen.level_num, next);
  } else {
    set_course(t, next);
  }
  EXPECT_EQ(game.world.*c.value, courseDesign(next).*c.design);
}

INSTANTIATE_TEST_SUITE_P(Values, CoursePhysicsTest,
                         ::testing::ValuesIn(physicsCases),
                         [](const ::testing::TestParamInfo<PhysicsCase>& info) {
                           return std::string(info.param.name);
                         });

// Courses without slopes keep the slope picture of the last course that set
// one, or the slot's first picture.
struct SlopePathCase {
  const char* name;
  int before;  // the course built first; 0: straight from the main menu
  int build;
  int pictureOf;  // the course whose slope picture stays; 0: the first
};

void PrintTo(const SlopePathCase& c, std::ostream* os) { *os << c.name; }

const SlopePathCase slopePathCases[] = {
    {"FromTheMenu", 0, 2, 0},
    {"AfterCourse4", 4, 2, 4},
    {"AfterCourse1", 1, 5, 1},
    {"Course4AfterCourse1", 1, 4, 4},
};

class SlopePathTest : public ScreenTest,
                      public ::testing::WithParamInterface<SlopePathCase> {};

TEST_P(SlopePathTest, SlopeSlotReloadsFromTheLastPictureSet) {
  const SlopePathCase& c = GetParam();
  // The cases hold only while the table has these slopes.
  ASSERT_EQ(courseDesign(c.build).slopePicture == noPicture,
            c.pictureOf != c.build);
  const std::string expected =
      c.pictureOf == 0 ? initialSlopePicture
                       : path(courseDesign(c.pictureOf).slopePicture);
  startAtMenu();
  if (c.before != 0) set_course(t, c.before);
  forgetRecords();
  set_course(t, c.build);
  EXPECT_EQ(path(game.slots.triangle_str), expected);
  EXPECT_EQ(pictureSource(game.slots.triangleGraphic), expected);
  // The second reload, the first of the course's own.
  const std::vector<std::string>& looked = catalogue.looked;
  const std::size_t reloads = 1 + courseDesign(c.build).groups.size();
  ASSERT_GE(looked.size(), lookupsPerReload * reloads);
  EXPECT_EQ(looked[looked.size() - lookupsPerReload * (reloads - 1)], expected);
}

INSTANTIATE_TEST_SUITE_P(
    Courses, SlopePathTest, ::testing::ValuesIn(slopePathCases),
    [](const ::testing::TestParamInfo<SlopePathCase>& info) {
      return std::string(info.param.name);
    });

}  // namespace
}  // namespace zembrolt::testing
