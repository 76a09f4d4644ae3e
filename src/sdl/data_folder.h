// Where the game finds its pictures and sounds when --data-dir is not
// given.
#pragma once

#include <string>

namespace zembrolt {

// "" to stay in the working directory (POSIX systems: the installed
// launcher passes --data-dir); on Windows the executable's own folder, as
// the game is unpacked there and started from anywhere.
std::string defaultDataFolder();

}  // namespace zembrolt
