#include "game/triangle_collision_handlers.h"

#include "game/tick.h"

namespace zembrolt {

namespace {

// Slope tests use the corners of a 28-pixel ball square, whatever `size`.
constexpr double cornerExtent = 28;

enum class BallCorner { topLeft, topRight, bottomLeft, bottomRight };

vector2 cornerOf(vector2 p, BallCorner c) {
  switch (c) {
    case BallCorner::topLeft:
      return p;
    case BallCorner::topRight:
      return vector2{p.X + cornerExtent, p.Y};
    case BallCorner::bottomLeft:
      return vector2{p.X, p.Y + cornerExtent};
    case BallCorner::bottomRight:
      return vector2{p.X + cornerExtent, p.Y + cornerExtent};
  }
  return p;
}

// The straight edges: the same crossings as a box's faces.
struct faces {
  const triangleCollider& c;
  const playerBall& b;
  double X() const { return b.position.X; }
  double Y() const { return b.position.Y; }
  double gX() const { return b.collisonGhost.position.X; }
  double gY() const { return b.collisonGhost.position.Y; }
  double s() const { return b.size; }
  bool top() const { return c.Min.Y > Y() && gY() + s() > c.Min.Y; }
  bool bottom() const { return Y() + s() > c.Max.Y && c.Max.Y > gY(); }
  bool left() const { return c.Min.X > X() && gX() + s() > c.Min.X; }
  bool right() const { return X() + s() > c.Max.X && c.Max.X > gX(); }
};

// The ball's corner and the ghost's corner on different sides of the slope
// is a hit: a rolling ball gets the side word, any other one bounces off.
Word slopeTest(Tick& t, const triangleCollider& c, playerBall& b,
               BallCorner ballCorner, BallCorner ghostCorner,
               Word rollingWord = Word::none) {
  const bool ballSide = calcSide(cornerOf(b.position, ballCorner), c);
  const bool ghostSide =
      calcSide(cornerOf(b.collisonGhost.position, ghostCorner), c);
  if (ballSide == ghostSide) return Word::none;
  if (rollingWord != Word::none && b.verticalSpeed == 0) return rollingWord;
  angledBounce(t, b, c);
  return Word::angled;
}

struct lineEnds {
  vector2 A;
  vector2 B;
};

lineEnds hypotenuse(const triangleCollider& c) {
  switch (c.Missing_part) {
    case Corner::bottomLeft:
    case Corner::topRight:
      return {c.Min, c.Max};
    case Corner::topLeft:
    case Corner::bottomRight:
      return {vector2{c.Min.X, c.Max.Y}, vector2{c.Max.X, c.Min.Y}};
    case Corner::other:
      break;
  }
  return {vector2{0, 0}, vector2{0, 0}};
}

}  // namespace

bool calcSide(vector2 p, const triangleCollider& c) {
  const lineEnds l = hypotenuse(c);
  const double d =
      (l.B.Y - l.A.Y) * (p.X - l.A.X) - (l.B.X - l.A.X) * (p.Y - l.A.Y);
  return d > 0;
}

Word isTriangleCollidingWithBall(Tick& t, const triangleCollider& c,
                                 playerBall& b) {
  const double X = b.position.X;
  const double Y = b.position.Y;
  const double s = b.size;
  if (!(X + s > c.Min.X && c.Max.X > X && Y + s > c.Min.Y && c.Max.Y > Y)) {
    return Word::none;
  }
  switch (c.Missing_part) {
    case Corner::topLeft:
      return topLeftTriangleCollision(t, c, b);
    case Corner::topRight:
      return topRightTriangleCollision(t, c, b);
    case Corner::bottomLeft:
      return bottomLeftTriangleCollision(t, c, b);
    case Corner::bottomRight:
      return bottomRightTriangleCollision(t, c, b);
    case Corner::other:
      break;
  }
  return Word::none;
}

// In the rows that only set words, a later edge's word replaces an
// earlier one's.
Word bottomLeftTriangleCollision(Tick& t, const triangleCollider& c,
                                 playerBall& b) {
  const faces f{c, b};
  switch (getMoveDirection(b)) {
    case MoveDirection::downleft: {
      Word word = Word::none;
      if (f.top()) word = Word::up;
      if (f.right()) word = Word::right;
      return word;
    }
    case MoveDirection::downright:
      if (f.top()) return Word::up;
      return slopeTest(t, c, b, BallCorner::topRight, BallCorner::topRight,
                       Word::left);
    case MoveDirection::upleft:
      if (f.right()) return Word::right;
      return slopeTest(t, c, b, BallCorner::bottomLeft, BallCorner::topRight);
    case MoveDirection::upright:
      break;
  }
  return slopeTest(t, c, b, BallCorner::bottomLeft, BallCorner::topRight);
}

Word topLeftTriangleCollision(Tick& t, const triangleCollider& c,
                              playerBall& b) {
  const faces f{c, b};
  switch (getMoveDirection(b)) {
    case MoveDirection::downleft:
      if (f.right()) return Word::right;
      return slopeTest(t, c, b, BallCorner::topRight, BallCorner::bottomRight,
                       Word::left);
    case MoveDirection::downright:
      return slopeTest(t, c, b, BallCorner::bottomLeft,
                       BallCorner::bottomRight);
    case MoveDirection::upleft: {
      Word word = Word::none;
      if (f.bottom()) word = Word::down;
      if (f.right()) word = Word::right;
      return word;
    }
    case MoveDirection::upright:
      break;
  }
  if (f.bottom()) return Word::down;
  return slopeTest(t, c, b, BallCorner::topRight, BallCorner::bottomRight);
}

Word bottomRightTriangleCollision(Tick& t, const triangleCollider& c,
                                  playerBall& b) {
  const faces f{c, b};
  switch (getMoveDirection(b)) {
    case MoveDirection::downleft:
      if (f.top()) return Word::up;
      return slopeTest(t, c, b, BallCorner::bottomRight, BallCorner::topLeft,
                       Word::right);
    case MoveDirection::downright: {
      Word word = Word::none;
      if (f.top()) word = Word::up;
      if (f.left()) word = Word::left;
      return word;
    }
    case MoveDirection::upleft:
      return slopeTest(t, c, b, BallCorner::bottomRight, BallCorner::topLeft);
    case MoveDirection::upright:
      break;
  }
  if (f.left()) return Word::left;
  return slopeTest(t, c, b, BallCorner::bottomRight, BallCorner::topLeft);
}

Word topRightTriangleCollision(Tick& t, const triangleCollider& c,
                               playerBall& b) {
  const faces f{c, b};
  switch (getMoveDirection(b)) {
    case MoveDirection::downleft:
      return slopeTest(t, c, b, BallCorner::topRight, BallCorner::bottomLeft);
    case MoveDirection::downright:
      if (f.left()) return Word::left;
      return slopeTest(t, c, b, BallCorner::topRight, BallCorner::bottomLeft);
    case MoveDirection::upleft:
      if (f.bottom()) return Word::down;
      return slopeTest(t, c, b, BallCorner::topRight, BallCorner::bottomLeft);
    case MoveDirection::upright:
      break;
  }
  Word word = Word::none;
  if (f.left()) word = Word::left;
  if (f.bottom()) word = Word::down;
  return word;
}

}  // namespace zembrolt
