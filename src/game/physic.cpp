#include <cmath>

#include "game/ball.h"
#include "game/collision_detection.h"
#include "game/exact_trig.h"
#include "game/graphic_slots.h"
#include "game/music.h"
#include "game/tick.h"

namespace zembrolt {

namespace {
constexpr PictureId previewPicturePath = pictureId("balls/tennis-ball.png");
constexpr double pi = 3.141592653589793;

// A ball shows its file's picture, or a white square of its size.
Look ballLook(const Tick& t, PictureId path, double size) {
  const Look picture = pictureLook(t, path);
  if (picture.shows()) return picture;
  const int side = static_cast<int>(size);
  return solidLook(side, side, white);
}

double degrees(double radians) { return radians * 180 / pi; }

double slopeOf(const triangleCollider& c) {
  switch (c.Missing_part) {
    case Corner::topLeft:
    case Corner::bottomRight:
      return (c.Max.Y - c.Min.Y) / (c.Max.X - c.Min.X);
    case Corner::topRight:
    case Corner::bottomLeft:
      return -(c.Max.Y - c.Min.Y) / (c.Max.X - c.Min.X);
    case Corner::other:
      break;
  }
  return 0;
}

// Every new ball rests where it is made, its picture there too.
void placeAtRest(ball& b, double x, double y) {
  b.opts = DrawImageOptions{};
  b.opts.translate(x, y);
  b.verticalSpeed = 0;
  b.horisonatalSpeed = 0;
  b.isGrounded = true;
}

ball previewBall(Tick& t, vector2 at) {
  return makeGhost(t, at.X, at.Y, previewPicturePath);
}
}  // namespace

ball makeGhost(Tick& t, double x, double y, PictureId image_path) {
  ball b;
  b.size = 28;
  b.position = vector2{x, y};
  b.graphic = ballLook(t, image_path, b.size);
  b.isGhost = true;
  placeAtRest(b, x, y);
  return b;
}

playerBall makePlayer(Tick& t, double x, double y, PictureId image_path) {
  playerBall b;
  b.size = 28;
  b.position = vector2{x, y};
  b.shotStart = b.position;
  b.graphic = ballLook(t, image_path, b.size);
  b.isGhost = false;
  b.collisonGhost = makeGhost(t, x, y, image_path);
  b.controls = makeControler();
  setIndicators(t, b);
  placeAtRest(b, x, y);
  return b;
}

void hit(Tick& t, ball& b, double angle, double power) {
  t.state.world.useGroundFriction = false;
  if (!b.isGhost) hit(t, t.state.player.collisonGhost, angle, power);
  b.isGrounded = false;
  b.horisonatalSpeed += exactCos(angle) * power;
  b.verticalSpeed += exactSin(angle) * power;
}

void applyNaturalForces(Tick& t, ball& b) {
  if (!b.isGhost) applyNaturalForces(t, t.state.player.collisonGhost);
  const WorldValues& w = t.state.world;
  if (b.isGrounded) {
    b.verticalSpeed = 0;
  } else if (b.verticalSpeed > -40) {
    b.verticalSpeed -= w.gravityStrenght;
  }
  const double f =
      w.useGroundFriction ? w.groundFrictionStrenght : w.airFrictionStrenght;
  if (b.horisonatalSpeed > 0) b.horisonatalSpeed -= f;
  if (b.horisonatalSpeed < 0) b.horisonatalSpeed += f;
}

void move(Tick& t, ball& b) {
  if (b.horisonatalSpeed > -0.1 && b.horisonatalSpeed < 0.1) {
    b.horisonatalSpeed = 0;
  }
  if (b.isGrounded && !b.isGhost) setIndicators(t, t.state.player);
  if (!b.isGhost) {
    playerBall& p = t.state.player;
    move(t, p.collisonGhost);
    if (b.verticalSpeed != 0 || b.horisonatalSpeed != 0) {
      const CollisionAnswer answer = checkForBallCollisions(t, p);
      processBounces(t, answer, p.collisonGhost);
      processBounces(t, answer, b);
    }
  }
  b.opts.translate(b.horisonatalSpeed, 0);
  b.position.X += b.horisonatalSpeed;
  b.position.Y -= b.verticalSpeed;
}

void processBounces(Tick& t, CollisionAnswer answer, ball& b) {
  if (!answer.any()) {
    b.opts.translate(0, -b.verticalSpeed);
    return;
  }
  playEffect(t, Effect::Click);
  if (answer.up) verticalBounce(t, b);
  if (answer.down) verticalBounce(t, b);
  if (answer.left || answer.right) horizontalBounce(b);
  if (!b.isGhost) resetGhostPosition(t);
}

void verticalBounce(Tick& t, ball& b) {
  if (b.isGhost) {
    b.verticalSpeed *= -0.5;
  } else if (b.verticalSpeed > -0.3 && b.verticalSpeed < 0.3) {
    t.state.world.useGroundFriction = true;
    if (b.horisonatalSpeed == 0) {
      b.isGrounded = true;
      b.verticalSpeed = 0;
      setIndicators(t, t.state.player);
    } else {
      b.verticalSpeed *= -0.5;
    }
  } else {
    b.verticalSpeed *= -0.5;
  }
}

void horizontalBounce(ball& b) { b.horisonatalSpeed *= -0.5; }

void angledBounce(Tick& t, ball& b, const triangleCollider& c) {
  const double totalSpeed = b.verticalSpeed + b.horisonatalSpeed;
  const double surfaceAngle = exactAtan(slopeOf(c));
  // A ball with no speed at all (a first slope of the same query stopped
  // it) comes in flat rather than at atan(0 / 0).
  const double inAngle =
      b.verticalSpeed == 0 && b.horisonatalSpeed == 0
          ? 0
          : exactAtan(b.verticalSpeed / b.horisonatalSpeed);
  t.say("surfece:%f\ninAngle:%f\n", degrees(surfaceAngle), degrees(inAngle));
  const double absoluteReflectionAngle =
      surfaceAngle + surfaceAngle - std::fabs(inAngle);
  t.say("reflection:%f\n", degrees(absoluteReflectionAngle));
  b.verticalSpeed = 0.5 * (exactSin(absoluteReflectionAngle) * totalSpeed);
  b.horisonatalSpeed = 0.5 * (exactCos(absoluteReflectionAngle) * totalSpeed);
  if (absoluteReflectionAngle == 0) b.horisonatalSpeed = -2;
}

void resetGhostPosition(Tick& t) {
  playerBall& b = t.state.player;
  ball& g = b.collisonGhost;
  g.position = b.position;
  g.opts = DrawImageOptions{};
  g.opts.translate(b.position.X, b.position.Y);
  g.isGrounded = b.isGrounded;
  g.verticalSpeed = b.verticalSpeed;
  g.horisonatalSpeed = b.horisonatalSpeed;
  move(t, g);
}

// Below the screen nothing can stop a ball any more (the floor is 90 pixels
// deep and falling is capped at 40 a tick), so one that got there slipped out
// of the world: it goes back to where its last shot started, at rest. The
// lost shot still counts.
void returnIfLost(Tick& t) {
  playerBall& b = t.state.player;
  if (!(b.position.Y > 600)) return;
  b.position = b.shotStart;
  placeAtRest(b, b.position.X, b.position.Y);
  resetGhostPosition(t);
  setIndicators(t, b);
}

void setIndicators(Tick& t, playerBall& b) {
  if (b.isGhost) {
    t.say("tried to set indicators for ghost\n");
    return;
  }
  b.indicatorGhost[0] = previewBall(t, b.position);
  hit(t, b.indicatorGhost[0], b.controls.angle, b.controls.power);
  for (int i = 0; i < numOfIndicatorGhosts; ++i) {
    ball& current = b.indicatorGhost[i];
    for (int step = 0; step < ghostDistance; ++step) {
      applyNaturalForces(t, current);
      move(t, current);
      processBounces(t, CollisionAnswer{}, current);
    }
    if (i < numOfIndicatorGhosts - 1) {
      ball next = previewBall(t, current.position);
      next.isGrounded = false;
      next.verticalSpeed = current.verticalSpeed;
      next.horisonatalSpeed = current.horisonatalSpeed;
      b.indicatorGhost[i + 1] = next;
    }
  }
}

}  // namespace zembrolt
