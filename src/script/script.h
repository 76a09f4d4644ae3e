// Scripts of held input, one line per run of ticks: what zembrolt-sim
// plays and what the game's --record writes and --replay plays. Checked in
// full before the first tick runs. No SDL: the game and the runner share it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/input.h"

namespace zembrolt::script {

// One script line: the input held during `ticks` consecutive ticks. Keys
// are spelled by their names in the key table (game/input.h).
struct ScriptLine {
  std::int64_t ticks = 0;
  TickInput input;
  int lineNumber = 0;  // 1-based line in the script text, for messages
};

struct Script {
  std::vector<ScriptLine> lines;
  std::int64_t totalTicks = 0;
};

// Reads a script's text one line at a time, each line checked as it is
// read: no memory but the text's, however many lines it holds.
class ScriptReader {
 public:
  // Join: a run of lines that repeat one line byte for byte is read as one
  // line of all their ticks (its lineNumber the first's), so a script of a
  // million "1" lines reads as fast as one line. Keep: one per line.
  enum class Repeats { Join, Keep };

  // `text` must outlive the reader. A leading byte order mark is skipped.
  // `noun` names the text in errors: "script", or "recording" for a
  // player's recording.
  explicit ScriptReader(std::string_view text, Repeats repeats = Repeats::Join,
                        std::string_view noun = "script");
  // The next line that holds ticks. False at the end, and on a bad line
  // with `error` naming it, e.g. "script line 3: unknown token 'jump'".
  bool next(ScriptLine& line, std::string& error);
  // The ticks of the lines read so far.
  std::int64_t totalTicks() const { return totalTicks_; }

 private:
  // The next line of the text, without its line end.
  std::string_view takeLine();
  bool fail(const std::string& problem, std::string& error) const;
  // Adds to `entry` the lines after it that repeat `raw`, its bytes.
  void joinRepeats(std::string_view raw, ScriptLine& entry);

  std::string_view text_;
  bool joinRepeats_;
  std::string_view noun_;
  std::size_t pos_ = 0;
  int lineNumber_ = 0;
  std::int64_t totalTicks_ = 0;
  // Where the lines so far left the cursor; a script starts it at (0, 0).
  int cursorX_ = 0;
  int cursorY_ = 0;
};

// Parses a whole script. On failure answers false with `error` naming the
// line, e.g. "script line 3: unknown token 'jump'".
bool parseScript(std::string_view text, Script& script, std::string& error);

// A script checked in full and kept as its text, to be read again line by
// line as it is played: a long script of short lines costs its text only.
struct ScriptText {
  std::string text;
  std::int64_t totalTicks = 0;
};

// Checks every line of `script.text` as parseScript does and counts its
// ticks into `script.totalTicks`. Errors call the text `noun`.
bool checkScript(ScriptText& script, std::string& error,
                 std::string_view noun = "script");

// readScriptText, then checkScript.
bool loadScript(const std::string& path, ScriptText& script, std::string& error,
                std::string_view noun = "script");

// A script larger than this is refused before it is parsed: reading stops
// there, so an endless input (a device, a pipe) cannot exhaust memory.
constexpr std::size_t maxScriptBytes = 64u << 20;

// Reads the script file, or standard input for "-"; refuses one larger
// than 64 MB. Errors call the file `noun`.
bool readScriptText(const std::string& path, std::string& text,
                    std::string& error, std::string_view noun = "script");

// A whole number >= 1 without sign, within int64: tick counts in the script
// and ticks on the command line. On failure `problem` says what is wrong,
// e.g. "tick count '0' is below 1".
bool parseTickCount(std::string_view text, std::int64_t& value,
                    std::string& problem);

// User text for a one-line message, in quotes: valid UTF-8 as it is, bytes
// that could break the line or the terminal (controls, bytes that are not
// valid UTF-8) shown as \xNN; at most maxBytes of the text, never half a
// character, then "..." when cut.
std::string quote(std::string_view text, std::size_t maxBytes = 4096);
// A script token or command-line value: its first 40 bytes.
std::string quoteToken(std::string_view text);

}  // namespace zembrolt::script
