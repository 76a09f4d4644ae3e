// A player's way through the endless holes: where they are and what each
// finished hole took. Plain values: the host hands it to the game before
// start-up (from its saved file, a recording or the command line) and saves
// it again whenever a tick's outcome says it changed.
#pragma once

#include <cstdint>
#include <vector>

namespace zembrolt {

// The highest hole a progress may reach: far beyond any player, and with
// room above it for the next hole's number.
constexpr int lastEndlessHole = 999999999;

struct EndlessProgress {
  int first = 1;  // the hole this progress started at
  int hole = 1;   // the hole being played
  // Over the finished holes, first to hole - 1.
  std::int64_t strokes = 0;
  std::int64_t par = 0;
  std::vector<int> strokesByHole;

  bool operator==(const EndlessProgress&) const = default;
};

// A progress that starts at `hole`, nothing finished yet.
inline EndlessProgress endlessProgressFrom(int hole) {
  return EndlessProgress{hole, hole, 0, 0, {}};
}

// The endless screen's part of the game's state.
struct EndlessState {
  EndlessProgress progress;
  int par = 0;  // the par of the hole being played, once it is built
  bool operator==(const EndlessState&) const = default;
};

}  // namespace zembrolt
