// zembrolt-sim: runs the game's own tick code on an offscreen screen, fed by
// a script of held input, and writes a trace line after every tick.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "game/game.h"
#include "platform/sdl_audio.h"
#include "platform/sdl_platform.h"
#include "sim/sim_script.h"
#include "sim/trace_format.h"

namespace {

constexpr int screenWidth = 1200;
constexpr int screenHeight = 600;

// Bad command line or script: one line, status 2, nothing run.
int refuse(const std::string& problem) {
  std::fprintf(stderr, "zembrolt-sim: %s\n", problem.c_str());
  return 2;
}

// A failure while running. Ends through the platform, as the game's own
// exits do, so stdio is flushed and no game state is torn down.
[[noreturn]] void failRun(zembrolt::SdlPlatform& platform,
                          const std::string& problem) {
  std::fprintf(stderr, "zembrolt-sim: %s\n", problem.c_str());
  platform.exitProcess(1);
}

// What the runner does with a tick's outcome: as the game would, except
// that fullscreen only changes the platform's flag (there is no window).
// A tick that ends the process has no trace line.
void follow(zembrolt::SdlPlatform& platform,
            const zembrolt::TickOutcome& outcome) {
  using Action = zembrolt::TickOutcome::Action;
  if (outcome.action == Action::ToggleFullscreen) {
    zembrolt::toggleFullscreen(platform);
  } else if (outcome.action == Action::Quit) {
    zembrolt::SdlPlatform::exitProcess(outcome.status);
  }
}

}  // namespace

int main(int argc, char** argv) {
  using namespace zembrolt;

  sim::Options options;
  std::string error;
  if (!sim::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc),
                             options, error)) {
    return refuse(error);
  }
  std::string text;
  if (!sim::readScriptText(options.scriptPath, text, error)) {
    return refuse(error);
  }
  sim::Script script;
  if (!sim::parseScript(text, script, error)) return refuse(error);
  if (!sim::checkShots(options, script, error)) return refuse(error);
  std::stable_sort(options.shots.begin(), options.shots.end(),
                   [](const sim::ShotRequest& a, const sim::ShotRequest& b) {
                     return a.tick < b.tick;
                   });

  // The trace goes through stdio, never a buffer of our own: the game may
  // end the process mid-run, and its exit flushes stdio. On standard output
  // this also keeps the game's diagnostic lines in order with the trace.
  std::FILE* trace = nullptr;
  if (options.trace) {
    trace = options.tracePath == "-"
                ? stdout
                : std::fopen(options.tracePath.c_str(), "w");
    if (trace == nullptr) {
      return refuse("cannot open trace file '" + options.tracePath +
                    "': " + std::strerror(errno));
    }
  }

  // No window and no sound card, unless the caller asks otherwise.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("SDL_VIDEODRIVER", "dummy", 0);

  SdlPlatform platform;
  if (!platform.openOffscreen(screenWidth, screenHeight, error)) {
    failRun(platform, "cannot open the offscreen screen: " + error);
  }
  SdlAudio audio;
  bindPlatform(platform, audio);
  follow(platform, startUp());

  std::int64_t tick = 0;
  std::size_t nextShot = 0;
  for (const sim::ScriptLine& line : script.lines) {
    for (std::int64_t i = 0; i < line.ticks; ++i) {
      ++tick;
      platform.clearScreen();
      follow(platform, update(platform.screen(), line.input));
      // Otherwise the screen is rasterised only for a shot.
      if (options.drawEveryTick) platform.rasteriseScreen();
      if (trace != nullptr) {
        std::string out = sim::formatTraceLine(tick, traceState());
        out += '\n';
        if (std::fwrite(out.data(), 1, out.size(), trace) != out.size()) {
          failRun(platform, std::string("cannot write the trace: ") +
                                std::strerror(errno));
        }
      }
      for (; nextShot < options.shots.size() &&
             options.shots[nextShot].tick == tick;
           ++nextShot) {
        const std::string& path = options.shots[nextShot].path;
        if (!platform.saveScreenPng(path, error)) {
          failRun(platform, "cannot save shot '" + path + "': " + error);
        }
      }
    }
  }

  // A full disk shows only when the last buffered lines go out.
  if (trace != nullptr &&
      (std::fflush(trace) != 0 || std::ferror(trace) != 0)) {
    failRun(platform,
            std::string("cannot write the trace: ") + std::strerror(errno));
  }
  platform.exitProcess(0);
}
