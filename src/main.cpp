// Zembrolt: a side-view mini-golf game.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/game.h"
#include "platform/sdl_audio.h"
#include "platform/sdl_platform.h"

int main() {
  zembrolt::SdlPlatform platform;
  zembrolt::SdlAudio audio;
  zembrolt::bindPlatform(platform, audio);
  zembrolt::startUp();
  const std::string error =
      platform.run([](zembrolt::Picture& screen) { zembrolt::update(screen); },
                   1200, 600, 1, "Zembrolt");
  if (!error.empty()) {
    std::fprintf(stderr, "zembrolt: %s\n", error.c_str());
    std::abort();
  }
  return 0;
}
