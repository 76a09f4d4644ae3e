#include "sdl/window_settings.h"

#include <charconv>
#include <cstdio>

#include "host/config_folder.h"
#include "host/whole_file.h"
#include "script/script.h"

namespace zembrolt {

namespace {

// A settings file is a few lines: anything longer is not ours.
constexpr std::size_t sizeLimit = 4096;

bool readNumber(std::string_view text, int low, int high, int& out) {
  int value = 0;
  const auto [end, ec] =
      std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  if (value < low || value > high) return false;
  out = value;
  return true;
}

bool readSwitch(std::string_view text, bool& out) {
  int on = 0;
  if (!readNumber(text, 0, 1, on)) return false;
  out = on == 1;
  return true;
}

// One line into settings; false when it is not a setting we know.
bool readLine(std::string_view line, WindowSettings& settings) {
  const std::size_t eq = line.find('=');
  if (eq == std::string_view::npos) return false;
  const std::string_view key = line.substr(0, eq);
  const std::string_view value = line.substr(eq + 1);
  if (key == "scale")
    return readNumber(value, 1, maxWindowScale, settings.scale);
  if (key == "fullscreen") return readSwitch(value, settings.fullscreen);
  if (key == "muted") return readSwitch(value, settings.muted);
  if (key == "whole_pixels") return readSwitch(value, settings.wholePixels);
  return false;
}

std::string switchLine(const char* key, bool on) {
  return std::string(key) + "=" + (on ? "1" : "0") + "\n";
}

void tell(const std::string& line) {
  std::fprintf(stderr, "zembrolt: %s\n", line.c_str());
}

}  // namespace

std::string windowSettingsPath() { return configFilePath("settings"); }

WindowSettings parseWindowSettings(std::string_view text) {
  WindowSettings settings;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    if (!readLine(line, settings)) return {};
  }
  return settings;
}

std::string formatWindowSettings(const WindowSettings& settings) {
  std::string text = "# Zembrolt's window, as it was last left.\n";
  if (settings.scale > 0) {
    text += "scale=" + std::to_string(settings.scale) + "\n";
  }
  text += switchLine("fullscreen", settings.fullscreen);
  text += switchLine("muted", settings.muted);
  text +=
      "# 1: the picture grows by whole multiples only, never sharp-scaled\n"
      "# to fill the screen between them.\n";
  text += switchLine("whole_pixels", settings.wholePixels);
  return text;
}

LoadedSettings loadWindowSettings(const std::string& path) {
  if (path.empty()) return {};
  const WholeFile file = readWholeFile(path, sizeLimit);
  switch (file.kind) {
    case WholeFile::Kind::Read:
      return {.settings = parseWindowSettings(file.text), .unreadable = ""};
    case WholeFile::Kind::Unreadable:
      return {.settings = {}, .unreadable = file.reason};
    case WholeFile::Kind::Absent:
    case WholeFile::Kind::Damaged:
      break;
  }
  return {};
}

WindowSettingsKeeper::WindowSettingsKeeper(std::string path)
    : path_(std::move(path)) {
  const LoadedSettings loaded = loadWindowSettings(path_);
  loaded_ = current_ = saved_ = loaded.settings;
  if (loaded.unreadable.empty()) return;
  frozen_ = true;
  tell("cannot read the settings " + script::quote(path_) + ": " +
       loaded.unreadable + "; settings will not be saved");
}

void WindowSettingsKeeper::keep(const WindowSettings& settings) {
  current_ = settings;
  if (frozen_ || settings == saved_) return;
  std::string error = configFolderMissing();
  if (!path_.empty() &&
      writeWholeFile(path_, formatWindowSettings(settings), error)) {
    saved_ = settings;
    return;
  }
  if (told_) return;
  told_ = true;
  tell("cannot save the settings to " +
       script::quote(path_.empty() ? configFileUsualPath("settings") : path_) +
       ": " + error);
}

}  // namespace zembrolt
