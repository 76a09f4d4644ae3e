// Where the game keeps the player's own files (the window's settings):
// $XDG_CONFIG_HOME/zembrolt (~/.config/zembrolt when unset) on POSIX
// systems, %APPDATA%\zembrolt on Windows.
#pragma once

#include <string>
#include <string_view>

namespace zembrolt {

// The path of NAME in that folder; "" when the environment names none.
std::string configFilePath(std::string_view name);

// How a message names that file when configFilePath is "", and what the
// environment lacked.
std::string configFileUsualPath(std::string_view name);
const char* configFolderMissing();

}  // namespace zembrolt
