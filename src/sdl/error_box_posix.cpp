#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <thread>

#include "sdl/error_box.h"

namespace zembrolt {

namespace {

// Where the signal handler wakes the waiting thread; -1 when none waits.
std::atomic<int> wakeFd{-1};

extern "C" void onStopWhileWaiting(int) {
  const int fd = wakeFd.load();
  const char stopped = 's';
  if (fd >= 0) (void)!::write(fd, &stopped, 1);
}

// SIGINT and SIGTERM to onStopWhileWaiting while it lives; SDL's own
// handlers (which only queue a quit event) back afterwards.
class StopSignalsWake {
 public:
  explicit StopSignalsWake(int fd) {
    wakeFd = fd;
    struct sigaction action {};
    action.sa_handler = onStopWhileWaiting;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &oldInt_);
    sigaction(SIGTERM, &action, &oldTerm_);
  }
  ~StopSignalsWake() {
    sigaction(SIGINT, &oldInt_, nullptr);
    sigaction(SIGTERM, &oldTerm_, nullptr);
    wakeFd = -1;
  }
  StopSignalsWake(const StopSignalsWake&) = delete;
  StopSignalsWake& operator=(const StopSignalsWake&) = delete;

 private:
  struct sigaction oldInt_ {};
  struct sigaction oldTerm_ {};
};

}  // namespace

void waitUnlessStopped(const std::function<void()>& wait) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) {
    wait();
    return;
  }
  char why = 0;
  {
    StopSignalsWake wake(ends[1]);
    std::thread waiting([wait, fd = ends[1]] {
      wait();
      const char done = 'd';
      (void)!::write(fd, &done, 1);
    });
    while (::read(ends[0], &why, 1) < 0 && errno == EINTR) {
    }
    if (why == 'd') {
      waiting.join();
    } else {
      // Its pipe stays open for it: it may still write when it ends.
      waiting.detach();
      return;
    }
  }
  ::close(ends[0]);
  ::close(ends[1]);
}

}  // namespace zembrolt
