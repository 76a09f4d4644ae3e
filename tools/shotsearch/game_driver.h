// Drives the game's own step on copies of its state: course starts, single
// shots from any state, whole replay scripts. A snapshot is a copy of the
// state.
#pragma once

#include <string>
#include <vector>

#include "game/catalogue.h"
#include "game/game.h"
#include "game/input.h"
#include "null_platform.h"

namespace shotsearch {

using zembrolt::GameState;
using zembrolt::Key;
using zembrolt::TickInput;

struct ShotResult {
  bool won = false;
  bool rested = false;
  int ticks = 0;  // from the strike tick (1) to the win or rest tick
  GameState end;  // where the ball rests, unless it won
};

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

  // Course k (1..5) built directly, as its tile or the play button does.
  GameState course(int k) const;

  // From a resting state: aim (positive: Left ticks), power (positive: Up
  // ticks), one release tick, the strike, then plain ticks until the ball
  // rests or the course is won, at most `cap` ticks after the strike.
  ShotResult shoot(const GameState& from, int aimTicks, int powerTicks,
                   int cap) const;

  // The controller values the given aim and power ticks lead to.
  static void aimResult(double angle, double power, int aimTicks,
                        int powerTicks, double& outAngle, double& outPower);

 private:
  // One tick; false when the game ended in it.
  bool tick(GameState& state, const TickInput& in) const;

  zembrolt::bench::NullScreen screen_;
  zembrolt::FrozenCatalogue catalogue_{screen_};
  GameState menu_;
};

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
