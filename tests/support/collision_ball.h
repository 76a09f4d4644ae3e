// A player ball posed in mid-move for the collision tests: where it is, its
// speeds, and where its collision ghost already stands for this tick.
#pragma once

#include <ostream>
#include <string>
#include <utility>

#include "game/ball.h"
#include "game/collision_detection.h"
#include "game/draw_options.h"
#include "game/level.h"
#include "game/state.h"
#include "support/game_fixture.h"

namespace zembrolt {

// Found by argument lookup wherever a test prints a point or an answer.
inline std::ostream& operator<<(std::ostream& os, vector2 v) {
  return os << "(" << v.X << ", " << v.Y << ")";
}

inline std::ostream& operator<<(std::ostream& os, Corner c) {
  return os << cornerName(c);
}

inline std::ostream& operator<<(std::ostream& os, Word w) {
  return os << "\"" << wordText(w) << "\"";
}

// The words an answer holds, as "up+angled", or "none".
inline std::ostream& operator<<(std::ostream& os, const CollisionAnswer& a) {
  const std::pair<bool, Word> words[] = {{a.up, Word::up},
                                         {a.down, Word::down},
                                         {a.left, Word::left},
                                         {a.right, Word::right},
                                         {a.angled, Word::angled}};
  const char* sep = "";
  for (const auto& [has, w] : words) {
    if (!has) continue;
    os << sep << wordText(w);
    sep = "+";
  }
  return os << (*sep ? "" : "none");
}

}  // namespace zembrolt

namespace zembrolt::testing {

struct BallPose {
  vector2 at;     // the ball's top-left corner
  vector2 ghost;  // its collision ghost's top-left corner
  double vx = 0;  // horisonatalSpeed, positive to the right
  double vy = 0;  // verticalSpeed, positive upward
};

inline std::ostream& operator<<(std::ostream& os, const BallPose& p) {
  return os << "ball " << p.at << " ghost " << p.ghost << " vx " << p.vx
            << " vy " << p.vy;
}

inline GeoM translation(vector2 at) {
  GeoM m;
  m.tx = at.X;
  m.ty = at.Y;
  return m;
}

class CollisionTest : public GameTest {
 protected:
  // Makes the player ball and poses it in the air. Its picture transform is
  // left scaled and moved off the ball, so a re-seat is visible.
  playerBall& posePlayer(const BallPose& p) {
    game.player = makePlayer(t, p.at.X, p.at.Y, str_2);
    poseExisting(p);
    return game.player;
  }

  // Poses the player ball that is already there (from Instantiate).
  void poseExisting(const BallPose& p) {
    game.player.isGrounded = false;
    game.player.position = p.at;
    game.player.horisonatalSpeed = p.vx;
    game.player.verticalSpeed = p.vy;
    game.player.opts.reset();
    game.player.opts.scale(2, 3);
    game.player.opts.translate(-7, 11);
    ball& g = game.player.collisonGhost;
    g.isGrounded = false;
    g.position = p.ghost;
    g.horisonatalSpeed = p.vx;
    g.verticalSpeed = p.vy;
  }

  // A course screen holding only the four boundary boxes.
  void buildBareCourse(double ballX, double ballY) {
    game.screen.level_num = 1;
    game.screen.levelIsInstantiating = false;
    Instantiate(t, ballX, ballY);
  }

  // Checks that a collision test changed nothing of the player ball but
  // its motion: its place, its picture's transform and its speeds.
  void expectOnlyMotionChanged(const playerBall& before) const {
    playerBall rest = game.player;
    rest.position = before.position;
    rest.opts = before.opts;
    rest.horisonatalSpeed = before.horisonatalSpeed;
    rest.verticalSpeed = before.verticalSpeed;
    EXPECT_TRUE(rest == before) << "more than the ball's motion changed";
  }

  // Checks that the collision ghost still stands and moves as posed.
  void expectGhostAsPosed(const BallPose& p) const {
    const ball& g = game.player.collisonGhost;
    EXPECT_EQ(g.position.X, p.ghost.X);
    EXPECT_EQ(g.position.Y, p.ghost.Y);
    EXPECT_EQ(g.horisonatalSpeed, p.vx);
    EXPECT_EQ(g.verticalSpeed, p.vy);
  }
};

}  // namespace zembrolt::testing
