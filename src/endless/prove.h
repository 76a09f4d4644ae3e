// Endless hole N as players meet it: the first of its candidates (from the
// generator, game/endless_holes.h) that the search proves sinkable within
// its limits, with the par and the proof's script. The same on every
// machine: the candidates, the search's order and its limits (counted in
// simulated ticks) are all fixed here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "endless/search.h"
#include "game/endless_holes.h"

namespace zembrolt::endless {

// The search's limits for every hole, pinned: a change here changes holes.
inline constexpr Limits holeLimits{};

// After this many candidates of one hole without a proof, the hole cannot
// be made (about 2.5 % of candidates go without one, so never in practice).
inline constexpr int maxAttempts = 100;

// What proving a hole took.
struct ProveCount {
  int candidates = 0;          // the kept one included
  std::int64_t ticks = 0;      // simulated from strikes to rests, all told
  int shotsTried = 0;
};

// Hole `number` (1..lastEndlessHole), proven. Throws std::runtime_error
// when none of its first maxAttempts candidates has a proof.
EndlessHole proveHole(int number, ProveCount* count = nullptr);

// Hole `number` again from what its proving kept (the candidate, the par and
// the proof's script), without searching: for a host that proved it
// elsewhere (the browser's Web Worker) and sent those back. Nothing for
// numbers that make no hole (out of range).
std::optional<EndlessHole> holeFrom(int number, int attempt, int par,
                                    std::string proof);

// The proof as a runner script from the game's first tick: a comment, the
// opening ticks, then every shot's presses and the ticks until the ball
// rests or, after the last, sinks.
std::string proofScript(int number, const Proof& proof);

}  // namespace zembrolt::endless
