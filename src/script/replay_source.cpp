#include "script/replay_source.h"

namespace zembrolt::script {

bool ReplaySource::next(TickInput& input) {
  while (line_ < script_.lines.size() &&
         tickInLine_ >= script_.lines[line_].ticks) {
    ++line_;
    tickInLine_ = 0;
  }
  if (line_ >= script_.lines.size()) return false;
  input = script_.lines[line_].input;
  ++tickInLine_;
  ++handedOut_;
  return true;
}

bool loadRecording(const std::string& path, Script& script,
                   std::string& error) {
  std::string text;
  return readScriptText(path, text, error) && parseScript(text, script, error);
}

}  // namespace zembrolt::script
