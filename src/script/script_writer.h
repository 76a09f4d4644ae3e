// The other way round from the parser: the input of each tick, written as
// script lines, one line per run of equal ticks. Memory only, no I/O.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/input.h"

namespace zembrolt::script {

class ScriptWriter {
 public:
  // One tick's input.
  void add(const TickInput& input);
  // The lines finished so far. With `cutRun` the run in progress is ended
  // here too (it goes on as a new line), so nothing added is held back.
  std::string take(bool cutRun);

 private:
  void endRun();

  TickInput run_;
  std::int64_t runTicks_ = 0;
  // Where the lines so far left the cursor; a script starts it at (0, 0).
  int cursorX_ = 0;
  int cursorY_ = 0;
  std::string lines_;
};

// One script line: `ticks [keys] [mouse] [cursor=X,Y]`, the cursor only
// when `withCursor`, and a line end.
std::string formatScriptLine(std::int64_t ticks, const TickInput& input,
                             bool withCursor);

// The comment a recording starts with: the game's version and when it was
// made (UTC, ISO 8601).
std::string recordingHeader(std::string_view version, std::string_view date);

// The version of the game that made a recording, from its first line; ""
// for a script that is not a recording.
std::string recordingVersion(std::string_view text);

// The line to tell when a recording was made by another version of the
// game than `running`: "made by Zembrolt X, this is Y: it may play
// differently"; "" when the versions agree or the text is no recording.
std::string otherVersionNote(std::string_view text, std::string_view running);

}  // namespace zembrolt::script
