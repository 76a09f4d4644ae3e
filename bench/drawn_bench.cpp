// Benchmarks that include the real drawing on the offscreen software screen
// and the start-up of the headless runner as a whole process.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/game.h"
#include "game/levels_design.h"
#include "platform/sdl_audio.h"
#include "platform/sdl_platform.h"

namespace zembrolt::bench {
namespace {

// The game on the offscreen 1200x600 screen, after its first tick.
struct DrawnSession {
  SdlPlatform platform;
  SdlAudio audio;
  bool ready = false;
  std::string error;

  DrawnSession() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!platform.openOffscreen(1200, 600, error)) return;
    resetGameState();
    bindPlatform(platform, audio);
    startUp();
    tick();
    ready = true;
  }
  ~DrawnSession() { resetGameState(); }
  void tick() {
    platform.clearScreen();
    update(platform.screen(), TickInput{});
  }
};

// A whole tick of the main menu, drawn.
void BM_MenuTickDrawn(benchmark::State& state) {
  DrawnSession s;
  if (!s.ready) return state.SkipWithError(s.error.c_str());
  for (auto _ : state) s.tick();
}
BENCHMARK(BM_MenuTickDrawn)->Unit(benchmark::kMicrosecond);

// A whole tick with the ball resting on course 1, drawn.
void BM_RestingTickDrawn(benchmark::State& state) {
  DrawnSession s;
  if (!s.ready) return state.SkipWithError(s.error.c_str());
  set_first_level();
  for (auto _ : state) s.tick();
}
BENCHMARK(BM_RestingTickDrawn)->Unit(benchmark::kMicrosecond);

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
