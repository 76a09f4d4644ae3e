#include "game/triangle_collision_handlers.h"

#include "game/ball.h"

namespace zembrolt {

namespace {

// Slope tests use the corners of a 28-pixel ball square, whatever `size`.
constexpr double cornerExtent = 28;

enum class Corner { topLeft, topRight, bottomLeft, bottomRight };

vector2 cornerOf(vector2 p, Corner c) {
  switch (c) {
    case Corner::topLeft:
      return p;
    case Corner::topRight:
      return vector2{p.X + cornerExtent, p.Y};
    case Corner::bottomLeft:
      return vector2{p.X, p.Y + cornerExtent};
    case Corner::bottomRight:
      return vector2{p.X + cornerExtent, p.Y + cornerExtent};
  }
  return p;
}

// The straight edges: the same crossings as a box's faces.
struct faces {
  const triangleCollider& c;
  const ball& b;
  double X() const { return b.position.X; }
  double Y() const { return b.position.Y; }
  double gX() const { return b.collisonGhost->position.X; }
  double gY() const { return b.collisonGhost->position.Y; }
  double s() const { return b.size; }
  bool top() const { return c.Min.Y > Y() && gY() + s() > c.Min.Y; }
  bool bottom() const { return Y() + s() > c.Max.Y && c.Max.Y > gY(); }
  bool left() const { return c.Min.X > X() && gX() + s() > c.Min.X; }
  bool right() const { return X() + s() > c.Max.X && c.Max.X > gX(); }
};

// The ball's corner and the ghost's corner on different sides of the slope
// is a hit: a rolling ball gets the side word, any other one bounces off.
std::string slopeTest(const triangleCollider& c, ball& b, Corner ballCorner,
                      Corner ghostCorner, const char* rollingWord = nullptr) {
  const bool ballSide = calcSide(cornerOf(b.position, ballCorner), c);
  const bool ghostSide =
      calcSide(cornerOf(b.collisonGhost->position, ghostCorner), c);
  if (ballSide == ghostSide) return "";
  if (rollingWord && b.verticalSpeed == 0) return rollingWord;
  b.angledBounce(c);
  return "angled";
}

struct lineEnds {
  vector2 A;
  vector2 B;
};

lineEnds hypotenuse(const triangleCollider& c) {
  const std::string& m = c.Missing_part;
  if (m == "bottom-left" || m == "top-right") return {c.Min, c.Max};
  if (m == "top-left" || m == "bottom-right") {
    return {vector2{c.Min.X, c.Max.Y}, vector2{c.Max.X, c.Min.Y}};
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

std::string triangleCollider::bottomLeftTriangleCollision(ball& b) const {
  const std::string key = b.getMoveDirection();
  const faces f{*this, b};
  if (key == "downleft") {
    std::string word;
    if (f.top()) word = "up";
    if (f.right()) word = "right";
    return word;
  }
  if (key == "downright") {
    if (f.top()) return "up";
    return slopeTest(*this, b, Corner::topRight, Corner::topRight, "left");
  }
  if (key == "upleft") {
    if (f.right()) return "right";
    return slopeTest(*this, b, Corner::bottomLeft, Corner::topRight);
  }
  return slopeTest(*this, b, Corner::bottomLeft, Corner::topRight);
}

std::string triangleCollider::topLeftTriangleCollision(ball& b) const {
  const std::string key = b.getMoveDirection();
  const faces f{*this, b};
  if (key == "downleft") {
    if (f.right()) return "right";
    return slopeTest(*this, b, Corner::topRight, Corner::bottomRight, "left");
  }
  if (key == "downright") {
    return slopeTest(*this, b, Corner::bottomLeft, Corner::bottomRight);
  }
  if (key == "upleft") {
    std::string word;
    if (f.bottom()) word = "down";
    if (f.right()) word = "right";
    return word;
  }
  if (f.bottom()) return "down";
  return slopeTest(*this, b, Corner::topRight, Corner::bottomRight);
}

std::string triangleCollider::bottomRightTriangleCollision(ball& b) const {
  const std::string key = b.getMoveDirection();
  const faces f{*this, b};
  if (key == "downleft") {
    if (f.top()) return "up";
    return slopeTest(*this, b, Corner::bottomRight, Corner::topLeft, "right");
  }
  if (key == "downright") {
    std::string word;
    if (f.top()) word = "up";
    if (f.left()) word = "left";
    return word;
  }
  if (key == "upleft") {
    return slopeTest(*this, b, Corner::bottomRight, Corner::topLeft);
  }
  if (f.left()) return "left";
  return slopeTest(*this, b, Corner::bottomRight, Corner::topLeft);
}

std::string triangleCollider::topRightTriangleCollision(ball& b) const {
  const std::string key = b.getMoveDirection();
  const faces f{*this, b};
  if (key == "downleft") {
    return slopeTest(*this, b, Corner::topRight, Corner::bottomLeft);
  }
  if (key == "downright") {
    if (f.left()) return "left";
    return slopeTest(*this, b, Corner::topRight, Corner::bottomLeft);
  }
  if (key == "upleft") {
    if (f.bottom()) return "down";
    return slopeTest(*this, b, Corner::topRight, Corner::bottomLeft);
  }
  std::string word;
  if (f.left()) word = "left";
  if (f.bottom()) word = "down";
  return word;
}

}  // namespace zembrolt
