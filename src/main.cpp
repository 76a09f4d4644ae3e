// Zembrolt: a side-view mini-golf game.
#include <cstdio>
#include <string>
#include <vector>

#include "game/game.h"
#include "platform/command_line.h"
#include "platform/library_messages.h"
#include "platform/sdl_audio.h"
#include "platform/sdl_platform.h"

namespace {

// What the window does with a tick's outcome.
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
  const zembrolt::CommandLine line =
      zembrolt::parseCommandLine({argv + 1, argv + argc}, ZEMBROLT_VERSION);
  std::fputs(line.text.c_str(), stdout);
  if (!line.error.empty()) std::fprintf(stderr, "%s\n", line.error.c_str());
  if (!line.run) return line.exitStatus;
  zembrolt::quietLibraryMessages();
  std::string dirError;
  if (!zembrolt::enterDataDir(line.options, dirError)) {
    std::fprintf(stderr, "zembrolt: %s\n", dirError.c_str());
    return 1;
  }
  zembrolt::SdlPlatform platform;
  zembrolt::SdlAudio audio;
  zembrolt::bindPlatform(platform, audio);
  follow(platform, zembrolt::startUp());
  const std::string error = platform.run(
      [&platform](zembrolt::Picture& screen, const zembrolt::TickInput& input) {
        follow(platform, zembrolt::update(screen, input));
      },
      1200, 600, 1, "Zembrolt");
  if (!error.empty()) {
    // An abnormal stop, but not a crash: no core dump for a missing display.
    std::fprintf(stderr, "zembrolt: cannot open a window: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
