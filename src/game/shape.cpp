#include "game/shape.h"

#include <cmath>

#include "game/graphic_slots.h"
#include "game/tick.h"

namespace zembrolt {

vector2 newV2(double x, double y) { return vector2{x, y}; }

namespace {

struct CornerName {
  Corner corner;
  const char* name;
};
constexpr CornerName cornerNames[] = {{Corner::topLeft, "top-left"},
                                      {Corner::topRight, "top-right"},
                                      {Corner::bottomLeft, "bottom-left"},
                                      {Corner::bottomRight, "bottom-right"}};

bool invalidBounds(Tick& t, vector2 min, vector2 max, const char* what) {
  if (min.X > max.X || min.Y > max.Y) {
    t.say("Invalid %s: (%f,%f)(%f,%f)", what, min.X, min.Y, max.X, max.Y);
    return true;
  }
  return false;
}

vector2 middle(vector2 min, vector2 max) {
  return vector2{(min.X + max.X) / 2, (min.Y + max.Y) / 2};
}

// A white rectangle, the whole-number parts of the sizes given.
Look whitePicture(double w, double h) {
  return solidLook(static_cast<int>(std::trunc(w)),
                   static_cast<int>(std::trunc(h)), white);
}

// Boxes and holes: the white stand-in is one pixel wider and higher than
// the bounds.
Look boxWhite(vector2 min, vector2 max) {
  return whitePicture(std::trunc(max.X - min.X) + 1,
                      std::trunc(max.Y - min.Y) + 1);
}

DrawImageOptions translatedTo(vector2 at) {
  DrawImageOptions o;
  o.translate(at.X, at.Y);
  return o;
}

// Scale, then turn the picture's empty top-right corner to the slope's
// empty corner, then move it onto the bounds.
DrawImageOptions triangleOpts(const triangleCollider& c) {
  const double w = c.Max.X - c.Min.X;
  const double h = c.Max.Y - c.Min.Y;
  DrawImageOptions o;
  o.scale(w / 100, h / 100);
  switch (c.Missing_part) {
    case Corner::topRight:
      o.translate(c.Min.X, c.Min.Y);
      break;
    case Corner::topLeft:
      o.rotate(-1.5707963267948966);
      o.translate(c.Min.X, c.Min.Y + h);
      break;
    case Corner::bottomLeft:
      o.rotate(3.141592653589793);
      o.translate(c.Min.X + w, c.Min.Y + h);
      break;
    case Corner::bottomRight:
      o.rotate(1.5707963267948966);
      o.translate(c.Min.X + w, c.Min.Y);
      break;
    case Corner::other:
      break;
  }
  return o;
}

}  // namespace

Corner cornerNamed(const std::string& name) {
  for (const CornerName& c : cornerNames) {
    if (name == c.name) return c.corner;
  }
  return Corner::other;
}

const char* cornerName(Corner corner) {
  for (const CornerName& c : cornerNames) {
    if (c.corner == corner) return c.name;
  }
  return "other";
}

std::optional<box> newBox(Tick& t, vector2 min, vector2 max) {
  if (invalidBounds(t, min, max, "box")) return std::nullopt;
  box b;
  b.Collider = boxCollider{min, max, middle(min, max)};
  const Look& slot = t.state.slots.boxGraphic;
  b.Graphic = slot.shows() ? slot : boxWhite(min, max);
  b.Opts = translatedTo(min);
  return b;
}

std::optional<hole> newHole(Tick& t, vector2 min, vector2 max) {
  if (invalidBounds(t, min, max, "box")) return std::nullopt;
  hole h;
  h.Collider = boxCollider{min, max, middle(min, max)};
  h.Graphic = t.state.slots.holeGraphic;
  if (!h.Graphic.shows()) {
    t.say("HoleGraphic not set, using white instead\n");
    h.Graphic = boxWhite(min, max);
  }
  h.Opts = translatedTo(min);
  return h;
}

std::optional<triangle> newTriangle(Tick& t, vector2 min, vector2 max,
                                    const std::string& side) {
  if (invalidBounds(t, min, max, "triangle")) return std::nullopt;
  triangle tr;
  tr.Collider = triangleCollider{min, max, middle(min, max), cornerNamed(side)};
  tr.Graphic = t.state.slots.triangleGraphic;
  if (!tr.Graphic.shows()) {
    t.say("triangleGraphic not set, using white instead\n");
    tr.Graphic = whitePicture(max.X - min.X, max.Y - min.Y);
  }
  tr.Opts = triangleOpts(tr.Collider);
  return tr;
}

// Menu pictures have no white stand-in: an empty slot leaves the picture
// out and the decoration draws nothing.
uninteractableImage newSpecialBox(Tick& t, vector2 min, vector2 max) {
  if (invalidBounds(t, min, max, "box")) return uninteractableImage{};
  return uninteractableImage{t.state.slots.special_box_graphic,
                             translatedTo(min)};
}

}  // namespace zembrolt
