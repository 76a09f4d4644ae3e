// zembrolt-sim's inputs: its command line and its script of held keys, both
// checked in full before the first tick runs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/input.h"

namespace zembrolt::sim {

// One script line: the input held during `ticks` consecutive ticks.
struct ScriptLine {
  std::int64_t ticks = 0;
  TickInput input;
  int lineNumber = 0;  // 1-based line in the script text, for messages
};

struct Script {
  std::vector<ScriptLine> lines;
  std::int64_t totalTicks = 0;
};

// Parses a whole script. On failure answers false with `error` naming the
// line, e.g. "script line 3: unknown token 'jump'".
bool parseScript(std::string_view text, Script& script, std::string& error);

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
};

// Parses the arguments after the program name. On failure answers false
// with a one-line `error`.
bool parseCommandLine(const std::vector<std::string>& args, Options& options,
                      std::string& error);

// A shot after the script's last tick could never be taken; asking for one
// is refused rather than silently producing no file.
bool checkShots(const Options& options, const Script& script,
                std::string& error);

// Reads the script file, or standard input for "-"; refuses one larger
// than 64 MB.
bool readScriptText(const std::string& path, std::string& text,
                    std::string& error);

// A whole number >= 1 without sign, within int64: tick counts in the script
// and ticks on the command line. On failure `problem` says what is wrong,
// e.g. "tick count '0' is below 1".
bool parseTickCount(std::string_view text, std::int64_t& value,
                    std::string& problem);

// User text for a one-line message, in quotes: bytes that could break the
// line or the terminal (controls, anything above 0x7e) shown as \xNN, at
// most maxBytes of it, then "..." when cut.
std::string quote(std::string_view text, std::size_t maxBytes = 4096);
// A script token or command-line value: its first 40 bytes.
std::string quoteToken(std::string_view text);

}  // namespace zembrolt::sim
