// Drawing options: a 2x3 affine transform, identity when made.
#pragma once

namespace zembrolt {

// Maps (x, y) to (a*x + c*y + tx, b*x + d*y + ty).
struct GeoM {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  bool operator==(const GeoM&) const = default;
};

struct DrawImageOptions {
  GeoM geoM;
  // Each applies after what the transform already holds.
  void translate(double x, double y);
  void scale(double sx, double sy);
  // Positive theta turns clockwise on the y-down screen.
  void rotate(double theta);
  void reset();
  bool operator==(const DrawImageOptions&) const = default;
};

}  // namespace zembrolt
