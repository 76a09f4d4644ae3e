// The software screen keeps its pixels from tick to tick and redraws only
// from the first draw that changed, leaving out repeated opaque draws. At
// every tick looked at, through menus, hovering past the decoration cap,
// flights and page changes, its pixels must be those of drawing the tick's
// whole list one by one on a cleared screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/level.h"
#include "host/session.h"
#include "sdl/sdl_audio.h"
#include "sdl/sdl_platform.h"
#include "sim/sim_script.h"
#include "support/script_files.h"

namespace zembrolt::testing {
namespace {

struct Sequence {
  const char* name;
  std::string script;
  int rasteriseEvery;  // ticks between two rasterisations (as a window or
                       // the runner's shots would look)
  int compareEvery;    // rasterisations between two full comparisons
};

void PrintTo(const Sequence& seq, std::ostream* os) { *os << seq.name; }

// The tour up to its last click, Quit, which would end the process.
std::string tourWithoutQuit() {
  const std::string tour = scriptFile("menus_tour.txt");
  const std::size_t quit = tour.find("# Quit");
  return quit == std::string::npos ? "" : tour.substr(0, quit);
}

// Hovering on the menu button appends three pictures a tick: 700 ticks go
// past the cap of 2000, where the covered ones are dropped.
const std::string hoverPastTheCap =
    "700 cursor=1150,30\n20 cursor=600,500\n60 cursor=1100,150\n";

std::vector<Sequence> sequences() {
  return {
      {"menus_tour", tourWithoutQuit(), 1, 1},
      {"course1_every_tick", scriptFile("course1_sink.txt"), 1, 3},
      {"course2_every_seventh_tick", scriptFile("course2_sink.txt"), 7, 1},
      {"hover_past_the_cap", hoverPastTheCap, 1, 29},
  };
}

class RetainedScreenTest : public ::testing::TestWithParam<Sequence> {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(platform.openOffscreen(1200, 600, error)) << error;
    session.emplace(
        SessionParts{.screen = platform,
                     .pictures = platform,
                     .audio = audio,
                     .clearScreen = [this] { platform.clearScreen(); }});
    ASSERT_TRUE(session->start());
  }
  void TearDown() override { session.reset(); }

  void expectSameAsFullRedraw(std::int64_t tick) {
    std::vector<std::uint8_t> shown;
    std::vector<std::uint8_t> full;
    std::string error;
    ASSERT_TRUE(platform.readScreen(shown, error)) << error;
    platform.redrawScreenInFull(full);
    ASSERT_TRUE(shown == full) << "tick " << tick;
    ++compared;
  }

  SdlPlatform platform;
  SdlAudio audio;
  std::optional<Session> session;
  int compared = 0;
};

TEST_P(RetainedScreenTest, EveryLookedAtTickEqualsAFullRedraw) {
  const Sequence& seq = GetParam();
  sim::Script script;
  std::string error;
  ASSERT_TRUE(sim::parseScript(seq.script, script, error)) << error;
  std::int64_t tick = 0;
  int looks = 0;
  std::int64_t decorations = 0;
  for (const sim::ScriptLine& line : script.lines) {
    for (std::int64_t i = 0; i < line.ticks; ++i) {
      ++tick;
      ASSERT_TRUE(session->tick(line.input));
      // A dropped decoration changes the list's middle: always compare.
      const std::int64_t now =
          session->state().lvl.num_of_uninteractable_image();
      const bool dropped = now < decorations;
      decorations = now;
      if (tick % seq.rasteriseEvery != 0 && !dropped) continue;
      platform.rasteriseScreen();
      if (++looks % seq.compareEvery == 0 || dropped) {
        ASSERT_NO_FATAL_FAILURE(expectSameAsFullRedraw(tick));
      }
    }
  }
  EXPECT_GT(compared, 20);
}

INSTANTIATE_TEST_SUITE_P(Sequences, RetainedScreenTest,
                         ::testing::ValuesIn(sequences()),
                         [](const ::testing::TestParamInfo<Sequence>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace zembrolt::testing
