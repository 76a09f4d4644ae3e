// The five courses: their settings, pieces, pictures, music and physics.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "game/graphic_slots.h"
#include "game/levels_design.h"
#include "support/screen_fixture.h"

namespace zembrolt::testing {
namespace {

using Pieces = std::vector<StoredPiece>;

// The four boundary boxes that every screen starts with, white because the
// box slot is empty while they are built.
const Pieces boundaryBoxes = {
    {'B', 0, 600, 1200, 690, "blank", ""},   // ground
    {'B', 0, -80, 1199, 0, "blank", ""},     // ceiling
    {'B', 0, -80, 0, 600, "blank", ""},      // left wall
    {'B', 1200, 0, 1290, 600, "blank", ""},  // right wall
};

StoredPiece boxPiece(double minX, double minY, double maxX, double maxY,
                     const char* picture) {
  return {'B', minX, minY, maxX, maxY, picture, ""};
}

StoredPiece slopePiece(double minX, double minY, double maxX, double maxY,
                       const char* picture, const char* missing) {
  return {'T', minX, minY, maxX, maxY, picture, missing};
}

Pieces firstCoursePieces() {
  const char* ice = "images/level_1/ice.png";
  const char* slope = "images/level_1/triangle.png";
  Pieces p;
  for (int i = 0; i <= 10; ++i) {
    p.push_back(boxPiece(100.0 * i, 100, 100.0 * i + 100, 200, ice));
  }
  p.push_back(slopePiece(1100, 300, 1200, 400, slope, "top-left"));
  for (int i = 2; i <= 11; ++i) {
    if (i == 7) continue;
    p.push_back(boxPiece(100.0 * i, 400, 100.0 * i + 100, 500, ice));
  }
  for (int i = 0; i <= 11; ++i) {
    p.push_back(boxPiece(100.0 * i, 500, 100.0 * i + 100, 600, ice));
  }
  p.push_back(slopePiece(1100, 0, 1200, 100, slope, "bottom-left"));
  return p;
}

Pieces secondCoursePieces() {
  const char* rock = "images/level_2/rock.png";
  const char* bottomPipe = "images/level_2/bottom_pipe.png";
  const char* topPipe = "images/level_2/top_pipe.png";
  const char* wood = "images/level_2/wood1.png";
  return {
      boxPiece(500, 500, 600, 600, rock),
      boxPiece(600, 500, 700, 600, rock),
      boxPiece(600, 400, 700, 500, rock),
      boxPiece(0, 400, 100, 500, rock),
      boxPiece(350, 200, 450, 300, bottomPipe),
      boxPiece(350, 100, 450, 200, topPipe),
      boxPiece(350, 0, 450, 100, topPipe),
      boxPiece(500, 100, 600, 200, bottomPipe),
      boxPiece(500, 0, 600, 100, topPipe),
      boxPiece(0, 500, 100, 600, wood),
      boxPiece(100, 500, 200, 600, wood),
      boxPiece(200, 500, 300, 600, wood),
      boxPiece(700, 500, 800, 600, wood),
      boxPiece(800, 500, 900, 600, wood),
      boxPiece(900, 500, 1000, 600, wood),
      boxPiece(1100, 300, 1200, 400, wood),
      boxPiece(1100, 400, 1200, 500, wood),
      boxPiece(1100, 500, 1200, 600, wood),
      boxPiece(800, 300, 900, 400, wood),
      boxPiece(750, 400, 850, 500, wood),
      boxPiece(850, 400, 950, 500, wood),
  };
}

Pieces thirdCoursePieces() {
  const char* bucket1 = "images/level_3/city_bucket_1.png";
  const char* bucket4 = "images/level_3/city_bucket_4.png";
  const char* box3 = "images/level_3/city_box_3.png";
  const char* box2 = "images/level_3/city_box_2.png";
  return {
      boxPiece(400, 500, 500, 600, bucket1),
      boxPiece(400, 400, 500, 500, bucket1),
      boxPiece(400, 300, 500, 400, bucket1),
      boxPiece(400, 200, 500, 300, bucket1),
      boxPiece(700, 500, 800, 600, bucket4),
      boxPiece(700, 400, 800, 500, bucket4),
      boxPiece(0, 330, 100, 400, box3),
      boxPiece(100, 330, 200, 400, box3),
      boxPiece(200, 330, 300, 400, box3),
      boxPiece(800, 50, 900, 150, box2),
      boxPiece(900, 50, 1000, 150, box2),
      boxPiece(900, 150, 1000, 250, box2),
      boxPiece(700, 0, 800, 100, box2),
      boxPiece(1000, 100, 1100, 200, box2),
  };
}

Pieces forthCoursePieces() {
  const char* moon = "images/level_4/moon_box_1.png";
  const char* slope = "images/level_4/triangle.png";
  return {
      slopePiece(100, 500, 200, 600, slope, "top-left"),
      boxPiece(200, 500, 300, 600, moon),
      slopePiece(200, 400, 300, 500, slope, "top-left"),
      boxPiece(300, 500, 400, 600, moon),
      slopePiece(300, 300, 400, 400, slope, "top-left"),
      boxPiece(400, 400, 500, 500, moon),
      boxPiece(400, 300, 500, 400, moon),
      slopePiece(400, 200, 500, 300, slope, "top-left"),
      boxPiece(500, 500, 600, 600, moon),
      boxPiece(500, 200, 600, 300, moon),
      slopePiece(500, 100, 600, 200, slope, "top-left"),
      boxPiece(650, 350, 750, 450, moon),
      boxPiece(850, 550, 950, 650, moon),
      boxPiece(1050, 450, 1150, 550, moon),
      boxPiece(925, 175, 1025, 275, moon),
  };
}

Pieces fifthCoursePieces() {
  const char* desert1 = "images/level_5/desert_box_1.png";
  const char* rotated = "images/level_5/desert_box_1_rotate.png";
  const char* desert2 = "images/level_5/desert_box_2.png";
  return {
      boxPiece(500, 500, 600, 600, desert1),
      boxPiece(600, 500, 700, 600, desert1),
      boxPiece(600, 400, 700, 500, desert1),
      boxPiece(950, 450, 1050, 550, desert1),
      boxPiece(200, 0, 300, 100, rotated),
      boxPiece(200, 100, 300, 200, rotated),
      boxPiece(200, 200, 300, 300, rotated),
      boxPiece(200, 400, 300, 500, rotated),
      boxPiece(0, 500, 100, 600, desert2),
      boxPiece(100, 500, 200, 600, desert2),
      boxPiece(200, 500, 300, 600, desert2),
      boxPiece(700, 500, 800, 600, desert2),
      boxPiece(1100, 300, 1200, 400, desert2),
      boxPiece(1100, 400, 1200, 500, desert2),
      boxPiece(1100, 500, 1200, 600, desert2),
      boxPiece(800, 300, 900, 400, desert2),
      boxPiece(750, 400, 850, 500, desert2),
      boxPiece(900, 0, 1000, 100, desert2),
      boxPiece(1000, 100, 1100, 200, desert2),
      boxPiece(500, 0, 600, 100, desert2),
      boxPiece(600, 100, 700, 200, desert2),
  };
}

struct Course {
  const char* name;
  void (*build)();
  int number;
  double startX, startY;
  const char* track;
  double gravity, airFriction, groundFriction;
  const char* background;
  double holeMinX, holeMinY, holeMaxX, holeMaxY;
  // The box path of every reload while the course is built, the level
  // store's own empty one first.
  std::vector<std::string> boxReloads;
  Pieces pieces;  // in the order they are built
  std::string shapeTypes;
};

void PrintTo(const Course& c, std::ostream* os) { *os << c.name; }

std::vector<Course> courses() {
  return {
      {"Course1",
       set_first_level,
       1,
       100,
       72,
       "music_2.mp3",
       0.1,
       0.002,
       0.03,
       "images/level_1/first_level_background.png",
       112.5,
       490,
       200,
       500,
       {"", "images/level_1/ice.png"},
       firstCoursePieces(),
       std::string(33, 'B') + "TBBTB"},
      {"Course2",
       set_second_level,
       2,
       150,
       470,
       "music_3.mp3",
       0.1,
       0.002,
       0.05,
       "images/level_2/second_level_background.png",
       1030,
       590,
       1070,
       600,
       {"", "images/level_2/rock.png", "images/level_2/bottom_pipe.png",
        "images/level_2/top_pipe.png", "images/level_2/top_pipe.png",
        "images/level_2/bottom_pipe.png", "images/level_2/top_pipe.png",
        "images/level_2/wood1.png"},
       secondCoursePieces(),
       std::string(25, 'B')},
      {"Course3",
       set_third_level,
       3,
       37.5,
       300,
       "music_4.mp3",
       0.1,
       0.002,
       0.05,
       "images/level_3/third_level_background.png",
       1030,
       590,
       1070,
       600,
       {"", "images/level_3/city_bucket_1.png",
        "images/level_3/city_bucket_4.png", "images/level_3/city_box_3.png",
        "images/level_3/city_box_2.png"},
       thirdCoursePieces(),
       std::string(18, 'B')},
      {"Course4",
       set_forth_level,
       4,
       37.5,
       572,
       "music_5.mp3",
       0.04,
       0.002,
       0.05,
       "images/level_4/forth_level_background.png",
       530,
       497.5,
       580,
       600,
       {"", "images/level_4/moon_box_1.png"},
       forthCoursePieces(),
       "BTBTBTBBTBBTBBBBBBB"},
      {"Course5",
       set_fifth_level,
       5,
       50,
       470,
       "music_6.mp3",
       0.1,
       0.002,
       0.05,
       "images/level_5/fifth_level_background.png",
       980,
       445,
       1030,
       500,
       {"", "images/level_5/desert_box_1.png",
        "images/level_5/desert_box_1_rotate.png",
        "images/level_5/desert_box_2.png"},
       fifthCoursePieces(),
       std::string(25, 'B')},
  };
}

// The boundary boxes and then the pieces in building order, sorted by one
// edge; equal edges keep the order in which they were added.
Pieces sortedByEdge(const Pieces& pieces, double StoredPiece::*edge) {
  Pieces all = boundaryBoxes;
  all.insert(all.end(), pieces.begin(), pieces.end());
  std::stable_sort(all.begin(), all.end(),
                   [edge](const StoredPiece& a, const StoredPiece& b) {
                     return a.*edge < b.*edge;
                   });
  return all;
}

class CourseTest : public ScreenTest,
                   public ::testing::WithParamInterface<Course> {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    startAtMenu();
  }
};

TEST_P(CourseTest, StartsWithTheBallAtRestOnItsStartPoint) {
  const Course& c = GetParam();
  c.build();
  EXPECT_EQ(game.screen.level_num, c.number);
  EXPECT_FALSE(game.menus.is_main_menu);
  EXPECT_EQ(game.screen.shotsTaken, 0);
  EXPECT_EQ(game.player->position.X, c.startX);
  EXPECT_EQ(game.player->position.Y, c.startY);
  EXPECT_TRUE(game.player->isGrounded);
  EXPECT_EQ(game.player->horisonatalSpeed, 0);
  EXPECT_EQ(game.player->verticalSpeed, 0);
}

TEST_P(CourseTest, SetsItsPhysicsValues) {
  const Course& c = GetParam();
  game.world.gravityStrenght = 7;
  game.world.airFrictionStrenght = 7;
  game.world.groundFrictionStrenght = 7;
  c.build();
  EXPECT_EQ(game.world.gravityStrenght, c.gravity);
  EXPECT_EQ(game.world.airFrictionStrenght, c.airFriction);
  EXPECT_EQ(game.world.groundFrictionStrenght, c.groundFriction);
}

TEST_P(CourseTest, StoresItsPiecesSortedByRightAndByLeftEdge) {
  const Course& c = GetParam();
  c.build();
  EXPECT_EQ(game.lvl.NumOfShapes,
            static_cast<std::int64_t>(c.pieces.size() + boundaryBoxes.size()));
  EXPECT_EQ(game.lvl.ShapeTypes, c.shapeTypes);
  EXPECT_EQ(storedPieces(game.lvl.MaxSortedShapes),
            sortedByEdge(c.pieces, &StoredPiece::maxX));
  EXPECT_EQ(storedPieces(game.lvl.MinSortedShapes),
            sortedByEdge(c.pieces, &StoredPiece::minX));
}

TEST_P(CourseTest, ReloadsTheSlotsForEachBoxPicture) {
  const Course& c = GetParam();
  platform.decoded.clear();
  c.build();

  ASSERT_EQ(platform.decoded.size(), 5 * c.boxReloads.size());
  for (std::size_t r = 0; r < c.boxReloads.size(); ++r) {
    SCOPED_TRACE("reload " + std::to_string(r));
    EXPECT_EQ(platform.decoded[5 * r + 1], c.boxReloads[r]);
    EXPECT_EQ(platform.decoded[5 * r + 2], c.boxReloads[r]);
    if (r > 0) {
      EXPECT_EQ(platform.decoded[5 * r + 3], c.background);
    }
  }
  EXPECT_EQ(pictureSource(game.slots.backgroundImage.Graphic), c.background);
}

TEST_P(CourseTest, PutsTheHoleOnItsCorners) {
  const Course& c = GetParam();
  c.build();
  ASSERT_TRUE(game.lvl.hole);
  EXPECT_EQ(game.lvl.hole->Collider.Min.X, c.holeMinX);
  EXPECT_EQ(game.lvl.hole->Collider.Min.Y, c.holeMinY);
  EXPECT_EQ(game.lvl.hole->Collider.Max.X, c.holeMaxX);
  EXPECT_EQ(game.lvl.hole->Collider.Max.Y, c.holeMaxY);
  EXPECT_EQ(pictureSource(game.lvl.hole->Graphic), goalPicture);
  EXPECT_EQ(game.lvl.hole->Opts.geoM.tx, c.holeMinX);
  EXPECT_EQ(game.lvl.hole->Opts.geoM.ty, c.holeMinY);
}

TEST_P(CourseTest, RestartsTheMusicWithItsTrack) {
  const Course& c = GetParam();
  audio.events.clear();
  c.build();

  const std::string track = std::string("sounds/") + c.track;
  EXPECT_EQ(game.music.songPaths[0], c.track);
  const auto closed = indexOf(audio.events, "close sounds/music_1.mp3");
  const auto opened = indexOf(audio.events, "open " + track);
  ASSERT_NE(closed, -1);
  ASSERT_NE(opened, -1);
  EXPECT_LT(closed, opened);
  EXPECT_GT(indexOf(audio.events, "rewind " + track, opened), opened);
  tick();
  EXPECT_TRUE(game.music.audioPlayerMusic->isPlaying());
}

TEST_P(CourseTest, LeavesTheChosenTrackPlaying) {
  const Course& c = GetParam();
  nextTrack(1);
  ASSERT_EQ(game.music.selectedSong, 1);
  audio.events.clear();
  c.build();

  EXPECT_EQ(game.music.songPaths[0], c.track);
  EXPECT_TRUE(audio.events.empty());
  EXPECT_TRUE(game.music.audioPlayerMusic->isPlaying());
}

TEST_P(CourseTest, BuildingItTwiceGivesTheSameStore) {
  const Course& c = GetParam();
  c.build();
  const Pieces byRight = storedPieces(game.lvl.MaxSortedShapes);
  const Pieces byLeft = storedPieces(game.lvl.MinSortedShapes);
  const std::string types = game.lvl.ShapeTypes;
  const double holeX = game.lvl.hole->Collider.Min.X;
  c.build();
  EXPECT_EQ(storedPieces(game.lvl.MaxSortedShapes), byRight);
  EXPECT_EQ(storedPieces(game.lvl.MinSortedShapes), byLeft);
  EXPECT_EQ(game.lvl.ShapeTypes, types);
  EXPECT_EQ(game.lvl.hole->Collider.Min.X, holeX);
  EXPECT_EQ(game.lvl.num_of_uninteractable_image, 0);
}

TEST_P(CourseTest, SlopePicturesCoverTheirBounds) {
  GetParam().build();
  for (std::int64_t i = 0; i < game.lvl.NumOfShapes; ++i) {
    const auto* t =
        dynamic_cast<const triangle*>(game.lvl.MaxSortedShapes[i].get());
    if (!t) continue;
    const GeoM& m = t->Opts.geoM;
    const double w = t->Graphic->width();
    const double h = t->Graphic->height();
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

INSTANTIATE_TEST_SUITE_P(AllCourses, CourseTest, ::testing::ValuesIn(courses()),
                         [](const ::testing::TestParamInfo<Course>& info) {
                           return std::string(info.param.name);
                         });

using CoursePhysicsTest = ScreenTest;

TEST_F(CoursePhysicsTest, LowGravityLastsUntilTheNextCourse) {
  startAtMenu();
  set_forth_level();
  EXPECT_EQ(game.world.gravityStrenght, 0.04);
  held.insert(Key::Digit1);
  tick();
  held.clear();
  ASSERT_TRUE(game.menus.is_main_menu);
  EXPECT_EQ(game.world.gravityStrenght, 0.04);
  set_fifth_level();
  EXPECT_EQ(game.world.gravityStrenght, 0.1);
}

TEST_F(CoursePhysicsTest, LowGroundFrictionLastsUntilTheNextCourse) {
  startAtMenu();
  set_first_level();
  EXPECT_EQ(game.world.groundFrictionStrenght, 0.03);
  held.insert(Key::Digit1);
  tick();
  held.clear();
  openLevelSelect();
  ASSERT_TRUE(game.menus.lev);
  EXPECT_EQ(game.world.groundFrictionStrenght, 0.03);
  pressAt(tileSpot(2));
  ASSERT_EQ(game.screen.level_num, 2);
  EXPECT_EQ(game.world.groundFrictionStrenght, 0.05);
}

// Courses without slopes keep the triangle path of the last course that set
// one, or the initial path.
struct SlopePathCase {
  const char* name;
  void (*before)();  // nullptr: straight from the main menu
  void (*build)();
  const char* trianglePath;
};

void PrintTo(const SlopePathCase& c, std::ostream* os) { *os << c.name; }

const SlopePathCase slopePathCases[] = {
    {"FromTheMenu", nullptr, set_second_level, "images/main_menu/test.png"},
    {"AfterCourse4", set_forth_level, set_second_level,
     "images/level_4/triangle.png"},
    {"AfterCourse1", set_first_level, set_fifth_level,
     "images/level_1/triangle.png"},
    {"Course4AfterCourse1", set_first_level, set_forth_level,
     "images/level_4/triangle.png"},
};

class SlopePathTest : public ScreenTest,
                      public ::testing::WithParamInterface<SlopePathCase> {};

TEST_P(SlopePathTest, TriangleSlotReloadsFromTheLastPathSet) {
  const SlopePathCase& c = GetParam();
  startAtMenu();
  if (c.before) c.before();
  platform.decoded.clear();
  c.build();
  EXPECT_EQ(game.slots.triangle_str, c.trianglePath);
  ASSERT_GE(platform.decoded.size(), 10u);
  EXPECT_EQ(platform.decoded[5], c.trianglePath);
}

INSTANTIATE_TEST_SUITE_P(
    Courses, SlopePathTest, ::testing::ValuesIn(slopePathCases),
    [](const ::testing::TestParamInfo<SlopePathCase>& info) {
      return std::string(info.param.name);
    });

}  // namespace
}  // namespace zembrolt::testing
