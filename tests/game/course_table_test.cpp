// The course table and the menu layout on their own: the table's order and
// placements are the ones played, and every course is one the game can
// build. What the game builds from the table is courses_test.cpp's.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "game/courses.h"
#include "game/menu_layout.h"
#include "game/pictures.h"
#include "game/shape.h"
#include "support/course_pieces.h"

namespace zembrolt::testing {
namespace {

// A few pieces pinned per course, so an edit to the table shows here.
struct PinnedPiece {
  int course;
  std::size_t index;  // in load order over all groups
  StoredPiece piece;
};

const PinnedPiece pinnedPieces[] = {
    {1, 0, {'B', 0, 100, 100, 200, "images/level_1/ice.png", ""}},
    {1,
     11,
     {'T', 1100, 300, 1200, 400, "images/level_1/triangle.png", "top-left"}},
    {1, 17, {'B', 800, 400, 900, 500, "images/level_1/ice.png", ""}},
    {1,
     33,
     {'T', 1100, 0, 1200, 100, "images/level_1/triangle.png", "bottom-left"}},
    {2, 5, {'B', 350, 100, 450, 200, "images/level_2/top_pipe.png", ""}},
    {2, 20, {'B', 850, 400, 950, 500, "images/level_2/wood1.png", ""}},
    {3, 6, {'B', 0, 330, 100, 400, "images/level_3/city_box_3.png", ""}},
    {3, 13, {'B', 1000, 100, 1100, 200, "images/level_3/city_box_2.png", ""}},
    {4,
     0,
     {'T', 100, 500, 200, 600, "images/level_4/triangle.png", "top-left"}},
    {4, 1, {'B', 200, 500, 300, 600, "images/level_4/moon_box_1.png", ""}},
    {4, 9, {'B', 500, 200, 600, 300, "images/level_4/moon_box_1.png", ""}},
    {4, 14, {'B', 925, 175, 1025, 275, "images/level_4/moon_box_1.png", ""}},
    {5,
     4,
     {'B', 200, 0, 300, 100, "images/level_5/desert_box_1_rotate.png", ""}},
    {5, 20, {'B', 600, 100, 700, 200, "images/level_5/desert_box_2.png", ""}},
};

TEST(CourseTable, HoldsThePinnedPieces) {
  for (const PinnedPiece& p : pinnedPieces) {
    SCOPED_TRACE("course " + std::to_string(p.course) + " piece " +
                 std::to_string(p.index));
    const Pieces pieces = tablePieces(courseDesign(p.course));
    ASSERT_LT(p.index, pieces.size());
    EXPECT_EQ(pieces[p.index], p.piece);
  }
}

// What the builder takes for granted of every course: pieces with room in
// them, none placed twice, slopes only where the course names a slope
// picture (else a slope would show the last course's), a first group to
// load with the course, and a start and hole inside the window.
TEST(CourseTable, EveryCourseIsOneTheGameCanBuild) {
  constexpr layout::Area window{0, 0, layout::windowWidth, 600};
  const auto inside = [&](double x, double y) {
    return x >= window.left && x <= window.right && y >= window.top &&
           y <= window.bottom;
  };
  for (const CourseDesign& c : courseTable()) {
    SCOPED_TRACE("course " + std::to_string(c.number));
    ASSERT_FALSE(c.groups.empty());
    EXPECT_NE(c.background, noPicture);
    const Pieces pieces = tablePieces(c);
    EXPECT_FALSE(pieces.empty());
    std::set<std::tuple<double, double, double, double>> places;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      const StoredPiece& p = pieces[i];
      EXPECT_LT(p.minX, p.maxX) << "piece " << i;
      EXPECT_LT(p.minY, p.maxY) << "piece " << i;
      EXPECT_FALSE(p.picture.empty()) << "piece " << i;
      if (p.kind == 'T') {
        EXPECT_NE(cornerNamed(p.missing), Corner::other) << "piece " << i;
      }
      EXPECT_TRUE(places.insert({p.minX, p.minY, p.maxX, p.maxY}).second)
          << "piece " << i << " placed twice";
    }
    for (const PieceGroup& g : c.groups) {
      EXPECT_NE(g.boxPicture, noPicture);
      EXPECT_FALSE(g.pieces.empty());
    }
    EXPECT_TRUE(inside(c.start.x, c.start.y));
    EXPECT_TRUE(inside(c.hole.minX, c.hole.minY));
    EXPECT_TRUE(inside(c.hole.maxX, c.hole.maxY));
    EXPECT_LT(c.hole.minX, c.hole.maxX);
    EXPECT_LT(c.hole.minY, c.hole.maxY);
  }
}

TEST(CourseTable, NumbersCoursesInPlayingOrder) {
  for (int k = 1; k <= courseCount(); ++k) {
    EXPECT_EQ(courseDesign(k).number, k);
  }
  EXPECT_THROW(courseDesign(0), std::out_of_range);
  EXPECT_THROW(courseDesign(courseCount() + 1), std::out_of_range);
}

TEST(CourseTable, WinOrderPlaysOneToFiveThenTheMenu) {
  std::vector<int> order{1};
  while (order.back() != 0 && order.size() < 10) {
    order.push_back(courseAfter(order.back()));
  }
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5, 0}));
}

TEST(MenuLayout, LevelTilesSplitTheStripOnePerCourse) {
  for (int courses = 1; courses <= 5; ++courses) {
    const layout::Area strip = layout::tileStrip(courses);
    EXPECT_EQ(strip.left, layout::windowWidth - strip.right) << courses;
    EXPECT_EQ(layout::levelTile(1, courses).left, strip.left) << courses;
    EXPECT_EQ(layout::levelTile(courses, courses).right, strip.right);
    for (int k = 1; k <= courses; ++k) {
      const layout::Area t = layout::levelTile(k, courses);
      EXPECT_EQ(t.top, strip.top) << k;
      EXPECT_LE(t.bottom, strip.bottom) << k;
      if (k > 1) {
        EXPECT_EQ(t.left, layout::levelTile(k - 1, courses).right) << k;
      }
    }
  }
}

// The five courses' strip and tiles, where players have always clicked.
TEST(MenuLayout, FiveCoursesKeepTheirPlaces) {
  ASSERT_EQ(courseCount(), 5);
  EXPECT_EQ(layout::tileStrip(5), (layout::Area{50, 200, 1150, 400}));
  const layout::Area tiles[] = {{50, 200, 270, 360},
                                {270, 200, 490, 360},
                                {490, 200, 710, 360},
                                {710, 200, 930, 360},
                                {930, 200, 1150, 360}};
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(layout::levelTile(k, 5), tiles[k - 1]) << k;
  }
}

TEST(CourseTable, EveryCourseHasANameAndATileLook) {
  std::vector<std::string> names;
  for (int k = 1; k <= courseCount(); ++k) {
    const CourseDesign& c = courseDesign(k);
    ASSERT_NE(c.name, nullptr) << k;
    names.push_back(c.name);
    for (std::uint32_t colour :
         {c.tileLook.shade, c.tileLook.face, c.tileLook.light}) {
      EXPECT_LE(colour, 0xffffffu) << k;  // 0xRRGGBB, no alpha
    }
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Ice", "Cave", "City", "Moon",
                                             "Desert"}));
}

TEST(MenuLayout, OptionsStackUnderTheMenuButton) {
  for (int k = 1; k <= 3; ++k) {
    const layout::Area hit = layout::optionHit(k);
    const layout::Area picture = layout::optionPicture(k);
    EXPECT_EQ(hit.top, picture.top) << k;
    EXPECT_EQ(hit.bottom, picture.bottom) << k;
    EXPECT_GE(hit.top, layout::dropDownArea.top) << k;
    EXPECT_LE(hit.bottom, layout::dropDownArea.bottom) << k;
  }
}

}  // namespace
}  // namespace zembrolt::testing
