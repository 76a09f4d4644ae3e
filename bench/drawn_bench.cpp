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

// A whole tick with the ball resting on course 1, drawn on the offscreen
// 1200x600 screen.
void BM_RestingTickDrawn(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  SdlPlatform platform;
  std::string error;
  if (!platform.openOffscreen(1200, 600, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  SdlAudio audio;
  resetGameState();
  bindPlatform(platform, audio);
  startUp();
  update(platform.screen());
  set_first_level();
  for (auto _ : state) {
    platform.clearScreen();
    update(platform.screen());
  }
  resetGameState();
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
