// The picture's fit on common screens and windows: whole multiples where
// they fill most of the room, sharp scaling where they would not.
#include "host/picture_fit.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace zembrolt::testing {
namespace {

struct FitCase {
  int areaW, areaH;
  bool wholeOnly;
  PictureFit fit;  // x, y, w, h, upscale, smooth
};

TEST(PictureFitTest, WholeMultiplesWhereTheyFillMostOfTheRoomElseSharp) {
  const FitCase cases[] = {
      // Screens, fullscreen.
      {1920, 1080, false, {0, 60, 1920, 960, 2, true}},
      {1920, 1080, true, {360, 240, 1200, 600, 1, false}},
      {2560, 1440, false, {80, 120, 2400, 1200, 2, false}},
      {3840, 2160, false, {120, 180, 3600, 1800, 3, false}},
      {7680, 4320, false, {240, 360, 7200, 3600, 6, false}},
      {1366, 768, false, {83, 84, 1200, 600, 1, false}},
      {1280, 720, false, {40, 60, 1200, 600, 1, false}},
      {1440, 900, false, {120, 150, 1200, 600, 1, false}},
      {1680, 1050, false, {0, 105, 1680, 840, 2, true}},
      {2560, 1600, false, {80, 200, 2400, 1200, 2, false}},
      {3440, 1440, false, {520, 120, 2400, 1200, 2, false}},
      {5120, 2880, false, {160, 240, 4800, 2400, 4, false}},
      // Three quarters exactly is still whole: 1200 of 1600.
      {1600, 900, false, {200, 150, 1200, 600, 1, false}},
      {1601, 900, false, {0, 50, 1601, 800, 2, true}},
      // Below 3x the sharp rule can win; at 3x it never does.
      {3599, 1799, false, {0, 0, 3598, 1799, 3, true}},
      {4799, 2399, false, {599, 299, 3600, 1800, 3, false}},
      // Smaller than the picture: scaled down, whole pixels or not.
      {800, 600, false, {0, 100, 800, 400, 1, true}},
      {800, 600, true, {0, 100, 800, 400, 1, true}},
      {1199, 600, false, {0, 0, 1199, 599, 1, true}},
      {1024, 768, false, {0, 128, 1024, 512, 1, true}},
      // Windows of any shape: tall, wide, odd.
      {1200, 600, false, {0, 0, 1200, 600, 1, false}},
      {2400, 1300, false, {0, 50, 2400, 1200, 2, false}},
      {1500, 900, false, {150, 150, 1200, 600, 1, false}},
      {2000, 700, false, {400, 50, 1200, 600, 1, false}},
      {1300, 5000, false, {50, 2200, 1200, 600, 1, false}},
      {2401, 1201, false, {0, 0, 2400, 1200, 2, false}},
      {1, 1, false, {0, 0, 1, 1, 1, true}},
      // Nothing to fill.
      {0, 600, false, {}},
      {1200, -5, false, {}},
  };
  for (const FitCase& c : cases) {
    const PictureFit got = fitPicture(c.areaW, c.areaH, 1200, 600, c.wholeOnly);
    EXPECT_EQ(got, c.fit) << c.areaW << "x" << c.areaH
                          << (c.wholeOnly ? " whole pixels only" : "") << ": "
                          << got.x << "," << got.y << " " << got.w << "x"
                          << got.h << " n=" << got.upscale
                          << (got.smooth ? " smooth" : "");
  }
}

// Every area from 1x1 to past 8K on a coarse grid: the fit stays inside,
// keeps the shape to a pixel, is centred, and the sharp rule never runs
// where a whole multiple fills three quarters.
TEST(PictureFitTest, AlwaysInsideCentredAndOfTheGamesShape) {
  for (int w = 1; w <= 8000; w += 37) {
    for (int h = 1; h <= 4500; h += 41) {
      const PictureFit f = fitPicture(w, h, 1200, 600, false);
      ASSERT_GE(f.x, 0);
      ASSERT_GE(f.y, 0);
      ASSERT_LE(f.x + f.w, w);
      ASSERT_LE(f.y + f.h, h);
      ASSERT_LE(std::abs(f.w - 2 * f.h), 1) << w << "x" << h;
      ASSERT_LE(std::abs((w - f.w) - 2 * f.x), 1);
      ASSERT_LE(std::abs((h - f.h) - 2 * f.y), 1);
      if (f.smooth) {
        ASSERT_LE(f.upscale, 3) << w << "x" << h;
        ASSERT_LT(f.w, f.upscale * 1200);
        ASSERT_LT(4 * (f.upscale - 1) * 1200, 3 * f.w) << w << "x" << h;
      } else {
        ASSERT_EQ(f.w, f.upscale * 1200);
      }
    }
  }
}

}  // namespace
}  // namespace zembrolt::testing
