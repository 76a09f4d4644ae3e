#include "game_driver.h"

#include <cstdlib>
#include <sstream>

#include "game/game.h"
#include "game/levels_design.h"
#include "game/menus.h"
#include "game/state.h"
#include "sim/sim_script.h"

namespace shotsearch {

using namespace zembrolt;

namespace {

void (*const builders[5])() = {set_first_level, set_second_level,
                               set_third_level, set_forth_level,
                               set_fifth_level};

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

void release(QuietPlatform& p) {
  for (bool& k : p.keys) k = false;
  p.mouse = false;
}

}  // namespace

Driver::Driver() {
  resetGameState();
  bindPlatform(platform, audio);
  startUp();
  update(platform.screenPicture);
}

Driver::~Driver() { resetGameState(); }

void Driver::buildCourse(int k) { builders[k - 1](); }

Snapshot Driver::snapshot() const {
  Snapshot s;
  s.course = level_num;
  s.ball = stateOf(*player);
  s.ghost = stateOf(*player->collisonGhost);
  s.angle = player->controls->angle;
  s.power = player->controls->power;
  s.keyDown = player->controls->keyDownMap;
  s.groundFriction = useGroundFriction;
  s.shots = shotsTaken;
  return s;
}

void Driver::restore(const Snapshot& s) {
  if (level_num != s.course) buildCourse(s.course);
  put(*player, s.ball);
  put(*player->collisonGhost, s.ghost);
  player->controls->angle = s.angle;
  player->controls->power = s.power;
  player->controls->keyDownMap = s.keyDown;
  useGroundFriction = s.groundFriction;
  shotsTaken = s.shots;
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
            player->controls->angle, player->controls->power);
  player->controls->keyDownMap[Key::Space] = false;
  release(platform);
  platform.keys[static_cast<int>(Key::Space)] = true;
  update(platform.screenPicture);
  platform.keys[static_cast<int>(Key::Space)] = false;
  ShotResult r;
  r.ticks = 1;
  for (;;) {
    if (level_num != from.course) {
      r.won = true;
      break;
    }
    if (player->isGrounded && player->horisonatalSpeed == 0) {
      r.rested = true;
      break;
    }
    if (r.ticks >= cap) break;
    update(platform.screenPicture);
    ++r.ticks;
  }
  if (!r.won) r.end = snapshot();
  return r;
}

namespace {
void applyInput(QuietPlatform& platform, const TickInput& in) {
  for (int i = 0; i < keyCount; ++i) platform.keys[i] = in.keys[i];
  platform.mouse = in.mouse;
  platform.cursorX = in.cursorX;
  platform.cursorY = in.cursorY;
}
}  // namespace

void Driver::tick(const TickInput& in) {
  applyInput(platform, in);
  update(platform.screenPicture);
}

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
  resetGameState();
  QuietPlatform platform;
  bench::NullAudio audio;
  bindPlatform(platform, audio);
  startUp();
  try {
    for (const TickInput& in : ticks) {
      applyInput(platform, in);
      update(platform.screenPicture);
      const TraceState t = traceState();
      records.push_back(TickRecord{static_cast<int>(t.level),
                                   static_cast<int>(t.shots), t.menu, t.x,
                                   t.y});
    }
  } catch (const ProcessExit&) {
    exited = true;
  }
  resetGameState();
}

}  // namespace shotsearch
