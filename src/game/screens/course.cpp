#include "game/screens/course.h"

#include <cstdio>

#include "game/graphic_slots.h"
#include "game/level.h"
#include "game/music.h"
#include "game/screen.h"
#include "game/screens/endless.h"
#include "game/screens/main_menu.h"
#include "game/tick.h"

namespace zembrolt {

namespace {

// The steps every course starts with, up to its first pieces; the first
// group's box picture is loaded with the rest.
void beginCourse(Tick& t, const CourseDesign& c, ScreenId shown) {
  GameState& s = t.state;
  s.screen.level_num = c.number;
  Instantiate(t, c.start.x, c.start.y);
  s.mainMenu.is_main_menu = false;
  s.screen.shown = shown;
  setScreenTrack(t, c.track);
  if (t.stopped()) return;
  s.world.gravityStrenght = c.gravity;
  s.world.airFrictionStrenght = c.airFriction;
  s.world.groundFrictionStrenght = c.groundFriction;
  s.slots.backgroung_str = c.background;
  s.slots.box_str = c.groups.front().boxPicture;
  if (c.slopePicture != noPicture) s.slots.triangle_str = c.slopePicture;
  prefetchGraphics(t);
}

void switchBoxPicture(Tick& t, PictureId path) {
  t.state.slots.box_str = path;
  prefetchGraphics(t);
}

void addPiece(Tick& t, const PiecePlace& p) {
  const vector2 min = newV2(p.at.minX, p.at.minY);
  const vector2 max = newV2(p.at.maxX, p.at.maxY);
  if (p.missing) {
    addTriangle(t.state.lvl, newTriangle(t, min, max, p.missing));
  } else {
    addBox(t.state.lvl, newBox(t, min, max));
  }
}

void win(Tick& t) {
  GameState& s = t.state;
  playEffect(t, Effect::Win);
  t.outcome.holed = true;
  const int course = s.screen.level_num;
  if (course >= 1 && course <= courseCount()) {
    const int next = courseAfter(course);
    if (next != 0) {
      set_course(t, next);
    } else {
      s.screen.level_num = 0;
      set_main_menu(t);
    }
  }
  t.say("GG\n");
}

}  // namespace

void buildCourse(Tick& t, const CourseDesign& c, ScreenId shown) {
  beginCourse(t, c, shown);
  if (t.stopped()) return;
  for (const PieceGroup& g : c.groups) {
    if (&g != &c.groups.front()) switchBoxPicture(t, g.boxPicture);
    for (const PiecePlace& p : g.pieces) addPiece(t, p);
  }
  t.state.lvl.hole = newHole(t, newV2(c.hole.minX, c.hole.minY),
                             newV2(c.hole.maxX, c.hole.maxY));
}

void set_course(Tick& t, int number) {
  buildCourse(t, courseDesign(number), ScreenId::course);
}

void set_first_level(Tick& t) { set_course(t, 1); }
void set_second_level(Tick& t) { set_course(t, 2); }
void set_third_level(Tick& t) { set_course(t, 3); }
void set_forth_level(Tick& t) { set_course(t, 4); }
void set_fifth_level(Tick& t) { set_course(t, 5); }

bool checkIfBallIsInHole(const GameState& s) {
  if (!s.lvl.hole) return false;
  const vector2 p = s.player.position;
  const double size = s.player.size;
  const boxCollider& h = s.lvl.hole->Collider;
  return p.X + size > h.Min.X && h.Max.X > p.X && p.Y + size > h.Min.Y &&
         h.Max.Y > p.Y;
}

void courseHoleStep(Tick& t) {
  if (!checkIfBallIsInHole(t.state)) return;
  if (t.state.screen.shown == ScreenId::endless) {
    endlessWin(t);
  } else {
    win(t);
  }
}

void drawShotCounter(const GameState& s, Screen& screen) {
  if (s.screen.shotsTaken == -1) return;
  if (s.screen.shown == ScreenId::endless) {
    drawEndlessCounter(s, screen);
    return;
  }
  char text[32];
  std::snprintf(text, sizeof text, "Shots Taken %d", s.screen.shotsTaken);
  screen.print(text);
}

}  // namespace zembrolt
