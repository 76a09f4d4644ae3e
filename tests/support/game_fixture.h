// A fresh game for every test, run through the game's own step and draw
// pass on a fake catalogue and screen: tests set a state up, run a tick on
// an input, and look at the state, the outcome and the drawings after it.
#pragma once

#include <gtest/gtest.h>

#include <set>

#include "game/game.h"
#include "game/tick.h"
#include "support/fakes.h"

namespace zembrolt::testing {

class GameTest : public ::testing::Test {
 protected:
  // Start-up before the first tick; a game that ends in it throws.
  void startUp() {
    outcome = zembrolt::startUp(game, catalogue);
    if (outcome.end) throw ProcessExit{outcome.end->status};
  }
  // Start-up and the first tick: the main menu, as a player first sees it.
  void startAtMenu() {
    startUp();
    tick();
  }
  // One tick on the input the test holds, then its frame drawn; a game that
  // ends in it throws ProcessExit, as the window would end the process.
  void tick() {
    outcome = step(game, input(), catalogue);
    if (outcome.end) throw ProcessExit{outcome.end->status};
    draw(game, screen);
  }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) tick();
  }

  TickInput input() const {
    TickInput in;
    for (Key k : held) in.keys[static_cast<int>(k)] = true;
    in.mouse = mouse;
    in.cursorX = cursorX;
    in.cursorY = cursorY;
    return in;
  }

  FakeCatalogue catalogue;
  FakeScreen screen{catalogue};
  GameState game;
  // What start-up or the last tick asked of the host.
  TickOutcome outcome;
  // The game's functions called directly by a test run in `t`; what they
  // ask of the host gathers in `setUp`.
  TickOutcome setUp;
  Tick t{game, catalogue, setUp};
  // The input held for the next ticks.
  std::set<Key> held;
  bool mouse = false;
  int cursorX = 0, cursorY = 0;
};

}  // namespace zembrolt::testing
