#include "game_driver.h"

#include <cstdlib>
#include <sstream>

#include "game/game.h"
#include "game/game_state.h"
#include "game/graphic_slots.h"
#include "game/level.h"
#include "game/levels_design.h"
#include "game/menus.h"
#include "game/music.h"
#include "game/state.h"
#include "game/tick.h"
#include "sim/sim_script.h"

namespace shotsearch {

using namespace zembrolt;

namespace {

BallState stateOf(const ball& b) {
  return BallState{b.position.X, b.position.Y, b.verticalSpeed,
                   b.horisonatalSpeed, b.isGrounded};
}

void put(ball& b, const BallState& s) {
  b.position = vector2{s.x, s.y};
  b.opts = DrawImageOptions{};
  b.opts.translate(s.x, s.y);
  b.verticalSpeed = s.vs;
  b.horisonatalSpeed = s.hs;
  b.isGrounded = s.grounded;
}

// One tick on the do-nothing screen; a game that ends is reported by
// throwing, so a replay can see it and go on.
void runTick(Session& session, const TickInput& in) {
  if (!session.tick(in)) throw ProcessExit{session.status()};
}

}  // namespace

Driver::Driver() {
  session.start();
  runTick(session, TickInput{});
}

void Driver::buildCourse(int k) { set_course(k); }

// The course builder's steps (src/game/levels_design.cpp), which build only
// the table's courses.
void buildDesign(const CourseDesign& c) {
  game.screen.level_num = c.number;
  game.lvl.Instantiate(c.start.x, c.start.y);
  game.menus.is_main_menu = false;
  setScreenTrack(c.track);
  game.world.gravityStrenght = c.gravity;
  game.world.airFrictionStrenght = c.airFriction;
  game.world.groundFrictionStrenght = c.groundFriction;
  game.slots.backgroung_str = c.background;
  game.slots.box_str = c.groups.front().boxPicture;
  if (c.slopePicture) game.slots.triangle_str = c.slopePicture;
  prefetchGraphics();
  for (const PieceGroup& g : c.groups) {
    if (&g != &c.groups.front()) {
      game.slots.box_str = g.boxPicture;
      prefetchGraphics();
    }
    for (const PiecePlace& p : g.pieces) {
      const vector2 min = newV2(p.at.minX, p.at.minY);
      const vector2 max = newV2(p.at.maxX, p.at.maxY);
      if (p.missing) {
        game.lvl.addTriangle(newTriangle(min, max, p.missing));
      } else {
        game.lvl.addBox(newBox(min, max));
      }
    }
  }
  game.lvl.hole =
      newHole(newV2(c.hole.minX, c.hole.minY), newV2(c.hole.maxX, c.hole.maxY));
}

Snapshot Driver::snapshot() const {
  Snapshot s;
  s.course = game.screen.level_num;
  s.ball = stateOf(*game.player);
  s.ghost = stateOf(*game.player->collisonGhost);
  s.angle = game.player->controls->angle;
  s.power = game.player->controls->power;
  s.keyDown = game.player->controls->keyDownMap;
  s.groundFriction = game.world.useGroundFriction;
  s.shots = game.screen.shotsTaken;
  return s;
}

void Driver::restore(const Snapshot& s) {
  if (game.screen.level_num != s.course) buildCourse(s.course);
  put(*game.player, s.ball);
  put(*game.player->collisonGhost, s.ghost);
  game.player->controls->angle = s.angle;
  game.player->controls->power = s.power;
  game.player->controls->keyDownMap = s.keyDown;
  game.world.useGroundFriction = s.groundFriction;
  game.screen.shotsTaken = s.shots;
}

void Driver::aimResult(double angle, double power, int aimTicks, int powerTicks,
                       double& outAngle, double& outPower) {
  // The controller's own steps, on a scratch controller.
  controler c;
  c.angle = angle;
  c.power = power;
  for (int i = 0; i < aimTicks; ++i) c.changeAngle(1);
  for (int i = 0; i < -aimTicks; ++i) c.changeAngle(-1);
  for (int i = 0; i < powerTicks; ++i) c.changePower(1);
  for (int i = 0; i < -powerTicks; ++i) c.changePower(-1);
  outAngle = c.angle;
  outPower = c.power;
}

ShotResult Driver::shoot(const Snapshot& from, int aimTicks, int powerTicks,
                         int cap) {
  restore(from);
  // Aim and power ticks at rest change nothing but the controller (and the
  // preview, which the flight never looks at); the release tick only
  // forgets the last strike's press.
  aimResult(from.angle, from.power, aimTicks, powerTicks,
            game.player->controls->angle, game.player->controls->power);
  game.player->controls->keyDownMap[Key::Space] = false;
  TickInput strike;
  strike.keys[static_cast<int>(Key::Space)] = true;
  runTick(session, strike);
  ShotResult r;
  r.ticks = 1;
  for (;;) {
    if (game.screen.level_num != from.course || checkIfBallIsInHole()) {
      r.won = true;
      break;
    }
    if (game.player->isGrounded && game.player->horisonatalSpeed == 0) {
      r.rested = true;
      break;
    }
    if (r.ticks >= cap) break;
    runTick(session, TickInput{});
    ++r.ticks;
  }
  if (!r.won) r.end = snapshot();
  return r;
}

void Driver::tick(const TickInput& in) { runTick(session, in); }

// The runner's own parser, expanded to one input per tick.
bool parseScript(const std::string& text, std::vector<TickInput>& ticks,
                 std::string& error) {
  sim::Script script;
  if (!sim::parseScript(text, script, error)) return false;
  for (const sim::ScriptLine& line : script.lines) {
    ticks.insert(ticks.end(), static_cast<std::size_t>(line.ticks), line.input);
  }
  return true;
}

void replay(const std::vector<TickInput>& ticks,
            std::vector<TickRecord>& records, bool& exited) {
  exited = false;
  records.clear();
  bench::NullPlatform platform;
  bench::NullAudio audio;
  Session session(SessionParts{
      .platform = platform, .audio = audio, .screen = platform.screenPicture});
  session.start();
  try {
    for (const TickInput& in : ticks) {
      runTick(session, in);
      const TraceState t = traceState();
      records.push_back(TickRecord{static_cast<int>(t.level),
                                   static_cast<int>(t.shots), t.menu, t.x,
                                   t.y});
    }
  } catch (const ProcessExit&) {
    exited = true;
  }
}

}  // namespace shotsearch
