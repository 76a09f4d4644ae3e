#include "game_driver.h"

#include <cstdlib>
#include <sstream>

#include "game/game.h"
#include "game/levels_design.h"
#include "game/menus.h"
#include "game/state.h"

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

void Driver::tick(const TickInput& in) {
  for (int i = 0; i < keyCount; ++i) platform.keys[i] = in.keys[i];
  platform.mouse = in.mouse;
  platform.cursorX = in.cursorX;
  platform.cursorY = in.cursorY;
  update(platform.screenPicture);
}

bool parseScript(const std::string& text, std::vector<TickInput>& ticks,
                 std::string& error) {
  static const std::pair<const char*, Key> names[] = {
      {"left", Key::Left},
      {"right", Key::Right},
      {"up", Key::Up},
      {"down", Key::Down},
      {"space", Key::Space},
      {"f", Key::F},
      {"backslash", Key::Backslash},
      {"1", Key::Digit1},
      {"escape", Key::Escape}};
  std::istringstream in(text);
  int cx = 0, cy = 0;
  int lineNumber = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNumber;
    if (auto hash = line.find('#'); hash != std::string::npos) {
      line.resize(hash);
    }
    std::istringstream words(line);
    std::string word;
    if (!(words >> word)) continue;
    char* end = nullptr;
    const long count = std::strtol(word.c_str(), &end, 10);
    if (*end != '\0' || count < 1) {
      error = "line " + std::to_string(lineNumber) + ": bad tick count";
      return false;
    }
    TickInput t;
    while (words >> word) {
      bool known = false;
      for (const auto& [name, key] : names) {
        if (word == name) {
          t.keys[static_cast<int>(key)] = true;
          known = true;
        }
      }
      if (word == "mouse") {
        t.mouse = true;
        known = true;
      } else if (word.starts_with("cursor=")) {
        if (std::sscanf(word.c_str(), "cursor=%d,%d", &cx, &cy) != 2) {
          error = "line " + std::to_string(lineNumber) + ": bad cursor";
          return false;
        }
        known = true;
      }
      if (!known) {
        error = "line " + std::to_string(lineNumber) + ": unknown " + word;
        return false;
      }
    }
    t.cursorX = cx;
    t.cursorY = cy;
    for (long i = 0; i < count; ++i) ticks.push_back(t);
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
      for (int i = 0; i < keyCount; ++i) platform.keys[i] = in.keys[i];
      platform.mouse = in.mouse;
      platform.cursorX = in.cursorX;
      platform.cursorY = in.cursorY;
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
