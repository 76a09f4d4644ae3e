// Helpers for tests that play with the ball on a bare course: the four
// boundary boxes of the level store and nothing else.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "game/ball.h"
#include "game/level.h"
#include "game/state.h"
#include "support/game_fixture.h"

namespace zembrolt::testing {

inline constexpr const char* previewPicture = "balls/tennis-ball.png";

class BareCourseTest : public GameTest {
 protected:
  // Start-up, then a course screen whose player ball stands at (x, y): the
  // level store is rebuilt as a course would rebuild it, without pieces.
  void startBareCourse(double x, double y) {
    startUp();
    game.screen.levelIsInstantiating = false;
    game.screen.level_num = 1;
    Instantiate(t, x, y);
  }

  // One tick, as GameTest's, and what it asked of the host added to what
  // the ticks before it asked (the outcome keeps only the last tick's).
  void tick() {
    GameTest::tick();
    const std::vector<std::string> names = cueNames(outcome);
    cuesHeard.insert(cuesHeard.end(), names.begin(), names.end());
    if (outcome.toggleFullscreen) ++fullscreenToggles;
  }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) tick();
  }

  bool resting() const {
    return game.player.isGrounded && game.player.horisonatalSpeed == 0;
  }

  // Runs ticks until the player ball rests; false when it never does.
  bool tickUntilResting(int limit = 3000) {
    for (int i = 0; i < limit && !resting(); ++i) tick();
    return resting();
  }

  // Holds `key` down for `n` ticks, then lets it go.
  void press(Key key, int n = 1) {
    held.insert(key);
    ticks(n);
    held.erase(key);
  }

  long previewDraws() const {
    return std::count_if(
        screen.draws.begin(), screen.draws.end(),
        [](const DrawCall& d) { return d.source == previewPicture; });
  }

  // How often the ticks run through this fixture asked for this sound cue
  // (cueNames) since the record was last cleared.
  long cueCount(const std::string& cue) const {
    return std::count(cuesHeard.begin(), cuesHeard.end(), cue);
  }

  // The sound cues of the ticks run through this fixture, in order, and how
  // often they asked for fullscreen on or off; not start-up's, nor the
  // first tick of startAtMenu.
  std::vector<std::string> cuesHeard;
  int fullscreenToggles = 0;
};

}  // namespace zembrolt::testing
