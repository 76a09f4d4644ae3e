// Benchmarks that include the real drawing on the offscreen software screen
// and the start-up of the headless runner as a whole process. Each drawn
// scene also reports its cost in full-frame copies (`frame_copies`), the
// copy timed in the same run: the floor any drawing of a changing frame
// stands on.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "game/ball.h"
#include "game/game.h"
#include "game/level.h"
#include "game/screens/course.h"
#include "game/tick.h"
#include "host/session.h"
#include "screen/software_platform.h"
#include "sound/null_audio.h"

namespace zembrolt::bench {
namespace {

constexpr int screenW = 1200;
constexpr int screenH = 600;
constexpr std::size_t frameBytes = std::size_t{screenW} * screenH * 4;

using Clock = std::chrono::steady_clock;

// Seconds one memcpy of a whole RGBA frame takes: the median of many.
double frameCopySeconds() {
  std::vector<std::uint8_t> from(frameBytes, 1);
  std::vector<std::uint8_t> to(frameBytes, 0);
  std::vector<double> times;
  for (int i = 0; i < 101; ++i) {
    const auto start = Clock::now();
    std::memcpy(to.data(), from.data(), frameBytes);
    benchmark::ClobberMemory();
    times.push_back(
        std::chrono::duration<double>(Clock::now() - start).count());
  }
  std::nth_element(times.begin(), times.begin() + 50, times.end());
  return times[50];
}

void BM_FrameCopy(benchmark::State& state) {
  std::vector<std::uint8_t> from(frameBytes, 1);
  std::vector<std::uint8_t> to(frameBytes, 0);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), frameBytes);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FrameCopy)->Unit(benchmark::kMicrosecond);

// Runs tick() in the benchmark loop and reports the mean tick as a number
// of full-frame copies, the copy timed right after, and as a number of
// main-menu ticks when their time is given.
template <typename Tick>
void runScene(benchmark::State& state, Tick&& tick, double menuTick = 0) {
  const auto start = Clock::now();
  for (auto _ : state) tick();
  const double seconds =
      std::chrono::duration<double>(Clock::now() - start).count();
  const double perTick = seconds / static_cast<double>(state.iterations());
  state.counters["frame_copies"] = perTick / frameCopySeconds();
  if (menuTick > 0) state.counters["menu_ticks"] = perTick / menuTick;
}

// Seconds one tick takes: the median of many batches.
template <typename Tick>
double tickSeconds(Tick&& tick) {
  constexpr int batch = 100;
  std::vector<double> times;
  for (int i = 0; i < 101; ++i) {
    const auto start = Clock::now();
    for (int k = 0; k < batch; ++k) tick();
    times.push_back(
        std::chrono::duration<double>(Clock::now() - start).count() / batch);
  }
  std::nth_element(times.begin(), times.begin() + 50, times.end());
  return times[50];
}

// The game on the offscreen 1200x600 screen, after its first tick.
struct DrawnSession {
  SoftwarePlatform platform;
  zembrolt::NullAudio audio;
  bool ready = false;
  std::string error;
  TickInput input;
  std::optional<Session> session;

  DrawnSession() {
    if (!platform.openScreen(screenW, screenH, error)) return;
    session.emplace(
        SessionParts{.screen = platform,
                     .pictures = platform,
                     .audio = audio,
                     .clearScreen = [this] { platform.clearScreen(); },
                     .toggleFullscreen = {}});
    session->start();
    tick();
    ready = true;
  }
  // A whole tick as the window runs it: clear, update, rasterise.
  void tick() {
    session->tick(input);
    platform.rasteriseScreen();
  }
  void hoverMenuButton() {
    input.cursorX = 1150;
    input.cursorY = 30;
  }
};

// A whole tick of the main menu, drawn.
void BM_MenuTickDrawn(benchmark::State& state) {
  DrawnSession s;
  if (!s.ready) return state.SkipWithError(s.error.c_str());
  runScene(state, [&] { s.tick(); });
}
BENCHMARK(BM_MenuTickDrawn)->Unit(benchmark::kMicrosecond);

// The cursor resting on the menu button after the decorations reached their
// cap of 2000 (six more a tick, the covered ones dropped at the cap). Also
// reported against the resting menu's tick, timed first in the same session:
// hovering must stay within twice that.
void BM_HoverAtCapTickDrawn(benchmark::State& state) {
  DrawnSession s;
  if (!s.ready) return state.SkipWithError(s.error.c_str());
  const double menuTick = tickSeconds([&] { s.tick(); });
  s.hoverMenuButton();
  while (s.session->state().lvl.num_of_uninteractable_image() < 1990) {
    s.tick();
  }
  runScene(
      state, [&] { s.tick(); }, menuTick);
}
BENCHMARK(BM_HoverAtCapTickDrawn)->Unit(benchmark::kMicrosecond);

// The cursor resting on the menu button after this many ticks there: ten
// seconds, and ten minutes (the list filled to the cap and cut back many
// times). The cost must not grow with the stay (`menu_ticks` as above).
void BM_HoverTickDrawn(benchmark::State& state) {
  DrawnSession s;
  if (!s.ready) return state.SkipWithError(s.error.c_str());
  const double menuTick = tickSeconds([&] { s.tick(); });
  s.hoverMenuButton();
  for (std::int64_t i = 0; i < state.range(0); ++i) s.tick();
  runScene(
      state, [&] { s.tick(); }, menuTick);
}
BENCHMARK(BM_HoverTickDrawn)
    ->Arg(600)
    ->Arg(36000)
    ->Unit(benchmark::kMicrosecond);

// A whole tick with the ball resting on course 1, drawn.
void BM_RestingTickDrawn(benchmark::State& state) {
  DrawnSession s;
  if (!s.ready) return state.SkipWithError(s.error.c_str());
  s.session->apply([](Tick& t) { set_first_level(t); });
  runScene(state, [&] { s.tick(); });
}
BENCHMARK(BM_RestingTickDrawn)->Unit(benchmark::kMicrosecond);

// A whole tick with the ball flying among course 2's boxes and pipes, drawn
// (the shot is replayed whenever the ball comes to rest).
void BM_FlightTickDrawn(benchmark::State& state) {
  DrawnSession s;
  if (!s.ready) return state.SkipWithError(s.error.c_str());
  const auto shoot = [](Tick& t) {
    set_second_level(t);
    hit(t, t.state.player, 0.8, 12);
  };
  s.session->apply(shoot);
  runScene(state, [&] {
    if (s.session->state().player.isGrounded) s.session->apply(shoot);
    s.tick();
  });
}
BENCHMARK(BM_FlightTickDrawn)->Unit(benchmark::kMicrosecond);

// zembrolt-sim from exec to exit on a one-tick script: start-up, the first
// tick, shut-down.
void BM_SimStartUp(benchmark::State& state) {
  const std::string script = "/tmp/zembrolt-bench-one-tick.txt";
  if (std::FILE* f = std::fopen(script.c_str(), "w")) {
    std::fputs("1\n", f);
    std::fclose(f);
  }
  const std::string command =
      std::string(ZEMBROLT_SIM_PATH) + " " + script + " >/dev/null 2>&1";
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) {
      state.SkipWithError("zembrolt-sim failed");
      break;
    }
  }
}
BENCHMARK(BM_SimStartUp)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace zembrolt::bench
