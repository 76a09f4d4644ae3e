#include "script/script.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <limits>

#include "script/utf8.h"

namespace zembrolt::script {

namespace {

bool isDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// An integer with an optional leading '-', within int.
bool parseInt(std::string_view text, int& value) {
  std::string_view digits = text;
  if (!digits.empty() && digits.front() == '-') digits.remove_prefix(1);
  if (!isDigits(digits)) return false;
  auto [end, ec] =
      std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

bool parseCursor(std::string_view text, int& x, int& y) {
  std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return false;
  return parseInt(text.substr(0, comma), x) &&
         parseInt(text.substr(comma + 1), y);
}

bool isSeparator(char c) {
  // '\r' too, so scripts saved with CRLF line ends read the same.
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// The token of `line` that starts at or after `pos`, and `pos` moved past
// it; empty at the line's end.
std::string_view nextToken(std::string_view line, std::size_t& pos) {
  while (pos < line.size() && isSeparator(line[pos])) ++pos;
  const std::size_t start = pos;
  while (pos < line.size() && !isSeparator(line[pos])) ++pos;
  return line.substr(start, pos - start);
}

// Applies one token after the tick count to `input`; false if unknown or
// malformed, with `problem` set.
bool applyToken(std::string_view token, TickInput& input,
                std::string& problem) {
  if (const KeyRow* row = keyNamed(token)) {
    input.keys[static_cast<int>(row->key)] = true;
    return true;
  }
  if (token == "mouse") {
    input.mouse = true;
    return true;
  }
  constexpr std::string_view cursorPrefix = "cursor=";
  if (token.starts_with(cursorPrefix)) {
    if (!parseCursor(token.substr(cursorPrefix.size()), input.cursorX,
                     input.cursorY)) {
      problem = "bad cursor " + quoteToken(token) +
                " (want cursor=X,Y with integers X and Y)";
      return false;
    }
    return true;
  }
  problem = "unknown token " + quoteToken(token);
  return false;
}

// Characters that change how the rest of a line shows without showing
// themselves: zero-width and direction marks, line and paragraph
// separators, the byte order mark.
bool invisible(char32_t c) {
  return (c >= 0x200b && c <= 0x200f) || (c >= 0x2028 && c <= 0x202e) ||
         (c >= 0x2060 && c <= 0x2069) || c == 0xfeff;
}

// Bytes of the character `text` starts with when it may be shown as it
// is: printable ASCII, or a whole UTF-8 character that is neither a
// control (C1 included) nor invisible; 0 for a byte to show as \xNN.
std::size_t printableLength(std::string_view text) {
  const Utf8Char c = firstUtf8Char(text);
  if (c.bytes == 1) return c.value >= 0x20 && c.value < 0x7f ? 1 : 0;
  if (c.bytes == 0 || (c.value >= 0x80 && c.value <= 0x9f)) return 0;
  return invisible(c.value) ? 0 : c.bytes;
}

}  // namespace

std::string quote(std::string_view text, std::size_t maxBytes) {
  std::string out = "'";
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t n = printableLength(text.substr(i));
    if (i + std::max<std::size_t>(n, 1) > maxBytes) break;
    if (n > 0) {
      out += text.substr(i, n);
      i += n;
      continue;
    }
    char buf[8];
    std::snprintf(buf, sizeof buf, "\\x%02x",
                  static_cast<unsigned char>(text[i]));
    out += buf;
    ++i;
  }
  out += "'";
  if (i < text.size()) out += "...";
  return out;
}

std::string quoteToken(std::string_view text) { return quote(text, 40); }

bool parseTickCount(std::string_view text, std::int64_t& value,
                    std::string& problem) {
  if (!isDigits(text)) {
    problem =
        "bad tick count " + quoteToken(text) + " (want a whole number >= 1)";
    return false;
  }
  auto [end, ec] =
      std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec == std::errc::result_out_of_range) {
    problem = "tick count " + quoteToken(text) + " is too large";
    return false;
  }
  if (ec != std::errc() || end != text.data() + text.size()) {
    problem =
        "bad tick count " + quoteToken(text) + " (want a whole number >= 1)";
    return false;
  }
  if (value < 1) {
    problem = "tick count " + quoteToken(text) + " is below 1";
    return false;
  }
  return true;
}

ScriptReader::ScriptReader(std::string_view text, Repeats repeats,
                           std::string_view noun)
    : text_(text), joinRepeats_(repeats == Repeats::Join), noun_(noun) {
  // A byte order mark is allowed in UTF-8 text; it is not a token.
  if (text_.starts_with("\xEF\xBB\xBF")) text_.remove_prefix(3);
}

std::string_view ScriptReader::takeLine() {
  ++lineNumber_;
  const std::size_t newline = text_.find('\n', pos_);
  const std::size_t end =
      newline == std::string_view::npos ? text_.size() : newline;
  const std::string_view line = text_.substr(pos_, end - pos_);
  pos_ = newline == std::string_view::npos ? text_.size() : newline + 1;
  return line;
}

bool ScriptReader::fail(const std::string& problem, std::string& error) const {
  error = std::string(noun_) + " line " + std::to_string(lineNumber_) + ": " +
          problem;
  return false;
}

bool ScriptReader::next(ScriptLine& out, std::string& error) {
  while (pos_ < text_.size()) {
    const std::size_t start = pos_;
    std::string_view line = takeLine();
    line = line.substr(0, line.find('#'));
    std::size_t at = 0;
    const std::string_view count = nextToken(line, at);
    if (count.empty()) continue;

    ScriptLine entry;
    entry.lineNumber = lineNumber_;
    std::string problem;
    if (!parseTickCount(count, entry.ticks, problem)) {
      return fail(problem, error);
    }
    // Keys and the button start released on every line; the cursor stays
    // where the last line put it.
    entry.input.cursorX = cursorX_;
    entry.input.cursorY = cursorY_;
    for (std::string_view token = nextToken(line, at); !token.empty();
         token = nextToken(line, at)) {
      if (!applyToken(token, entry.input, problem)) {
        return fail(problem, error);
      }
    }
    cursorX_ = entry.input.cursorX;
    cursorY_ = entry.input.cursorY;
    if (entry.ticks > std::numeric_limits<std::int64_t>::max() - totalTicks_) {
      return fail(
          "the " + std::string(noun_) + "'s total tick count is too large",
          error);
    }
    totalTicks_ += entry.ticks;
    if (joinRepeats_) joinRepeats(text_.substr(start, pos_ - start), entry);
    out = entry;
    return true;
  }
  return false;
}

void ScriptReader::joinRepeats(std::string_view raw, ScriptLine& entry) {
  // The same bytes after the same line hold the same input, cursor and all.
  if (!raw.ends_with('\n')) return;
  const std::int64_t ticks = entry.ticks;
  // A repeat that would overflow the total is left to be read (and refused,
  // naming its own line) on its own.
  while (text_.compare(pos_, raw.size(), raw) == 0 &&
         ticks <= std::numeric_limits<std::int64_t>::max() - totalTicks_) {
    pos_ += raw.size();
    ++lineNumber_;
    totalTicks_ += ticks;
    entry.ticks += ticks;
  }
}

bool parseScript(std::string_view text, Script& script, std::string& error) {
  script = Script{};
  error.clear();
  ScriptReader reader(text, ScriptReader::Repeats::Keep);
  for (ScriptLine line; reader.next(line, error);) script.lines.push_back(line);
  script.totalTicks = reader.totalTicks();
  return error.empty();
}

bool checkScript(ScriptText& script, std::string& error,
                 std::string_view noun) {
  error.clear();
  ScriptReader reader(script.text, ScriptReader::Repeats::Join, noun);
  for (ScriptLine line; reader.next(line, error);) {
  }
  script.totalTicks = reader.totalTicks();
  return error.empty();
}

bool loadScript(const std::string& path, ScriptText& script, std::string& error,
                std::string_view noun) {
  return readScriptText(path, script.text, error, noun) &&
         checkScript(script, error, noun);
}

bool readScriptText(const std::string& path, std::string& text,
                    std::string& error, std::string_view noun) {
  text.clear();
  bool fromStdin = path == "-";
  std::FILE* file = fromStdin ? stdin : std::fopen(path.c_str(), "rb");
  std::string name = fromStdin ? "standard input" : quote(path);
  if (file == nullptr) {
    error = "cannot open " + std::string(noun) + " " + name + ": " +
            std::strerror(errno);
    return false;
  }
  char buf[65536];
  std::size_t got;
  while (text.size() <= maxScriptBytes &&
         (got = std::fread(buf, 1, sizeof buf, file)) > 0) {
    text.append(buf, got);
  }
  bool failed = std::ferror(file) != 0;
  int readErrno = errno;
  if (!fromStdin) std::fclose(file);
  if (failed) {
    error = "cannot read " + std::string(noun) + " " + name + ": " +
            std::strerror(readErrno);
    return false;
  }
  if (text.size() > maxScriptBytes) {
    error = std::string(noun) + " " + name + " is larger than " +
            std::to_string(maxScriptBytes >> 20) + " MB";
    text.clear();
    return false;
  }
  return true;
}

}  // namespace zembrolt::script
