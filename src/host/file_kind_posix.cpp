#include <sys/stat.h>

#include "host/file_kind.h"

namespace zembrolt {

std::string otherThanFile(const std::string& path) {
  struct stat target {};
  if (stat(path.c_str(), &target) != 0) {
    struct stat link {};
    const bool dangling =
        lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode);
    return dangling ? "a dangling link" : "";
  }
  if (S_ISREG(target.st_mode)) return "";
  if (S_ISDIR(target.st_mode)) return "a folder";
  if (S_ISFIFO(target.st_mode)) return "a FIFO";
  if (S_ISSOCK(target.st_mode)) return "a socket";
  return "a device";
}

}  // namespace zembrolt
