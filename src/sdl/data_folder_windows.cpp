#include <SDL.h>

#include "sdl/data_folder.h"

namespace zembrolt {

std::string defaultDataFolder() {
  char* base = SDL_GetBasePath();  // UTF-8, ends with a backslash
  if (base == nullptr) return "";
  std::string folder = base;
  SDL_free(base);
  return folder;
}

}  // namespace zembrolt
