// The balls: the player ball with its shot controller, its collision
// ghost and its four preview balls, all plain values.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/draw_options.h"
#include "game/input.h"
#include "game/look.h"
#include "game/shape.h"

namespace zembrolt {

struct Tick;

constexpr int numOfIndicatorGhosts = 4;
// Ticks simulated from one preview ball to the next.
constexpr int ghostDistance = 10;

constexpr Key keyFullscreenToggle = Key::F;
constexpr Key keyNextTrack = Key::Backslash;
constexpr Key keyMainMenu = Key::Digit1;

// Declared for completeness; nothing makes one.
struct angleIndicator {
  vector2 position;
  Look graphic;
  DrawImageOptions opts;
  double distanceFromBall = 0;
  bool operator==(const angleIndicator&) const = default;
};

// The player ball's shot controller.
struct controler {
  double angle = 0;  // radians, 0 aims right, pi/2 straight up
  double power = 1;  // pixels per tick given by a strike
  double _angleLerp = 0.03272492347489368;
  double _powerLerp = 0.1;
  double _maxPower = 20;
  Key powerUpKey = Key::Up;
  Key powerDownKey = Key::Down;
  Key angleUpKey = Key::Left;
  Key angleDownKey = Key::Right;
  Key hitKey = Key::Space;
  std::optional<angleIndicator> indicator;
  // Whether each key was held when hitKeyDown last looked at it; a key it
  // never looked at counts as not held.
  std::array<bool, keyCount> keyDownMap{};

  void changeAngle(double dir);
  void changePower(double dir);
  bool operator==(const controler&) const = default;
};

// Any ball: the player ball, its ghost, a preview ball.
struct ball {
  vector2 position;  // top-left corner of the ball's square
  double size = 28;
  Look graphic;
  DrawImageOptions opts;
  double verticalSpeed = 0;     // pixels per tick, positive upward
  double horisonatalSpeed = 0;  // pixels per tick, positive to the right
  bool isGrounded = true;
  bool isGhost = false;
  bool operator==(const ball&) const = default;
};

// The player ball: the one ball that is not a ghost. It owns its
// controller, the collision ghost that runs one move ahead and the preview.
struct playerBall : ball {
  controler controls;
  ball collisonGhost;
  std::array<ball, numOfIndicatorGhosts> indicatorGhost;
  // Where the last shot was struck from (a new ball: where it was made).
  vector2 shotStart;
  bool operator==(const playerBall&) const = default;
};

// World values; the courses set the strengths.
struct WorldValues {
  double gravityStrenght = 0.1;        // pixels per tick per tick
  double airFrictionStrenght = 0.002;  // pixels per tick, each tick
  double groundFrictionStrenght = 0.05;
  bool useGroundFriction = false;
  bool operator==(const WorldValues&) const = default;
};

// The player ball's picture.
inline constexpr PictureId str_2 = pictureId("images/main_menu/golf-ball.png");

// A ghost ball: no controller, ghost or preview of its own.
ball makeGhost(Tick& t, double x, double y, PictureId image_path);
playerBall makePlayer(Tick& t, double x, double y, PictureId image_path);
controler makeControler();

void hit(Tick& t, ball& b, double angle, double power);
void applyNaturalForces(Tick& t, ball& b);
void move(Tick& t, ball& b);
void processBounces(Tick& t, struct CollisionAnswer answer, ball& b);
void verticalBounce(Tick& t, ball& b);
void horizontalBounce(ball& b);
void angledBounce(Tick& t, ball& b, const triangleCollider& c);
void resetGhostPosition(Tick& t);
void setIndicators(Tick& t, playerBall& b);
// A ball that fell out of the world goes back to where its shot started.
void returnIfLost(Tick& t);

bool hitKeyDown(Key hitKey, playerBall& b, const TickInput& input);
// Aim, power and the strike at rest; the track key; the fullscreen key.
void handleInput(Tick& t, const TickInput& input);

}  // namespace zembrolt
