// The runner's trace, also the page's: one JSON object per tick, keys in a fixed order,
// numbers that read back as the very same double.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/game.h"

namespace zembrolt::trace {

// The trace line for one tick, without the line end.
std::string formatTraceLine(std::int64_t tick, const TraceState& state);

// Shortest round-trip form of a double; "null" for NaN and infinities,
// which JSON cannot hold.
std::string formatNumber(double value);

// A JSON string literal, quotes included. Bytes that are not valid UTF-8
// become U+FFFD so the line stays valid JSON.
std::string jsonString(std::string_view text);

}  // namespace zembrolt::trace
