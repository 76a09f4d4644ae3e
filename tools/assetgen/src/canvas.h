// Small raster toolkit for pixel art: an RGBA image, hard-edged shapes,
// ordered dithering and deterministic noise. Everything is integer or
// pixel-centre sampled so the output is the same on every run.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ag {

struct RGBA {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr RGBA() = default;
  constexpr RGBA(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255)
      : r(r_), g(g_), b(b_), a(a_) {}
  bool operator==(const RGBA&) const = default;
};

// 0xRRGGBB literal to colour.
constexpr RGBA hex(uint32_t v, uint8_t a = 255) {
  return RGBA(uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v), a);
}

RGBA mix(RGBA a, RGBA b, double t);
RGBA withAlpha(RGBA c, uint8_t a);

class Image {
 public:
  Image() = default;
  Image(int w, int h, RGBA fill = RGBA());

  int w() const { return w_; }
  int h() const { return h_; }
  bool inside(int x, int y) const {
    return x >= 0 && y >= 0 && x < w_ && y < h_;
  }
  RGBA get(int x, int y) const {
    return inside(x, y) ? px_[size_t(y) * w_ + x] : RGBA();
  }
  RGBA& at(int x, int y) { return px_[size_t(y) * w_ + x]; }
  void set(int x, int y, RGBA c) {
    if (inside(x, y)) px_[size_t(y) * w_ + x] = c;
  }
  // Source-over compositing of one pixel.
  void blend(int x, int y, RGBA c);

  void fill(RGBA c);
  void fillRect(int x, int y, int w, int h, RGBA c);
  void blendRect(int x, int y, int w, int h, RGBA c);
  void fillCircle(double cx, double cy, double r, RGBA c);
  void fillEllipse(double cx, double cy, double rx, double ry, RGBA c);
  void fillRoundRect(int x, int y, int w, int h, int r, RGBA c);
  // Polygon filled by sampling pixel centres (even-odd rule).
  void fillPolygon(const std::vector<std::pair<double, double>>& pts, RGBA c);
  void line(int x0, int y0, int x1, int y1, RGBA c);
  // Run f for every pixel; f may rewrite it.
  void forEach(const std::function<void(int, int, RGBA&)>& f);

  // Composite src with its top-left at (dx, dy).
  void blit(const Image& src, int dx, int dy, double opacity = 1.0);
  // Nearest-neighbour enlargement: each pixel becomes an n x n block.
  Image upscaled(int n) const;
  // Nearest-neighbour reduction to a given size (for the contact sheet).
  Image resized(int nw, int nh) const;
  // Box-filtered reduction by an integer factor (for thumbnails).
  Image averaged(int factor) const;
  Image rotatedQuarter(int turnsCounterClockwise) const;
  Image flippedX() const;
  Image cropped(int x, int y, int w, int h) const;

  // Draw a 1-pixel outline of colour c around every opaque region.
  void outline(RGBA c, bool diagonals = false);

  bool writePng(const std::string& path) const;
  const std::vector<RGBA>& pixels() const { return px_; }

 private:
  int w_ = 0, h_ = 0;
  std::vector<RGBA> px_;
};

// Deterministic generator (splitmix64) so every run paints the same noise.
class Rng {
 public:
  explicit Rng(uint64_t seed) : s_(seed) {}
  uint64_t next();
  double uniform();           // [0, 1)
  int range(int lo, int hi);  // inclusive
  double range(double lo, double hi);

 private:
  uint64_t s_;
};

// Stateless hash noise in [0, 1) for integer coordinates.
double hashNoise(int x, int y, uint32_t seed);
// Smooth value noise and its fractal sum, in [0, 1).
double valueNoise(double x, double y, uint32_t seed);
double fbm(double x, double y, uint32_t seed, int octaves);

// 4x4 ordered-dither threshold in (0, 1) for a pixel.
double bayer(int x, int y);
// Pick between a and b so that the area average approaches t.
RGBA dither(RGBA a, RGBA b, double t, int x, int y);
// Colour from a list of stops at parameter t in [0, 1], dithered between
// neighbouring stops so gradients stay in the palette.
RGBA ramp(const std::vector<RGBA>& stops, double t, int x, int y);

}  // namespace ag
