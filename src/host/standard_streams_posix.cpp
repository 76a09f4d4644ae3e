#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "host/standard_streams.h"

namespace zembrolt {

void fillStandardDescriptors() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free descriptor: this one, as those below it are open.
    const int opened = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (opened > 2) ::close(opened);
  }
}

// Bytes go through unchanged already.
void binaryStandardStreams() {}

bool isTerminal(int fd) { return ::isatty(fd) != 0; }

}  // namespace zembrolt
