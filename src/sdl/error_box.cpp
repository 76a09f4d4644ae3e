#include "sdl/error_box.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>
#include <thread>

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

bool errorBoxWanted(int fd, const char* videoDriver) {
  const std::string_view driver = videoDriver ? videoDriver : "";
  // Drivers that never show anything; the box must not reach past them to
  // a display the caller meant to keep out of it.
  if (driver == "dummy" || driver == "offscreen" || driver == "evdev") {
    return false;
  }
  return isatty(fd) == 0;
}

void showErrorBox(std::string_view text) {
  if (!errorBoxWanted(STDERR_FILENO, SDL_getenv("SDL_VIDEODRIVER"))) return;
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
    text.remove_suffix(1);
  }
  // Fails quietly when no display answers: the line is on standard error.
  // The box keeps a display connection of its own, so it may wait on a
  // thread of its own while this one waits for signals too: SDL's
  // handlers would only queue a quit event the box never reads.
  const std::string line(text);
  waitUnlessStopped([line] {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Zembrolt", line.c_str(),
                             nullptr);
  });
}

void ErrorBoxOutput::print(std::string_view text) { stdioOutput().print(text); }

void ErrorBoxOutput::printError(std::string_view text) {
  stdioOutput().printError(text);
  std::fflush(stderr);
  show_(text);
}

}  // namespace zembrolt
