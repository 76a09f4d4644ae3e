#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "host/standard_streams.h"

namespace zembrolt {

namespace {

// The C library answers -1, or -2 for a descriptor of a program started
// without standard streams.
bool isOpen(int fd) { return _get_osfhandle(fd) >= 0; }

// Puts the opened descriptor in FD's place.
void moveTo(int opened, int fd) {
  if (opened < 0 || opened == fd) return;
  _dup2(opened, fd);
  _close(opened);
}

// The console of the program that started this one, when it has one.
int parentConsole() {
  static const bool attached = AttachConsole(ATTACH_PARENT_PROCESS) != 0;
  if (!attached) return -1;
  const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE,
                                     nullptr, OPEN_EXISTING, 0, nullptr);
  if (console == INVALID_HANDLE_VALUE) return -1;
  return _open_osfhandle(reinterpret_cast<intptr_t>(console), _O_WRONLY);
}

}  // namespace

void fillStandardDescriptors() {
  if (!isOpen(0)) moveTo(_open("NUL", _O_RDONLY), 0);
  for (int fd = 1; fd <= 2; ++fd) {
    if (isOpen(fd)) continue;
    int opened = parentConsole();
    if (opened < 0) opened = _open("NUL", _O_WRONLY);
    moveTo(opened, fd);
  }
}

void binaryStandardStreams() {
  _setmode(0, _O_BINARY);
  _setmode(1, _O_BINARY);
  _setmode(2, _O_BINARY);
}

// isatty() is true on the null device too.
bool isTerminal(int fd) {
  DWORD mode = 0;
  return GetConsoleMode(reinterpret_cast<HANDLE>(_get_osfhandle(fd)), &mode) !=
         0;
}

}  // namespace zembrolt
