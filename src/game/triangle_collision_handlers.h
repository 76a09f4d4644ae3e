// The four corner tests of a slope and the side-of-line test they share.
#pragma once

#include "game/shape.h"

namespace zembrolt {

// True when p lies strictly above the slope's line; on the line is below.
bool calcSide(vector2 p, const triangleCollider& c);

}  // namespace zembrolt
