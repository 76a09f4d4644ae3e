// Drives the game's own tick on a do-nothing platform: course starts,
// ball snapshots, single shots and whole replay scripts.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/ball.h"
#include "game/courses.h"
#include "game/input.h"
#include "host/session.h"
#include "null_platform.h"

namespace shotsearch {

using zembrolt::Key;

// The game ended (quit option, Escape): the game binary would end the
// process.
struct ProcessExit {
  int status = 0;
};

// Everything a resting ball carries into its next shot. The course pieces
// never change during play, so this plus the course number is the whole
// state that matters.
struct BallState {
  double x = 0, y = 0, vs = 0, hs = 0;
  bool grounded = false;
};

struct Snapshot {
  int course = 0;
  BallState ball, ghost;
  double angle = 0, power = 0;
  std::map<Key, bool> keyDown;
  bool groundFriction = false;
  int shots = 0;
};

struct ShotResult {
  bool won = false;
  bool rested = false;
  int ticks = 0;  // from the strike tick (1) to the win or rest tick
  Snapshot end;
};

using zembrolt::TickInput;

// What a replay saw, tick by tick.
struct TickRecord {
  int level = 0;
  int shots = 0;
  bool menu = false;
  double x = 0, y = 0;
};

class Driver {
 public:
  // A fresh game, started up and one tick in (the main menu).
  Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  // Builds course k (1..5) directly, as its tile or the play button does.
  void buildCourse(int k);
  Snapshot snapshot() const;
  void restore(const Snapshot& s);

  // From a resting snapshot: aim (positive: Left ticks), power (positive: Up
  // ticks), one release tick, the strike, then plain ticks until the ball
  // rests or the course is won (the level changes, or the ball stays in a
  // hole that leads nowhere), at most `cap` ticks.
  ShotResult shoot(const Snapshot& from, int aimTicks, int powerTicks, int cap);

  // The controller values the given aim and power ticks lead to.
  static void aimResult(double angle, double power, int aimTicks,
                        int powerTicks, double& outAngle, double& outPower);

  // One tick; throws ProcessExit when the game quits.
  void tick(const TickInput& in);

  zembrolt::bench::NullPlatform platform;
  zembrolt::bench::NullAudio audio;
  zembrolt::Session session{zembrolt::SessionParts{
      .platform = platform, .audio = audio, .screen = platform.screenPicture}};
};

// Builds a design that is not in the course table (an endless hole) in a
// course builder's order, under the design's own level number.
void buildDesign(const zembrolt::CourseDesign& design);

// Reads a replay script (the runner's format) into one input per tick.
// Answers false with a message on a line it does not understand.
bool parseScript(const std::string& text, std::vector<TickInput>& ticks,
                 std::string& error);

// Runs the ticks from the program start in a fresh game and records every
// tick. Stops early when the game would end the process (quit option or
// Escape): `exited` is then set and `records` ends before that tick.
void replay(const std::vector<TickInput>& ticks,
            std::vector<TickRecord>& records, bool& exited);

}  // namespace shotsearch
