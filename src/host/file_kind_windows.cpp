#include <filesystem>
#include <system_error>

#include "host/file_kind.h"
#include "script/utf8_path.h"

namespace zembrolt {

namespace fs = std::filesystem;

// Windows has no FIFOs or sockets among files; links are rare.
std::string otherThanFile(const std::string& path) {
  const fs::path p = utf8Path(path);
  std::error_code ec;
  const fs::file_status target = fs::status(p, ec);
  if (!fs::exists(target)) {
    return fs::is_symlink(fs::symlink_status(p, ec)) ? "a dangling link" : "";
  }
  if (fs::is_regular_file(target)) return "";
  if (fs::is_directory(target)) return "a folder";
  return "a device";
}

}  // namespace zembrolt
