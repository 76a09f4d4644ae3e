#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>

#include "script/os_files.h"
#include "script/utf8_path.h"

namespace zembrolt::os {

namespace {

// The C library's errno for a failed Windows file call.
int errnoOf(DWORD error) {
  switch (error) {
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return EEXIST;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
      return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_WRITE_PROTECT:
      return EACCES;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_LOCK_VIOLATION:
      return EWOULDBLOCK;
    default:
      return EIO;
  }
}

DWORD disposition(WriteOpen how) {
  switch (how) {
    case WriteOpen::CreateNew:
      return CREATE_NEW;
    case WriteOpen::Existing:
      return OPEN_EXISTING;
    case WriteOpen::Truncate:
      break;
  }
  return CREATE_ALWAYS;
}

constexpr DWORD shareAll =
    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

HANDLE handleOf(int fd) { return reinterpret_cast<HANDLE>(_get_osfhandle(fd)); }

}  // namespace

int openForWriting(const std::string& path, WriteOpen how) {
  // Not inherited: the security attributes' default.
  const HANDLE file =
      CreateFileW(utf8Path(path).c_str(), GENERIC_WRITE, shareAll, nullptr,
                  disposition(how), FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    errno = errnoOf(GetLastError());
    return -1;
  }
  const int fd =
      _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_WRONLY | _O_BINARY);
  if (fd < 0) CloseHandle(file);
  return fd;
}

bool lockForWriting(int fd) {
  // One byte far past the end: reading the file never touches it.
  OVERLAPPED at{};
  at.Offset = 0xFFFFFFFE;
  at.OffsetHigh = 0x7FFFFFFF;
  if (LockFileEx(handleOf(fd),
                 LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                 &at)) {
    return true;
  }
  const DWORD error = GetLastError();
  if (error != ERROR_LOCK_VIOLATION) return true;
  errno = EWOULDBLOCK;
  return false;
}

bool isPlainFile(int fd) {
  BY_HANDLE_FILE_INFORMATION info{};
  const HANDLE file = handleOf(fd);
  return GetFileType(file) == FILE_TYPE_DISK &&
         GetFileInformationByHandle(file, &info) &&
         (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

void truncateFile(int fd, long long size) { (void)_chsize_s(fd, size); }

bool fileId(const std::string& path, FileId& id) {
  // Folders open only with backup semantics; no access is asked for.
  const HANDLE file =
      CreateFileW(utf8Path(path).c_str(), 0, shareAll, nullptr, OPEN_EXISTING,
                  FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  BY_HANDLE_FILE_INFORMATION info{};
  const bool known = GetFileInformationByHandle(file, &info) != 0;
  CloseHandle(file);
  if (!known) return false;
  id = {info.dwVolumeSerialNumber,
        (static_cast<unsigned long long>(info.nFileIndexHigh) << 32) |
            info.nFileIndexLow};
  return true;
}

}  // namespace zembrolt::os
