#include <cstdlib>

#include "host/config_folder.h"

namespace zembrolt {

std::string configFilePath(std::string_view name) {
  const std::string file = "/zembrolt/" + std::string(name);
  const char* config = std::getenv("XDG_CONFIG_HOME");
  // XDG base directories: a relative path is to be ignored.
  if (config != nullptr && config[0] == '/') return config + file;
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] == '\0') return "";
  return home + ("/.config" + file);
}

std::string configFileUsualPath(std::string_view name) {
  return "~/.config/zembrolt/" + std::string(name);
}

const char* configFolderMissing() { return "no HOME or XDG_CONFIG_HOME"; }

}  // namespace zembrolt
