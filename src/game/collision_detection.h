// The per-tick collision query of the player ball, and the box test.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "game/ball.h"
#include "game/level.h"

namespace zembrolt {

struct Tick;

// A test's answer: the direction in which the face the ball crosses
// faces, "angled" for a slope's bounce, or none.
enum class Word : std::uint8_t { none, up, down, left, right, angled };
const char* wordText(Word w);  // "", "up", ...

// The query's answer: every word its tests gave. The bounces look for
// words in it, so which words came (not their order) is all it carries.
struct CollisionAnswer {
  bool up = false, down = false, left = false, right = false, angled = false;
  void add(Word w);
  bool any() const { return up || down || left || right || angled; }
  bool operator==(const CollisionAnswer&) const = default;
};

// Candidate shapes of one query, by number, in order; on the stack.
struct candidateList {
  std::array<std::int16_t, maxLevelObjects> items{};
  std::size_t count = 0;
};

void getCandidateCollidersHorizontal(const level& l, const ball& b,
                                     candidateList& out);
void filterVertical(const level& l, const ball& b, candidateList& list);
// Only the player ball asks: it has the ghost that stands one move ahead.
CollisionAnswer checkForBallCollisions(Tick& t, playerBall& b);

// The face of the box the ball crosses between now and its ghost; the
// ball is then put flush against it.
Word isBoxCollidingWithBall(const boxCollider& c, playerBall& b);

// The movement key of a ball: a speed of exactly 0 counts as down, left.
enum class MoveDirection : std::uint8_t { upright, upleft, downright, downleft };
MoveDirection getMoveDirection(const ball& b);

}  // namespace zembrolt
