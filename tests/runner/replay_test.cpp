// Replays of whole games through the built zembrolt-sim: every course sunk
// from the program start, and a walk through the menus.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "support/child_process.h"

namespace {

namespace fs = std::filesystem;

const fs::path scriptDir = fs::path(ZEMBROLT_SOURCE_DIR) / "tests" / "scripts";

// One script line: how many ticks, and its words.
struct ScriptLine {
  long ticks = 0;
  std::vector<std::string> words;
};

std::vector<ScriptLine> readScript(const fs::path& path) {
  std::vector<ScriptLine> lines;
  std::istringstream in(zembrolt::testing::readFile(path));
  for (std::string text; std::getline(in, text);) {
    text = text.substr(0, text.find('#'));
    std::istringstream words(text);
    std::string count;
    if (!(words >> count)) continue;
    ScriptLine line;
    line.ticks = std::strtol(count.c_str(), nullptr, 10);
    for (std::string w; words >> w;) line.words.push_back(w);
    lines.push_back(line);
  }
  return lines;
}

bool has(const ScriptLine& line, const std::string& word) {
  for (const std::string& w : line.words) {
    if (w == word) return true;
  }
  return false;
}

long totalTicks(const std::vector<ScriptLine>& lines) {
  long total = 0;
  for (const ScriptLine& l : lines) total += l.ticks;
  return total;
}

struct SimRun {
  int status = -1;                 // exit status, or 128 + signal number
  std::vector<std::string> lines;  // standard output, line by line
  std::string err;
};

// zembrolt-sim --trace - SCRIPT, in the asset folder.
SimRun runSim(const fs::path& script) {
  SimRun run;
  char dirPattern[] = "/tmp/zembrolt-replay-XXXXXX";
  if (mkdtemp(dirPattern) == nullptr) {
    ADD_FAILURE() << "cannot make a temporary folder";
    return run;
  }
  const fs::path dir = dirPattern;
  zembrolt::testing::ChildSetup setup;
  setup.args = {"--trace", "-", script.string()};
  setup.outPath = dir / "stdout.txt";
  setup.errPath = dir / "stderr.txt";
  const zembrolt::testing::RunResult result =
      zembrolt::testing::runChild(setup);
  run.status = result.status;
  run.lines = zembrolt::testing::splitLines(result.out);
  run.err = result.err;
  std::error_code ec;
  fs::remove_all(dir, ec);
  return run;
}

bool isTrace(const std::string& line) { return line.starts_with("{\"tick\":"); }

// The whole number after "key": on a trace line.
long number(const std::string& line, const std::string& key) {
  const std::string tag = "\"" + key + "\":";
  const auto at = line.find(tag);
  if (at == std::string::npos) {
    ADD_FAILURE() << "no " << key << " in " << line;
    return -999;
  }
  return std::strtol(line.c_str() + at + tag.size(), nullptr, 10);
}

bool menuShown(const std::string& line) {
  return line.find("\"menu\":true") != std::string::npos;
}

struct CourseCase {
  int course;
  int shots;
};

void PrintTo(const CourseCase& c, std::ostream* os) {
  *os << "course " << c.course << " in " << c.shots
      << (c.shots == 1 ? " shot" : " shots");
}

class CourseReplay : public ::testing::TestWithParam<CourseCase> {};

TEST_P(CourseReplay, SinksTheBall) {
  const CourseCase c = GetParam();
  const fs::path script =
      scriptDir / ("course" + std::to_string(c.course) + "_sink.txt");
  ASSERT_TRUE(fs::exists(script)) << script;
  const std::vector<ScriptLine> lines = readScript(script);
  int strikes = 0;
  for (const ScriptLine& l : lines) strikes += has(l, "space") ? 1 : 0;
  ASSERT_EQ(strikes, c.shots) << "strikes in " << script;

  const SimRun run = runSim(script);
  EXPECT_EQ(run.status, 0) << run.err;

  // The tick before the win is on course k with every strike counted; the
  // win prints GG and the tick's own line is already on the next course.
  int wins = 0;
  std::string before, after;
  long traces = 0;
  for (std::size_t i = 0; i < run.lines.size(); ++i) {
    const std::string& line = run.lines[i];
    if (isTrace(line)) {
      ++traces;
      if (wins == 0) before = line;
      if (wins == 1 && after.empty()) after = line;
    } else if (line == "GG") {
      ++wins;
    }
  }
  EXPECT_EQ(traces, totalTicks(lines));
  ASSERT_EQ(wins, 1);
  ASSERT_FALSE(before.empty());
  ASSERT_FALSE(after.empty());
  EXPECT_EQ(number(before, "level"), c.course) << before;
  EXPECT_EQ(number(before, "shots"), c.shots) << before;
  EXPECT_EQ(number(after, "tick"), number(before, "tick") + 1) << after;
  if (c.course < 5) {
    EXPECT_EQ(number(after, "level"), c.course + 1) << after;
    EXPECT_EQ(number(after, "shots"), 0) << after;
    EXPECT_FALSE(menuShown(after)) << after;
  } else {
    EXPECT_EQ(number(after, "level"), 0) << after;
    EXPECT_TRUE(menuShown(after)) << after;
  }
  // Until the win only the menu and course k were seen.
  for (const std::string& line : run.lines) {
    if (!isTrace(line)) continue;
    if (line == before) break;
    const long level = number(line, "level");
    EXPECT_TRUE(level == 0 || level == c.course) << line;
  }
}

INSTANTIATE_TEST_SUITE_P(Courses, CourseReplay,
                         ::testing::Values(CourseCase{1, 1}, CourseCase{2, 1},
                                           CourseCase{3, 1}, CourseCase{4, 1},
                                           CourseCase{5, 2}),
                         [](const auto& info) {
                           return "Course" + std::to_string(info.param.course);
                         });

TEST(MenusTour, VisitsEveryScreenAndQuits) {
  const fs::path script = scriptDir / "menus_tour.txt";
  const std::vector<ScriptLine> lines = readScript(script);
  // The quit option is the last click; its tick never finishes.
  long quitTick = 0, tick = 0;
  for (const ScriptLine& l : lines) {
    tick += l.ticks;
    if (has(l, "mouse")) quitTick = tick;
  }
  ASSERT_LT(quitTick, totalTicks(lines));

  const SimRun run = runSim(script);
  EXPECT_EQ(run.status, 0) << run.err;
  std::vector<std::pair<long, bool>> screens;  // (level, menu), as it changes
  long traces = 0;
  std::string last;
  for (const std::string& line : run.lines) {
    EXPECT_NE(line, "GG");
    if (!isTrace(line)) continue;
    ++traces;
    last = line;
    const std::pair<long, bool> screen{number(line, "level"), menuShown(line)};
    if (screens.empty() || screens.back() != screen) screens.push_back(screen);
  }
  EXPECT_EQ(traces, quitTick - 1);
  EXPECT_EQ(number(last, "tick"), quitTick - 1);

  std::vector<std::pair<long, bool>> expected = {
      {0, true},   // main menu and its drop-down menu
      {0, false},  // controls page
      {0, true},   // back to the main menu
  };
  for (long course = 1; course <= 5; ++course) {
    expected.push_back({0, false});       // level select
    expected.push_back({course, false});  // the course, from its tile
    expected.push_back({0, true});        // digit 1: main menu
  }
  EXPECT_EQ(screens, expected);
}

}  // namespace
