// The game as its hosts see it: a state of plain values, a step that runs
// one tick's rules on it and answers what the host must do, and a pass
// that draws the tick's frame from the state alone. Every host drives it
// through one session (host/session.h); tests call these directly.
#pragma once

#include <string>

#include "game/catalogue.h"
#include "game/game_state.h"
#include "game/input.h"
#include "game/outcome.h"
#include "game/screen.h"

namespace zembrolt {

// Start-up before the first tick: the music list, the sound files looked
// at, the first track, the graphic slots. The audio context is the host's,
// made before. Ends the game (fatal) when a sound cannot be played.
TickOutcome startUp(GameState& state, const Catalogue& catalogue);

// One tick: everything the game does in a sixtieth of a second, on the
// input sampled for it. Draws nothing. After an outcome with an end the
// host runs no more ticks.
TickOutcome step(GameState& state, const TickInput& input,
                 const Catalogue& catalogue);

// The frame of the last tick: the background as it was when the tick
// began, the level's pieces, decorations and hole, the ball, the preview
// while it rests, the counter.
void draw(const GameState& state, Screen& screen);

// Where a pointer can act on the screen shown (a pad's focus), in order.
MenuTargets menuTargets(const GameState& state);

// What zembrolt-sim writes after every tick.
struct TraceState {
  long long level = 0;
  long long shots = 0;
  double x = 0, y = 0, vx = 0, vy = 0;
  bool grounded = false;
  double angle = 0, power = 0;
  bool ugf = false;
  bool menu = false;
  long long shapes = 0;
  long long decos = 0;
  long long song = 0;
  std::string slot;
  long long hole = 0;  // the endless hole's number; 0 off the endless screen
  bool operator==(const TraceState&) const = default;
};
TraceState traceState(const GameState& state);

}  // namespace zembrolt
