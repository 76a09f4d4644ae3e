#include "sdl/data_folder.h"

namespace zembrolt {

std::string defaultDataFolder() { return ""; }

}  // namespace zembrolt
