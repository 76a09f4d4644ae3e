#include "game_driver.h"

#include "game/ball.h"
#include "game/screens/course.h"
#include "game/tick.h"
#include "sim/sim_script.h"

namespace shotsearch {

using namespace zembrolt;

namespace {
TickInput holding(std::initializer_list<Key> keys) {
  TickInput in;
  for (Key k : keys) in.keys[static_cast<int>(k)] = true;
  return in;
}

bool resting(const GameState& s) {
  return s.player.isGrounded && s.player.horisonatalSpeed == 0;
}
}  // namespace

Driver::Driver() {
  startUp(menu_, catalogue_);
  tick(menu_, TickInput{});
}

GameState Driver::course(int k) const {
  GameState s = menu_;
  TickOutcome outcome;
  Tick t{s, catalogue_, outcome};
  set_course(t, k);
  return s;
}

bool Driver::tick(GameState& state, const TickInput& in) const {
  return !step(state, in, catalogue_).end;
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

// The shot as a player's script plays it: the aim and power keys, a tick
// with Space released, the strike, then waiting.
ShotResult Driver::shoot(const GameState& from, int aimTicks, int powerTicks,
                         int cap) const {
  GameState s = from;
  const int course = s.screen.level_num;
  // Aim and power ticks at rest change nothing but the controller (and the
  // preview, which the flight never looks at); the release tick only
  // forgets the last strike's press. The script written at the end is
  // checked by a whole replay.
  controler& c = s.player.controls;
  aimResult(c.angle, c.power, aimTicks, powerTicks, c.angle, c.power);
  c.keyDownMap[static_cast<int>(Key::Space)] = false;
  tick(s, holding({Key::Space}));
  ShotResult r;
  r.ticks = 1;
  for (;;) {
    if (s.screen.level_num != course) {
      r.won = true;
      return r;
    }
    if (resting(s)) {
      r.rested = true;
      break;
    }
    if (r.ticks >= cap) break;
    tick(s, TickInput{});
    ++r.ticks;
  }
  r.end = std::move(s);
  return r;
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
  bench::NullScreen screen;
  const FrozenCatalogue catalogue(screen);
  GameState s;
  startUp(s, catalogue);
  for (const TickInput& in : ticks) {
    if (step(s, in, catalogue).end) {
      exited = true;
      return;
    }
    const TraceState t = traceState(s);
    records.push_back(TickRecord{static_cast<int>(t.level),
                                 static_cast<int>(t.shots), t.menu, t.x, t.y});
  }
}

}  // namespace shotsearch
