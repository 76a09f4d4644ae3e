#include "script/endless_progress_text.h"

#include <charconv>
#include <cstdint>
#include <numeric>
#include <optional>

namespace zembrolt::script {

namespace {

constexpr std::string_view magic = "zembrolt-endless";
constexpr std::string_view version = "1";
constexpr std::string_view commentStart = "# ";
// Far more strokes than any hole takes; keeps every sum inside 64 bits.
constexpr std::int64_t mostStrokes = 1000000;
constexpr int mostParPerHole = 3;  // the search's most shots

// Splits `text` at its first `sep`: the part before, `text` keeps the rest.
std::string_view take(std::string_view& text, char sep) {
  const std::size_t at = text.find(sep);
  const std::string_view part = text.substr(0, at);
  text.remove_prefix(at == std::string_view::npos ? text.size() : at + 1);
  return part;
}

// A whole number without sign or leading zeros, within [low, high].
std::optional<std::int64_t> number(std::string_view s, std::int64_t low,
                                   std::int64_t high) {
  if (s.empty() || (s.size() > 1 && s[0] == '0') || s[0] == '+' ||
      s[0] == '-') {
    return std::nullopt;
  }
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  if (value < low || value > high) return std::nullopt;
  return value;
}

// "key=N" as the next field.
std::optional<std::int64_t> field(std::string_view& text, std::string_view key,
                                  std::int64_t low, std::int64_t high) {
  const std::string_view f = take(text, ' ');
  if (!f.starts_with(key) || f.size() <= key.size() || f[key.size()] != '=') {
    return std::nullopt;
  }
  return number(f.substr(key.size() + 1), low, high);
}

bool refuse(std::string& problem, const std::string& why) {
  problem = why;
  return false;
}

bool readCard(std::string_view list, EndlessProgress& p) {
  p.strokesByHole.clear();
  while (!list.empty()) {
    const auto strokes = number(take(list, ','), 1, mostStrokes);
    if (!strokes) return false;
    p.strokesByHole.push_back(static_cast<int>(*strokes));
  }
  return true;
}

// The numbers agree with each other and with what a hole can take.
bool addsUp(const EndlessProgress& p) {
  const std::int64_t holes = p.hole - p.first;
  if (static_cast<std::int64_t>(p.strokesByHole.size()) != holes) return false;
  const std::int64_t sum = std::accumulate(
      p.strokesByHole.begin(), p.strokesByHole.end(), std::int64_t{0});
  return sum == p.strokes && p.par >= holes && p.par <= mostParPerHole * holes;
}

// The leading comments of a script, up to its first line of ticks, each
// handed to `look` until it answers true.
template <class Look>
void leadingComments(std::string_view text, Look look) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  while (!text.empty()) {
    std::string_view line = take(text, '\n');
    if (line.ends_with('\r')) line.remove_suffix(1);
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos) continue;
    if (line[start] != '#') return;
    if (look(line)) return;
  }
}

bool isProgressComment(std::string_view line) {
  return line.starts_with(commentStart) &&
         line.substr(commentStart.size()).starts_with(magic);
}

}  // namespace

std::string formatProgress(const EndlessProgress& p) {
  std::string text(magic);
  text += ' ';
  text += version;
  text += " first=" + std::to_string(p.first);
  text += " hole=" + std::to_string(p.hole);
  text += " strokes=" + std::to_string(p.strokes);
  text += " par=" + std::to_string(p.par);
  text += " card=";
  for (std::size_t i = 0; i < p.strokesByHole.size(); ++i) {
    if (i > 0) text += ',';
    text += std::to_string(p.strokesByHole[i]);
  }
  text += '\n';
  return text;
}

bool parseProgress(std::string_view text, EndlessProgress& progress,
                   std::string& problem) {
  if (text.ends_with('\n')) text.remove_suffix(1);
  if (text.ends_with('\r')) text.remove_suffix(1);
  if (take(text, ' ') != magic) {
    return refuse(problem, "not Zembrolt's endless progress");
  }
  const std::string_view v = take(text, ' ');
  if (v != version) {
    return refuse(problem, "endless progress of another version of the game");
  }
  EndlessProgress p;
  const auto first = field(text, "first", 1, lastEndlessHole);
  const auto hole = field(text, "hole", 1, lastEndlessHole);
  const auto strokes = field(text, "strokes", 0, mostStrokes * lastEndlessHole);
  const auto par = field(text, "par", 0, std::int64_t{mostParPerHole} * lastEndlessHole);
  const std::string_view card = take(text, ' ');
  if (!first || !hole || !strokes || !par || !card.starts_with("card=") ||
      !text.empty() || !readCard(card.substr(5), p)) {
    return refuse(problem, "damaged endless progress");
  }
  p.first = static_cast<int>(*first);
  p.hole = static_cast<int>(*hole);
  p.strokes = *strokes;
  p.par = *par;
  if (p.hole < p.first || !addsUp(p)) {
    return refuse(problem, "endless progress whose numbers do not add up");
  }
  progress = std::move(p);
  return true;
}

std::string progressComment(const EndlessProgress& progress) {
  if (progress == EndlessProgress{}) return "";
  return std::string(commentStart) + formatProgress(progress);
}

EndlessProgress recordingProgress(std::string_view recording,
                                  std::string& note) {
  note.clear();
  EndlessProgress progress;
  leadingComments(recording, [&](std::string_view line) {
    if (!isProgressComment(line)) return false;
    std::string problem;
    if (!parseProgress(line.substr(commentStart.size()), progress, problem)) {
      progress = EndlessProgress{};
      note = "recording: " + problem + "; endless starts at hole 1";
    }
    return true;
  });
  return progress;
}

bool hasProgressComment(std::string_view recording) {
  bool found = false;
  leadingComments(recording, [&](std::string_view line) {
    return found = isProgressComment(line);
  });
  return found;
}

}  // namespace zembrolt::script
