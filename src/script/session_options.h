// The game's options for recordings: --record FILE [--force] and --replay
// FILE. Paths are made absolute as they are read, so the game may change
// folders afterwards.
#pragma once

#include <string>
#include <vector>

namespace zembrolt::script {

struct SessionOptions {
  std::string recordPath;  // absolute; empty: no recording
  bool force = false;      // --record may overwrite an existing file
  std::string replayPath;  // absolute; empty: play, not replay
};

// One line per option, for --help.
extern const char* const sessionOptionsHelp;

// Takes the option at args[i] if it is one of ours (and its value, moving
// i past it). Answers false when it is not ours; `problem` is set when it
// is ours but wrong.
bool takeSessionOption(const std::vector<std::string>& args, std::size_t& i,
                       SessionOptions& options, std::string& problem);

// Options that cannot go together; "" when they can.
std::string checkSessionOptions(const SessionOptions& options);

}  // namespace zembrolt::script
