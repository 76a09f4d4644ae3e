// The exact software rasteriser: draws pictures through an affine transform
// onto RGBA rows in memory, nearest-neighbour, source-over, by the rules a
// GPU follows (pixel centres, top-left rule, the texel under the centre).
// No SDL here: the screen's pixels belong to whoever hands them in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/draw_options.h"
#include "game/look.h"
#include "screen/decoded_picture.h"

namespace zembrolt::raster {

// Sines and cosines of round angles miss their values by an ulp; values that
// close to a 1/256 step go back onto it (see raster.cpp).
double snapNoise(double v);

struct Affine {
  double a, b, c, d, tx, ty;
};

// The transform with every entry put through snapNoise.
Affine canonical(const GeoM& g);

// Both ways of drawing (this rasteriser and SDL geometry on a GPU) sample a
// hair past the pixel centre, so a centre exactly on a texel boundary
// (half-pixel offsets) takes the texel after it however the arithmetic
// rounds: GPU interpolation lands a hair either side.
constexpr double texelNudge = 1.0 / 1024;

// Pixels [x0, x1) x [y0, y1) of the screen.
struct Rect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x0 >= x1 || y0 >= y1; }
  long long area() const {
    return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0);
  }
};

// The smallest rectangle holding both.
Rect unite(const Rect& a, const Rect& b);

// Every pixel a w x h picture drawn through m may touch on a screenW x
// screenH screen (empty when it touches none).
Rect drawBounds(const Affine& m, double w, double h, int screenW, int screenH);

// Every pixel drawGlyphs may touch for this text at (dx, dy).
Rect glyphBounds(const std::string& text, int dx, int dy, int screenW,
                 int screenH);

// RGBA8 rows the canvas draws on; `pitch` bytes from one row to the next.
struct PixelRows {
  std::uint8_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  std::ptrdiff_t pitch = 0;
};

class Canvas {
 public:
  explicit Canvas(PixelRows rows) : rows_(rows) {}

  int width() const { return rows_.width; }
  int height() const { return rows_.height; }
  std::uint8_t* at(int x, int y) const {
    return rows_.pixels + static_cast<std::ptrdiff_t>(y) * rows_.pitch + x * 4;
  }

  // Every pixel replaced, no blending.
  void fill(Color c);
  // The pixels of r copied from another canvas of the same size.
  void copyFrom(const Canvas& from, const Rect& r);
  // A w x h rectangle of one colour through the transform.
  void drawSolid(const Affine& m, int w, int h, Color c);
  void drawImage(const Affine& m, const DecodedPicture& picture);
  // The debug font's glyphs of text, offset by (dx, dy).
  void drawGlyphs(const std::string& text, int dx, int dy, Color c);

 private:
  PixelRows rows_;
  std::vector<int> columns_;  // scratch: texel column of each screen column
};

}  // namespace zembrolt::raster
