#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "script/os_files.h"

namespace zembrolt::os {

int openForWriting(const std::string& path, WriteOpen how) {
  int flags = O_WRONLY | O_CLOEXEC | O_NOCTTY;
  if (how == WriteOpen::CreateNew) flags |= O_CREAT | O_EXCL;
  if (how == WriteOpen::Truncate) flags |= O_CREAT | O_TRUNC;
  return ::open(path.c_str(), flags, 0666);
}

bool lockForWriting(int fd) {
  return ::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

bool isPlainFile(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

void truncateFile(int fd, long long size) { (void)::ftruncate(fd, size); }

bool fileId(const std::string& path, FileId& id) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;
  id = {static_cast<unsigned long long>(st.st_dev),
        static_cast<unsigned long long>(st.st_ino)};
  return true;
}

}  // namespace zembrolt::os
