#include <sys/stat.h>

#include "host/file_kind.h"

namespace zembrolt {

std::string kindInWords(unsigned mode) {
  if (S_ISREG(mode)) return "";
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  return "a device";
}

std::string otherThanFile(const std::string& path) {
  struct stat target {};
  if (stat(path.c_str(), &target) != 0) {
    struct stat link {};
    const bool dangling =
        lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode);
    return dangling ? "a dangling link" : "";
  }
  return kindInWords(target.st_mode);
}

}  // namespace zembrolt
