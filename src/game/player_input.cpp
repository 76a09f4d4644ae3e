#include <cmath>

#include "game/ball.h"
#include "game/music.h"
#include "game/tick.h"

namespace zembrolt {

namespace {
constexpr double twoPi = 6.283185307179586;
}  // namespace

controler makeControler() { return controler{}; }

void controler::changeAngle(double dir) {
  angle += dir * _angleLerp;
  if (angle > twoPi || angle < -twoPi) angle = std::fabs(angle) - twoPi;
}

// Each limit is tested before the step, so power can end one step past it.
void controler::changePower(double dir) {
  if (dir > 0) {
    if (power < _maxPower) power += _powerLerp;
  } else if (dir < 0) {
    if (power > 0.1) power -= _powerLerp;
  }
}

bool hitKeyDown(Key hitKey, playerBall& b, const TickInput& input) {
  bool& wasHeld = b.controls.keyDownMap[static_cast<int>(hitKey)];
  if (!input.held(hitKey)) {
    wasHeld = false;
    return false;
  }
  if (wasHeld) return false;
  wasHeld = true;
  return true;
}

namespace {
// Aim and power take one step per tick while held, and only at rest.
void handleAim(Tick& t, playerBall& b, const TickInput& in) {
  controler& c = b.controls;
  if (in.held(c.angleUpKey)) {
    c.changeAngle(1);
    setIndicators(t, b);
  }
  if (in.held(c.angleDownKey)) {
    c.changeAngle(-1);
    setIndicators(t, b);
  }
  if (in.held(c.powerUpKey)) {
    c.changePower(1);
    setIndicators(t, b);
  }
  if (in.held(c.powerDownKey)) {
    c.changePower(-1);
    setIndicators(t, b);
  }
  if (hitKeyDown(c.hitKey, b, in)) {
    playEffect(t, Effect::Strike);
    ++t.state.screen.shotsTaken;
    b.shotStart = b.position;
    hit(t, b, c.angle, c.power);
    t.outcome.struck = true;
  }
}
}  // namespace

void handleInput(Tick& t, const TickInput& input) {
  playerBall& p = t.state.player;
  if (p.isGrounded && p.horisonatalSpeed == 0) handleAim(t, p, input);
  if (hitKeyDown(keyNextTrack, p, input)) audioNextSong(t);
  if (t.stopped()) return;
  if (hitKeyDown(keyFullscreenToggle, p, input)) {
    t.outcome.toggleFullscreen = true;
  }
}

}  // namespace zembrolt
