// The file calls that differ between POSIX systems and Windows, behind one
// face: recordings, traces and the runner's outputs go through these and
// the descriptors they hand out (write, close and unlink are alike on both).
// Paths are UTF-8.
#pragma once

#include <string>

namespace zembrolt::os {

// What opening for writing does with a file already at the path.
enum class WriteOpen {
  CreateNew,  // refuse it (errno EEXIST)
  Existing,   // open it as it is; fail when there is none
  Truncate,   // empty it, or create the file
};

// Opens PATH write-only and binary, never inherited by a child process nor
// made a controlling terminal; on Windows it can be removed while open.
// -1 with errno when it fails.
int openForWriting(const std::string& path, WriteOpen how);

// Locks FD's file for this writer only: false (errno EWOULDBLOCK) when
// another open of the file holds the lock, true otherwise (also where the
// file system has no locks). Readers are never kept out.
bool lockForWriting(int fd);

// Whether FD is a regular file (not a device, pipe or terminal).
bool isPlainFile(int fd);

// Cuts FD's file to SIZE bytes; a failure is not told.
void truncateFile(int fd, long long size);

// What names one file, whatever path leads to it.
struct FileId {
  unsigned long long volume = 0;
  unsigned long long index = 0;

  bool operator==(const FileId&) const = default;
};

// False when PATH (a file or a folder) cannot be looked at.
bool fileId(const std::string& path, FileId& id);

}  // namespace zembrolt::os
