// A fresh game on fake platform and audio for every test.
#pragma once

#include <gtest/gtest.h>

#include <set>

#include "game/game.h"
#include "game/game_state.h"
#include "support/fake_platform.h"

namespace zembrolt::testing {

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetGameState();
    bindPlatform(platform, audio);
  }
  void TearDown() override { resetGameState(); }

  // Start-up and the first tick: the main menu, as a player first sees it.
  void startAtMenu() {
    follow(startUp());
    tick();
  }
  // One tick on the input the test holds, then what the window would do.
  void tick() { follow(update(platform.screenPicture, input())); }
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

  // A quitting game throws ProcessExit; fullscreen goes to the platform.
  void follow(const TickOutcome& outcome) {
    if (outcome.action == TickOutcome::Action::Quit) {
      throw ProcessExit{outcome.status};
    }
    if (outcome.action == TickOutcome::Action::ToggleFullscreen) {
      toggleFullscreen(platform);
    }
  }

  FakePlatform platform;
  FakeAudio audio;
  // The input held for the next ticks.
  std::set<Key> held;
  bool mouse = false;
  int cursorX = 0, cursorY = 0;
};

}  // namespace zembrolt::testing
