#include "sdl/window_settings.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "host/config_folder.h"
#include "script/utf8_path.h"

namespace zembrolt {

namespace fs = std::filesystem;

namespace {

bool readNumber(std::string_view text, int low, int high, int& out) {
  int value = 0;
  const auto [end, ec] =
      std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  if (value < low || value > high) return false;
  out = value;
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
  if (key == "fullscreen") {
    int on = 0;
    if (!readNumber(value, 0, 1, on)) return false;
    settings.fullscreen = on == 1;
    return true;
  }
  return false;
}

// Writes the whole file under a temporary name, then renames it over the
// old one, so a crash never leaves half a file.
bool writeFile(const std::string& path, const std::string& text,
               std::string& error) {
  std::error_code ec;
  fs::create_directories(utf8Path(path).parent_path(), ec);
  if (ec) {
    error = ec.message();
    return false;
  }
  const std::string temporary = path + ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    if (!out) {
      error = "cannot write " + temporary;
      return false;
    }
  }
  fs::rename(utf8Path(temporary), utf8Path(path), ec);
  if (ec) {
    error = ec.message();
    fs::remove(utf8Path(temporary), ec);
    return false;
  }
  return true;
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
  text += std::string("fullscreen=") + (settings.fullscreen ? "1" : "0") + "\n";
  return text;
}

WindowSettings readWindowSettings(const std::string& path) {
  if (path.empty()) return {};
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  // A settings file is a few lines: anything longer is not ours.
  constexpr std::size_t limit = 4096;
  std::string text(limit + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (in.bad() || text.size() > limit) return {};
  return parseWindowSettings(text);
}

WindowSettingsKeeper::WindowSettingsKeeper(std::string path)
    : path_(std::move(path)),
      loaded_(readWindowSettings(path_)),
      written_(loaded_) {}

void WindowSettingsKeeper::keep(const WindowSettings& settings) {
  if (settings == written_) return;
  written_ = settings;
  std::string error = configFolderMissing();
  if (!path_.empty() &&
      writeFile(path_, formatWindowSettings(settings), error)) {
    return;
  }
  if (told_) return;
  told_ = true;
  std::fprintf(
      stderr, "zembrolt: cannot save the window settings to %s: %s\n",
      path_.empty() ? configFileUsualPath("settings").c_str() : path_.c_str(),
      error.c_str());
}

}  // namespace zembrolt
