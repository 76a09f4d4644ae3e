// zembrolt-sim's outputs under every way a run can end: the game ending the
// process, signals, full disks, outputs that clash or cannot be created.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "support/sim_fixture.h"

namespace zembrolt::testing {
namespace {

const fs::path scripts = fs::path(ZEMBROLT_SOURCE_DIR) / "tests/scripts";

// Whatever ends the process, the trace file holds the very lines the run
// writes on standard output, where the game's own exit always flushed them.
struct EndingCase {
  const char* name;
  std::string script;  // text, or a file under tests/scripts
  int status;
};

class SimEnding : public SimCli,
                  public ::testing::WithParamInterface<EndingCase> {
 protected:
  fs::path scriptOf(const EndingCase& c) {
    if (c.script.ends_with(".txt")) return scripts / c.script;
    return script(c.script);
  }
};

TEST_P(SimEnding, TraceFileIsWhole) {
  const EndingCase& c = GetParam();
  const fs::path s = scriptOf(c);
  const RunResult onStdout = run({"--trace", "-", s.string()});
  EXPECT_EQ(onStdout.status, c.status) << onStdout.err;
  const fs::path trace = file("trace.jsonl");
  const RunResult inFile = run({"--trace", trace.string(), s.string()});
  EXPECT_EQ(inFile.status, c.status) << inFile.err;
  const std::string text = readFile(trace);
  EXPECT_TRUE(isWholeTrace(text));
  std::string expected;
  for (const std::string& line : traceLines(onStdout.out)) {
    expected += line + "\n";
  }
  EXPECT_FALSE(expected.empty());
  EXPECT_EQ(text, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, SimEnding,
    ::testing::Values(EndingCase{"FiveTicksThenEscape", "5\n1 escape\n", 0},
                      EndingCase{"HundredTicksThenEscape", "100\n1 escape\n3\n",
                                 0},
                      EndingCase{"MenuTourEndingOnQuit", "menus_tour.txt", 0},
                      EndingCase{"ScriptEnd", "course1_sink.txt", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A fatal log mid-run (a course's music is missing) keeps the trace too.
TEST_F(SimCli, FatalLogKeepsTheTraceWhole) {
  const fs::path assets = file("assets");
  const fs::path real = ZEMBROLT_ASSETS_DIR;
  fs::create_directories(assets / "sounds");
  for (const char* folder : {"images", "balls"}) {
    fs::create_directory_symlink(real / folder, assets / folder);
  }
  for (const auto& entry : fs::directory_iterator(real / "sounds")) {
    if (entry.path().filename() == "music_2.mp3") continue;
    fs::create_symlink(entry.path(),
                       assets / "sounds" / entry.path().filename());
  }
  const fs::path s = script("1 cursor=610,230\n1 cursor=610,230 mouse\n5\n");
  const fs::path trace = file("trace.jsonl");
  const RunResult r =
      run({"--trace", trace.string(), s.string()}, "/dev/null", assets);
  EXPECT_EQ(r.status, 1) << r.err;
  const std::string text = readFile(trace);
  EXPECT_TRUE(isWholeTrace(text));
  EXPECT_FALSE(text.empty());
}

// A write that fails: status 1, one line naming the file and the reason.
struct FullCase {
  const char* name;
  std::vector<std::string> args;  // SCRIPT is added
  std::string script;
  const char* stdoutPath;  // where standard output goes; nullptr: a file
  std::string error;
};

class SimFullDevice : public SimCli,
                      public ::testing::WithParamInterface<FullCase> {};

TEST_P(SimFullDevice, FailsWithTheReason) {
  const FullCase& c = GetParam();
  std::vector<std::string> args = c.args;
  args.push_back(script(c.script).string());
  ChildSetup s = setup(args);
  if (c.stdoutPath) s.outPath = c.stdoutPath;
  const RunResult r = runChild(s);
  EXPECT_EQ(r.status, 1) << r.err;
  expectOneLine(r, "zembrolt-sim: " + c.error);
  EXPECT_TRUE(r.err.ends_with(": No space left on device\n")) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    DevFull, SimFullDevice,
    ::testing::Values(FullCase{"Shot",
                               {"--shot", "2:/dev/full"},
                               "3\n",
                               nullptr,
                               "cannot save shot '/dev/full'"},
                      FullCase{"TraceToScriptEnd",
                               {"--trace", "/dev/full"},
                               "3\n",
                               nullptr,
                               "cannot write trace '/dev/full'"},
                      FullCase{"TraceEndingOnEscape",
                               {"--trace", "/dev/full"},
                               "3\n1 escape\n",
                               nullptr,
                               "cannot write trace '/dev/full'"},
                      FullCase{"LongTrace",
                               {"--trace", "/dev/full"},
                               "500\n",
                               nullptr,
                               "cannot write trace '/dev/full'"},
                      FullCase{"TraceOnStandardOutput",
                               {"--trace", "-"},
                               "3\n1 escape\n",
                               "/dev/full",
                               "cannot write trace to standard output"},
                      FullCase{"GameLinesOnStandardOutput",
                               {},
                               "3\n1 escape\n",
                               "/dev/full",
                               "cannot write standard output"}),
    [](const auto& info) { return std::string(info.param.name); });

// The same on a real file system that fills up, when the test may mount
// one (as root, which CI is).
class SimSmallDisk : public SimCli {
 protected:
  void SetUp() override {
    SimCli::SetUp();
    disk_ = file("disk");
    fs::create_directory(disk_);
    if (mount("tmpfs", disk_.c_str(), "tmpfs", 0, "size=16k") != 0) {
      GTEST_SKIP() << "cannot mount a small tmpfs here";
    }
    mounted_ = true;
  }
  void TearDown() override {
    if (mounted_) umount2(disk_.c_str(), MNT_DETACH);
    SimCli::TearDown();
  }
  fs::path disk_;
  bool mounted_ = false;
};

TEST_F(SimSmallDisk, ShotAndTraceFailWithTheReason) {
  const fs::path s = script("300\n1 escape\n");
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  const std::string shot = (disk_ / "shot.png").string();
  const std::string trace = (disk_ / "trace.jsonl").string();
  const Case cases[] = {
      {{"--shot", "2:" + shot}, "cannot save shot '" + shot + "'"},
      {{"--trace", trace}, "cannot write trace '" + trace + "'"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    args.push_back(s.string());
    const RunResult r = run(args);
    EXPECT_EQ(r.status, 1) << r.err;
    expectOneLine(r, "zembrolt-sim: " + c.error);
    EXPECT_TRUE(r.err.ends_with(": No space left on device\n")) << r.err;
    fs::remove(shot);
    fs::remove(trace);
  }
}

// SIGINT and SIGTERM end an endless run at once, the trace whole up to the
// last tick that ran.
struct SignalCase {
  const char* name;
  int signal;
  int status;
  bool traceOnStdout;
};

class SimSignal : public SimCli,
                  public ::testing::WithParamInterface<SignalCase> {};

TEST_P(SimSignal, EndsTheRunWithAWholeTrace) {
  const SignalCase& c = GetParam();
  const fs::path trace = file("trace.jsonl");
  const fs::path s = script("2147483648\n");
  ChildSetup setupForRun =
      setup({"--trace", c.traceOnStdout ? "-" : trace.string(), s.string()});
  if (c.traceOnStdout) setupForRun.outPath = trace;
  Child child(setupForRun);
  ASSERT_TRUE(child.started());
  // Running: some of the trace has reached the file.
  ASSERT_TRUE(pollUntil([&] {
    std::error_code ec;
    return fs::exists(trace) && fs::file_size(trace, ec) >= 8192;
  }));
  child.signal(c.signal);
  int status = -1;
  ASSERT_TRUE(child.wait(status)) << "still running after the signal";
  EXPECT_EQ(status, c.status);
  const std::string text = readFile(trace);
  EXPECT_TRUE(isWholeTrace(text));
  EXPECT_GE(text.size(), 8192u);
  EXPECT_EQ(readFile(file("stderr.txt")), "");
}

INSTANTIATE_TEST_SUITE_P(
    Signals, SimSignal,
    ::testing::Values(SignalCase{"Interrupt", SIGINT, 130, false},
                      SignalCase{"Terminate", SIGTERM, 143, false},
                      SignalCase{"InterruptTraceOnStdout", SIGINT, 130, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Outputs that would overwrite each other or the script: refused before any
// tick, the script untouched and nothing written.
TEST_F(SimCli, ClashingOutputsAreRefused) {
  const std::string text = "3\n1 left\n";
  const fs::path s = script(text);
  const std::string x = file("x").string();
  fs::create_directory(file("sub"));
  fs::create_hard_link(s, file("link.txt"));
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  const std::string sq = std::string("'").append(s.string()).append("'");
  const Case cases[] = {
      {{"--trace", x, "--shot", "2:" + x},
       "--shot 2:'" + x + "' and --trace '" + x + "' are the same file"},
      {{"--trace", s.string()},
       "--trace " + sq + " and SCRIPT " + sq + " are the same file"},
      {{"--shot", "3:" + s.string()},
       "--shot 3:" + sq + " and SCRIPT " + sq + " are the same file"},
      {{"--trace", file("link.txt").string()}, "--trace '"},
      {{"--shot", "1:" + x, "--shot",
        "2:" + (file("sub") / ".." / "x").string()},
       "--shot 2:'"},
      {{"--trace", x, "--trace", file("y").string()}, "--trace given twice"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    args.push_back(s.string());
    expectRefused(run(args), c.error);
    EXPECT_EQ(readFile(s), text);
    EXPECT_FALSE(fs::exists(x));
  }
}

// A shot that could not be written is found before any tick, with the
// reason; a shot file is never left behind by a run that ends before it.
TEST_F(SimCli, ShotFilesAreCheckedBeforeTheFirstTick) {
  const fs::path s = script("2\n1 escape\n7\n");
  const fs::path trace = file("trace.jsonl");
  fs::create_directory(file("folder"));
  struct Case {
    std::string shot;
    std::string reason;
  };
  const Case cases[] = {
      {file("folder").string(), "Is a directory"},
      {file("no/such/dir/a.png").string(), "No such file or directory"},
      {file("script.txt/a.png").string(), "Not a directory"},
  };
  for (const Case& c : cases) {
    const RunResult r =
        run({"--trace", trace.string(), "--shot", "1:" + c.shot, s.string()});
    expectRefused(r, "cannot create shot '" + c.shot + "': " + c.reason);
    EXPECT_FALSE(fs::exists(trace));
  }
  const fs::path late = file("late.png");
  const RunResult r = run({"--shot", "9:" + late.string(), s.string()});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(fs::exists(late));
}

// An endless script is refused at 64 MB, without holding more.
TEST_F(SimCli, EndlessScriptIsRefused) {
  expectRefused(run({"/dev/zero"}), "script '/dev/zero' is larger than 64 MB");
  expectRefused(run({"-"}, "/dev/zero"),
                "script standard input is larger than 64 MB");
}

// A huge token is quoted short and plain on the command line too.
TEST_F(SimCli, LongTokenIsQuotedShort) {
  const fs::path s = script("1 " + std::string(10 << 20, 'z') + "\n");
  const RunResult r = run({s.string()});
  expectRefused(
      r, "script line 1: unknown token '" + std::string(40, 'z') + "'...");
  EXPECT_LT(r.err.size(), 100u);
}

}  // namespace
}  // namespace zembrolt::testing
