// The process's own ends: its standard descriptors at the start, and how it
// ends when the game ends it (Escape, the quit option, the fatal log) or a
// tool does: one door, so a tool can finish its outputs.
#pragma once

#include <functional>

// fillStandardDescriptors(), first thing in main.
#include "host/standard_streams.h"

namespace zembrolt {

// Runs once, just before the process ends; answers the status to end with
// (an output that could not be written turns success into failure).
void setBeforeExit(std::function<int(int status)> hook);

// Runs the hook, flushes stdio and ends the process. Static destructors are
// skipped: they could run while SDL's audio and event threads still use
// what they free.
[[noreturn]] void endProcess(int status);

}  // namespace zembrolt
