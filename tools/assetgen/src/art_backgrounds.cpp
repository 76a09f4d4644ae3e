// The five course backdrops. Scenery stays soft and low in contrast where
// the course boxes sit so the playing field reads first.
#include <algorithm>
#include <cmath>

#include "art.h"
#include "palette.h"
#include "scenery.h"

namespace ag {

namespace {

constexpr int W = kSceneW, H = kSceneH;

void pineTree(Image& img, int x, int baseY, int height, RGBA c, RGBA snow) {
  for (int y = 0; y < height; ++y) {
    // Stacked tiers: width grows toward the bottom of each tier.
    const int tier = (y * 3) / height;
    const int within = y - tier * height / 3;
    const int half = 1 + within / 2 + tier;
    for (int dx = -half; dx <= half; ++dx) {
      const int py = baseY - height + y;
      img.set(x + dx, py, (within == 0 && snow.a) ? snow : c);
    }
  }
  img.set(x, baseY, c);
  img.set(x, baseY + 1, c);
}

Image iceBackground() {
  Image img(W, H);
  skyGradient(img, {pal::sky0, pal::sky1, pal::sky2, pal::sky3, pal::sky4}, 0,
              235);
  stars(img, 101, 140, 0, 110, {pal::sky3, pal::sky4, pal::cloud}, 6);
  // Aurora: two soft ribbons of green and teal light.
  for (int x = 0; x < W; ++x) {
    for (int band = 0; band < 2; ++band) {
      const double cy = 42 + band * 22 + 14 * std::sin(x / 47.0 + band * 1.7) +
                        8 * fbm(x / 30.0, band * 3.0, 107, 2);
      const double thick = 10 + 6 * std::sin(x / 23.0 + band);
      for (int y = int(cy - thick); y < int(cy + thick * 0.4); ++y) {
        if (y < 0) continue;
        const double u = (cy - y) / thick;  // 0 at the bright lower edge
        const double s =
            (1.0 - u) * 0.55 * (0.5 + 0.5 * std::sin(x / 9.0 + band * 2.0));
        if (s > bayer(x, y) + 0.15)
          img.set(x, y,
                  mix(img.get(x, y), band ? pal::teal3 : pal::green3, 0.45));
      }
    }
  }
  cloud(img, 103, 470, 150, 16, pal::sky4, pal::sky3);
  cloud(img, 104, 90, 175, 12, pal::sky4, pal::sky3);
  mountains(img, 105, 250, 120, 70, pal::sky3, pal::sky2, pal::ice3, 14);
  mountains(img, 106, 265, 80, 55, pal::ice1, pal::ice0, pal::ice4, 10);
  // Snowfield with pines along its ridge.
  auto top = ridge(img, 107, 282, 18, 60, pal::ice3, pal::ice4, 2);
  Rng rng(108);
  for (int x = 8; x < W; x += rng.range(14, 40)) {
    const int h = rng.range(12, 22);
    pineTree(img, x, top[size_t(x)] + 2, h, pal::ice0, pal::ice3);
  }
  ridge(img, 109, 296, 8, 40, pal::ice4, pal::snow, 2);
  // Falling snow: light flakes, a few bigger ones.
  Rng flakes(110);
  for (int i = 0; i < 160; ++i) {
    const int x = flakes.range(0, W - 1), y = flakes.range(0, H - 1);
    img.set(x, y, mix(img.get(x, y), pal::snow, 0.7));
    if (i % 9 == 0) {
      img.set(x + 1, y, mix(img.get(x + 1, y), pal::snow, 0.5));
      img.set(x, y + 1, mix(img.get(x, y + 1), pal::snow, 0.5));
    }
  }
  return img;
}

Image caveBackground() {
  Image img(W, H);
  // Layered rock wall, cool and dark so wood and pipes pop: wavy strata
  // split into blocks by vertical joints.
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const double wave = 10.0 * fbm(x / 70.0, 0.5, 201, 2);
      const double v = (y + wave) / 16.0;
      const int band = int(std::floor(v));
      const double f = v - band;
      const int jointW = 45 + int(hashNoise(band, 1, 202) * 60);
      const int jx = (x + band * 37) % jointW;
      double t = 0.25 + 0.4 * hashNoise(band, 2, 203) +
                 0.25 * hashNoise((x + band * 37) / jointW, band, 204);
      t += (fbm(x / 6.0, y / 6.0, 205, 2) - 0.5) * 0.25;
      if (f < 0.07 || jx == 0)
        t -= 0.3;  // seam in shadow
      else if (f < 0.14 || jx == 1)
        t += 0.15;  // lit lip below it
      // Darker toward the ceiling and floor, like a lamp-lit hollow.
      t -= 0.25 * std::abs(y - 150) / 150.0;
      img.set(x, y, ramp({pal::plum0, pal::night, pal::slate}, t, x, y));
    }
  // Far stalactites and stalagmites in a lighter, hazy tone.
  Rng rng(203);
  for (int i = 0; i < 22; ++i) {
    const int x = rng.range(0, W - 1);
    const int len = rng.range(12, 46);
    const int half = rng.range(3, 7);
    const bool fromTop = i % 2 == 0;
    for (int d = 0; d < len; ++d) {
      const int hw = int(half * (1.0 - double(d) / len));
      const int y = fromTop ? d : H - 12 - d;
      for (int dx = -hw; dx <= hw; ++dx)
        img.set(x + dx, y, dx < 0 ? pal::steel : pal::slate);
    }
  }
  // Glowing crystal clusters tucked into the walls.
  auto crystal = [&](int cx, int cy) {
    glow(img, cx, cy - 4, 22, pal::teal2, 0.6);
    for (int k = -2; k <= 2; ++k) {
      const int h = 9 - std::abs(k) * 2 + (k == 1);
      const int bx = cx + k * 3;
      for (int y = 0; y < h; ++y) {
        const int hw = y < 2 ? 0 : 1;
        for (int dx = -hw; dx <= hw; ++dx)
          img.set(bx + dx + (k * y) / 6, cy - y,
                  dx < 0 ? pal::teal3 : (dx > 0 ? pal::teal1 : pal::teal2));
      }
    }
  };
  crystal(150, 250);
  crystal(470, 205);
  crystal(300, 282);
  // Hanging lanterns with a warm glow.
  auto lantern = [&](int x, int chain) {
    glow(img, x, chain + 5, 40, pal::gold, 0.55);
    for (int y = 0; y < chain; ++y) img.set(x, y, pal::rock1);
    img.fillRect(x - 3, chain, 7, 2, pal::ink);
    img.fillRect(x - 2, chain + 2, 5, 7, pal::yellow);
    img.fillRect(x - 1, chain + 3, 3, 5, pal::cream);
    img.fillRect(x - 3, chain + 9, 7, 2, pal::ink);
  };
  lantern(90, 30);
  lantern(300, 46);
  lantern(510, 22);
  // Wooden support frame far behind, dark so it stays scenery.
  for (int px : {130, 400}) {
    img.fillRect(px, 60, 4, 230, pal::wood0);
    img.fillRect(px + 60, 60, 4, 230, pal::wood0);
    img.fillRect(px - 4, 56, 72, 5, pal::wood1);
    img.fillRect(px - 4, 56, 72, 1, pal::wood2);
  }
  // Cave floor along the bottom edge of the window.
  auto top = ridge(img, 204, 296, 3, 25, pal::rock1, pal::rock3, 2);
  for (int x = 0; x < W; ++x)
    for (int y = top[size_t(x)] + 1; y < H; ++y)
      img.set(x, y,
              ramp({pal::rock0, pal::rock1, pal::rock2},
                   fbm(x / 4.0, y / 4.0, 205, 2), x, y));
  return img;
}

Image cityBackground() {
  Image img(W, H);
  skyGradient(img,
              {pal::sky0, pal::plum1, pal::plum2, pal::plum3, pal::pink,
               pal::orange, pal::gold},
              0, 270);
  stars(img, 301, 50, 0, 60, {pal::plum3, pal::plum4}, 3);
  // Setting sun behind the skyline.
  glow(img, 360, 228, 90, pal::gold, 0.55);
  img.fillCircle(360, 228, 34, pal::gold);
  img.fillCircle(360, 228, 30, pal::yellow);
  for (int y = 200; y < 262; y += 6)
    for (int x = 320; x < 400; ++x)
      if (img.get(x, y) == pal::yellow || img.get(x, y) == pal::gold)
        img.set(x, y, pal::orange);
  cloud(img, 302, 140, 95, 14, pal::plum4, pal::plum3);
  cloud(img, 303, 480, 70, 11, pal::plum4, pal::plum3);
  // Two rows of buildings; the far row is hazy and plain.
  auto skyline = [&](uint32_t seed, int base, int minH, int maxH, RGBA body,
                     RGBA edge, RGBA lit, double litChance) {
    Rng rng(seed);
    int x = -rng.range(0, 20);
    while (x < W) {
      const int bw = rng.range(22, 48);
      const int bh = rng.range(minH, maxH);
      const int top = base - bh;
      for (int y = top; y < H; ++y)
        for (int i = x; i < x + bw; ++i) img.set(i, y, body);
      for (int y = top; y < H; ++y) img.set(x, y, edge);
      for (int i = x; i < x + bw; ++i) img.set(i, top, edge);
      // Rooftop details: antenna or water tank.
      const int kind = rng.range(0, 3);
      if (kind == 0)
        for (int y = top - rng.range(6, 14); y < top; ++y)
          img.set(x + bw / 2, y, body);
      if (kind == 1) img.fillRect(x + 4, top - 6, 8, 6, body);
      // Windows on a regular grid, some lit.
      for (int wy = top + 5; wy < H - 8; wy += 7)
        for (int wx = x + 4; wx + 3 < x + bw - 2; wx += 6)
          if (hashNoise(wx, wy, seed) < litChance)
            img.fillRect(wx, wy, 3, 4, lit);
      x += bw + rng.range(0, 6);
    }
  };
  skyline(304, 292, 60, 130, pal::plum2, pal::plum3, pal::plum4, 0.25);
  skyline(305, 300, 30, 90, pal::plum1, pal::plum2, pal::gold, 0.3);
  // Street: kerb and pavement along the bottom edge.
  img.fillRect(0, 288, W, 12, pal::slate);
  img.fillRect(0, 288, W, 1, pal::mist);
  img.fillRect(0, 289, W, 1, pal::steel);
  for (int x = 0; x < W; x += 24) img.fillRect(x, 292, 1, 8, pal::night);
  // Street lamps.
  for (int lx : {60, 250, 540}) {
    glow(img, lx + 5, 236, 24, pal::yellow, 0.5);
    img.fillRect(lx, 236, 2, 52, pal::night);
    img.fillRect(lx, 234, 8, 2, pal::night);
    img.fillRect(lx + 5, 236, 4, 2, pal::yellow);
  }
  return img;
}

Image moonBackground() {
  Image img(W, H);
  skyGradient(img, {pal::ink, pal::plum0, pal::plum1, pal::plum2}, 0, 300);
  stars(img, 401, 260, 0, 260, {pal::steel, pal::mist, pal::cloud, pal::snow},
        14);
  // Faint band of the galaxy across the sky.
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const double d = std::abs((y - 40) - (x - 300) * 0.25);
      const double n = fbm(x / 20.0, y / 20.0, 402, 3);
      const double s = std::max(0.0, 1.0 - d / 45.0) * n;
      if (s > 0.35 + bayer(x, y) * 0.3)
        img.set(x, y, mix(img.get(x, y), pal::plum3, 0.35));
    }
  // Earth rising, lit from the left.
  const double ex = 150, ey = 62, er = 26;
  glow(img, ex, ey, er + 14, pal::ice2, 0.4);
  for (int y = int(ey - er); y <= int(ey + er); ++y)
    for (int x = int(ex - er); x <= int(ex + er); ++x) {
      const double dx = (x + 0.5 - ex) / er, dy = (y + 0.5 - ey) / er;
      const double d = dx * dx + dy * dy;
      if (d > 1) continue;
      const double land = fbm(x / 9.0, y / 9.0, 403, 3);
      const double clouds = fbm(x / 6.0, y / 4.0, 404, 2);
      RGBA c = land > 0.55 ? (land > 0.63 ? pal::green2 : pal::green3)
                           : (d > 0.8 ? pal::ice1 : pal::ice2);
      if (clouds > 0.62) c = pal::snow;
      const double light = -dx * 0.8 - dy * 0.3;
      if (light < -0.35)
        c = mix(c, pal::night, 0.7);
      else if (light < -0.15 && bayer(x, y) > 0.5)
        c = mix(c, pal::night, 0.6);
      img.set(x, y, c);
    }
  // Distant lunar hills with crater rims.
  auto far = ridge(img, 405, 268, 28, 70, pal::slate, pal::steel, 3);
  auto near = ridge(img, 406, 290, 14, 45, pal::steel, pal::mist, 2);
  Rng rng(407);
  for (int i = 0; i < 10; ++i) {
    const double cx = rng.range(10.0, 590.0);
    const double cy = near[size_t(int(cx))] + rng.range(4.0, 9.0);
    const double r = rng.range(5.0, 11.0);
    img.fillEllipse(cx, cy, r + 1, r * 0.32 + 1, pal::mist);
    img.fillEllipse(cx, cy + 0.5, r, r * 0.3, pal::slate);
  }
  (void)far;
  return img;
}

Image desertBackground() {
  Image img(W, H);
  skyGradient(img, {pal::sky3, pal::sky4, pal::ice3, pal::sand4, pal::cream}, 0,
              250);
  // Sun high on the right with a wide warm halo.
  glow(img, 500, 58, 70, pal::cream, 0.6);
  img.fillCircle(500, 58, 20, pal::cream);
  img.fillCircle(500, 58, 17, pal::white);
  cloud(img, 501, 160, 60, 12, pal::snow, pal::ice4);
  cloud(img, 502, 360, 38, 9, pal::snow, pal::ice4);
  // Buttes far away: flat tops, steep eroded flanks, softened by haze.
  auto butte = [&](int cx, int topW, int top, int base, uint32_t seed) {
    const RGBA haze = pal::sand4;
    const RGBA lit = mix(mix(pal::sand2, pal::pink, 0.35), haze, 0.35);
    const RGBA dark = mix(mix(pal::sand1, pal::plum4, 0.4), haze, 0.4);
    const RGBA cap = mix(pal::sand3, haze, 0.3);
    const RGBA streak = mix(mix(pal::sand1, pal::plum4, 0.5), haze, 0.3);
    for (int y = top; y < base; ++y) {
      // Flanks flare out toward the foot (scree).
      const double u = double(y - top) / (base - top);
      const double half = topW / 2.0 + 4 + 26 * u * u * u;
      const double wob = 3 * fbm(y / 5.0, 0.5, seed, 2);
      for (int x = int(cx - half - wob); x <= int(cx + half + wob); ++x) {
        RGBA c = x < cx + topW / 6 ? lit : dark;
        if (y - top < 3) c = cap;
        if (hashNoise(x / 2, 0, seed) < 0.22 && y - top > 4) c = streak;
        if ((y - top) % 13 == 7) c = mix(c, streak, 0.6);
        img.set(x, y, c);
      }
    }
  };
  butte(90, 90, 168, 236, 511);
  butte(440, 60, 184, 236, 512);
  // Pyramids on the horizon.
  auto pyramid = [&](double cx, double base, double half) {
    img.fillPolygon({{cx - half, base}, {cx, base - half * 0.75}, {cx, base}},
                    pal::sand3);
    img.fillPolygon({{cx, base - half * 0.75}, {cx + half, base}, {cx, base}},
                    pal::sand2);
  };
  pyramid(250, 236, 46);
  pyramid(318, 236, 30);
  // Dunes: light, hazy layers so the sandstone boxes stand out.
  ridge(img, 503, 238, 22, 90, pal::sand3, pal::sand4, 2);
  auto dunes = ridge(img, 504, 268, 26, 70, pal::sand4, pal::cream, 2);
  // Ripples on the near dunes.
  for (int x = 0; x < W; ++x)
    for (int y = dunes[size_t(x)] + 4; y < H; y += 7)
      if (hashNoise(x / 6, y, 505) > 0.3)
        img.set(x, y + (x / 11) % 2, pal::sand3);
  // Cacti silhouettes.
  auto cactus = [&](int x, int base, int h) {
    img.fillRect(x, base - h, 4, h, pal::green1);
    img.fillRect(x + 1, base - h, 1, h, pal::green2);
    img.fillRect(x - 5, base - h * 2 / 3, 5, 2, pal::green1);
    img.fillRect(x - 5, base - h * 2 / 3 - 6, 2, 7, pal::green1);
    img.fillRect(x + 4, base - h / 2, 4, 2, pal::green1);
    img.fillRect(x + 6, base - h / 2 - 5, 2, 6, pal::green1);
  };
  cactus(70, dunes[70] + 3, 22);
  cactus(430, dunes[430] + 3, 18);
  cactus(560, dunes[560] + 3, 26);
  return img;
}

}  // namespace

void paintBackgrounds(ImageSet& out, const Font&) {
  out["images/level_1/first_level_background.png"] =
      iceBackground().upscaled(kPixel);
  out["images/level_2/second_level_background.png"] =
      caveBackground().upscaled(kPixel);
  out["images/level_3/third_level_background.png"] =
      cityBackground().upscaled(kPixel);
  out["images/level_4/forth_level_background.png"] =
      moonBackground().upscaled(kPixel);
  out["images/level_5/fifth_level_background.png"] =
      desertBackground().upscaled(kPixel);
}

}  // namespace ag
