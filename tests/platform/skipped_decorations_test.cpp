// A hovered menu appends its pictures every tick and the game draws only the
// decorations that no newer identical one repeats (the same picture, told
// fully opaque or clear by the catalogue, at the same place). Over long
// hovers, past the decoration cap again and again, its screens must be
// those of drawing every decoration one by one on a cleared screen, as the
// game does when the catalogue promises nothing of any picture's pixels.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/catalogue.h"
#include "game/game_state.h"
#include "game/level.h"
#include "host/session.h"
#include "sdl/sdl_audio.h"
#include "sdl/sdl_platform.h"
#include "sim/sim_script.h"

namespace zembrolt::testing {
namespace {

// The SDL platform's pictures, none of them told fully opaque or clear:
// no decoration repeats another, so the game draws every one.
class NoPromises final : public PictureCatalogue {
 public:
  explicit NoPromises(const PictureCatalogue& inner) : inner_(inner) {}
  std::optional<PictureInfo> picture(PictureId id) const override {
    std::optional<PictureInfo> info = inner_.picture(id);
    if (info) info->opaqueOrClear = false;
    return info;
  }

 private:
  const PictureCatalogue& inner_;
};

// Resting on the menu button, on each option, moving between them, leaving
// and coming back: six pictures a tick, the cap of 2000 passed many times.
const char* const longHover =
    "1 cursor=1150,30\n"
    "700 cursor=1160,40\n"
    "450 cursor=1090,90\n"
    "400 cursor=1090,150\n"
    "20 cursor=1090,210\n"
    "20 cursor=1090,150\n"
    "20 cursor=1090,90\n"
    "400 cursor=1090,210\n"
    "5 cursor=600,500\n"
    "400 cursor=1150,30\n";

std::int64_t decorations(const Session& session) {
  return session.state().lvl.num_of_uninteractable_image();
}

// Every 41st tick and every tick that dropped decorations at the cap.
bool looked(std::int64_t tick, std::int64_t before, const Session& session) {
  return tick % 41 == 0 || decorations(session) < before;
}

std::uint64_t fnv1a(const std::vector<std::uint8_t>& bytes) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (const std::uint8_t b : bytes) h = (h ^ b) * 0x100000001b3ULL;
  return h;
}

class SkippedDecorationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(platform.openOffscreen(1200, 600, error)) << error;
    ASSERT_TRUE(sim::parseScript(longHover, script, error)) << error;
  }

  // Runs the script on the platform's screen, the game told of its pictures
  // by `pictures`; at each looked-at tick, `look` gives the screen. One
  // audio output is open at a time: each run opens its own and the game
  // lets go of it at the end.
  template <typename Look>
  std::map<std::int64_t, std::uint64_t> run(const PictureCatalogue& pictures,
                                            Look look) {
    SdlAudio audio;
    Session session(
        SessionParts{.screen = platform,
                     .pictures = pictures,
                     .audio = audio,
                     .clearScreen = [this] { platform.clearScreen(); }});
    EXPECT_TRUE(session.start());
    std::map<std::int64_t, std::uint64_t> screens;
    std::int64_t tick = 0;
    for (const sim::ScriptLine& line : script.lines) {
      for (std::int64_t i = 0; i < line.ticks; ++i) {
        const std::int64_t before = decorations(session);
        EXPECT_TRUE(session.tick(line.input));
        if (!looked(++tick, before, session)) continue;
        std::vector<std::uint8_t> rgba;
        look(rgba);
        screens[tick] = fnv1a(rgba);
      }
    }
    drawnAtTheEnd.push_back(
        static_cast<std::int64_t>(session.state().lvl.decorationsShown.size()));
    storedAtTheEnd.push_back(decorations(session));
    EXPECT_GT(storedAtTheEnd.back(), 100);
    return screens;
  }

  SdlPlatform platform;
  sim::Script script;
  std::vector<std::int64_t> drawnAtTheEnd;   // decorations drawn, by run
  std::vector<std::int64_t> storedAtTheEnd;  // decorations kept, by run
};

TEST_F(SkippedDecorationsTest, ScreensEqualDrawingEveryDecoration) {
  const auto shown = run(platform, [&](std::vector<std::uint8_t>& rgba) {
    std::string error;
    ASSERT_TRUE(platform.readScreen(rgba, error)) << error;
  });

  const NoPromises everyDecoration(platform);
  const auto full = run(everyDecoration, [&](std::vector<std::uint8_t>& rgba) {
    platform.redrawScreenInFull(rgba);
  });

  // The first run left out most decorations, the second none.
  ASSERT_EQ(drawnAtTheEnd.size(), 2u);
  EXPECT_LT(drawnAtTheEnd[0], 10);
  EXPECT_EQ(drawnAtTheEnd[1], storedAtTheEnd[1]);
  EXPECT_EQ(storedAtTheEnd[0], storedAtTheEnd[1]);
  ASSERT_GT(shown.size(), 60u);
  ASSERT_EQ(shown.size(), full.size());
  for (const auto& [tick, screen] : shown) {
    EXPECT_EQ(screen, full.at(tick)) << "tick " << tick;
  }
}

}  // namespace
}  // namespace zembrolt::testing
