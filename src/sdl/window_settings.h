// What the window remembers between runs: its scale and whether it was
// fullscreen, in the file "settings" of the player's Zembrolt folder
// (host/config_folder.h: ~/.config/zembrolt, %APPDATA%\zembrolt).
// Only the game's window reads and writes it; the runner and the tests
// never do.
#pragma once

#include <string>
#include <string_view>

namespace zembrolt {

struct WindowSettings {
  int scale = 0;  // whole multiple of the game's size; 0: as large as fits
  bool fullscreen = false;
  bool operator==(const WindowSettings&) const = default;
};

constexpr int maxWindowScale = 16;

// The settings file's path from the environment; "" when it names no
// folder for it (neither XDG_CONFIG_HOME nor HOME is set; no APPDATA).
std::string windowSettingsPath();

// "scale=N" and "fullscreen=0|1" lines; blank lines and # comments are
// skipped. Anything else (an unknown key, a bad number) makes the whole
// file count as damaged: the defaults.
WindowSettings parseWindowSettings(std::string_view text);
std::string formatWindowSettings(const WindowSettings& settings);

// The defaults when the file is missing, unreadable or damaged.
WindowSettings readWindowSettings(const std::string& path);

// Keeps the file up to date as the window changes: writes only what differs
// from what it last wrote or read, and tells the first failure, only that
// one, on standard error.
class WindowSettingsKeeper {
 public:
  explicit WindowSettingsKeeper(std::string path);
  const WindowSettings& loaded() const { return loaded_; }
  void keep(const WindowSettings& settings);

 private:
  std::string path_;
  WindowSettings loaded_;
  WindowSettings written_;
  bool told_ = false;
};

}  // namespace zembrolt
