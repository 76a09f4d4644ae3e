// An endless hole as JSON, for checks from outside the game (the runner's
// --dump): the tee and the physics values, every box and slope with its
// corners in the order the builder adds them, the hole's rectangle, the
// look, the par and the proof as a runner script.
#pragma once

#include <string>

#include "game/endless_holes.h"

namespace zembrolt::trace {

// One JSON object, keys in a fixed order, then a line end.
std::string dumpEndlessHole(const EndlessHole& hole);

}  // namespace zembrolt::trace
