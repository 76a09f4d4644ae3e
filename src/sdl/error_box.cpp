#include "sdl/error_box.h"

#include <SDL.h>

#include <cstdio>
#include <string>

#include "host/standard_streams.h"

namespace zembrolt {

bool errorBoxWanted(int fd, const char* videoDriver) {
  const std::string_view driver = videoDriver ? videoDriver : "";
  // Drivers that never show anything; the box must not reach past them to
  // a display the caller meant to keep out of it.
  if (driver == "dummy" || driver == "offscreen" || driver == "evdev") {
    return false;
  }
  return !isTerminal(fd);
}

void showErrorBox(std::string_view text) {
  if (!errorBoxWanted(2, SDL_getenv("SDL_VIDEODRIVER"))) return;
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
    text.remove_suffix(1);
  }
  // Fails quietly when no display answers: the line is on standard error.
  // The box keeps a display connection of its own, so it may wait on a
  // thread of its own while this one waits for signals too: SDL's
  // handlers would only queue a quit event the box never reads.
  const std::string line(text);
  waitUnlessStopped([line] {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Zembrolt", line.c_str(),
                             nullptr);
  });
}

void ErrorBoxOutput::print(std::string_view text) { stdioOutput().print(text); }

void ErrorBoxOutput::printError(std::string_view text) {
  stdioOutput().printError(text);
  std::fflush(stderr);
  show_(text);
}

}  // namespace zembrolt
