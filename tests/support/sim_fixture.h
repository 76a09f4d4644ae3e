// zembrolt-sim run as a whole process, in a fresh temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/scratch_folder.h"

namespace zembrolt::testing {

namespace fs = std::filesystem;

inline std::vector<std::string> traceLines(const std::string& text) {
  std::vector<std::string> lines;
  for (const std::string& line : splitLines(text)) {
    if (line.starts_with("{\"tick\":")) lines.push_back(line);
  }
  return lines;
}

// Every key, in order, with a value of the right kind.
inline bool isTraceLine(const std::string& line, int tick) {
  const std::string n = "(-?(0|[1-9][0-9]*)(\\.[0-9]+)?(e[-+]?[0-9]+)?|null)";
  const std::string i = "-?[0-9]+";
  const std::string b = "(true|false)";
  static const std::regex shape(
      "\\{\"tick\":([0-9]+),\"level\":" + i + ",\"shots\":" + i +
      ",\"x\":" + n + ",\"y\":" + n + ",\"vx\":" + n + ",\"vy\":" + n +
      ",\"grounded\":" + b + ",\"angle\":" + n + ",\"power\":" + n +
      ",\"ugf\":" + b + ",\"menu\":" + b + ",\"shapes\":" + i +
      ",\"decos\":" + i + ",\"song\":[012],\"slot\":\"[^\"\\\\]*\"\\}");
  std::smatch m;
  return std::regex_match(line, m, shape) && m[1] == std::to_string(tick);
}

// Each line a whole trace line, ticks 1, 2, 3... in order.
inline ::testing::AssertionResult isWholeTrace(const std::string& text) {
  const std::vector<std::string> lines = splitLines(text);
  if (!text.empty() && text.back() != '\n') {
    return ::testing::AssertionFailure() << "cut last line: " << lines.back();
  }
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (!isTraceLine(lines[k], static_cast<int>(k) + 1)) {
      return ::testing::AssertionFailure()
             << "line " << k + 1 << ": " << lines[k];
    }
  }
  return ::testing::AssertionSuccess();
}

class SimCli : public ScratchFolder {
 protected:
  fs::path script(const std::string& text) {
    fs::path path = file("script.txt");
    writeFile(path, text);
    return path;
  }

  // The sim in the asset folder, as the game runs, standard output and
  // error caught in files of the temporary folder.
  ChildSetup setup(const std::vector<std::string>& args,
                   const fs::path& input = "/dev/null",
                   const fs::path& workDir = ZEMBROLT_ASSETS_DIR) const {
    ChildSetup s;
    s.args = args;
    s.input = input;
    s.workDir = workDir;
    s.outPath = file("stdout.txt");
    s.errPath = file("stderr.txt");
    return s;
  }

  RunResult run(const std::vector<std::string>& args,
                const fs::path& input = "/dev/null",
                const fs::path& workDir = ZEMBROLT_ASSETS_DIR) {
    return runChild(setup(args, input, workDir));
  }

  // One line on standard error, starting with this.
  static void expectOneLine(const RunResult& r, const std::string& errStart) {
    ASSERT_FALSE(r.err.empty());
    EXPECT_EQ(r.err.back(), '\n');
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    EXPECT_TRUE(r.err.starts_with(errStart)) << r.err;
  }

  // Status 2, one line on stderr, nothing on stdout.
  static void expectRefused(const RunResult& r, const std::string& errStart) {
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_EQ(r.out, "");
    expectOneLine(r, "zembrolt-sim: " + errStart);
  }
};

}  // namespace zembrolt::testing
