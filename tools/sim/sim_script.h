// zembrolt-sim's command line; its script is the shared one of
// script/script.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "script/script.h"

namespace zembrolt::sim {

using script::loadScript;
using script::parseScript;
using script::parseTickCount;
using script::quote;
using script::quoteToken;
using script::readScriptText;
using script::Script;
using script::ScriptLine;
using script::ScriptReader;
using script::ScriptText;

struct ShotRequest {
  std::int64_t tick = 0;  // taken after this tick has run
  std::string path;
};

struct Options {
  bool trace = false;
  std::string tracePath;  // "-" for standard output
  std::vector<ShotRequest> shots;
  std::string scriptPath;  // "-" for standard input
  // Rasterise every tick, not only those with a shot (fuzzing, measuring).
  bool drawEveryTick = false;
  bool help = false;  // --help: show helpText() and exit 0, nothing run
  // Endless: the hole it starts at (0: not given, hole 1 or --progress's),
  // the file its progress is read from and saved to ("": none), the file
  // the hole is dumped to instead of running a script ("-": standard
  // output).
  int endlessHole = 0;
  std::string progressPath;
  std::string dumpPath;
  int dumpHoles = 1;  // --holes: how many holes --dump writes
};

// The usage line and what each option does.
std::string helpText();

// Parses the arguments after the program name. On failure answers false
// with a one-line `error`; for --help, false with `options.help` set and
// no error: there is nothing to run.
bool parseCommandLine(const std::vector<std::string>& args, Options& options,
                      std::string& error);

// A shot after the script's last tick could never be taken; asking for one
// is refused rather than silently producing no file.
bool checkShots(const Options& options, std::int64_t lastTick,
                std::string& error);

}  // namespace zembrolt::sim
