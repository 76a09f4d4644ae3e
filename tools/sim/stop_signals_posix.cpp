#include <csignal>
#include <cstdlib>

#include "stop_signals.h"

namespace zembrolt::sim {

namespace {

volatile std::sig_atomic_t pending = 0;

extern "C" void onStopSignal(int signal) {
  if (pending != 0) std::_Exit(128 + signal);
  pending = signal;
}

}  // namespace

void catchStopSignals() {
  struct sigaction action {};
  action.sa_handler = onStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

int stopSignal() { return pending; }

}  // namespace zembrolt::sim
