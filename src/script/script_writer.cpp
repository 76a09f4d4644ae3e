#include "script/script_writer.h"

#include "script/script.h"

namespace zembrolt::script {

void ScriptWriter::add(const TickInput& input) {
  if (runTicks_ > 0 && !(input == run_)) endRun();
  run_ = input;
  ++runTicks_;
}

std::string ScriptWriter::take(bool cutRun) {
  if (cutRun && runTicks_ > 0) endRun();
  std::string out;
  out.swap(lines_);
  return out;
}

void ScriptWriter::endRun() {
  const bool moved = run_.cursorX != cursorX_ || run_.cursorY != cursorY_;
  lines_ += formatScriptLine(runTicks_, run_, moved);
  cursorX_ = run_.cursorX;
  cursorY_ = run_.cursorY;
  runTicks_ = 0;
}

std::string formatScriptLine(std::int64_t ticks, const TickInput& input,
                             bool withCursor) {
  std::string line = std::to_string(ticks);
  for (const KeyRow& row : keyTable) {
    if (input.held(row.key)) (line += ' ') += row.name;
  }
  if (input.mouse) line += " mouse";
  if (withCursor) {
    line += " cursor=" + std::to_string(input.cursorX) + "," +
            std::to_string(input.cursorY);
  }
  line += '\n';
  return line;
}

namespace {
constexpr std::string_view headerStart = "# Zembrolt ";
constexpr std::string_view headerAfterVersion = " recording, ";
}  // namespace

std::string recordingHeader(std::string_view version, std::string_view date) {
  std::string text(headerStart);
  text += version;
  text += headerAfterVersion;
  text += date;
  text +=
      "\n# One line per run of ticks: N [keys] [mouse] [cursor=X,Y]. "
      "Replay: zembrolt --replay FILE, or zembrolt-sim FILE.\n";
  return text;
}

std::string recordingVersion(std::string_view text) {
  const std::string_view first = text.substr(0, text.find('\n'));
  if (!first.starts_with(headerStart)) return "";
  const std::string_view rest = first.substr(headerStart.size());
  const std::size_t end = rest.find(headerAfterVersion);
  if (end == 0 || end == std::string_view::npos || end > 40) return "";
  const std::string_view version = rest.substr(0, end);
  // Letters, digits and . + - ~ only: anything else is no version of ours.
  for (const char c : version) {
    const bool plain = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ||
                       (c >= 'A' && c <= 'Z') || c == '.' || c == '+' ||
                       c == '-' || c == '~';
    if (!plain) return "";
  }
  return std::string(version);
}

std::string otherVersionNote(std::string_view text, std::string_view running) {
  const std::string made = recordingVersion(text);
  if (made.empty() || made == running) return "";
  return "made by Zembrolt " + made + ", this is " + std::string(running) +
         ": it may play differently";
}

}  // namespace zembrolt::script
