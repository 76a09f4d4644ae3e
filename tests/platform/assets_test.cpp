// Every picture and sound the game loads exists, decodes with the same
// libraries the game uses, and has the size the screens are laid out for.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "game/courses.h"
#include "game/menu_layout.h"
#include "game/pictures.h"

namespace {

using zembrolt::courseCount;
using zembrolt::courseDesign;
namespace layout = zembrolt::layout;

namespace fs = std::filesystem;

struct Picture {
  std::string path;
  int w, h;  // anySize: whatever it is
};
constexpr int anySize = -1;

const Picture kPictures[] = {
    {"images/main_menu/menu_background.png", 1200, 600},
    {"images/main_menu/play.png", 90, 80},
    {"images/main_menu/menu.png", 30, 40},
    {"images/buttons/buttons_unselected/controls.png", 180, 60},
    {"images/buttons/buttons_unselected/levels.png", 180, 60},
    {"images/buttons/buttons_unselected/quit.png", 180, 60},
    {"images/buttons/buttons_unselected/endless.png", 180, 60},
    {"images/buttons/buttons_selected/controls.png", 180, 60},
    {"images/buttons/buttons_selected/levels.png", 180, 60},
    {"images/buttons/buttons_selected/quit.png", 180, 60},
    {"images/buttons/buttons_selected/endless.png", 180, 60},
    {"images/main_menu/controls_blue.png", 1200, 600},
    {"images/main_menu/purple.png", 1200, 600},
    {"images/main_menu/grid.png", 30, 30},
    {"images/main_menu/test.png", 100, 100},
    {"images/main_menu/golf-ball.png", 28, 28},
    {"balls/tennis-ball.png", 28, 28},
    {"images/level_5/goal.png", 50, 30},
};

// The course table's pictures: each background fills the window and each
// box or slope picture is the size of the pieces it is drawn on.
std::vector<Picture> coursePictures() {
  std::vector<Picture> out;
  for (int k = 1; k <= courseCount(); ++k) {
    const zembrolt::CourseDesign& c = courseDesign(k);
    out.push_back({std::string(zembrolt::picturePath(c.background)),
                   layout::windowWidth, 600});
    for (const zembrolt::PieceGroup& g : c.groups) {
      for (const zembrolt::PiecePlace& p : g.pieces) {
        out.push_back({std::string(zembrolt::picturePath(
                           p.missing ? c.slopePicture : g.boxPicture)),
                       static_cast<int>(p.at.maxX - p.at.minX),
                       static_cast<int>(p.at.maxY - p.at.minY)});
      }
    }
  }
  return out;
}

// The level page's strip: one tile per course.
Picture tileStripPicture() {
  return {"images/balls/nivoi.png", layout::tileWidth * courseCount(),
          layout::tileHeight};
}

const char* const kMusic[] = {
    "sounds/music_1.mp3",   "sounds/music_2.mp3",   "sounds/music_3.mp3",
    "sounds/music_4.mp3",   "sounds/music_5.mp3",   "sounds/music_6.mp3",
    "sounds/mainSong2.mp3", "sounds/mainSong3.mp3",
};

struct Effect {
  const char* path;
  double minSeconds, maxSeconds;
};

const Effect kEffects[] = {
    {"sounds/click.mp3", 0.01, 0.15},
    {"sounds/strike.mp3", 0.05, 0.5},
    {"sounds/win.mp3", 1.0, 2.0},
};

std::string at(std::string_view rel) {
  return (fs::path(ZEMBROLT_ASSETS_DIR) / rel).string();
}

// Loads a picture as 32-bit RGBA so pixels can be inspected.
struct Rgba {
  SDL_Surface* s = nullptr;
  explicit Rgba(const char* rel) {
    if (SDL_Surface* raw = IMG_Load(at(rel).c_str())) {
      s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(raw);
    }
  }
  ~Rgba() { SDL_FreeSurface(s); }
  Rgba(const Rgba&) = delete;
  Rgba& operator=(const Rgba&) = delete;
  uint8_t alpha(int x, int y) const {
    const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
    return row[x * 4 + 3];
  }
};

void expectRgbaAtSize(const Picture& p) {
  SCOPED_TRACE(p.path);
  SDL_Surface* img = IMG_Load(at(p.path).c_str());
  ASSERT_NE(img, nullptr) << IMG_GetError();
  if (p.w != anySize) {
    EXPECT_EQ(img->w, p.w);
  }
  if (p.h != anySize) {
    EXPECT_EQ(img->h, p.h);
  }
  EXPECT_EQ(img->format->BytesPerPixel, 4);
  EXPECT_NE(img->format->Amask, 0u);
  SDL_FreeSurface(img);
}

TEST(Assets, EveryPictureDecodesAsRgbaAtItsSize) {
  for (const Picture& p : kPictures) expectRgbaAtSize(p);
  for (const Picture& p : coursePictures()) expectRgbaAtSize(p);
  expectRgbaAtSize(tileStripPicture());
}

// Every file the game names a picture by, whatever its size.
TEST(Assets, EveryGamePictureFileDecodesAsRgba) {
  for (std::size_t id = 1; id < zembrolt::pictureFiles.size(); ++id) {
    expectRgbaAtSize(
        {std::string(zembrolt::pictureFiles[id]), anySize, anySize});
  }
}

// Today's five courses: a strip of 1100 by 160 pixels.
TEST(Assets, TheTileStripHoldsTheFiveCourses) {
  const Picture strip = tileStripPicture();
  EXPECT_EQ(strip.w, 1100);
  EXPECT_EQ(strip.h, 160);
}

TEST(Assets, CourseTilesFillTheirClickAreasWithGapsBetween) {
  const int w = layout::tileWidth, h = layout::tileHeight;
  Rgba strip("images/balls/nivoi.png");
  ASSERT_NE(strip.s, nullptr);
  for (int tile = 0; tile < courseCount(); ++tile)
    for (int y = 0; y < h; ++y) ASSERT_EQ(strip.alpha(w * tile, y), 0) << tile;
  for (int x = 0; x < w * courseCount(); ++x) {
    ASSERT_EQ(strip.alpha(x, 0), 0) << x;
  }
  // Opaque right up to the edges of each click area (corners are rounded).
  for (int tile = 0; tile < courseCount(); ++tile) {
    const int left = w * tile + 1, right = w * tile + w - 1;
    for (int y = 10; y < h - 10; ++y) {
      ASSERT_EQ(strip.alpha(left, y), 255) << tile << " y " << y;
      ASSERT_EQ(strip.alpha(right, y), 255) << tile << " y " << y;
    }
    for (int x = left + 10; x < right - 10; ++x) {
      ASSERT_EQ(strip.alpha(x, 1), 255) << tile << " x " << x;
      ASSERT_EQ(strip.alpha(x, h - 1), 255) << tile << " x " << x;
    }
  }
}

TEST(Assets, TrianglesAreSolidBottomLeftAndEmptyTopRight) {
  for (const char* path :
       {"images/level_1/triangle.png", "images/level_4/triangle.png",
        "images/main_menu/test.png"}) {
    SCOPED_TRACE(path);
    Rgba tri(path);
    ASSERT_NE(tri.s, nullptr);
    EXPECT_EQ(tri.alpha(95, 4), 0);
    EXPECT_EQ(tri.alpha(60, 20), 0);
    EXPECT_EQ(tri.alpha(4, 95), 255);
    EXPECT_EQ(tri.alpha(20, 60), 255);
  }
}

TEST(Assets, BallsAreRoundAndThePreviewIsLighter) {
  Rgba ball("images/main_menu/golf-ball.png");
  Rgba dot("balls/tennis-ball.png");
  ASSERT_NE(ball.s, nullptr);
  ASSERT_NE(dot.s, nullptr);
  EXPECT_EQ(ball.alpha(0, 0), 0);
  EXPECT_EQ(ball.alpha(27, 27), 0);
  EXPECT_EQ(ball.alpha(14, 14), 255);
  long ballInk = 0, dotInk = 0;
  for (int y = 0; y < 28; ++y)
    for (int x = 0; x < 28; ++x) {
      ballInk += ball.alpha(x, y);
      dotInk += dot.alpha(x, y);
    }
  EXPECT_GT(dotInk, 0);
  EXPECT_LT(dotInk * 3, ballInk);
  EXPECT_GT(dot.alpha(14, 14), 0);
}

class AssetsAudio : public ::testing::Test {
 protected:
  void SetUp() override {
    // Headless by default, as under CTest.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    Mix_Init(MIX_INIT_MP3);
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
  }
  void TearDown() override {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
};

TEST_F(AssetsAudio, EveryMusicTrackOpensAndLastsLongEnoughToLoop) {
  for (const char* path : kMusic) {
    SCOPED_TRACE(path);
    Mix_Music* m = Mix_LoadMUS(at(path).c_str());
    ASSERT_NE(m, nullptr) << Mix_GetError();
    const double seconds = Mix_MusicDuration(m);
    if (seconds > 0) {  // not every decoder reports a length
      EXPECT_GE(seconds, 45.0);
      EXPECT_LE(seconds, 120.0);
    }
    Mix_FreeMusic(m);
  }
}

TEST_F(AssetsAudio, EveryEffectLoadsAndIsShort) {
  int freq = 0, channels = 0;
  Uint16 format = 0;
  ASSERT_NE(Mix_QuerySpec(&freq, &format, &channels), 0);
  const double bytesPerSecond =
      double(freq) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
  for (const Effect& e : kEffects) {
    SCOPED_TRACE(e.path);
    Mix_Chunk* c = Mix_LoadWAV(at(e.path).c_str());
    ASSERT_NE(c, nullptr) << Mix_GetError();
    const double seconds = c->alen / bytesPerSecond;
    EXPECT_GE(seconds, e.minSeconds);
    EXPECT_LE(seconds, e.maxSeconds);
    Mix_FreeChunk(c);
  }
}

TEST(Assets, FolderStaysUnderTwentyMegabytes) {
  std::uintmax_t total = 0;
  for (const auto& entry :
       fs::recursive_directory_iterator(fs::path(ZEMBROLT_ASSETS_DIR)))
    if (entry.is_regular_file()) total += entry.file_size();
  EXPECT_LT(total, 20u * 1024u * 1024u);
}

}  // namespace
