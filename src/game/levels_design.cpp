#include "game/levels_design.h"

#include <string>

#include "game/ball.h"
#include "game/game_state.h"
#include "game/graphic_slots.h"
#include "game/level.h"
#include "game/menus.h"
#include "game/music.h"
#include "game/state.h"

namespace zembrolt {

namespace {

struct courseSettings {
  int number;
  vector2 start;
  const char* track;
  double gravity;
  double airFriction;
  double groundFriction;
  const char* background;
  const char* firstBox;
  const char* triangle;  // nullptr: the course keeps the triangle path
};

// The steps every course starts with, up to its first pieces.
void beginCourse(const courseSettings& c) {
  game.screen.level_num = c.number;
  game.lvl.Instantiate(c.start.X, c.start.Y);
  game.menus.is_main_menu = false;
  setScreenTrack(c.track);
  game.world.gravityStrenght = c.gravity;
  game.world.airFrictionStrenght = c.airFriction;
  game.world.groundFrictionStrenght = c.groundFriction;
  game.slots.backgroung_str = c.background;
  game.slots.box_str = c.firstBox;
  if (c.triangle) game.slots.triangle_str = c.triangle;
  prefetchGraphics();
}

void addBoxAt(double minX, double minY, double maxX, double maxY) {
  game.lvl.addBox(newBox(newV2(minX, minY), newV2(maxX, maxY)));
}

void addTriangleAt(double minX, double minY, double maxX, double maxY,
                   const char* missing) {
  game.lvl.addTriangle(
      newTriangle(newV2(minX, minY), newV2(maxX, maxY), missing));
}

void switchBoxPicture(const char* path) {
  game.slots.box_str = path;
  prefetchGraphics();
}

void setHole(double minX, double minY, double maxX, double maxY) {
  game.lvl.hole = newHole(newV2(minX, minY), newV2(maxX, maxY));
}

// Column and row of the 12 by 6 grid of 100-pixel cells, in pixels.
double column(int i) { return i * 1200.0 / 12; }
double row(int j) { return j * 600.0 / 6; }

struct boxCell {
  double minX, minY, maxX, maxY;
};

template <std::size_t N>
void addBoxes(const boxCell (&cells)[N]) {
  for (const boxCell& c : cells) addBoxAt(c.minX, c.minY, c.maxX, c.maxY);
}

}  // namespace

// Ice: three rows of blocks, a slope at each end of the right side.
void set_first_level() {
  beginCourse({1,
               {100, 72},
               "music_2.mp3",
               0.1,
               0.002,
               0.03,
               "images/level_1/first_level_background.png",
               "images/level_1/ice.png",
               "images/level_1/triangle.png"});
  for (int i = 0; i <= 10; ++i) {
    addBoxAt(column(i), 100, column(i) + 100, 200);
  }
  addTriangleAt(1100, 300, 1200, 400, "top-left");
  for (int i = 2; i <= 11; ++i) {
    if (i != 7) addBoxAt(column(i), 400, column(i) + 100, 500);
  }
  for (int i = 0; i <= 11; ++i) {
    addBoxAt(column(i), 500, column(i) + 100, 600);
  }
  addTriangleAt(1100, 0, 1200, 100, "bottom-left");
  setHole(112.5, 490, 200, 500);
}

// Rock, pipes hanging from the ceiling, and wood.
void set_second_level() {
  beginCourse({2,
               {150, 470},
               "music_3.mp3",
               0.1,
               0.002,
               0.05,
               "images/level_2/second_level_background.png",
               "images/level_2/rock.png",
               nullptr});
  addBoxes({{500, 500, 600, 600},
            {600, 500, 700, 600},
            {600, 400, 700, 500},
            {0, 400, 100, 500}});
  switchBoxPicture("images/level_2/bottom_pipe.png");
  addBoxAt(350, 200, 450, 300);
  switchBoxPicture("images/level_2/top_pipe.png");
  addBoxAt(350, 100, 450, 200);
  switchBoxPicture("images/level_2/top_pipe.png");
  addBoxAt(350, 0, 450, 100);
  switchBoxPicture("images/level_2/bottom_pipe.png");
  addBoxAt(500, 100, 600, 200);
  switchBoxPicture("images/level_2/top_pipe.png");
  addBoxAt(500, 0, 600, 100);
  switchBoxPicture("images/level_2/wood1.png");
  addBoxes({{0, 500, 100, 600},
            {100, 500, 200, 600},
            {200, 500, 300, 600},
            {700, 500, 800, 600},
            {800, 500, 900, 600},
            {900, 500, 1000, 600},
            {1100, 300, 1200, 400},
            {1100, 400, 1200, 500},
            {1100, 500, 1200, 600},
            {800, 300, 900, 400},
            {750, 400, 850, 500},
            {850, 400, 950, 500}});
  setHole(1030, 590, 1070, 600);
}

// City: two towers of buckets, a ledge at the start and boxes up high.
void set_third_level() {
  beginCourse({3,
               {37.5, 300},
               "music_4.mp3",
               0.1,
               0.002,
               0.05,
               "images/level_3/third_level_background.png",
               "images/level_3/city_bucket_1.png",
               nullptr});
  addBoxes({{400, 500, 500, 600},
            {400, 400, 500, 500},
            {400, 300, 500, 400},
            {400, 200, 500, 300}});
  switchBoxPicture("images/level_3/city_bucket_4.png");
  addBoxes({{700, 500, 800, 600}, {700, 400, 800, 500}});
  switchBoxPicture("images/level_3/city_box_3.png");
  addBoxes({{0, 330, 100, 400}, {100, 330, 200, 400}, {200, 330, 300, 400}});
  switchBoxPicture("images/level_3/city_box_2.png");
  addBoxes({{800, 50, 900, 150},
            {900, 50, 1000, 150},
            {900, 150, 1000, 250},
            {700, 0, 800, 100},
            {1000, 100, 1100, 200}});
  setHole(1030, 590, 1070, 600);
}

namespace {
// Under some steps of the moon slope the cells stay open.
bool openUnderSlope(int i, int j) {
  return (i == 2 && j == 1) || (i == 3 && j == 0) || (i == 4 && j == 1) ||
         (i == 4 && j == 2);
}
}  // namespace

// Moon: one long slope of five steps, with boxes under some of them.
void set_forth_level() {
  beginCourse({4,
               {37.5, 572},
               "music_5.mp3",
               0.04,
               0.002,
               0.05,
               "images/level_4/forth_level_background.png",
               "images/level_4/moon_box_1.png",
               "images/level_4/triangle.png"});
  for (int i = 0; i <= 4; ++i) {
    for (int j = 0; j < i; ++j) {
      if (openUnderSlope(i, j)) continue;
      addBoxAt(column(i + 1), row(5 - j), column(i + 2), row(6 - j));
    }
    addTriangleAt(column(i + 1), row(5 - i), column(i + 2), row(6 - i),
                  "top-left");
  }
  addBoxes({{650, 350, 750, 450},
            {850, 550, 950, 650},
            {1050, 450, 1150, 550},
            {925, 175, 1025, 275}});
  setHole(530, 497.5, 580, 600);
}

// Desert: a column with one open cell, and the hole on a raised box.
void set_fifth_level() {
  beginCourse({5,
               {50, 470},
               "music_6.mp3",
               0.1,
               0.002,
               0.05,
               "images/level_5/fifth_level_background.png",
               "images/level_5/desert_box_1.png",
               nullptr});
  addBoxes({{500, 500, 600, 600},
            {600, 500, 700, 600},
            {600, 400, 700, 500},
            {950, 450, 1050, 550}});
  switchBoxPicture("images/level_5/desert_box_1_rotate.png");
  addBoxes({{200, 0, 300, 100},
            {200, 100, 300, 200},
            {200, 200, 300, 300},
            {200, 400, 300, 500}});
  switchBoxPicture("images/level_5/desert_box_2.png");
  addBoxes({{0, 500, 100, 600},
            {100, 500, 200, 600},
            {200, 500, 300, 600},
            {700, 500, 800, 600},
            {1100, 300, 1200, 400},
            {1100, 400, 1200, 500},
            {1100, 500, 1200, 600},
            {800, 300, 900, 400},
            {750, 400, 850, 500},
            {900, 0, 1000, 100},
            {1000, 100, 1100, 200},
            {500, 0, 600, 100},
            {600, 100, 700, 200}});
  setHole(980, 445, 1030, 500);
}

}  // namespace zembrolt
