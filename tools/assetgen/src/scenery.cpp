/*
 * Paints skies, ridges, mountains, stars, clouds and glows straight into an image the caller
 * supplies. Each brush draws over what is already there, so calls run from back to front: sky
 * first, then distant shapes, then nearer ones. The two land brushes fill each column down to the
 * bottom edge and return the row where it starts, which lets later drawing sit on the horizon.
 * Shapes and positions vary with the seed argument, while the sky and glow depend only on their
 * other arguments.
 */
#include "scenery.h"

#include <algorithm>
#include <cmath>

namespace ag {

void skyGradient(Image& img, const std::vector<RGBA>& stops, int y0, int y1) {
  for (int y = 0; y < img.h(); ++y)
    for (int x = 0; x < img.w(); ++x) {
      // Every row is painted, not just those between y0 and y1, so t runs below 0 above y0 and
      // past 1 below y1. With y0 = 0 and y1 = 100, row 25 gives 0.25. The max avoids dividing by
      // zero when both rows are equal.
      const double t = double(y - y0) / double(std::max(1, y1 - y0));
      img.set(x, y, ramp(stops, t, x, y));
    }
}

std::vector<int> ridge(Image& img, uint32_t seed, double baseY, double amp,
                       double scale, RGBA colour, RGBA rimColour, int octaves) {
  std::vector<int> top(static_cast<size_t>(img.w()));
  for (int x = 0; x < img.w(); ++x) {
    const double n = fbm(x / scale, 0.37, seed, octaves);
    // Larger noise lifts the ridge, as rows count downwards: baseY 200, amp 40 and n 0.5 give row
    // 180. The returned row is not clamped; only the fill loop is.
    top[size_t(x)] = int(std::lround(baseY - amp * n));
    for (int y = std::max(0, top[size_t(x)]); y < img.h(); ++y)
      img.set(x, y, colour);
    if (rimColour.a) img.set(x, top[size_t(x)], rimColour);
  }
  return top;
}

std::vector<int> mountains(Image& img, uint32_t seed, double baseY, double amp,
                           double period, RGBA body, RGBA shade, RGBA cap,
                           double capDepth) {
  const int w = img.w();
  std::vector<double> h(static_cast<size_t>(w), 0.0);
  // The draws from rng come in a fixed order, so adding or moving one reshapes the range for every
  // seed. Peaks start a period left of the image and run past its right edge, letting the flanks
  // of unseen peaks reach in. The period must be positive or the loop never advances.
  Rng rng(seed);
  // A row of peaks of varied height, each a steep triangle with noise.
  for (double px = -period; px < w + period;
       px += period * rng.range(0.6, 1.2)) {
    const double ph = amp * rng.range(0.45, 1.0);
    const double slope = ph / (period * rng.range(0.5, 0.8));
    for (int x = 0; x < w; ++x) {
      const double v = ph - std::abs(x - px) * slope;
      // Taking the maximum keeps the upper outline where peaks overlap; adding them would pile up
      // false summits.
      h[size_t(x)] = std::max(h[size_t(x)], v);
    }
  }
  std::vector<int> top(static_cast<size_t>(w));
  for (int x = 0; x < w; ++x) {
    const double n = (fbm(x / 9.0, 1.3, seed + 7, 3) - 0.5) * amp * 0.18;
    const int t = int(std::lround(baseY - h[size_t(x)] - n));
    top[size_t(x)] = t;
    for (int y = std::max(0, t); y < img.h(); ++y) {
      // The right-hand flanks (facing away from the light) are shaded.
      const bool shaded = x > 0 && h[size_t(x - 1)] > h[size_t(x)];
      RGBA c = shaded ? shade : body;
      const double depth = y - t;
      const double capLine =
          capDepth * (0.6 + 0.8 * valueNoise(x / 5.0, 2.0, seed));
      if (h[size_t(x)] > amp * 0.45 && depth < capLine)
        c = shaded ? mix(cap, shade, 0.35) : cap;
      img.set(x, y, c);
    }
  }
  return top;
}

void stars(Image& img, uint32_t seed, int count, int y0, int y1,
           const std::vector<RGBA>& colours, int sparkles) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    const int x = rng.range(0, img.w() - 1), y = rng.range(y0, y1);
    img.set(x, y, colours[size_t(rng.range(0, int(colours.size()) - 1))]);
  }
  for (int i = 0; i < sparkles; ++i) {
    // Margins leave room for the arms of each sparkle. The y range needs y1 to be at least y0 + 4,
    // and colours must hold at least one entry.
    const int x = rng.range(4, img.w() - 5), y = rng.range(y0 + 2, y1 - 2);
    const RGBA c = colours.back();
    img.set(x, y, c);
    for (int d : {-1, 1}) {
      img.set(x + d, y, mix(c, img.get(x + d, y), 0.4));
      img.set(x, y + d, mix(c, img.get(x, y + d), 0.4));
    }
  }
}

void cloud(Image& img, uint32_t seed, double cx, double cy, double size,
           RGBA light, RGBA shade) {
  Rng rng(seed);
  struct Puff {
    double x, y, r;
  };
  std::vector<Puff> puffs;
  const int n = 5 + rng.range(0, 3);
  for (int i = 0; i < n; ++i) {
    // Puffs are spaced evenly and shrink outwards: with five, u runs from -0.4 to 0.4 and the size
    // factor falls from 0.70 in the middle to about 0.48 at the ends, before the random scaling.
    const double u = (i + 0.5) / n - 0.5;
    const double r =
        size * (0.35 + 0.35 * (1.0 - std::abs(u) * 1.6)) * rng.range(0.8, 1.15);
    puffs.push_back({cx + u * size * 2.2, cy - r * 0.35, r});
  }
  const int x0 = int(cx - size * 2), x1 = int(cx + size * 2);
  const int y0 = int(cy - size * 1.6), y1 = int(cy + size * 0.2);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      bool in = false;
      double lowest = -1e9;
      for (const Puff& p : puffs) {
        const double dx = x + 0.5 - p.x, dy = y + 0.5 - p.y;
        if (dx * dx + dy * dy <= p.r * p.r) {
          in = true;
          // Tells how deep the pixel lies in the covering puffs, from -1 at a puff's top to 1 at
          // its bottom; 3 below the centre of a radius 10 puff gives 0.3.
          lowest = std::max(lowest, dy / p.r);
        }
      }
      // Cutting everything below cy gives the cloud its flat base.
      if (!in || y > cy) continue;
      img.set(x, y, (y > cy - size * 0.28 && lowest > -0.2) ? shade : light);
    }
}

void glow(Image& img, double cx, double cy, double r, RGBA c, double strength) {
  for (int y = int(cy - r); y <= int(cy + r); ++y)
    for (int x = int(cx - r); x <= int(cx + r); ++x) {
      if (!img.inside(x, y)) continue;
      const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / r;
      if (d >= 1.0) continue;
      // Quantised rings with a dithered step between them.
      const double v = strength * (1.0 - d) * (1.0 - d);
      // For v = 0.4, q is 0.25 and f is 0.6, so pixels with a bayer threshold under 0.6 get level
      // 0.5 and the others 0.25.
      const double q = std::floor(v * 4.0) / 4.0;
      const double f = v * 4.0 - std::floor(v * 4.0);
      const double level = q + (f > bayer(x, y) ? 0.25 : 0.0);
      if (level > 0) img.set(x, y, mix(img.get(x, y), c, level));
    }
}

}  // namespace ag
