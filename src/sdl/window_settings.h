// What the window remembers between runs: its scale, whether it was
// fullscreen, whether the sound was muted, and the player's choice of whole
// pixels only, in the file "settings" of the player's Zembrolt folder
// (host/config_folder.h: ~/.config/zembrolt, %APPDATA%\zembrolt). Only the
// game's window reads and writes it; the runner and the tests never do.
#pragma once

#include <string>
#include <string_view>

namespace zembrolt {

struct WindowSettings {
  int scale = 0;  // whole multiple of the game's size; 0: as large as fits
  bool fullscreen = false;
  bool muted = false;  // music and effects alike
  // The picture scaled by whole multiples only, never by the sharp
  // scaling between them (see host/picture_fit.h). Set by hand in the
  // file; the game keeps it.
  bool wholePixels = false;
  bool operator==(const WindowSettings&) const = default;
};

constexpr int maxWindowScale = 16;

// The settings file's path from the environment; "" when it names no
// folder for it (neither XDG_CONFIG_HOME nor HOME is set; no APPDATA).
std::string windowSettingsPath();

// "scale=N", "fullscreen=0|1", "muted=0|1" and "whole_pixels=0|1" lines;
// blank lines and # comments are skipped. Anything else (an unknown key, a
// bad number) makes the whole file count as damaged: the defaults.
WindowSettings parseWindowSettings(std::string_view text);
std::string formatWindowSettings(const WindowSettings& settings);

// What the file gave: the settings, the defaults when it is missing or
// damaged (not a regular file, too long, not ours). A file that is there
// but cannot be read gives the defaults and its reason in `unreadable`.
struct LoadedSettings {
  WindowSettings settings;
  std::string unreadable;
};
LoadedSettings loadWindowSettings(const std::string& path);

// Keeps the file up to date as the window changes: saves what differs from
// what it last read or saved. A failed save is tried again at the next
// change; only the first failure is told, on standard error. A file that
// cannot be read is never written over: one line says so at the start.
class WindowSettingsKeeper {
 public:
  explicit WindowSettingsKeeper(std::string path);
  const WindowSettings& loaded() const { return loaded_; }
  // What the window holds now (the last asked to keep).
  const WindowSettings& current() const { return current_; }
  void keep(const WindowSettings& settings);

 private:
  std::string path_;
  WindowSettings loaded_;
  WindowSettings current_;
  WindowSettings saved_;  // what the file holds
  bool frozen_ = false;   // unreadable: never written
  bool told_ = false;
};

}  // namespace zembrolt
