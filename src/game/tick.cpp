#include "game/tick.h"

#include <cstdarg>
#include <cstdio>
#include <utility>

namespace zembrolt {

void Tick::end(int status) {
  if (!stopped()) outcome.end = GameEnd{status, ""};
}

void Tick::fatal(const std::string& error) {
  if (!stopped()) outcome.end = GameEnd{1, error};
}

void Tick::say(const char* format, ...) {
  if (stopped()) return;
  std::va_list args;
  va_start(args, format);
  std::va_list again;
  va_copy(again, args);
  const int n = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  if (n > 0) {
    const std::size_t at = outcome.printed.size();
    outcome.printed.resize(at + static_cast<std::size_t>(n) + 1);
    std::vsnprintf(outcome.printed.data() + at, static_cast<std::size_t>(n) + 1,
                   format, again);
    outcome.printed.resize(at + static_cast<std::size_t>(n));
  }
  va_end(again);
}

void Tick::sound(SoundCue cue) {
  if (!stopped()) outcome.sounds.push_back(std::move(cue));
}

}  // namespace zembrolt
