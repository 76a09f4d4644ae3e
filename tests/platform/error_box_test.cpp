// The game's last words shown in a box when standard error is hidden: the
// decision, and the fatal log passed on with its line on standard error
// unchanged.
#include "sdl/error_box.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace zembrolt {
namespace {

// A terminal of our own, for the case where standard error is one.
int openTerminal() {
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return -1;
  return master;
}

TEST(ErrorBox, WantedOnlyWhenStandardErrorIsHidden) {
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  const int terminal = openTerminal();
  ASSERT_GE(terminal, 0);
  struct Case {
    const char* name;
    int fd;
    const char* driver;
    bool wanted;
  };
  const Case cases[] = {
      {"pipe", pipeEnds[1], nullptr, true},
      {"file", fileno(file), nullptr, true},
      {"file, x11", fileno(file), "x11", true},
      {"file, wayland", fileno(file), "wayland", true},
      {"terminal", terminal, nullptr, false},
      {"terminal, x11", terminal, "x11", false},
      {"file, dummy", fileno(file), "dummy", false},
      {"file, offscreen", fileno(file), "offscreen", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(errorBoxWanted(c.fd, c.driver), c.wanted) << c.name;
  }
  close(pipeEnds[0]);
  close(pipeEnds[1]);
  std::fclose(file);
  close(terminal);
}

// The fatal log goes to standard error as before, then to the box; the
// game's other lines never do.
TEST(ErrorBox, FatalLogIsPassedOnWithTheSameText) {
  std::vector<std::string> shown;
  ErrorBoxOutput output(
      [&](std::string_view text) { shown.emplace_back(text); });
  std::FILE* caught = std::tmpfile();
  ASSERT_NE(caught, nullptr);
  std::fflush(stderr);
  const int saved = dup(2);
  dup2(fileno(caught), 2);
  output.print("GG\n");
  output.printError("2026/12/16 12:00:00 opening audio at 44100 Hz: none\n");
  dup2(saved, 2);
  close(saved);
  std::string err;
  std::rewind(caught);
  for (int c; (c = std::fgetc(caught)) != EOF;) err += static_cast<char>(c);
  std::fclose(caught);
  EXPECT_EQ(err, "2026/12/16 12:00:00 opening audio at 44100 Hz: none\n");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], "2026/12/16 12:00:00 opening audio at 44100 Hz: none\n");
}

// A stop signal ends the wait for a box; the box's own end does too, and
// then the signals are SDL's (or whoever's) again.
TEST(ErrorBox, WaitingForTheBoxEndsOnAStopSignal) {
  for (const int signal : {SIGTERM, SIGINT}) {
    std::atomic<bool> release{false};
    std::atomic<bool> ended{false};
    struct sigaction before {};
    sigaction(signal, nullptr, &before);
    std::thread sender([signal, before] {
      // Polls until the wait has taken the signal over, then sends it.
      struct sigaction now {};
      do {
        std::this_thread::yield();
        sigaction(signal, nullptr, &now);
      } while (now.sa_handler == before.sa_handler);
      ::kill(::getpid(), signal);
    });
    waitUnlessStopped([&] {
      while (!release) std::this_thread::yield();
      ended = true;
    });
    sender.join();
    EXPECT_FALSE(ended) << "the wait ended only with the box";
    struct sigaction after {};
    sigaction(signal, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
    release = true;
    while (!ended) std::this_thread::yield();
  }
  bool shown = false;
  waitUnlessStopped([&] { shown = true; });
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace zembrolt
