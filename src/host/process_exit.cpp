#include "host/process_exit.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace zembrolt {

namespace {
std::function<int(int)>& beforeExit() {
  static std::function<int(int)> hook;
  return hook;
}
}  // namespace

void setBeforeExit(std::function<int(int status)> hook) {
  beforeExit() = std::move(hook);
}

void endProcess(int status) {
  // Taken out first: a hook that fails and ends the process itself must not
  // run again.
  std::function<int(int)> hook = std::exchange(beforeExit(), nullptr);
  if (hook) status = hook(status);
  std::fflush(stdout);
  std::fflush(stderr);
  std::_Exit(status);
}

}  // namespace zembrolt
