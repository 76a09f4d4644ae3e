// Zembrolt: a side-view mini-golf game.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/game.h"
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

int main() {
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
    std::fprintf(stderr, "zembrolt: %s\n", error.c_str());
    std::abort();
  }
  return 0;
}
