// A recording played back: one tick's input at a time, in order, read from
// the recording's text as it goes (a long recording costs its text only).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "script/script.h"

namespace zembrolt::script {

class ReplaySource {
 public:
  // `recording` has been checked (loadRecording, checkScript).
  explicit ReplaySource(ScriptText recording);
  // The reader looks into the text held here: not copied, not moved.
  ReplaySource(const ReplaySource&) = delete;
  ReplaySource& operator=(const ReplaySource&) = delete;

  // The next tick's input; false once every tick has been handed out.
  bool next(TickInput& input);
  std::int64_t ticksLeft() const { return recording_.totalTicks - handedOut_; }
  // The whole recording, its comments included.
  const std::string& text() const { return recording_.text; }

 private:
  ScriptText recording_;
  ScriptReader reader_;
  ScriptLine line_;
  std::int64_t tickInLine_ = 0;
  std::int64_t handedOut_ = 0;
};

// Reads and checks a whole recording; `error` is the runner's one line,
// e.g. "script line 3: unknown token 'jump'".
bool loadRecording(const std::string& path, ScriptText& recording,
                   std::string& error);

}  // namespace zembrolt::script
