// Whole shots on a small course, played through the tick: off the right
// wall onto a low block and down to rest, and onto a slope that deflects.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "support/collision_ball.h"

namespace zembrolt::testing {
namespace {

// The ball's state at the end of one tick, and what the tick printed.
struct Frame {
  double x, y, vx, vy;
  bool grounded;
  std::string printed;
};

// Start at (100, 572) on the ground; a low block (950, 530)-(1100, 600)
// stands before the right wall, and a slope rising to the right, its
// top-left corner missing, fills (700, 540)-(800, 600).
class CourseFlight : public CollisionTest {
 protected:
  static constexpr double slopeLeft = 700;
  static constexpr double blockLeft = 950, blockRight = 1100, blockTop = 530;

  void SetUp() override {
    CollisionTest::SetUp();
    buildBareCourse(100, 572);
    ASSERT_TRUE(addBox(game.lvl, newBox(t, newV2(blockLeft, blockTop),
                                        newV2(blockRight, 600))));
    ASSERT_TRUE(addTriangle(
        game.lvl,
        newTriangle(t, newV2(slopeLeft, 540), newV2(800, 600), "top-left")));
  }

  // Aims, holds Space for one tick, and plays until the ball rests again
  // (or a limit of ticks). frames[0] is the ball before the strike.
  std::vector<Frame> play(double angle, double power) {
    game.player.controls.angle = angle;
    game.player.controls.power = power;
    std::vector<Frame> frames{snapshot("")};
    held = {Key::Space};
    for (int n = 0; n < 3000; ++n) {
      tick();
      frames.push_back(snapshot(outcome.printed));
      held.clear();
      if (game.player.isGrounded && game.player.horisonatalSpeed == 0) break;
    }
    return frames;
  }

  Frame snapshot(std::string printed) const {
    const playerBall& b = game.player;
    return {b.position.X,    b.position.Y, b.horisonatalSpeed,
            b.verticalSpeed, b.isGrounded, std::move(printed)};
  }
};

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (auto end = text.find('\n'); end != std::string::npos;
       end = text.find('\n', start)) {
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

void expectRestingOnTheGround(const Frame& f) {
  EXPECT_TRUE(f.grounded);
  EXPECT_EQ(f.vx, 0);
  EXPECT_EQ(f.vy, 0);
  EXPECT_EQ(f.y, 572);
  EXPECT_GE(f.x, 0);
  EXPECT_LE(f.x, 1172);
}

TEST_F(CourseFlight, ShotOffTheRightWallComesToRestOnTheGround) {
  const std::vector<Frame> f = play(0.7, 10);

  // The first tick whose move turns the ball back is the wall contact: the
  // ball is put flush against the wall at 1172 and then moves, in the same
  // tick, by half its speed reversed, air friction taken first.
  std::size_t wall = 1;
  while (wall < f.size() && !(f[wall - 1].vx > 0 && f[wall].vx < 0)) ++wall;
  ASSERT_LT(wall, f.size());
  EXPECT_EQ(f[wall].vx,
            (f[wall - 1].vx - game.world.airFrictionStrenght) * -0.5);
  EXPECT_EQ(f[wall].x, 1172 + f[wall].vx);
  for (std::size_t i = 1; i < wall; ++i) EXPECT_EQ(f[i].printed, "") << i;

  // Falling back, it bounces on the top of the block before rolling off.
  bool bouncedOnBlock = false;
  for (std::size_t i = wall + 1; i < f.size(); ++i) {
    bouncedOnBlock |= f[i - 1].vy < 0 && f[i].vy > 0 &&
                      f[i].x + 28 > blockLeft && f[i].x < blockRight &&
                      f[i].y < blockTop;
  }
  EXPECT_TRUE(bouncedOnBlock);

  const Frame& rest = f.back();
  expectRestingOnTheGround(rest);
  EXPECT_EQ(rest.x, 0x1.c64a80313437bp+9) << std::hexfloat << rest.x;
  EXPECT_EQ(f.size() - 1, 344u);
  EXPECT_GT(rest.x, 800);  // between the slope and the block
  EXPECT_LT(rest.x + 28, blockLeft);

  // At rest it stays where it is: once the ball has seen the strike key
  // released (it looks only at rest), a tick without input changes nothing
  // and asks nothing of the host.
  tick();
  const GameState rested = game;
  ticks(30);
  EXPECT_EQ(game.player.position.X, rest.x);
  EXPECT_EQ(game.player.position.Y, rest.y);
  EXPECT_TRUE(game.player.isGrounded);
  EXPECT_TRUE(game == rested);
  EXPECT_EQ(outcome, TickOutcome{});
}

// The same shot, state at a few ticks, to catch any change of arithmetic.
TEST_F(CourseFlight, ShotOffTheRightWallFollowsItsRecordedPath) {
  const std::vector<Frame> f = play(0.7, 10);
  struct Mark {
    std::size_t tick;
    double x, y, vx, vy;
  };
  const std::vector<Mark> marks = {
      {1, 0x1.ae95ef9d8d26cp+6, 0x1.1ad4338c59d8cp+9, 0x1.e95ef9d8d26c3p+2,
       0x1.95e639d3139cp+2},
      {60, 0x1.159f666550b77p+9, 0x1.707829ca1d9d2p+8, 0x1.e1d1a9f99708cp+2,
       0x1.c4ca0397a02ccp-2},
      {143, 0x1.2414670a3e98dp+10, 0x1.d3972972f9172p+8, -0x1.d731eb82ce55dp+1,
       -0x1.effa6d95a6c88p-4},
      {200, 0x1.e0e5dba6698a1p+9, 0x1.f354e5e0ac6ep+8, -0x1.c89a5e32ef1c3p+1,
       0x1.8ecd7f1a17f3bp-3},
      {250, 0x1.936676468dd15p+9, 0x1.1d102b3069fep+9, 0x1.bb08f5c03efcep+0,
       0x1.dfa99f2c03f32p+0},
      {300, 0x1.bd63efdfed91ap+9, 0x1.1ba3b4121bd9ap+9, 0x1.a16f5c26a5634p+0,
       -0x1.e50ce31676311p-3},
      {344, 0x1.c64a80313437bp+9, 572, 0, 0},
  };
  ASSERT_GT(f.size(), marks.back().tick);
  for (const Mark& m : marks) {
    const Frame& got = f[m.tick];
    EXPECT_EQ(got.x, m.x) << "tick " << m.tick << std::hexfloat << " " << got.x;
    EXPECT_EQ(got.y, m.y) << "tick " << m.tick << std::hexfloat << " " << got.y;
    EXPECT_EQ(got.vx, m.vx)
        << "tick " << m.tick << std::hexfloat << " " << got.vx;
    EXPECT_EQ(got.vy, m.vy)
        << "tick " << m.tick << std::hexfloat << " " << got.vy;
  }
}

struct SlopeShot {
  std::string name;
  double angle, power;
  std::vector<std::string> firstBounce;  // lines printed by the first one
  bool thrownBack;  // moving left after it, else rising after it
};

void PrintTo(const SlopeShot& s, std::ostream* os) {
  *os << s.name << " angle " << s.angle << " power " << s.power;
}

class SlopeFlight : public CourseFlight,
                    public ::testing::WithParamInterface<SlopeShot> {};

TEST_P(SlopeFlight, FallingOntoTheSlopeIsDeflected) {
  const SlopeShot& s = GetParam();
  const std::vector<Frame> f = play(s.angle, s.power);

  std::size_t hit = 1;
  while (hit < f.size() && f[hit].printed.empty()) ++hit;
  ASSERT_LT(hit, f.size());
  EXPECT_EQ(linesOf(f[hit].printed), s.firstBounce);

  // It came down moving right onto a slope that faces up and to the left.
  const Frame& before = f[hit - 1];
  const Frame& after = f[hit];
  EXPECT_GT(before.vx, 0);
  EXPECT_LT(before.vy, 0);
  if (s.thrownBack) {
    EXPECT_LT(after.vx, 0);
    EXPECT_GT(after.vy, before.vy);
  } else {
    EXPECT_GT(after.vx, 0);
    EXPECT_GT(after.vy, 0);
  }

  // Every bounce off this slope sees the same surface: atan(60 / 100).
  for (std::size_t i = hit; i < f.size(); ++i) {
    for (const std::string& line : linesOf(f[i].printed)) {
      if (line.rfind("surfece:", 0) == 0) {
        EXPECT_EQ(line, "surfece:30.963757");
      }
    }
  }

  // It ends at rest on the ground, back down the slope's open side.
  expectRestingOnTheGround(f.back());
  EXPECT_LE(f.back().x + 28, slopeLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Course, SlopeFlight,
    ::testing::Values(SlopeShot{"SteepFallIsThrownBack",
                                0.9,
                                8,
                                {"surfece:30.963757", "inAngle:-51.922932",
                                 "reflection:10.004581"},
                                true},
                      SlopeShot{"ShallowFallIsThrownUp",
                                0.6,
                                7,
                                {"surfece:30.963757", "inAngle:-8.447615",
                                 "reflection:53.479899"},
                                false}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zembrolt::testing
