// Course building blocks, the ball, the shot preview and the hole.
#include <algorithm>
#include <cmath>

#include "art.h"
#include "palette.h"

namespace ag {

namespace {

constexpr int T = 50;  // a 100-pixel box on the half-resolution grid

using Body = std::function<RGBA(int, int)>;

// Square block lit from the top-left: dark rim, a bright top/left bevel and
// a shaded bottom/right bevel around the material's own texture.
Image bevelBox(int w, int h, const Body& body, RGBA rim, RGBA light,
               RGBA dark) {
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      RGBA c;
      if (x == 0 || y == 0 || x == w - 1 || y == h - 1)
        c = rim;
      else if (x == w - 2 || y == h - 2)
        c = dark;
      else if (x == 1 || y == 1)
        c = light;
      else if ((x == 2 || y == 2) && x < w - 3 && y < h - 3)
        c = dither(body(x, y), light, 0.5, x, y);
      else if (x == w - 3 || y == h - 3)
        c = dither(body(x, y), dark, 0.5, x, y);
      else
        c = body(x, y);
      img.set(x, y, c);
    }
  return img;
}

// The lower-left half of a square below the (0,0)-(T,T) diagonal, rimmed
// evenly on all sides so it reads the same at any rotation.
Image triangle(const Body& body, RGBA rim, RGBA edge) {
  Image img(T, T);
  auto solid = [](int x, int y) {
    return x >= 0 && y >= 0 && x < T && y < T && y >= x;
  };
  for (int y = 0; y < T; ++y)
    for (int x = 0; x < T; ++x) {
      if (!solid(x, y)) continue;
      // Ring index: how far inside the shape this pixel sits.
      int d = 3;
      for (int r = 1; r <= 3 && d == 3; ++r)
        for (int k = -r; k <= r && d == 3; ++k)
          if (!solid(x + k, y - r) || !solid(x + k, y + r) ||
              !solid(x - r, y + k) || !solid(x + r, y + k))
            d = r - 1;
      RGBA c = body(x, y);
      if (d == 0)
        c = rim;
      else if (d == 1)
        c = edge;
      else if (d == 2)
        c = dither(c, edge, 0.5, x, y);
      img.set(x, y, c);
    }
  return img;
}

// Scratch a thin line into an image (used for cracks and glints).
void scratch(Image& img, int x, int y, int dx, int dy, int len, RGBA c,
             bool keepInside = true) {
  for (int i = 0; i < len; ++i) {
    const int px = x + dx * i, py = y + dy * i;
    if (keepInside && (px < 3 || py < 3 || px > T - 4 || py > T - 4)) continue;
    if (img.get(px, py).a) img.set(px, py, c);
  }
}

// ---------------------------------------------------------------- ice
Body iceBody(uint32_t seed) {
  return [seed](int x, int y) {
    const double n = fbm(x / 11.0, y / 11.0, seed, 3);
    // Faint diagonal sheen bands suggest a polished surface.
    const double band = 0.5 + 0.5 * std::sin((x + y) * 0.23);
    const double t = 0.25 + 0.55 * n + 0.18 * band;
    return ramp({pal::ice2, pal::ice3, pal::ice4}, t, x, y);
  };
}

void iceDetails(Image& img, uint32_t seed) {
  Rng rng(seed);
  for (int i = 0; i < 3; ++i) {
    const int x = rng.range(8, 40), y = rng.range(8, 40);
    const int len = rng.range(4, 8);
    scratch(img, x, y, 1, -1, len, pal::white);
    scratch(img, x + 1, y, 1, -1, len - 2, pal::ice4);
  }
  // Frozen air bubbles: a dark rim under a bright top.
  for (int i = 0; i < 3; ++i) {
    const int x = rng.range(8, 40), y = rng.range(10, 40);
    if (!img.get(x, y).a || !img.get(x + 1, y + 1).a) continue;
    img.set(x, y, pal::white);
    img.set(x + 1, y, pal::ice4);
    img.set(x, y + 1, pal::ice2);
    img.set(x + 1, y + 1, pal::ice2);
  }
  for (int i = 0; i < 7; ++i) {
    const int x = rng.range(4, 45), y = rng.range(4, 45);
    if (img.get(x, y).a) img.set(x, y, pal::white);
  }
}

// -------------------------------------------------------------- stone
// Cobbled stone: Voronoi cells, each its own tone, rounded by a light
// top-left / dark bottom-right gradient inside the cell.
struct Cells {
  std::vector<std::pair<double, double>> pts;
  std::vector<double> tone;
};

Cells makeCells(uint32_t seed, int count, int w, int h) {
  Rng rng(seed);
  Cells c;
  // Jittered grid keeps the stones evenly sized.
  const int cols = int(std::round(std::sqrt(double(count) * w / h)));
  const int rows = (count + cols - 1) / cols;
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < cols; ++i) {
      const double cx = (i + 0.5 + rng.range(-0.3, 0.3)) * w / cols;
      const double cy = (j + 0.5 + rng.range(-0.3, 0.3)) * h / rows;
      c.pts.push_back({cx, cy});
      c.tone.push_back(rng.range(-0.12, 0.12));
    }
  return c;
}

Body cobbleBody(const Cells& cells, std::vector<RGBA> tones, RGBA mortar,
                uint32_t seed, int w, int h) {
  return [cells, tones, mortar, seed, w, h](int x, int y) {
    double best = 1e9, second = 1e9;
    size_t bi = 0;
    for (size_t i = 0; i < cells.pts.size(); ++i) {
      // Wrap so neighbouring boxes' stones line up at the seams.
      for (int oy = -1; oy <= 1; ++oy)
        for (int ox = -1; ox <= 1; ++ox) {
          const double dx = x + 0.5 - cells.pts[i].first - ox * w;
          const double dy = y + 0.5 - cells.pts[i].second - oy * h;
          const double d = std::sqrt(dx * dx + dy * dy);
          if (d < best) {
            second = best;
            best = d;
            bi = i;
          } else if (d < second) {
            second = d;
          }
        }
    }
    if (second - best < 1.1) return mortar;
    const double gx = x + 0.5 - cells.pts[bi].first;
    const double gy = y + 0.5 - cells.pts[bi].second;
    const double lit = -(gx + gy) / 18.0;  // top-left of each stone is lit
    const double n = fbm(x / 5.0, y / 5.0, seed, 2) - 0.5;
    const double t = 0.5 + cells.tone[bi] + lit * 0.5 + n * 0.35;
    // Edge of the stone just inside the mortar darkens.
    const double edge = second - best < 2.2 ? -0.18 : 0.0;
    return ramp(tones, t + edge, x, y);
  };
}

// ---------------------------------------------------------------- wood
Image woodCrate() {
  Rng rng(77);
  Image img(T, T);
  auto grain = [](int x, int y, uint32_t seed, double base) {
    const double n = fbm(x / 9.0, y / 1.7, seed, 2);
    const double t = base + (n - 0.5) * 0.6;
    return ramp({pal::wood1, pal::wood2, pal::wood3}, t, x, y);
  };
  // Horizontal planks behind the frame.
  for (int y = 0; y < T; ++y)
    for (int x = 0; x < T; ++x) {
      const int plank = (y - 5) / 10;
      RGBA c = grain(x, y, 300u + uint32_t(plank), 0.45 + 0.06 * (plank % 2));
      if ((y - 5) % 10 == 0) c = pal::wood0;  // gap between planks
      if ((y - 5) % 10 == 1) c = pal::wood1;  // shadow under the gap
      if ((y - 5) % 10 == 9) c = pal::wood3;  // lit lower edge
      img.set(x, y, c);
    }
  // Diagonal brace from bottom-left to top-right.
  for (int y = 5; y < T - 5; ++y)
    for (int x = 5; x < T - 5; ++x) {
      const int d = x + y - (T - 1);
      if (d >= -4 && d <= 4) {
        RGBA c = grain(x - y, x + y, 911, 0.62);
        if (d == -4) c = pal::wood4;
        if (d == 4) c = pal::wood0;
        if (d == 3) c = pal::wood1;
        img.set(x, y, c);
      }
    }
  // Frame: four boards with bevels.
  for (int y = 0; y < T; ++y)
    for (int x = 0; x < T; ++x) {
      const bool frame = x < 5 || y < 5 || x >= T - 5 || y >= T - 5;
      if (!frame) continue;
      const bool vertical = (x < 5 || x >= T - 5) && y >= 5 && y < T - 5;
      RGBA c = vertical ? grain(y, x, 500, 0.7) : grain(x, y, 501, 0.7);
      const int ix = std::min(x, T - 1 - x), iy = std::min(y, T - 1 - y);
      const int ring = std::min(ix, iy);
      if (ring == 0) c = pal::wood0;
      if (ring == 1 && (x == 1 || y == 1)) c = pal::wood4;
      if (ix == 4 && iy >= 4 && x > T / 2) c = pal::wood0;
      if (iy == 4 && ix >= 4 && y > T / 2) c = pal::wood0;
      if ((ix == 4 && iy >= 4 && x < T / 2) ||
          (iy == 4 && ix >= 4 && y < T / 2))
        c = pal::wood1;
      img.set(x, y, c);
    }
  // Nails in the corners.
  for (int cy : {2, T - 3})
    for (int cx : {2, T - 3}) {
      img.set(cx, cy, pal::mist);
      img.set(cx + 1, cy + 1, pal::slate);
    }
  (void)rng;
  return img;
}

// ---------------------------------------------------------------- pipes
RGBA pipeShade(int x, int left, int right) {
  // Cylinder: bright stripe a third of the way across, dark at the sides.
  const double u = (x + 0.5 - left) / double(right - left);
  const double l = std::cos((u - 0.33) * 2.6);
  return ramp({pal::green0, pal::green1, pal::green2, pal::green3, pal::green4},
              0.12 + 0.85 * l * l, x, 0);
}

void pipeBody(Image& img, int y0, int y1, int left, int right) {
  for (int y = y0; y < y1; ++y)
    for (int x = left; x < right; ++x) {
      RGBA c = pipeShade(x, left, right);
      if (x == left || x == right - 1) c = pal::ink;
      img.set(x, y, c);
    }
}

void pipeBand(Image& img, int y0, int h, int left, int right) {
  for (int y = y0; y < y0 + h; ++y)
    for (int x = left; x < right; ++x) {
      RGBA c = pipeShade(x, left, right);
      if (y == y0) c = pal::green4;
      if (y == y0 + h - 1) c = pal::green0;
      if (x == left || x == right - 1) c = pal::ink;
      img.set(x, y, c);
    }
  // Bolts along the band.
  for (int x = left + 4; x < right - 3; x += 8) {
    img.set(x, y0 + h / 2, pal::cloud);
    img.set(x + 1, y0 + h / 2 + 1 - (h < 4), pal::green0);
  }
}

Image topPipe() {
  Image img(T, T);
  pipeBody(img, 0, T, 3, T - 3);
  pipeBand(img, 20, 5, 1, T - 1);
  // A few rust-free grime specks keep the long pipe from looking flat.
  Rng rng(4242);
  for (int i = 0; i < 14; ++i) {
    const int x = rng.range(6, T - 8), y = rng.range(2, T - 3);
    if (y >= 19 && y <= 25) continue;
    img.set(x, y, mix(img.get(x, y), pal::green0, 0.5));
  }
  return img;
}

Image bottomPipe() {
  Image img(T, T);
  pipeBody(img, 0, 34, 3, T - 3);
  pipeBand(img, 8, 4, 1, T - 1);
  // The open end: a heavy flanged lip the full width of the box.
  for (int y = 34; y < T; ++y)
    for (int x = 0; x < T; ++x) {
      RGBA c = pipeShade(x, 0, T);
      if (y == 34) c = pal::ink;
      if (y == 35) c = pal::green4;
      if (y == T - 3) c = pal::green1;
      if (y == T - 2) c = pal::green0;
      if (y == T - 1 || x == 0 || x == T - 1) c = pal::ink;
      img.set(x, y, c);
    }
  // Dark mouth of the pipe just visible under the lip.
  for (int x = 6; x < T - 6; ++x) img.set(x, T - 2, pal::ink);
  for (int x = 4; x < T - 4; x += 7) {
    img.set(x, 40, pal::cloud);
    img.set(x + 1, 41, pal::green0);
  }
  return img;
}

// --------------------------------------------------------------- city
Image cityBin(std::vector<RGBA> tones, RGBA rim, uint32_t seed) {
  Image img(T, T);
  const int left = 1, right = T - 1;
  for (int y = 0; y < T; ++y)
    for (int x = 0; x < T; ++x) {
      const bool lid = y < 7;
      const int l = lid ? 0 : left, r = lid ? T : right;
      if (x < l || x >= r) continue;
      const double u = (x + 0.5 - l) / double(r - l);
      double t = 0.2 + 0.8 * std::pow(std::sin(u * 3.14159), 0.7) - 0.25 * u;
      // Vertical ribs pressed into the can.
      if (!lid && y > 9 && y < T - 5) {
        const int rib = (x - 3) % 8;
        if (rib == 0) t -= 0.35;
        if (rib == 1) t += 0.25;
      }
      t += (fbm(x / 6.0, y / 6.0, seed, 2) - 0.5) * 0.25;
      RGBA c = ramp(tones, t, x, y);
      if (lid && y == 0) c = rim;
      if (lid && y == 1) c = tones.back();
      if (lid && y == 6) c = rim;
      if (lid && y == 5) c = tones.front();
      if (!lid && (y == T - 4)) c = tones.back();
      if (!lid && (y == T - 1 || y == T - 2)) c = rim;
      if (x == l || x == r - 1) c = rim;
      img.set(x, y, c);
    }
  // Handle on the lid and a little label plate.
  for (int x = 21; x < 29; ++x) img.set(x, 2, rim);
  for (int x = 22; x < 28; ++x) img.set(x, 3, tones.back());
  return img;
}

Image brickBlock() {
  Image img(T, T);
  Rng rng(31337);
  const int bh = 7, bw = 16;
  std::vector<double> tone(64);
  for (auto& t : tone) t = rng.range(-0.15, 0.15);
  for (int y = 0; y < T; ++y)
    for (int x = 0; x < T; ++x) {
      const int row = (y - 1) / bh;
      const int off = (row % 2) ? bw / 2 : 0;
      const int col = (x + off + bw) / bw;
      const int ly = (y - 1) % bh, lx = (x + off + bw) % bw;
      RGBA c;
      if (y < 1 || ly == bh - 1 || lx == bw - 1) {
        c = pal::rock3;  // mortar
        if (ly == bh - 1 && lx != bw - 1) c = pal::rock2;
      } else {
        const double n = fbm(x / 4.0, y / 4.0, 71, 2) - 0.5;
        double t = 0.5 + tone[(row * 5 + col) % 64] + n * 0.4;
        if (ly == 0) t += 0.3;
        if (ly == bh - 2) t -= 0.3;
        if (lx == 0) t += 0.15;
        c = ramp({pal::red0, pal::red1, pal::red2, pal::red3}, t, x, y);
      }
      img.set(x, y, c);
    }
  Image out = bevelBox(
      T, T, [&](int x, int y) { return img.get(x, y); }, pal::ink, pal::red3,
      pal::red0);
  return out;
}

Image girder() {
  const int H = 35;
  Image img(T, H);
  auto paint = [&](int x, int y, double t) {
    img.set(x, y,
            ramp({pal::red1, pal::red3, pal::orange, pal::gold}, t, x, y));
  };
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < T; ++x) {
      const bool flange = y < 7 || y >= H - 7;
      if (flange) {
        const int fy = y < 7 ? y : y - (H - 7);
        double t = 0.55 - fy * 0.05;
        if (fy == 1) t = 1.0;
        paint(x, y, t + (fbm(x / 5.0, y / 3.0, 9, 2) - 0.5) * 0.2);
        if (fy == 0 || fy == 6) img.set(x, y, pal::ink);
        if (fy == 5) img.set(x, y, pal::red1);
        continue;
      }
      // Web with a zig-zag truss; the open triangles show the sky.
      const int lx = x % 25;
      const int yy = y - 7;  // 0..20
      const int diag1 = std::abs(lx - yy * 25 / 21);
      const int diag2 = std::abs(lx - (24 - yy * 25 / 21));
      const bool strut = diag1 <= 2 || diag2 <= 2 || lx <= 1 || lx >= 24;
      if (!strut) continue;
      double t = 0.5;
      if (diag1 == 2 || diag2 == 2) t = 0.2;
      if (diag1 == 0 || diag2 == 0) t = 0.8;
      paint(x, y, t);
      const bool edge = (diag1 == 2 && diag2 > 2) || (diag2 == 2 && diag1 > 2);
      if (edge) img.set(x, y, pal::red1);
    }
  // End plates so each segment reads as a bolted piece.
  for (int y = 0; y < H; ++y) {
    img.set(0, y, pal::ink);
    img.set(T - 1, y, pal::ink);
  }
  for (int y = 7; y < H - 7; ++y) {
    img.set(1, y, pal::gold);
    img.set(T - 2, y, pal::red1);
  }
  // Rivets along the flanges.
  for (int x = 4; x < T; x += 6)
    for (int y : {3, H - 4}) {
      img.set(x, y, pal::yellow);
      img.set(x + 1, y + 1, pal::red1);
    }
  return img;
}

// --------------------------------------------------------------- moon
Body moonBody(uint32_t seed) {
  return [seed](int x, int y) {
    const double n = fbm(x / 8.0, y / 8.0, seed, 3);
    const double fine = hashNoise(x, y, seed + 5) - 0.5;
    return ramp({pal::steel, pal::mist, pal::cloud}, 0.2 + 0.7 * n + fine * 0.2,
                x, y);
  };
}

void craters(Image& img, uint32_t seed, int count, bool triangleSafe) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    const double r = rng.range(2.5, 6.0);
    // One crater per cell of a loose 3x3 grid keeps them spread out.
    const int cell = int((i * 5 + 2) % 9);
    double cx = 9.0 + (cell % 3) * 15.0 + rng.range(-3.0, 3.0);
    double cy = 9.0 + (cell / 3) * 15.0 + rng.range(-3.0, 3.0);
    if (triangleSafe && cy < cx + r + 4) {
      // Keep craters well inside the solid half of a triangle.
      std::swap(cx, cy);
      if (cy < cx + r + 4) continue;
    }
    for (int y = int(cy - r - 1); y <= int(cy + r + 1); ++y)
      for (int x = int(cx - r - 1); x <= int(cx + r + 1); ++x) {
        if (!img.get(x, y).a) continue;
        if (x < 3 || y < 3 || x > T - 4 || y > T - 4) continue;
        const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
        const double d = std::sqrt(dx * dx + dy * dy);
        if (d > r + 1) continue;
        RGBA c;
        if (d > r) {
          // Raised rim: bright on the lit side, shaded opposite.
          c = (dx + dy < 0) ? pal::snow : pal::steel;
        } else {
          // Bowl: shadowed on the lit side, bright where light lands.
          const double s = (dx + dy) / (2 * r);
          c = ramp({pal::slate, pal::steel, pal::mist}, 0.35 + s, x, y);
        }
        img.set(x, y, c);
      }
  }
}

// ------------------------------------------------------------- desert
Body strataBody(uint32_t seed) {
  return [seed](int x, int y) {
    // Wavy horizontal layers of sandstone.
    const double wave = fbm(x / 14.0, 0.5, seed, 2) * 6.0;
    const double v = (y + wave) / 9.0;
    const int layer = int(std::floor(v));
    const double f = v - layer;
    double t = 0.35 + 0.4 * hashNoise(layer, 3, seed);
    // Only some layer boundaries are weathered into a groove.
    if (f < 0.1 && hashNoise(layer, 4, seed) < 0.6) t -= 0.3;
    if (f > 0.9) t += 0.15;
    t += (fbm(x / 4.0, y / 4.0, seed + 9, 2) - 0.5) * 0.3;
    return ramp({pal::sand1, pal::sand2, pal::sand3, pal::sand4}, t, x, y);
  };
}

Image sandBricks() {
  Image tex(T, T);
  for (int y = 0; y < T; ++y)
    for (int x = 0; x < T; ++x) {
      // Two courses of big cut blocks, the second offset by half.
      const int row = y / 25, ly = y % 25;
      const int off = row ? 12 : 0;
      const int lx = (x + off) % 25;
      RGBA c;
      if (ly == 0 || lx == 0) {
        c = pal::sand0;
      } else {
        double t = 0.45 + (fbm(x / 5.0, y / 5.0, 57, 3) - 0.5) * 0.5;
        if (ly == 1 || lx == 1) t += 0.3;
        if (ly == 24 || lx == 24) t -= 0.3;
        c = ramp({pal::sand1, pal::sand2, pal::sand3}, t, x, y);
        // Carved sun glyph in each block.
        const double dx = lx - 12.5, dy = ly - 12.5;
        const double d = std::sqrt(dx * dx + dy * dy);
        if (d >= 3.4 && d < 4.4) c = pal::sand1;
        if (d >= 4.4 && d < 5.2 && dx + dy > 0) c = pal::sand3;
        if (d < 1.5) c = pal::sand1;
      }
      tex.set(x, y, c);
    }
  return bevelBox(
      T, T, [&](int x, int y) { return tex.get(x, y); }, pal::sand0, pal::sand4,
      pal::sand1);
}

// ------------------------------------------------------------- ball/hole
Image golfBall() {
  const int S = 14;
  Image img(S, S);
  const double c = S / 2.0, r = S / 2.0;
  for (int y = 0; y < S; ++y)
    for (int x = 0; x < S; ++x) {
      const double dx = x + 0.5 - c, dy = y + 0.5 - c;
      const double d = std::sqrt(dx * dx + dy * dy);
      if (d > r) continue;
      if (d > r - 1.0) {
        img.set(x, y, pal::slate);
        continue;
      }
      // Light from the top-left.
      const double l = (-dx - dy) / (2 * r) + 0.55 - 0.35 * (d / r) * (d / r);
      RGBA col =
          ramp({pal::mist, pal::cloud, pal::snow, pal::white}, l + 0.25, x, y);
      img.set(x, y, col);
    }
  // Dimples: a sparse grid of soft dents.
  const int dimples[][2] = {{5, 4},  {8, 4},  {3, 7},  {6, 7}, {9, 7},
                            {5, 10}, {8, 10}, {11, 9}, {10, 5}};
  for (auto& d : dimples) {
    const RGBA cur = img.get(d[0], d[1]);
    img.set(d[0], d[1],
            cur == pal::white || cur == pal::snow ? pal::cloud : pal::mist);
  }
  img.set(4, 3, pal::white);
  img.set(3, 4, pal::white);
  img.set(4, 4, pal::white);
  return img;
}

Image previewDot() {
  Image img(14, 14);
  // A small, see-through dot centred where the ball would be.
  img.fillCircle(7, 7, 3.2, withAlpha(pal::slate, 120));
  img.fillCircle(7, 7, 2.3, withAlpha(pal::white, 170));
  img.set(6, 6, withAlpha(pal::white, 220));
  return img;
}

Image hole() {
  const int W = 25, H = 15;
  Image img(W, H);
  const int left = 3, right = 21, collar = 3;
  // The cup: a dark pit cut into whatever ground it is drawn over, with
  // shaded walls, rounded at the bottom and fading out so it melts in.
  for (int y = collar; y < H; ++y)
    for (int x = left; x <= right; ++x) {
      const int fromBottom = H - 1 - y;
      const int inset = fromBottom == 0 ? 2 : (fromBottom == 1 ? 1 : 0);
      if (x < left + inset || x > right - inset) continue;
      RGBA c = pal::ink;
      if (x == left + inset) c = pal::slate;
      if (x == left + inset + 1) c = pal::night;
      if (x == right - inset) c = pal::night;
      const uint8_t a = uint8_t(255 - std::max(0, y - 9) * 40);
      img.set(x, y, withAlpha(c, a));
    }
  // The white lip of the cup liner showing at the ground line.
  for (int x = left - 1; x <= right + 1; ++x) {
    img.set(x, collar, pal::snow);
    img.set(x, collar + 1, pal::mist);
  }
  img.set(left - 1, collar + 1, pal::steel);
  img.set(right + 1, collar + 1, pal::steel);
  for (int x = left + 2; x < left + 7; ++x) img.set(x, collar, pal::white);
  // A short flagstick standing in the cup: pole down into the dark, red
  // pennant on top, so the hole reads even when only its top shows.
  const int px = 14;
  for (int y = 0; y <= collar + 1; ++y) img.set(px, y, pal::snow);
  img.set(px, collar + 2, withAlpha(pal::cloud, 140));
  const int len[3] = {7, 5, 3};
  for (int r = 0; r < 3; ++r)
    for (int x = px + 1; x <= px + len[r]; ++x)
      img.set(x, r, x == px + len[r] || r == 2 ? pal::red1 : pal::red3);
  return img;
}

void put(ImageSet& out, const std::string& path, const Image& logical) {
  out[path] = logical.upscaled(kPixel);
}

}  // namespace

void paintTiles(ImageSet& out) {
  // Ice.
  {
    Image ice = bevelBox(T, T, iceBody(11), pal::ice0, pal::white, pal::ice1);
    iceDetails(ice, 12);
    put(out, "images/level_1/ice.png", ice);
    Image tri = triangle(iceBody(13), pal::ice0, pal::ice4);
    iceDetails(tri, 14);
    put(out, "images/level_1/triangle.png", tri);
  }
  // Rock, pipes and wood.
  {
    const std::vector<RGBA> tones{pal::rock1, pal::rock2, pal::rock3,
                                  pal::rock4};
    const Cells cells = makeCells(21, 9, T, T);
    Image rock = bevelBox(T, T, cobbleBody(cells, tones, pal::rock0, 22, T, T),
                          pal::rock0, pal::rock4, pal::rock1);
    put(out, "images/level_2/rock.png", rock);
    put(out, "images/level_2/wood1.png", woodCrate());
    put(out, "images/level_2/top_pipe.png", topPipe());
    put(out, "images/level_2/bottom_pipe.png", bottomPipe());
  }
  // City.
  {
    put(out, "images/level_3/city_bucket_1.png",
        cityBin({pal::teal0, pal::teal1, pal::teal2, pal::teal3}, pal::ink,
                41));
    put(out, "images/level_3/city_bucket_4.png",
        cityBin({pal::red0, pal::red1, pal::red2, pal::red3, pal::orange},
                pal::ink, 42));
    put(out, "images/level_3/city_box_2.png", brickBlock());
    put(out, "images/level_3/city_box_3.png", girder());
  }
  // Moon.
  {
    Image moon =
        bevelBox(T, T, moonBody(51), pal::slate, pal::snow, pal::steel);
    craters(moon, 52, 5, false);
    put(out, "images/level_4/moon_box_1.png", moon);
    Image tri = triangle(moonBody(53), pal::slate, pal::cloud);
    craters(tri, 54, 4, true);
    put(out, "images/level_4/triangle.png", tri);
  }
  // Desert.
  {
    const Body strata = strataBody(61);
    Image box = bevelBox(T, T, strata, pal::sand0, pal::sand4, pal::sand1);
    put(out, "images/level_5/desert_box_1.png", box);
    // Same stone turned on its side: layers run vertically, light unchanged.
    Image turned = bevelBox(
        T, T, [&](int x, int y) { return strata(y, T - 1 - x); }, pal::sand0,
        pal::sand4, pal::sand1);
    put(out, "images/level_5/desert_box_1_rotate.png", turned);
    put(out, "images/level_5/desert_box_2.png", sandBricks());
    put(out, "images/level_5/goal.png", hole());
  }
  // Neutral stone triangle, loaded by the menu but never shown.
  {
    const std::vector<RGBA> tones{pal::rock1, pal::rock2, pal::rock3,
                                  pal::rock4};
    const Cells cells = makeCells(71, 9, T, T);
    put(out, "images/main_menu/test.png",
        triangle(cobbleBody(cells, tones, pal::rock0, 72, T, T), pal::rock0,
                 pal::rock3));
  }
  put(out, "images/main_menu/golf-ball.png", golfBall());
  put(out, "balls/tennis-ball.png", previewDot());
}

}  // namespace ag
