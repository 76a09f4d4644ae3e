#include "sdl/library_messages.h"

#include <SDL.h>

namespace zembrolt {

namespace {

void SDLCALL dropSdlLog(void*, int, SDL_LogPriority, const char*) {}

}  // namespace

void quietLibraryMessages() {
  SDL_LogSetOutputFunction(dropSdlLog, nullptr);
  quietSystemLibraries();
}

}  // namespace zembrolt
