// A recording played back: one tick's input at a time, in order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "script/script.h"

namespace zembrolt::script {

class ReplaySource {
 public:
  explicit ReplaySource(Script script) : script_(std::move(script)) {}

  // The next tick's input; false once every tick has been handed out.
  bool next(TickInput& input);
  std::int64_t ticksLeft() const { return script_.totalTicks - handedOut_; }

 private:
  Script script_;
  std::size_t line_ = 0;
  std::int64_t tickInLine_ = 0;
  std::int64_t handedOut_ = 0;
};

// Reads and checks a whole recording; `error` is the runner's one line,
// e.g. "script line 3: unknown token 'jump'".
bool loadRecording(const std::string& path, Script& script, std::string& error);

}  // namespace zembrolt::script
