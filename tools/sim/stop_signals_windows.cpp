#include <csignal>
#include <cstdlib>

#include "stop_signals.h"

namespace zembrolt::sim {

namespace {

volatile std::sig_atomic_t pending = 0;

extern "C" void onStopSignal(int signal) {
  if (pending != 0) std::_Exit(128 + signal);
  pending = signal;
  // Windows resets the handler before calling it: the second signal too
  // must come here.
  std::signal(signal, onStopSignal);
}

}  // namespace

// Windows has no sigaction; Ctrl+C and Ctrl+Break come as SIGINT, and
// SIGTERM only when raised within the process.
void catchStopSignals() {
  std::signal(SIGINT, onStopSignal);
  std::signal(SIGTERM, onStopSignal);
}

int stopSignal() { return pending; }

}  // namespace zembrolt::sim
