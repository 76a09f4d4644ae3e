#include "script/line_writes.h"

#include <unistd.h>

#include <cerrno>

#include "script/os_files.h"

namespace zembrolt::script {

namespace {

// Writes all of `text`; answers how much went out, with errno when short.
std::size_t writeAll(int fd, std::string_view text, int& reason) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      reason = n < 0 ? errno : ENOSPC;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  return done;
}

}  // namespace

bool appendLines(int fd, std::string_view text, long long& written,
                 int& reason) {
  const std::size_t done = writeAll(fd, text, reason);
  if (done == text.size()) {
    written += static_cast<long long>(done);
    return true;
  }
  // What did go out keeps its whole lines; the torn one is cut off.
  const std::size_t lineEnd =
      done == 0 ? std::string_view::npos : text.rfind('\n', done - 1);
  if (lineEnd != std::string_view::npos) {
    written += static_cast<long long>(lineEnd + 1);
  }
  if (os::isPlainFile(fd)) os::truncateFile(fd, written);
  return false;
}

}  // namespace zembrolt::script
