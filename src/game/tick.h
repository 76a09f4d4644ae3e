// What the game's functions are handed while a tick runs: the state, the
// catalogue of the world outside, and the outcome they fill. Once the game
// has ended in a tick, or the tick waits for an endless hole that is not
// ready, nothing more is printed or played, and the tick stops at its next
// step.
#pragma once

#include <string>

#include "game/catalogue.h"
#include "game/game_state.h"
#include "game/outcome.h"

namespace zembrolt {

struct Tick {
  GameState& state;
  const Catalogue& catalogue;
  TickOutcome& outcome;

  // The game ended, or the tick cannot go on without a hole (the host
  // keeps nothing of such a tick).
  bool stopped() const {
    return outcome.end.has_value() || outcome.waitingForHole != 0;
  }
  // Ends the game: the host ends the process with this status.
  void end(int status);
  // One line for the fatal log, then status 1.
  void fatal(const std::string& error);
  // Text on standard output, printf-style.
  void say(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void sound(SoundCue cue);
};

}  // namespace zembrolt
