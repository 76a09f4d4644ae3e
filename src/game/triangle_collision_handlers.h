// The slope test: the four corner tests of a slope and the side-of-line
// test they share.
#pragma once

#include "game/ball.h"
#include "game/collision_detection.h"
#include "game/shape.h"

namespace zembrolt {

struct Tick;

// True when p lies strictly above the slope's line; on the line is below.
bool calcSide(vector2 p, const triangleCollider& c);

// Whether the ball hits the slope this tick; a slope hit has already
// bounced the ball off it (angledBounce) and answers "angled".
Word isTriangleCollidingWithBall(Tick& t, const triangleCollider& c,
                                 playerBall& b);
Word bottomLeftTriangleCollision(Tick& t, const triangleCollider& c,
                                 playerBall& b);
Word topLeftTriangleCollision(Tick& t, const triangleCollider& c,
                              playerBall& b);
Word bottomRightTriangleCollision(Tick& t, const triangleCollider& c,
                                  playerBall& b);
Word topRightTriangleCollision(Tick& t, const triangleCollider& c,
                               playerBall& b);

}  // namespace zembrolt
