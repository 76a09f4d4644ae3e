// Sharp scaling of the screen for a window: crisp pixel edges, and a part
// made again after a change is exactly what making all of it gives.
#include "screen/sharp_scale.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace zembrolt {
namespace {

// A screen of its own pixels, RGBA.
struct Screen {
  Screen(int w, int h) : pixels(static_cast<std::size_t>(w) * h * 4) {
    rows = {pixels.data(), w, h, static_cast<std::ptrdiff_t>(w) * 4};
  }
  void set(int x, int y, std::uint8_t grey) {
    std::uint8_t* p =
        &pixels[(static_cast<std::size_t>(y) * rows.width + x) * 4];
    p[0] = p[1] = p[2] = grey;
    p[3] = 255;
  }
  raster::Canvas canvas() const { return raster::Canvas(rows); }

  std::vector<std::uint8_t> pixels;
  raster::PixelRows rows;
};

std::vector<std::uint8_t> shown(SharpScale& scale) {
  const std::uint8_t* p = scale.pixels();
  return {p, p + static_cast<std::size_t>(scale.width()) * scale.height() * 4};
}

struct SizeCase {
  int n, w, h;  // enlarged n times, then shown w x h
};

// A 1200x600 screen of one-pixel stripes: changing a few rectangles and
// making only their parts again gives what making everything gives.
TEST(SharpScaleTest, APartMadeAgainIsWhatMakingAllGives) {
  const SizeCase sizes[] = {{2, 1920, 960},
                            {2, 1601, 800},
                            {3, 3598, 1799},
                            {1, 800, 400},
                            {1, 173, 86}};
  for (const SizeCase& size : sizes) {
    SCOPED_TRACE(size.w);
    Screen screen(1200, 600);
    for (int y = 0; y < 600; ++y) {
      for (int x = 0; x < 1200; ++x) screen.set(x, y, (x + y) % 2 ? 255 : 0);
    }
    SharpScale partly;
    SharpScale wholly;
    ASSERT_TRUE(partly.setUp(1200, 600, size.n, size.w, size.h));
    EXPECT_FALSE(partly.setUp(1200, 600, size.n, size.w, size.h));
    partly.redrawAll(screen.canvas());
    const raster::Rect changes[] = {{0, 0, 1, 1},
                                    {599, 299, 601, 301},
                                    {1190, 590, 1200, 600},
                                    {333, 17, 334, 580},
                                    {5, 5, 5, 9}};
    for (const raster::Rect& r : changes) {
      for (int y = r.y0; y < r.y1; ++y) {
        for (int x = r.x0; x < r.x1; ++x) screen.set(x, y, 128);
      }
      const raster::Rect part = partly.redraw(screen.canvas(), r);
      EXPECT_TRUE(r.empty() ? part.empty() : part.x0 >= 0);
    }
    wholly.setUp(1200, 600, size.n, size.w, size.h);
    wholly.redrawAll(screen.canvas());
    EXPECT_EQ(shown(partly), shown(wholly));
  }
}

// At 1.6x, wherever the edge between a black and a white screen pixel
// stands, it blends one window column at most; and a white column one
// screen pixel wide keeps its width: about 1.6 columns' worth of white (a
// bilinear sample is no area sum), over three columns at most.
TEST(SharpScaleTest, PixelEdgesStayCrisp) {
  const auto columns = [](int from, int to) {
    Screen screen(1200, 600);
    for (int y = 0; y < 600; ++y) {
      for (int x = from; x < to; ++x) screen.set(x, y, 255);
    }
    SharpScale scale;
    scale.setUp(1200, 600, 2, 1920, 960);
    scale.redrawAll(screen.canvas());
    std::vector<int> row(1920);
    for (int x = 0; x < 1920; ++x) {
      row[static_cast<std::size_t>(x)] =
          scale.pixels()[static_cast<std::size_t>(x) * 4];
    }
    return row;
  };
  for (int at = 100; at < 120; ++at) {
    int blended = 0;
    for (const int v : columns(at, 1200)) blended += v != 0 && v != 255;
    EXPECT_LE(blended, 1) << "edge at " << at;
    int lit = 0;
    int ink = 0;
    for (const int v : columns(at, at + 1)) {
      lit += v != 0;
      ink += v;
    }
    EXPECT_LE(lit, 3) << "column at " << at;
    EXPECT_NEAR(ink / 255.0, 1.6, 0.2) << "column at " << at;
  }
}

}  // namespace
}  // namespace zembrolt
