// Zembrolt: a side-view mini-golf game.
#include <cstdio>
#include <string>

#include "game/game.h"
#include "platform/library_messages.h"
#include "platform/sdl_audio.h"
#include "platform/sdl_platform.h"

int main() {
  zembrolt::quietLibraryMessages();
  zembrolt::SdlPlatform platform;
  zembrolt::SdlAudio audio;
  zembrolt::bindPlatform(platform, audio);
  zembrolt::startUp();
  const std::string error =
      platform.run([](zembrolt::Picture& screen) { zembrolt::update(screen); },
                   1200, 600, 1, "Zembrolt");
  if (!error.empty()) {
    // An abnormal stop, but not a crash: no core dump for a missing display.
    std::fprintf(stderr, "zembrolt: cannot open a window: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
