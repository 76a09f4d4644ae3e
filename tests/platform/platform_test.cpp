// The SDL platform on its offscreen screen: exact pixels of transformed
// drawing, blending, text, the game's pictures by number and what the
// catalogue tells of them, input and screenshots.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "screen/debug_font.h"
#include "sdl/sdl_platform.h"

namespace zembrolt {
namespace {

constexpr double quarterTurn = 1.5707963267948966;
constexpr int screenW = 1200;
constexpr int screenH = 600;

// A picture whose every texel tells where it is: red = column, green = row.
DecodedRef patternPicture(int w, int h) {
  auto p = std::make_shared<DecodedPicture>();
  p->width = w;
  p->height = h;
  p->rgba.resize(static_cast<std::size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      std::uint8_t* t = &p->rgba[(static_cast<std::size_t>(y) * w + x) * 4];
      t[0] = static_cast<std::uint8_t>(x);
      t[1] = static_cast<std::uint8_t>(y);
      t[2] = 7;
      t[3] = 255;
    }
  }
  return p;
}

DecodedRef solidPicture(int w, int h, Color c) {
  auto p = std::make_shared<DecodedPicture>();
  p->width = w;
  p->height = h;
  p->rgba.resize(static_cast<std::size_t>(w) * h * 4);
  for (std::size_t i = 0; i < p->rgba.size(); i += 4) {
    p->rgba[i] = c.r;
    p->rgba[i + 1] = c.g;
    p->rgba[i + 2] = c.b;
    p->rgba[i + 3] = c.a;
  }
  return p;
}

bool same(Color a, Color b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool near(Color a, Color b) {
  auto close = [](int x, int y) { return std::abs(x - y) <= 1; };
  return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) &&
         close(a.a, b.a);
}

std::string text(Color c) {
  std::ostringstream out;
  out << '(' << int{c.r} << ',' << int{c.g} << ',' << int{c.b} << ','
      << int{c.a} << ')';
  return out.str();
}

struct Box {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;  // inclusive
  long long count = 0;
};

class PlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(platform.openOffscreen(screenW, screenH, error)) << error;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = std::filesystem::temp_directory_path() /
          ("zembrolt-platform-" + std::to_string(::getpid()) + "-" +
           info->name());
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  Box drawn() {
    Box box;
    for (int y = 0; y < screenH; ++y) {
      for (int x = 0; x < screenW; ++x) {
        if (platform.screenPixel(x, y).a == 0) continue;
        ++box.count;
        box.x0 = std::min(box.x0, x);
        box.y0 = std::min(box.y0, y);
        box.x1 = std::max(box.x1, x);
        box.y1 = std::max(box.y1, y);
      }
    }
    return box;
  }

  void expectRect(int x0, int y0, int x1, int y1) {
    const Box box = drawn();
    EXPECT_EQ(box.x0, x0);
    EXPECT_EQ(box.y0, y0);
    EXPECT_EQ(box.x1, x1);
    EXPECT_EQ(box.y1, y1);
    EXPECT_EQ(box.count, static_cast<long long>(x1 - x0 + 1) * (y1 - y0 + 1));
  }

  // Every covered pixel shows the texel expect(x, y) names, as red/green.
  void expectTexels(
      int x0, int y0, int x1, int y1,
      const std::function<std::pair<int, int>(int, int)>& expect) {
    int wrong = 0;
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        const auto [tx, ty] = expect(x, y);
        const Color c = platform.screenPixel(x, y);
        if (c.r != tx || c.g != ty || c.a != 255) {
          if (++wrong <= 5) {
            ADD_FAILURE() << "pixel (" << x << "," << y << ") shows texel ("
                          << int(c.r) << "," << int(c.g) << ") a" << int(c.a)
                          << ", want (" << tx << "," << ty << ")";
          }
        }
      }
    }
    EXPECT_EQ(wrong, 0);
  }

  void draw(const DecodedRef& decoded, const DrawImageOptions& opts) {
    platform.drawDecoded(decoded, opts.geoM);
  }

  SdlPlatform platform;
  std::filesystem::path dir;
};

TEST_F(PlatformTest, ScreenHasTheSizeAskedForAndStartsTransparent) {
  EXPECT_EQ(platform.width(), screenW);
  EXPECT_EQ(platform.height(), screenH);
  EXPECT_EQ(drawn().count, 0);
}

TEST_F(PlatformTest, IdentityDrawsAtTheOrigin) {
  draw(patternPicture(100, 100), {});
  expectRect(0, 0, 99, 99);
  expectTexels(0, 0, 99, 99, [](int x, int y) { return std::pair{x, y}; });
}

TEST_F(PlatformTest, WholePixelTranslation) {
  DrawImageOptions opts;
  opts.translate(300, 200);
  draw(patternPicture(100, 60), opts);
  expectRect(300, 200, 399, 259);
  expectTexels(300, 200, 399, 259, [](int x, int y) {
    return std::pair{x - 300, y - 200};
  });
}

TEST_F(PlatformTest, HalfPixelTranslationDrawsPixelsWhoseCentresAreInside) {
  DrawImageOptions opts;
  opts.translate(112.5, 7.75);
  draw(patternPicture(100, 100), opts);
  // Columns: centre 112.5 lies on the left edge (drawn), 212.5 on the right
  // edge (not). Rows: the first centre past 7.75 is 8.5.
  expectRect(112, 8, 211, 107);
  expectTexels(112, 8, 211, 107, [](int x, int y) {
    return std::pair{x - 112, y - 8};
  });
}

TEST_F(PlatformTest, TranslationPartlyOffTheScreenIsClipped) {
  DrawImageOptions opts;
  opts.translate(0.25, -0.5);
  draw(patternPicture(100, 100), opts);
  // Row -1 (centre -0.5) is on the top edge but off the screen; row 0 shows
  // texel row 1.
  expectRect(0, 0, 99, 98);
  expectTexels(0, 0, 99, 98, [](int x, int y) { return std::pair{x, y + 1}; });
}

TEST_F(PlatformTest, StretchedThenQuarterTurned) {
  DrawImageOptions opts;
  opts.scale(2, 1);
  opts.rotate(quarterTurn);
  opts.translate(200, 0);
  draw(patternPicture(100, 100), opts);
  // (x, y) -> (200 - y, 2x).
  expectRect(100, 0, 199, 199);
  expectTexels(100, 0, 199, 199, [](int x, int y) {
    return std::pair{y / 2, 199 - x};
  });
}

TEST_F(PlatformTest, QuarterTurnBackPutsTheTopRightCornerTopLeft) {
  DrawImageOptions opts;
  opts.rotate(-quarterTurn);
  opts.translate(1100, 400);
  draw(patternPicture(100, 100), opts);
  // (x, y) -> (1100 + y, 400 - x).
  expectRect(1100, 300, 1199, 399);
  const Color corner = platform.screenPixel(1100, 300);
  EXPECT_EQ(corner.r, 99);
  EXPECT_EQ(corner.g, 0);
  expectTexels(1100, 300, 1199, 399, [](int x, int y) {
    return std::pair{399 - y, x - 1100};
  });
}

// Turning k quarters about the picture's centre, checked against the same
// turn done with exact integer cosines and sines.
class QuarterTurnTest : public PlatformTest,
                        public ::testing::WithParamInterface<int> {};

TEST_P(QuarterTurnTest, LandsOnExactPixels) {
  const int k = GetParam();
  const int w = 100;
  const int h = 60;
  DrawImageOptions opts;
  opts.translate(-w / 2.0, -h / 2.0);
  opts.rotate(k * quarterTurn);
  opts.translate(600, 300);
  draw(patternPicture(w, h), opts);

  const int turns = ((k % 4) + 4) % 4;
  const int cosine[4] = {1, 0, -1, 0};
  const int sine[4] = {0, 1, 0, -1};
  const int co = cosine[turns];
  const int s = sine[turns];
  const bool upright = turns % 2 == 0;
  const int outW = upright ? w : h;
  const int outH = upright ? h : w;
  const int x0 = 600 - outW / 2;
  const int y0 = 300 - outH / 2;
  expectRect(x0, y0, x0 + outW - 1, y0 + outH - 1);
  expectTexels(x0, y0, x0 + outW - 1, y0 + outH - 1, [&](int x, int y) {
    // Inverse of (u, v) -> R(u - w/2, v - h/2) + (600, 300), at the centre;
    // doubled so every coordinate is a whole number.
    const int ex = 2 * x + 1 - 1200;
    const int ey = 2 * y + 1 - 600;
    const int u2 = co * ex + s * ey + w;
    const int v2 = -s * ex + co * ey + h;
    return std::pair{u2 / 2, v2 / 2};
  });
}

INSTANTIATE_TEST_SUITE_P(Turns, QuarterTurnTest,
                         ::testing::Values(0, 1, 2, 3, -1, -2, -3, 4, 5));

TEST_F(PlatformTest, HalfTurnAboutTheOrigin) {
  DrawImageOptions opts;
  opts.rotate(2 * quarterTurn);
  opts.translate(500, 400);
  draw(patternPicture(100, 50), opts);
  // (x, y) -> (500 - x, 400 - y).
  expectRect(400, 350, 499, 399);
  expectTexels(400, 350, 499, 399, [](int x, int y) {
    return std::pair{499 - x, 399 - y};
  });
}

TEST_F(PlatformTest, MirroredPicture) {
  DrawImageOptions opts;
  opts.scale(-1, 1);
  opts.translate(300, 10);
  draw(patternPicture(100, 40), opts);
  expectRect(200, 10, 299, 49);
  expectTexels(200, 10, 299, 49, [](int x, int y) {
    return std::pair{299 - x, y - 10};
  });
}

TEST_F(PlatformTest, UnevenWholeScales) {
  DrawImageOptions opts;
  opts.scale(3, 2);
  opts.translate(10, 20);
  draw(patternPicture(100, 100), opts);
  expectRect(10, 20, 309, 219);
  expectTexels(10, 20, 309, 219, [](int x, int y) {
    return std::pair{(x - 10) / 3, (y - 20) / 2};
  });
}

TEST_F(PlatformTest, FractionalScaleCoversWhatItSpans) {
  DrawImageOptions opts;
  opts.scale(1.5, 0.25);
  opts.translate(40, 60);
  draw(patternPicture(100, 100), opts);
  // 150 x 25 pixels from (40, 60).
  expectRect(40, 60, 189, 84);
}

TEST_F(PlatformTest, QuarterTurnAtHalfPixelOffset) {
  DrawImageOptions opts;
  opts.rotate(quarterTurn);
  opts.translate(150.5, 20.5);
  draw(patternPicture(40, 30), opts);
  // (x, y) -> (150.5 - y, 20.5 + x): x spans (120.5, 150.5], y [20.5, 60.5).
  // The left edge is drawn at centre 120.5, the right one not at 150.5.
  expectRect(120, 20, 149, 59);
  // Centre (X + 0.5, Y + 0.5): u = Y - 20, v = 150 - X, the far column
  // clamped.
  expectTexels(120, 20, 149, 59, [](int x, int y) {
    return std::pair{y - 20, std::min(150 - x, 29)};
  });
}

TEST_F(PlatformTest, ArbitraryTurnCoversItsArea) {
  DrawImageOptions opts;
  opts.translate(-150, -100);
  opts.rotate(0.3);
  opts.translate(600, 300);
  draw(patternPicture(300, 200), opts);
  const Box box = drawn();
  EXPECT_NEAR(static_cast<double>(box.count), 300.0 * 200.0, 300.0);
  // The turned rectangle's bounding box.
  const double c = std::cos(0.3);
  const double s = std::sin(0.3);
  const double halfW = (300 * c + 200 * s) / 2;
  const double halfH = (300 * s + 200 * c) / 2;
  EXPECT_NEAR(box.x0, 600 - halfW, 1.0);
  EXPECT_NEAR(box.x1, 600 + halfW, 1.0);
  EXPECT_NEAR(box.y0, 300 - halfH, 1.0);
  EXPECT_NEAR(box.y1, 300 + halfH, 1.0);
}

// Two halves side by side and the whole, turned and at fractions of a
// pixel, as rectangles of one colour and as decoded pictures.
TEST_F(PlatformTest, PicturesSharingAnEdgeNeitherOverlapNorLeaveAGap) {
  const Color half{0, 0, 0, 128};
  using Draw = std::function<void(int w, const DrawImageOptions& opts)>;
  const std::pair<const char*, Draw> kinds[] = {
      {"solid",
       [&](int w, const DrawImageOptions& opts) {
         platform.drawSolid(w, 40, half, opts.geoM);
       }},
      {"decoded",
       [&](int w, const DrawImageOptions& opts) {
         draw(solidPicture(w, 40, half), opts);
       }},
  };
  auto place = [](DrawImageOptions& opts) {
    opts.rotate(0.7);
    opts.translate(300.3, 100.6);
  };
  DrawImageOptions a;
  place(a);
  DrawImageOptions b;
  b.translate(50, 0);
  place(b);
  for (const auto& [name, drawKind] : kinds) {
    SCOPED_TRACE(name);
    platform.clearScreen();
    drawKind(50, a);
    drawKind(50, b);
    std::vector<Color> halves;
    for (int y = 0; y < 300; ++y) {
      for (int x = 200; x < 500; ++x)
        halves.push_back(platform.screenPixel(x, y));
    }
    platform.clearScreen();
    drawKind(100, a);
    int differ = 0;
    std::size_t i = 0;
    for (int y = 0; y < 300; ++y) {
      for (int x = 200; x < 500; ++x) {
        if (!same(halves[i++], platform.screenPixel(x, y))) ++differ;
      }
    }
    EXPECT_EQ(differ, 0);
    EXPECT_GT(drawn().count, 3900);
  }
}

TEST_F(PlatformTest, SolidDrawsItsColourOverItsSize) {
  DrawImageOptions opts;
  opts.translate(20, 30);
  platform.drawSolid(10, 5, {0, 0, 0, 0}, opts.geoM);
  EXPECT_EQ(drawn().count, 0) << "a clear colour draws nothing";

  platform.drawSolid(10, 5, {255, 255, 255, 255}, opts.geoM);
  expectRect(20, 30, 29, 34);
  EXPECT_TRUE(same(platform.screenPixel(25, 32), {255, 255, 255, 255}));

  // Scaled up like a picture of that size.
  platform.clearScreen();
  DrawImageOptions big;
  big.scale(7, 3);
  big.translate(100, 100);
  platform.drawSolid(10, 5, {255, 255, 255, 255}, big.geoM);
  expectRect(100, 100, 169, 114);
}

TEST_F(PlatformTest, TransparentPictureLeavesTheScreenAlone) {
  platform.drawSolid(60, 60, {10, 20, 30, 255}, {});
  draw(solidPicture(50, 50, {200, 100, 0, 0}), {});
  platform.drawSolid(50, 50, {200, 100, 0, 0}, {});
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 60; ++x) {
      ASSERT_TRUE(same(platform.screenPixel(x, y), {10, 20, 30, 255}));
    }
  }
}

TEST_F(PlatformTest, HalfTransparentPixelBlendsSourceOver) {
  draw(solidPicture(2, 2, {0, 0, 255, 255}), {});
  draw(solidPicture(1, 1, {255, 0, 0, 128}), {});
  const Color over = platform.screenPixel(0, 0);
  EXPECT_TRUE(near(over, {128, 0, 127, 255})) << text(over);
  EXPECT_TRUE(same(platform.screenPixel(1, 1), {0, 0, 255, 255}));

  // Onto nothing: the colour weighted by its alpha, as it will be shown.
  DrawImageOptions opts;
  opts.translate(10, 10);
  draw(solidPicture(1, 1, {255, 0, 0, 128}), opts);
  const Color alone = platform.screenPixel(10, 10);
  EXPECT_TRUE(near(alone, {128, 0, 0, 128})) << text(alone);

  // A half-transparent rectangle blends the same way.
  platform.drawSolid(1, 1, {255, 0, 0, 128}, {});
  const Color twice = platform.screenPixel(0, 0);
  EXPECT_TRUE(near(twice, {191, 0, 63, 255})) << text(twice);
}

TEST_F(PlatformTest, ClearScreenMakesEveryPixelTransparent) {
  platform.drawSolid(screenW, screenH, {9, 9, 9, 255}, {});
  draw(patternPicture(100, 100), {});
  platform.print("cleared");
  platform.clearScreen();
  for (int y = 0; y < screenH; ++y) {
    for (int x = 0; x < screenW; ++x) {
      ASSERT_TRUE(same(platform.screenPixel(x, y), {0, 0, 0, 0}));
    }
  }
}

TEST_F(PlatformTest, OddTransformsDrawNothingAndDoNotCrash) {
  DrawImageOptions flat;
  flat.scale(0, 1);
  draw(patternPicture(10, 10), flat);
  platform.drawSolid(10, 10, {255, 255, 255, 255}, flat.geoM);
  DrawImageOptions broken;
  broken.translate(std::nan(""), 0);
  draw(patternPicture(10, 10), broken);
  platform.drawSolid(10, 10, {255, 255, 255, 255}, broken.geoM);
  DrawImageOptions far;
  far.translate(1e12, -1e12);
  draw(patternPicture(10, 10), far);
  EXPECT_EQ(drawn().count, 0);
  DrawImageOptions huge;
  huge.translate(-1, -1);
  huge.scale(1e9, 1e9);
  huge.rotate(0.1);
  huge.translate(600, 300);
  draw(patternPicture(2, 2), huge);
  EXPECT_EQ(drawn().count, 1200LL * 600LL) << "the huge one covers it all";
}

// What has no pixels draws nothing: no picture, an empty one, a rectangle
// without area, a picture number that names no file.
TEST_F(PlatformTest, WhatHasNoPixelsDrawsNothing) {
  const Color white{255, 255, 255, 255};
  draw(nullptr, {});
  draw(std::make_shared<DecodedPicture>(), {});
  platform.drawSolid(0, 5, white, {});
  platform.drawSolid(5, 0, white, {});
  platform.drawSolid(-1, 1, white, {});
  platform.drawSolid(1, -1, white, {});
  platform.drawPicture(noPicture, {});
  platform.drawPicture(static_cast<PictureId>(pictureFiles.size()), {});
  platform.drawPicture(255, {});
  EXPECT_EQ(drawn().count, 0);
  EXPECT_EQ(platform.picture(noPicture), std::nullopt);
  EXPECT_EQ(platform.picture(255), std::nullopt);
  platform.drawSolid(1, 1, white, {});
  expectRect(0, 0, 0, 0);
}

// Every game picture: the catalogue tells the file's size and whether its
// every pixel is fully opaque or clear, and drawing it by number draws the
// file's pixels.
TEST_F(PlatformTest, GamePicturesByNumberAreTheirFiles) {
  DrawImageOptions opts;
  opts.scale(1, -1);
  opts.rotate(quarterTurn);
  opts.translate(7.5, 11);
  for (PictureId id = 1; id < pictureFiles.size(); ++id) {
    const std::string path(picturePath(id));
    SCOPED_TRACE(path);
    const DecodedRef decoded = platform.decodePicture(path);
    ASSERT_NE(decoded, nullptr);
    bool opaqueOrClear = true;
    for (std::size_t i = 3; i < decoded->rgba.size(); i += 4) {
      opaqueOrClear &= decoded->rgba[i] == 0 || decoded->rgba[i] == 255;
    }
    EXPECT_EQ(platform.picture(id),
              (PictureInfo{decoded->width, decoded->height, opaqueOrClear}));

    std::vector<std::uint8_t> byNumber;
    std::vector<std::uint8_t> byPicture;
    std::string error;
    platform.clearScreen();
    platform.drawPicture(id, opts.geoM);
    ASSERT_TRUE(platform.readScreen(byNumber, error)) << error;
    platform.clearScreen();
    draw(decoded, opts);
    ASSERT_TRUE(platform.readScreen(byPicture, error)) << error;
    EXPECT_TRUE(byNumber == byPicture);
    EXPECT_GT(drawn().count, 0);
  }
}

// Saves a PNG made here, RGBA rows: no dependence on the game's files.
void savePng(const std::filesystem::path& path, int w, int h,
             const std::uint8_t* rgba) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(surface, nullptr);
  for (int y = 0; y < h; ++y) {
    std::memcpy(
        static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch,
        rgba + static_cast<std::ptrdiff_t>(y) * w * 4,
        static_cast<std::size_t>(w) * 4);
  }
  std::filesystem::create_directories(path.parent_path());
  EXPECT_EQ(IMG_SavePNG(surface, path.string().c_str()), 0) << SDL_GetError();
  SDL_FreeSurface(surface);
}

// In a folder of our own: the game's picture paths name files made here, a
// damaged one or none.
class WorkingFolder {
 public:
  explicit WorkingFolder(const std::filesystem::path& dir)
      : before_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir);
  }
  ~WorkingFolder() { std::filesystem::current_path(before_); }
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

 private:
  std::filesystem::path before_;
};

TEST_F(PlatformTest, TheCatalogueTellsWhatAFileHolds) {
  constexpr PictureId opaque = pictureId("images/main_menu/play.png");
  constexpr PictureId soft = pictureId("images/main_menu/menu.png");
  constexpr PictureId damaged = pictureId("images/main_menu/grid.png");
  constexpr PictureId absent = pictureId("images/main_menu/golf-ball.png");
  const std::uint8_t clearAndOpaque[8] = {1, 2, 3, 0, 4, 5, 6, 255};
  const std::uint8_t halfSeen[8] = {1, 2, 3, 255, 4, 5, 6, 128};
  savePng(dir / picturePath(opaque), 1, 2, clearAndOpaque);
  savePng(dir / picturePath(soft), 2, 1, halfSeen);
  std::filesystem::create_directories(dir / "images/main_menu");
  {
    std::ofstream out(dir / picturePath(damaged), std::ios::binary);
    out << "\x89PNG\r\n\x1a\nthis is not a picture";
  }
  SdlPlatform fresh;
  {
    WorkingFolder here(dir);
    EXPECT_EQ(fresh.picture(opaque), (PictureInfo{1, 2, true}));
    EXPECT_EQ(fresh.picture(soft), (PictureInfo{2, 1, false}));
    EXPECT_EQ(fresh.picture(damaged), std::nullopt);
    EXPECT_EQ(fresh.picture(absent), std::nullopt);
  }
  // Each file is read once: back among the game's own files, the answers
  // stay, and what could not be read draws nothing.
  EXPECT_EQ(fresh.picture(opaque), (PictureInfo{1, 2, true}));
  EXPECT_EQ(fresh.picture(absent), std::nullopt);
  std::string error;
  ASSERT_TRUE(fresh.openOffscreen(8, 8, error)) << error;
  fresh.drawPicture(damaged, {});
  fresh.drawPicture(absent, {});
  EXPECT_TRUE(same(fresh.screenPixel(0, 0), {0, 0, 0, 0}));
  fresh.drawPicture(soft, {});
  EXPECT_TRUE(same(fresh.screenPixel(0, 0), {1, 2, 3, 255}));
  EXPECT_TRUE(near(fresh.screenPixel(1, 0), {2, 3, 3, 128}))
      << text(fresh.screenPixel(1, 0));
}

TEST_F(PlatformTest, DecodeFailuresAnswerNull) {
  EXPECT_EQ(platform.decodePicture(""), nullptr);
  EXPECT_EQ(platform.decodePicture((dir / "missing.png").string()), nullptr);
  const auto corrupt = dir / "corrupt.png";
  {
    std::ofstream out(corrupt, std::ios::binary);
    out << "\x89PNG\r\n\x1a\nthis is not a picture";
  }
  EXPECT_EQ(platform.decodePicture(corrupt.string()), nullptr);
  EXPECT_EQ(platform.decodePicture(dir.string()), nullptr);
}

TEST_F(PlatformTest, DecodesPngExactlyAndCachesByPath) {
  const std::uint8_t pixels[24] = {255, 0, 0,   255, 0,   255, 0,   128,
                                   0,   0, 255, 0,   10,  20,  30,  40,
                                   1,   2, 3,   255, 250, 251, 252, 253};
  const auto path = dir / "made.png";
  ASSERT_NO_FATAL_FAILURE(savePng(path, 3, 2, pixels));

  DecodedRef decoded = platform.decodePicture(path.string());
  ASSERT_NE(decoded, nullptr);
  EXPECT_EQ(decoded->width, 3);
  EXPECT_EQ(decoded->height, 2);
  ASSERT_EQ(decoded->rgba.size(), 24u);
  for (int i = 0; i < 24; ++i) EXPECT_EQ(decoded->rgba[i], pixels[i]) << i;

  // Same path, same object, and no file needed any more.
  std::filesystem::remove(path);
  EXPECT_EQ(platform.decodePicture(path.string()), decoded);
}

TEST_F(PlatformTest, DebugPrintWritesInTheTopLeftCells) {
  const std::string line = "Shots Taken 12";
  platform.print(line);
  const Box box = drawn();
  EXPECT_GT(box.count, 0);
  // Within the cells, plus the shadow's one pixel right and down.
  EXPECT_GE(box.x0, 0);
  EXPECT_GE(box.y0, 0);
  EXPECT_LE(box.x1, debug_font::cellWidth * static_cast<int>(line.size()));
  EXPECT_LE(box.y1, debug_font::cellHeight);
  long long white = 0;
  long long black = 0;
  for (int y = 0; y <= box.y1; ++y) {
    for (int x = 0; x <= box.x1; ++x) {
      const Color c = platform.screenPixel(x, y);
      if (same(c, {255, 255, 255, 255})) ++white;
      if (same(c, {0, 0, 0, 255})) ++black;
    }
  }
  EXPECT_GT(white, 100);
  EXPECT_GT(black, 50);
  // Every letter and digit leaves a mark in its own cell.
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == ' ') continue;
    int marks = 0;
    for (int y = 0; y < debug_font::cellHeight; ++y) {
      for (int x = 0; x < debug_font::cellWidth; ++x) {
        if (same(platform.screenPixel(static_cast<int>(i) * 6 + x, y),
                 {255, 255, 255, 255})) {
          ++marks;
        }
      }
    }
    EXPECT_GT(marks, 4) << "character " << i;
  }
  // A glyph pixel and its shadow.
  ASSERT_TRUE(debug_font::glyphPixel('S', 1, 0));
  EXPECT_TRUE(same(platform.screenPixel(1, 0), {255, 255, 255, 255}));
}

TEST_F(PlatformTest, DebugPrintShadowSitsOnePixelDownRight) {
  platform.print("|");
  // '|' is one column (x = 2) from row 0 to row 13.
  for (int y = 0; y < 14; ++y) {
    EXPECT_TRUE(same(platform.screenPixel(2, y), {255, 255, 255, 255})) << y;
    EXPECT_TRUE(same(platform.screenPixel(3, y + 1), {0, 0, 0, 255})) << y;
  }
  EXPECT_EQ(drawn().count, 14 + 14);
}

TEST_F(PlatformTest, DebugPrintStartsANewRowAfterANewline) {
  platform.print("A\nB");
  int second = 0;
  for (int y = 16; y < 32; ++y) {
    for (int x = 0; x < 6; ++x) second += platform.screenPixel(x, y).a != 0;
  }
  EXPECT_GT(second, 10);
  const Box box = drawn();
  EXPECT_LE(box.x1, 6);
  EXPECT_LE(box.y1, 32);
}

TEST_F(PlatformTest, FontCoversPrintableAscii) {
  for (int c = debug_font::firstChar + 1; c <= debug_font::lastChar; ++c) {
    int pixels = 0;
    for (int y = 0; y < debug_font::cellHeight; ++y) {
      for (int x = 0; x < debug_font::cellWidth; ++x) {
        pixels += debug_font::glyphPixel(static_cast<char>(c), x, y);
      }
      EXPECT_FALSE(debug_font::glyphPixel(static_cast<char>(c), 5, y))
          << "column 5 stays blank between letters";
    }
    EXPECT_GT(pixels, 0) << "character " << c;
  }
  int space = 0;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 6; ++x) space += debug_font::glyphPixel(' ', x, y);
  }
  EXPECT_EQ(space, 0);
  EXPECT_FALSE(debug_font::glyphPixel('\x7f', 2, 2));
  const DecodedPicture atlas = debug_font::atlas();
  EXPECT_EQ(atlas.width, debug_font::glyphCount * debug_font::cellWidth);
  EXPECT_EQ(atlas.height, debug_font::cellHeight);
}

TEST(TickInputTest, ReportsWhatIsHeld) {
  TickInput input;
  EXPECT_FALSE(input.held(Key::Space));
  EXPECT_FALSE(input.mouse);
  input.keys[static_cast<int>(Key::Space)] = true;
  input.keys[static_cast<int>(Key::Escape)] = true;
  input.mouse = true;
  input.cursorX = 640;
  input.cursorY = 123;
  EXPECT_TRUE(input.held(Key::Space));
  EXPECT_TRUE(input.held(Key::Escape));
  EXPECT_FALSE(input.held(Key::Left));
  EXPECT_FALSE(input.held(Key::Digit1));
  EXPECT_FALSE(input.held(static_cast<Key>(keyCount)));
  EXPECT_NE(input, TickInput{});
  TickInput same = input;
  EXPECT_EQ(same, input);
  same.cursorY = 124;
  EXPECT_NE(same, input);
}

TEST_F(PlatformTest, DrawingCanBeSwitchedOff) {
  const auto drawEveryKind = [this] {
    DrawImageOptions opts;
    opts.translate(0, 40);
    platform.drawSolid(4, 4, {255, 0, 0, 255}, opts.geoM);
    opts.translate(10, 0);
    draw(patternPicture(4, 4), opts);
    opts.translate(10, 0);
    platform.drawPicture(pictureId("images/main_menu/play.png"), opts.geoM);
    platform.print("X");
  };
  platform.setDrawing(false);
  drawEveryKind();
  EXPECT_EQ(drawn().count, 0);
  platform.setDrawing(true);
  drawEveryKind();
  EXPECT_TRUE(same(platform.screenPixel(1, 41), {255, 0, 0, 255}));
  EXPECT_TRUE(same(platform.screenPixel(11, 41), {1, 1, 7, 255}));
  const Box box = drawn();
  EXPECT_EQ(box.y0, 0) << "the text";
  EXPECT_GT(box.x1, 20) << "the picture";
}

TEST_F(PlatformTest, WindowSettingsAreOnlyRecordedOffscreen) {
  EXPECT_FALSE(platform.isFullscreen());
  platform.setFullscreen(true);
  EXPECT_TRUE(platform.isFullscreen());
  platform.setFullscreen(false);
  platform.setWindowSize(1200, 600);
  EXPECT_FALSE(platform.isFullscreen());
  EXPECT_EQ(platform.width(), screenW);
  // The answer to the game's fullscreen key: on, then off again.
  platform.toggleFullscreen();
  EXPECT_TRUE(platform.isFullscreen());
  platform.toggleFullscreen();
  EXPECT_FALSE(platform.isFullscreen());
  EXPECT_EQ(platform.width(), screenW);
}

TEST_F(PlatformTest, SavedScreenshotReadsBackTheSame) {
  DrawImageOptions opts;
  opts.rotate(quarterTurn);
  opts.translate(400, 100);
  draw(patternPicture(120, 90), opts);
  draw(solidPicture(30, 30, {255, 0, 0, 128}), {});
  platform.print("saved");
  const auto path = dir / "screen.png";
  std::string error;
  ASSERT_TRUE(platform.saveScreenPng(path.string(), error)) << error;

  SdlPlatform other;
  DecodedRef read = other.decodePicture(path.string());
  ASSERT_NE(read, nullptr);
  ASSERT_EQ(read->width, screenW);
  ASSERT_EQ(read->height, screenH);
  int differ = 0;
  for (int y = 0; y < screenH; ++y) {
    for (int x = 0; x < screenW; ++x) {
      const std::uint8_t* p =
          &read->rgba[(static_cast<std::size_t>(y) * screenW + x) * 4];
      differ += !same(platform.screenPixel(x, y), {p[0], p[1], p[2], p[3]});
    }
  }
  EXPECT_EQ(differ, 0);
  EXPECT_FALSE(
      platform.saveScreenPng((dir / "no/such/dir.png").string(), error));
}

TEST_F(PlatformTest, ReopeningGivesAFreshScreen) {
  draw(patternPicture(10, 10), {});
  std::string error;
  ASSERT_TRUE(platform.openOffscreen(320, 200, error)) << error;
  EXPECT_EQ(platform.width(), 320);
  EXPECT_EQ(platform.height(), 200);
  EXPECT_TRUE(same(platform.screenPixel(5, 5), {0, 0, 0, 0}));
  EXPECT_TRUE(same(platform.screenPixel(320, 0), {0, 0, 0, 0}));
  EXPECT_FALSE(platform.openOffscreen(0, 10, error));
}

// The catalogue answers before any screen is open (the game's start-up
// asks it first), and the pictures it read draw once one is, and after
// another screen replaced it.
TEST_F(PlatformTest, PicturesLookedUpBeforeTheScreenOpensStillDraw) {
  constexpr PictureId play = pictureId("images/main_menu/play.png");
  SdlPlatform early;
  const std::optional<PictureInfo> info = early.picture(play);
  ASSERT_TRUE(info.has_value());
  const DecodedRef decoded =
      early.decodePicture(std::string(picturePath(play)));
  ASSERT_NE(decoded, nullptr);
  // Its last fully opaque texel.
  int at = info->width * info->height - 1;
  while (at > 0 && decoded->rgba[static_cast<std::size_t>(at) * 4 + 3] < 255) {
    --at;
  }
  const std::uint8_t* texel = &decoded->rgba[static_cast<std::size_t>(at) * 4];
  ASSERT_EQ(texel[3], 255);
  for (const int size : {128, 200}) {
    SCOPED_TRACE(size);
    std::string error;
    ASSERT_TRUE(early.openOffscreen(size, size, error)) << error;
    DrawImageOptions opts;
    opts.translate(4, 4);
    early.drawPicture(play, opts.geoM);
    EXPECT_TRUE(
        same(early.screenPixel(4 + at % info->width, 4 + at / info->width),
             {texel[0], texel[1], texel[2], 255}));
    EXPECT_EQ(early.screenPixel(4 + info->width, 4 + info->height).a, 0);
  }
  EXPECT_EQ(early.decodePicture(std::string(picturePath(play))), decoded);
}

// The window's way of drawing (SDL textures and geometry) on SDL's software
// renderer: the texture cache, and that drawing goes where it should.
class RendererPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(platform.openOffscreenRenderer(320, 200, error)) << error;
  }
  SdlPlatform platform;
};

TEST_F(RendererPathTest, OneTexturePerDecodedPicture) {
  DecodedRef decoded = patternPicture(16, 16);
  const long long before = platform.texturesCreated();
  for (int frame = 0; frame < 60; ++frame) {
    platform.clearScreen();
    DrawImageOptions opts;
    opts.translate(frame, 10);
    platform.drawDecoded(decoded, opts.geoM);
    platform.rasteriseScreen();  // draws wait until then
  }
  EXPECT_EQ(platform.texturesCreated() - before, 1);
  EXPECT_EQ(platform.texturesAlive(), 1);

  // A second decoded picture gets its own.
  DecodedRef other = patternPicture(4, 4);
  platform.drawDecoded(other, {});
  platform.rasteriseScreen();
  EXPECT_EQ(platform.texturesCreated() - before, 2);

  // Once the decoded pictures are gone, so are their textures.
  decoded.reset();
  other.reset();
  platform.clearScreen();
  EXPECT_EQ(platform.texturesAlive(), 0);

  // Rectangles of one colour need no texture at all.
  platform.drawSolid(5, 5, {255, 255, 255, 255}, {});
  platform.rasteriseScreen();
  EXPECT_EQ(platform.texturesAlive(), 0);
}

// The game's pictures, drawn by number tick after tick: one texture per
// file, kept while the screen keeps the file.
TEST_F(RendererPathTest, OneTexturePerPictureFile) {
  constexpr PictureId play = pictureId("images/main_menu/play.png");
  constexpr PictureId menu = pictureId("images/main_menu/menu.png");
  const long long before = platform.texturesCreated();
  for (int frame = 0; frame < 60; ++frame) {
    platform.clearScreen();
    DrawImageOptions opts;
    opts.translate(frame, 10);
    platform.drawPicture(play, opts.geoM);
    opts.translate(100, 0);
    platform.drawPicture(menu, opts.geoM);
    platform.drawPicture(play, opts.geoM);
    platform.rasteriseScreen();
  }
  EXPECT_EQ(platform.texturesCreated() - before, 2);
  EXPECT_EQ(platform.texturesAlive(), 2);
  platform.clearScreen();
  platform.rasteriseScreen();
  EXPECT_EQ(platform.texturesAlive(), 2) << "the files' pictures stay";
}

TEST_F(RendererPathTest, DrawsWhereTheTransformSays) {
  DrawImageOptions opts;
  opts.translate(30, 40);
  platform.drawDecoded(patternPicture(20, 10), opts.geoM);
  const Color inside = platform.screenPixel(35, 42);
  EXPECT_EQ(inside.a, 255);
  EXPECT_EQ(inside.r, 5);
  EXPECT_EQ(inside.g, 2);
  EXPECT_EQ(platform.screenPixel(29, 40).a, 0);
  EXPECT_EQ(platform.screenPixel(50, 40).a, 0);
  EXPECT_EQ(platform.screenPixel(30, 50).a, 0);

  DrawImageOptions there;
  there.translate(100, 100);
  platform.drawSolid(4, 4, {0, 255, 0, 255}, there.geoM);
  EXPECT_TRUE(same(platform.screenPixel(101, 101), {0, 255, 0, 255}));
  EXPECT_EQ(platform.screenPixel(104, 101).a, 0);
  EXPECT_EQ(platform.screenPixel(101, 104).a, 0);

  platform.clearScreen();
  EXPECT_EQ(platform.screenPixel(35, 42).a, 0);
}

TEST_F(RendererPathTest, DebugPrintAndScreenshot) {
  platform.print("Hi");
  int marks = 0;
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) {
      const Color c = platform.screenPixel(x, y);
      if (c.a != 0) {
        ++marks;
        EXPECT_LE(x, 12);
        EXPECT_LE(y, 16);
      }
    }
  }
  EXPECT_GT(marks, 20);
  EXPECT_TRUE(same(platform.screenPixel(0, 0), {255, 255, 255, 255}));

  const auto path =
      std::filesystem::temp_directory_path() /
      ("zembrolt-renderer-" + std::to_string(::getpid()) + ".png");
  std::string error;
  ASSERT_TRUE(platform.saveScreenPng(path.string(), error)) << error;
  SdlPlatform other;
  DecodedRef read = other.decodePicture(path.string());
  std::filesystem::remove(path);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->width, 320);
  EXPECT_EQ(read->rgba[0], 255);
  EXPECT_EQ(read->rgba[3], 255);
}

// A replay's last frame: the screen kept and put back exactly, on the
// exact canvas and on the renderer's target.
TEST(KeptScreen, ComesBackPixelForPixel) {
  using Open = bool (SdlPlatform::*)(int, int, std::string&);
  for (const Open open :
       {&SdlPlatform::openOffscreen, &SdlPlatform::openOffscreenRenderer}) {
    SdlPlatform platform;
    std::string error;
    ASSERT_TRUE((platform.*open)(64, 48, error)) << error;
    DrawImageOptions opts;
    opts.translate(5, 7);
    platform.drawDecoded(patternPicture(20, 9), opts.geoM);
    std::vector<Color> before;
    for (int y = 0; y < 48; ++y) {
      for (int x = 0; x < 64; ++x) before.push_back(platform.screenPixel(x, y));
    }
    platform.keepScreen();
    platform.clearScreen();
    platform.drawSolid(64, 48, {9, 8, 7, 255}, {});
    platform.rasteriseScreen();
    platform.restoreKeptScreen();
    int wrong = 0;
    for (int y = 0; y < 48; ++y) {
      for (int x = 0; x < 64; ++x) {
        const Color c = platform.screenPixel(x, y);
        const Color& want = before[static_cast<std::size_t>(y) * 64 + x];
        wrong +=
            c.r != want.r || c.g != want.g || c.b != want.b || c.a != want.a;
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

}  // namespace
}  // namespace zembrolt
