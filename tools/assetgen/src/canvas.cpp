/*
 * Draws RGBA images in memory, saves them as PNG and supplies the random numbers, noise and
 * dithering used to texture them. The shape routines, line, blit and outline put their pixels down
 * through blend, which clips to the image and composites, while fill and fillRect overwrite what
 * is there. Resizing, rotating, flipping and cropping leave the source untouched and return a new
 * image. The noise functions build on each other from hashNoise up to fbm and keep no state, so a
 * pixel's value doesn't depend on drawing order; Rng advances its state on each draw, so there the
 * call order matters.
 */
#include "canvas.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>

namespace ag {

RGBA mix(RGBA a, RGBA b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  auto m = [t](uint8_t x, uint8_t y) {
    return uint8_t(std::lround(x + (double(y) - x) * t));
  };
  return RGBA(m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a));
}

RGBA withAlpha(RGBA c, uint8_t a) {
  c.a = a;
  return c;
}

Image::Image(int w, int h, RGBA fill)
    : w_(w), h_(h), px_(size_t(w) * size_t(h), fill) {}

void Image::blend(int x, int y, RGBA c) {
  if (!inside(x, y) || c.a == 0) return;
  RGBA& d = at(x, y);
  if (c.a == 255 || d.a == 0) {
    d = c;
    return;
  }
  // Integer source-over so results never depend on float rounding modes.
  const int sa = c.a, da = d.a;
  // With sa = da = 128, oa is 128 * 255 + 128 * 127 = 48896, which the last line rounds to alpha
  // 192. It can't be zero, since a zero source alpha has already returned, so the divisions by oa
  // hold. Colours are stored without alpha multiplied in, hence the division in ch.
  const int oa = sa * 255 + da * (255 - sa);  // scaled by 255
  auto ch = [&](int s, int dd) {
    return uint8_t((s * sa * 255 + dd * da * (255 - sa) + oa / 2) / oa);
  };
  d = RGBA(ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), uint8_t((oa + 127) / 255));
}

void Image::fill(RGBA c) { std::fill(px_.begin(), px_.end(), c); }

// Replaces pixels, alpha included, so it can also erase. The loop bounds do the clipping here
// because blend is bypassed.
void Image::fillRect(int x, int y, int w, int h, RGBA c) {
  for (int j = std::max(0, y); j < std::min(h_, y + h); ++j)
    for (int i = std::max(0, x); i < std::min(w_, x + w); ++i) at(i, j) = c;
}

void Image::blendRect(int x, int y, int w, int h, RGBA c) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) blend(i, j, c);
}

void Image::fillCircle(double cx, double cy, double r, RGBA c) {
  fillEllipse(cx, cy, r, r, c);
}

void Image::fillEllipse(double cx, double cy, double rx, double ry, RGBA c) {
  const int x0 = int(std::floor(cx - rx)), x1 = int(std::ceil(cx + rx));
  const int y0 = int(std::floor(cy - ry)), y1 = int(std::ceil(cy + ry));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      // Tests the pixel centre, hence the 0.5, so edges are hard and not antialiased.
      const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      if (dx * dx + dy * dy <= 1.0) blend(x, y, c);
    }
}

void Image::fillRoundRect(int x, int y, int w, int h, int r, RGBA c) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) {
      // Distance from the nearest inner corner centre decides the cut.
      const double cx = std::clamp(i + 0.5, double(x + r), double(x + w - r));
      const double cy = std::clamp(j + 0.5, double(y + r), double(y + h - r));
      const double dx = i + 0.5 - cx, dy = j + 0.5 - cy;
      // With r = 2 the corner pixel is 1.5 away on both axes, giving 4.5 > 4.25, so it is cut,
      // while its neighbour gives 2.5 and stays. The clamps above need r to be at most half of w
      // and of h.
      if (dx * dx + dy * dy <= double(r) * r + 0.25) blend(i, j, c);
    }
}

void Image::fillPolygon(const std::vector<std::pair<double, double>>& pts,
                        RGBA c) {
  if (pts.size() < 3) return;
  double miny = pts[0].second, maxy = miny;
  for (auto& p : pts) {
    miny = std::min(miny, p.second);
    maxy = std::max(maxy, p.second);
  }
  for (int y = int(std::floor(miny)); y <= int(std::ceil(maxy)); ++y) {
    const double sy = y + 0.5;
    std::vector<double> xs;
    for (size_t i = 0; i < pts.size(); ++i) {
      auto a = pts[i], b = pts[(i + 1) % pts.size()];
      // Counting only one end of each edge makes a vertex shared by a rising and a falling
      // neighbour count correctly, and skips horizontal edges, which would divide by zero below.
      if ((a.second <= sy) != (b.second <= sy)) {
        xs.push_back(a.first + (sy - a.second) / (b.second - a.second) *
                                   (b.first - a.first));
      }
    }
    std::sort(xs.begin(), xs.end());
    for (size_t k = 0; k + 1 < xs.size(); k += 2) {
      // Fills pixels whose centre lies in the half-open span: crossings at 2.5 and 5.5 give x = 2,
      // 3 and 4. Polygons sharing an edge therefore don't blend the same pixel twice.
      for (int x = int(std::ceil(xs[k] - 0.5)); x + 0.5 < xs[k + 1]; ++x)
        blend(x, y, c);
    }
  }
}

// Integer Bresenham with both ends included. From (0,0) to (2,1) it visits (0,0), (1,1) and (2,1),
// each once, so translucent lines stay even.
void Image::line(int x0, int y0, int x1, int y1, RGBA c) {
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    blend(x0, y0, c);
    if (x0 == x1 && y0 == y1) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

void Image::forEach(const std::function<void(int, int, RGBA&)>& f) {
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) f(x, y, at(x, y));
}

void Image::blit(const Image& src, int dx, int dy, double opacity) {
  for (int y = 0; y < src.h(); ++y)
    for (int x = 0; x < src.w(); ++x) {
      RGBA c = src.get(x, y);
      if (opacity < 1.0) c.a = uint8_t(std::lround(c.a * opacity));
      blend(dx + x, dy + y, c);
    }
}

Image Image::upscaled(int n) const {
  Image out(w_ * n, h_ * n);
  for (int y = 0; y < out.h_; ++y)
    for (int x = 0; x < out.w_; ++x) out.at(x, y) = get(x / n, y / n);
  return out;
}

Image Image::resized(int nw, int nh) const {
  Image out(nw, nh);
  for (int y = 0; y < nh; ++y)
    for (int x = 0; x < nw; ++x)
      out.at(x, y) = get(int((x + 0.5) * w_ / nw), int((y + 0.5) * h_ / nh));
  return out;
}

// Box filter over f by f blocks; leftover columns and rows are dropped. Colour is weighted by
// alpha so transparent pixels don't tint the result: one opaque red and three clear pixels give
// full red at alpha 63.
Image Image::averaged(int f) const {
  Image out(w_ / f, h_ / f);
  for (int y = 0; y < out.h_; ++y)
    for (int x = 0; x < out.w_; ++x) {
      int r = 0, g = 0, b = 0, a = 0;
      for (int j = 0; j < f; ++j)
        for (int i = 0; i < f; ++i) {
          const RGBA c = get(x * f + i, y * f + j);
          r += c.r * c.a;
          g += c.g * c.a;
          b += c.b * c.a;
          a += c.a;
        }
      if (a == 0) continue;
      out.at(x, y) = RGBA(uint8_t(r / a), uint8_t(g / a), uint8_t(b / a),
                          uint8_t(a / (f * f)));
    }
  return out;
}

Image Image::rotatedQuarter(int turns) const {
  // Brings negative turns into 0 to 3, so -1 becomes 3.
  turns = ((turns % 4) + 4) % 4;
  Image cur = *this;
  for (int t = 0; t < turns; ++t) {
    // One counter-clockwise quarter turn: (x, y) -> (y, W-1-x).
    Image r(cur.h_, cur.w_);
    for (int y = 0; y < cur.h_; ++y)
      for (int x = 0; x < cur.w_; ++x) r.at(y, cur.w_ - 1 - x) = cur.get(x, y);
    cur = r;
  }
  return cur;
}

Image Image::flippedX() const {
  Image out(w_, h_);
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) out.at(x, y) = get(w_ - 1 - x, y);
  return out;
}

Image Image::cropped(int x, int y, int w, int h) const {
  Image out(w, h);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) out.at(i, j) = get(x + i, y + j);
  return out;
}

void Image::outline(RGBA c, bool diagonals) {
  // Neighbours are read from a copy; otherwise fresh outline pixels would count as solid and the
  // outline would spread across the image.
  Image src = *this;
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      if (src.get(x, y).a > 127) continue;
      bool edge = false;
      for (int dy = -1; dy <= 1 && !edge; ++dy)
        for (int dx = -1; dx <= 1 && !edge; ++dx) {
          if (!diagonals && dx != 0 && dy != 0) continue;
          if (src.get(x + dx, y + dy).a > 127) edge = true;
        }
      if (edge) blend(x, y, c);
    }
}

bool Image::writePng(const std::string& path) const {
  return stbi_write_png(path.c_str(), w_, h_, 4, px_.data(), w_ * 4) != 0;
}

uint64_t Rng::next() {
  uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Keeps the top 53 bits, as many as a double holds exactly, so the result is at least 0 and below
// 1.
double Rng::uniform() { return double(next() >> 11) * 0x1.0p-53; }

// Both ends are inclusive, and hi must not be below lo.
int Rng::range(int lo, int hi) {
  return lo + int(next() % uint64_t(hi - lo + 1));
}

double Rng::range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

double hashNoise(int x, int y, uint32_t seed) {
  uint32_t h = uint32_t(x) * 0x8DA6B343u ^ uint32_t(y) * 0xD8163841u ^
               seed * 0xCB1AB31Fu;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return double(h >> 8) / double(1u << 24);
}

double valueNoise(double x, double y, uint32_t seed) {
  const int xi = int(std::floor(x)), yi = int(std::floor(y));
  double fx = x - xi, fy = y - yi;
  // Smoothstep fade: 0.25 becomes 0.15625, and the slope is zero at lattice points, which hides
  // the grid.
  fx = fx * fx * (3 - 2 * fx);
  fy = fy * fy * (3 - 2 * fy);
  const double a = hashNoise(xi, yi, seed), b = hashNoise(xi + 1, yi, seed);
  const double c = hashNoise(xi, yi + 1, seed);
  const double d = hashNoise(xi + 1, yi + 1, seed);
  return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

double fbm(double x, double y, uint32_t seed, int octaves) {
  double sum = 0, amp = 0.5, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += amp * valueNoise(x, y, seed + uint32_t(i) * 101u);
    norm += amp;
    x *= 2.03;
    y *= 2.03;
    amp *= 0.5;
  }
  // Dividing by the summed amplitudes, 0.875 for three octaves, keeps the result in the range of a
  // single octave. At least one octave is needed.
  return sum / norm;
}

double bayer(int x, int y) {
  static const int m[4][4] = {
      {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  return (m[y & 3][x & 3] + 0.5) / 16.0;
}

// Thresholds run from 1/32 to 31/32, so t = 0 gives only a, t = 1 only b, and 0.5 picks b for 8 of
// every 16 pixels.
RGBA dither(RGBA a, RGBA b, double t, int x, int y) {
  return t > bayer(x, y) ? b : a;
}

RGBA ramp(const std::vector<RGBA>& stops, double t, int x, int y) {
  if (stops.size() == 1) return stops[0];
  t = std::clamp(t, 0.0, 1.0) * double(stops.size() - 1);
  // The cap keeps i + 1 valid at t = 1: three stops give t = 2, i = 1 and f = 1, which selects the
  // last stop. The list must not be empty.
  size_t i = std::min(size_t(t), stops.size() - 2);
  // Flat bands with a narrow dithered seam: pixel art, not film grain.
  double f = t - double(i);
  f = std::clamp((f - 0.3) / 0.4, 0.0, 1.0);
  return dither(stops[i], stops[i + 1], f, x, y);
}

}  // namespace ag
