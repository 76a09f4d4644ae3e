// A fresh game on fake platform and audio for every test.
#pragma once

#include <gtest/gtest.h>

#include "game/game.h"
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
    startUp();
    tick();
  }
  void tick() { update(platform.screenPicture); }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) tick();
  }

  FakePlatform platform;
  FakeAudio audio;
};

}  // namespace zembrolt::testing
