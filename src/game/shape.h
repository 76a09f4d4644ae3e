// The pieces that courses and screens are made of: solid boxes and slopes,
// the hole, and pictures without collisions. Plain values: a piece names
// its picture (look.h) and carries its transform.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "game/draw_options.h"
#include "game/look.h"

namespace zembrolt {

struct Tick;

// A point or extent in window pixels, x to the right, y downward.
struct vector2 {
  double X = 0;
  double Y = 0;
  bool operator==(const vector2&) const = default;
};

vector2 newV2(double x, double y);

struct boxCollider {
  vector2 Min;  // top-left corner
  vector2 Max;  // bottom-right corner
  vector2 Mid;
  bool operator==(const boxCollider&) const = default;
};

// A slope's empty corner. A name that is none of the four is kept as
// `other`: such a slope is drawn unturned and never answers a collision.
enum class Corner : std::uint8_t {
  topLeft,
  topRight,
  bottomLeft,
  bottomRight,
  other
};
Corner cornerNamed(const std::string& name);
const char* cornerName(Corner c);  // "other" for other

struct triangleCollider {
  vector2 Min;
  vector2 Max;
  vector2 Mid;
  Corner Missing_part = Corner::other;
  bool operator==(const triangleCollider&) const = default;
};

enum class ShapeKind : std::uint8_t { box, triangle };

// A solid piece: its bounds, and what it shows, through its transform.
struct box {
  boxCollider Collider;
  Look Graphic;
  DrawImageOptions Opts;
  bool operator==(const box&) const = default;
};
struct triangle {
  triangleCollider Collider;
  Look Graphic;
  DrawImageOptions Opts;
  bool operator==(const triangle&) const = default;
};

// What the level store and the collision query see of a solid piece.
using shape = std::variant<box, triangle>;

inline ShapeKind kindOf(const shape& s) {
  return s.index() == 0 ? ShapeKind::box : ShapeKind::triangle;
}
inline vector2 getMax(const shape& s) {
  return std::visit([](const auto& p) { return p.Collider.Max; }, s);
}
inline vector2 getMin(const shape& s) {
  return std::visit([](const auto& p) { return p.Collider.Min; }, s);
}
inline const Look& getGraphic(const shape& s) {
  return std::visit([](const auto& p) -> const Look& { return p.Graphic; }, s);
}
inline const DrawImageOptions& getOpts(const shape& s) {
  return std::visit(
      [](const auto& p) -> const DrawImageOptions& { return p.Opts; }, s);
}

// The goal: no collisions, only the overlap test of the tick.
struct hole {
  boxCollider Collider;
  Look Graphic;
  DrawImageOptions Opts;
  bool operator==(const hole&) const = default;
};

// A picture without collisions (menu buttons, pages, the background). Made
// from invalid bounds it has neither picture nor transform, and draws
// nothing.
struct uninteractableImage {
  Look Graphic;
  std::optional<DrawImageOptions> Opts;
  bool operator==(const uninteractableImage&) const = default;
};

// Constructors, taking their pictures from the graphic slots: nothing, and
// a message, when min lies past max.
std::optional<box> newBox(Tick& t, vector2 min, vector2 max);
std::optional<triangle> newTriangle(Tick& t, vector2 min, vector2 max,
                                    const std::string& side);
std::optional<hole> newHole(Tick& t, vector2 min, vector2 max);
uninteractableImage newSpecialBox(Tick& t, vector2 min, vector2 max);

}  // namespace zembrolt
