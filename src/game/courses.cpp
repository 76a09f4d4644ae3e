#include "game/courses.h"

#include <stdexcept>

namespace zembrolt {

namespace {

PiecePlace box(double minX, double minY, double maxX, double maxY) {
  return {{minX, minY, maxX, maxY}};
}

PiecePlace slope(double minX, double minY, double maxX, double maxY,
                 const char* missing) {
  return {{minX, minY, maxX, maxY}, missing};
}

// Column and row of the 12 by 6 grid of 100-pixel cells, in pixels.
double column(int i) { return i * 1200.0 / 12; }
double row(int j) { return j * 600.0 / 6; }

// One row of 100-pixel blocks from column `from` to `to`, leaving out
// column `gap` (-1: none).
void addBlockRow(std::vector<PiecePlace>& out, double top, int from, int to,
                 int gap = -1) {
  for (int i = from; i <= to; ++i) {
    if (i != gap)
      out.push_back(box(column(i), top, column(i) + 100, top + 100));
  }
}

// Ice: three rows of blocks, a slope at each end of the right side.
std::vector<PiecePlace> iceCoursePieces() {
  std::vector<PiecePlace> p;
  addBlockRow(p, 100, 0, 10);
  p.push_back(slope(1100, 300, 1200, 400, "top-left"));
  addBlockRow(p, 400, 2, 11, 7);
  addBlockRow(p, 500, 0, 11);
  p.push_back(slope(1100, 0, 1200, 100, "bottom-left"));
  return p;
}

// Under some steps of the moon slope the cells stay open.
bool openUnderSlope(int i, int j) {
  return (i == 2 && j == 1) || (i == 3 && j == 0) || (i == 4 && j == 1) ||
         (i == 4 && j == 2);
}

// Moon: one long slope of five steps, with boxes under some of them.
std::vector<PiecePlace> moonCoursePieces() {
  std::vector<PiecePlace> p;
  for (int i = 0; i <= 4; ++i) {
    for (int j = 0; j < i; ++j) {
      if (openUnderSlope(i, j)) continue;
      p.push_back(box(column(i + 1), row(5 - j), column(i + 2), row(6 - j)));
    }
    p.push_back(slope(column(i + 1), row(5 - i), column(i + 2), row(6 - i),
                      "top-left"));
  }
  for (PiecePlace b : {box(650, 350, 750, 450), box(850, 550, 950, 650),
                       box(1050, 450, 1150, 550), box(925, 175, 1025, 275)}) {
    p.push_back(b);
  }
  return p;
}

std::vector<CourseDesign> buildTable() {
  constexpr PictureId topPipe = pictureId("images/level_2/top_pipe.png");
  constexpr PictureId bottomPipe =
      pictureId("images/level_2/bottom_pipe.png");
  return {
      {.number = 1,
       .name = "Ice",
       .start = {100, 72},
       .track = "music_2.mp3",
       .gravity = 0.1,
       .airFriction = 0.002,
       .groundFriction = 0.03,
       .background = pictureId("images/level_1/first_level_background.png"),
       .slopePicture = pictureId("images/level_1/triangle.png"),
       .groups = {{pictureId("images/level_1/ice.png"), iceCoursePieces()}},
       .hole = {112.5, 490, 200, 500},
       .tileLook = {0x1d4a7a, 0x2f78b4, 0x5aaee0}},
      // Rock, pipes hanging from the ceiling, and wood.
      {.number = 2,
       .name = "Cave",
       .start = {150, 470},
       .track = "music_3.mp3",
       .gravity = 0.1,
       .airFriction = 0.002,
       .groundFriction = 0.05,
       .background = pictureId("images/level_2/second_level_background.png"),
       .slopePicture = noPicture,
       .groups = {{pictureId("images/level_2/rock.png"),
                   {box(500, 500, 600, 600), box(600, 500, 700, 600),
                    box(600, 400, 700, 500), box(0, 400, 100, 500)}},
                  {bottomPipe, {box(350, 200, 450, 300)}},
                  {topPipe, {box(350, 100, 450, 200)}},
                  {topPipe, {box(350, 0, 450, 100)}},
                  {bottomPipe, {box(500, 100, 600, 200)}},
                  {topPipe, {box(500, 0, 600, 100)}},
                  {pictureId("images/level_2/wood1.png"),
                   {box(0, 500, 100, 600), box(100, 500, 200, 600),
                    box(200, 500, 300, 600), box(700, 500, 800, 600),
                    box(800, 500, 900, 600), box(900, 500, 1000, 600),
                    box(1100, 300, 1200, 400), box(1100, 400, 1200, 500),
                    box(1100, 500, 1200, 600), box(800, 300, 900, 400),
                    box(750, 400, 850, 500), box(850, 400, 950, 500)}}},
       .hole = {1030, 590, 1070, 600},
       .tileLook = {0x173b33, 0x1f6143, 0x2f8f4e}},
      // City: two towers of buckets, a ledge at the start and boxes up high.
      {.number = 3,
       .name = "City",
       .start = {37.5, 300},
       .track = "music_4.mp3",
       .gravity = 0.1,
       .airFriction = 0.002,
       .groundFriction = 0.05,
       .background = pictureId("images/level_3/third_level_background.png"),
       .slopePicture = noPicture,
       .groups = {{pictureId("images/level_3/city_bucket_1.png"),
                   {box(400, 500, 500, 600), box(400, 400, 500, 500),
                    box(400, 300, 500, 400), box(400, 200, 500, 300)}},
                  {pictureId("images/level_3/city_bucket_4.png"),
                   {box(700, 500, 800, 600), box(700, 400, 800, 500)}},
                  {pictureId("images/level_3/city_box_3.png"),
                   {box(0, 330, 100, 400), box(100, 330, 200, 400),
                    box(200, 330, 300, 400)}},
                  {pictureId("images/level_3/city_box_2.png"),
                   {box(800, 50, 900, 150), box(900, 50, 1000, 150),
                    box(900, 150, 1000, 250), box(700, 0, 800, 100),
                    box(1000, 100, 1100, 200)}}},
       .hole = {1030, 590, 1070, 600},
       .tileLook = {0x4a1a2c, 0x7e2638, 0xb33a3a}},
      {.number = 4,
       .name = "Moon",
       .start = {37.5, 572},
       .track = "music_5.mp3",
       .gravity = 0.04,
       .airFriction = 0.002,
       .groundFriction = 0.05,
       .background = pictureId("images/level_4/forth_level_background.png"),
       .slopePicture = pictureId("images/level_4/triangle.png"),
       .groups = {{pictureId("images/level_4/moon_box_1.png"), moonCoursePieces()}},
       .hole = {530, 497.5, 580, 600},
       .tileLook = {0x232242, 0x3a3f63, 0x5d6a8c}},
      // Desert: a column with one open cell, and the hole on a raised box.
      {.number = 5,
       .name = "Desert",
       .start = {50, 470},
       .track = "music_6.mp3",
       .gravity = 0.1,
       .airFriction = 0.002,
       .groundFriction = 0.05,
       .background = pictureId("images/level_5/fifth_level_background.png"),
       .slopePicture = noPicture,
       .groups = {{pictureId("images/level_5/desert_box_1.png"),
                   {box(500, 500, 600, 600), box(600, 500, 700, 600),
                    box(600, 400, 700, 500), box(950, 450, 1050, 550)}},
                  {pictureId("images/level_5/desert_box_1_rotate.png"),
                   {box(200, 0, 300, 100), box(200, 100, 300, 200),
                    box(200, 200, 300, 300), box(200, 400, 300, 500)}},
                  {pictureId("images/level_5/desert_box_2.png"),
                   {box(0, 500, 100, 600), box(100, 500, 200, 600),
                    box(200, 500, 300, 600), box(700, 500, 800, 600),
                    box(1100, 300, 1200, 400), box(1100, 400, 1200, 500),
                    box(1100, 500, 1200, 600), box(800, 300, 900, 400),
                    box(750, 400, 850, 500), box(900, 0, 1000, 100),
                    box(1000, 100, 1100, 200), box(500, 0, 600, 100),
                    box(600, 100, 700, 200)}}},
       .hole = {980, 445, 1030, 500},
       .tileLook = {0x7a4a32, 0xa86b40, 0xd39a59}},
  };
}

}  // namespace

const std::vector<CourseDesign>& courseTable() {
  static const std::vector<CourseDesign> table = buildTable();
  return table;
}

int courseCount() { return static_cast<int>(courseTable().size()); }

const CourseDesign& courseDesign(int number) {
  if (number < 1 || number > courseCount()) {
    throw std::out_of_range("no course " + std::to_string(number));
  }
  return courseTable()[static_cast<std::size_t>(number - 1)];
}

int courseAfter(int number) { return number < courseCount() ? number + 1 : 0; }

}  // namespace zembrolt
