// Recordings and traces that are never lost or made unreplayable: a full
// disk, an unwritable recording, a start that fails, two games on one
// recording, closed standard descriptors, and scripts at the size cap.
// Every recording a case leaves behind is replayed by the runner.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "script/recorder.h"
#include "script/replay_source.h"
#include "script/script.h"
#include "support/child_process.h"
#include "support/scratch_folder.h"
#include "support/small_disk.h"

namespace zembrolt::script {
namespace {

namespace fs = std::filesystem;
using testing::ChildSetup;
using testing::readFile;
using testing::runChild;
using testing::RunResult;
using testing::writeFile;

// A tick of the cursor moving: every tick is a line of its own.
TickInput movedTo(int tick) {
  TickInput input;
  input.cursorX = tick % 1200;
  input.cursorY = tick % 600;
  return input;
}

std::vector<TickInput> ticksOf(const std::string& text) {
  Script script;
  std::string error;
  EXPECT_TRUE(parseScript(text, script, error)) << error;
  std::vector<TickInput> ticks;
  for (const ScriptLine& line : script.lines) {
    ticks.insert(ticks.end(), line.ticks, line.input);
  }
  return ticks;
}

bool endsOnAWholeLine(const std::string& text) {
  return text.empty() || text.back() == '\n';
}

class RecordingSafety : public testing::ScratchFolder {
 protected:
  ChildSetup setup(const std::string& program,
                   std::vector<std::string> args) const {
    ChildSetup s;
    s.program = program;
    s.args = std::move(args);
    s.outPath = file("out.txt");
    s.errPath = file("err.txt");
    return s;
  }
  // The game on SDL's dummy drivers: its window opens, nothing ticks.
  ChildSetup game(std::vector<std::string> args) const {
    ChildSetup s = setup(ZEMBROLT_GAME_PATH, std::move(args));
    s.workDir = dir_;
    s.env = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
    return s;
  }
  // The same, from the asset folder.
  ChildSetup gameInAssets(std::vector<std::string> args) const {
    ChildSetup s = game(std::move(args));
    s.workDir = ZEMBROLT_ASSETS_DIR;
    return s;
  }
  // What a recording must always allow: the runner plays it to its end.
  void expectReplays(const fs::path& recording) const {
    const RunResult run =
        runChild(setup(ZEMBROLT_SIM_PATH, {recording.string()}));
    EXPECT_EQ(run.status, 0) << recording << ": " << run.err;
  }
  // Polls until the game's recording holds its header and the game ends
  // on SIGTERM as on a closed window (SDL turns it into a quit event).
  static bool waitForGame(const testing::Child& game,
                          const fs::path& recording) {
    return testing::pollUntil([&] {
      const std::string text = readFile(recording);
      return std::count(text.begin(), text.end(), '\n') >= 2 &&
             catchesSigterm(game.pid());
    });
  }
  // Ends the game as closing its window would; it must exit with 0.
  static void closeGame(testing::Child& game) {
    game.signal(SIGTERM);
    int status = -1;
    ASSERT_TRUE(game.wait(status));
    EXPECT_EQ(status, 0);
  }

 private:
  static bool catchesSigterm(pid_t pid) {
    const std::string status =
        readFile(fs::path("/proc") / std::to_string(pid) / "status");
    const std::size_t at = status.find("SigCgt:");
    if (at == std::string::npos) return false;
    const unsigned long long caught =
        std::stoull(status.substr(at + 7, 20), nullptr, 16);
    return (caught >> (SIGTERM - 1) & 1) != 0;
  }
};

// A disk of 16 KB, mounted for the test (root only; skipped elsewhere).
class FullDisk : public RecordingSafety {
 protected:
  void SetUp() override {
    RecordingSafety::SetUp();
    disk_ = file("disk");
    small_ = std::make_unique<testing::SmallDisk>(disk_);
    if (!small_->mounted()) GTEST_SKIP() << small_->why();
  }
  void TearDown() override {
    small_.reset();
    RecordingSafety::TearDown();
  }
  // Empties the disk, then fills it up to `freeBytes`.
  void leaveFree(std::size_t freeBytes) const { small_->leaveFree(freeBytes); }

  fs::path disk_;
  std::unique_ptr<testing::SmallDisk> small_;
};

// Row: a full disk while recording. The file ends on a whole line, the
// loss is told at once, recording stops and the game would go on.
TEST_F(FullDisk, AFailedWriteKeepsWholeLinesAndIsToldAtOnce) {
  struct Case {
    const char* when;
    bool duringPlay;  // else the last write, as the game ends, fails
  };
  const Case cases[] = {{"during play", true}, {"at the end", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    leaveFree(4096);
    const fs::path path = disk_ / "r.txt";
    std::mutex mutex;
    std::vector<std::string> told;
    Recorder recorder;
    recorder.setReport([&](const std::string& line) {
      std::lock_guard lock(mutex);
      told.push_back(line);
    });
    std::string error;
    ASSERT_TRUE(recorder.open(path, false, "# head\n", error)) << error;
    int added = 0;
    auto toldCount = [&] {
      std::lock_guard lock(mutex);
      return told.size();
    };
    if (c.duringPlay) {
      ASSERT_TRUE(testing::pollUntil([&] {
        for (int i = 0; i < 10; ++i) recorder.add(movedTo(added++));
        return toldCount() > 0;
      }));
      for (int i = 0; i < 100; ++i) recorder.add(movedTo(added++));
    } else {
      while (added < 1000) recorder.add(movedTo(added++));
    }
    const std::string reason = "cannot write recording '" + path.string() +
                               "': No space left on device";
    EXPECT_FALSE(recorder.finish(error));
    EXPECT_EQ(error, reason);
    ASSERT_EQ(toldCount(), 1u);
    EXPECT_EQ(told[0], reason + "; recording stopped");

    const std::string text = readFile(path);
    EXPECT_TRUE(endsOnAWholeLine(text)) << text.substr(text.size() - 20);
    EXPECT_TRUE(text.starts_with("# head\n"));
    const std::vector<TickInput> kept = ticksOf(text);
    EXPECT_GT(kept.size(), 100u);
    EXPECT_LT(kept.size(), static_cast<std::size_t>(added));
    for (std::size_t t = 0; t < kept.size(); ++t) {
      ASSERT_EQ(kept[t], movedTo(static_cast<int>(t))) << "tick " << t;
    }
    expectReplays(path);
  }
}

// Row: a recording that cannot be written at all is refused before the
// window opens (on the dummy driver the game would otherwise run on).
TEST_F(FullDisk, AnUnwritableRecordingIsRefusedAtTheStart) {
  leaveFree(0);
  struct Case {
    fs::path path;
    std::vector<std::string> args;
  };
  const fs::path onDisk = disk_ / "r.txt";
  const Case cases[] = {
      {"/dev/full", {"--record", "/dev/full", "--force"}},
      {onDisk, {"--record", onDisk.string()}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Recorder recorder;
    std::string error;
    EXPECT_FALSE(recorder.open(c.path, true, "# head\n", error));
    EXPECT_TRUE(recorder.headerFailed());
    const std::string reason = "cannot write recording '" + c.path.string() +
                               "': No space left on device";
    EXPECT_EQ(error, reason);

    const RunResult run = runChild(game(c.args));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "zembrolt: " + reason + "\n");
  }
  EXPECT_FALSE(fs::exists(onDisk));
}

// Row: the runner's trace on a full disk is cut back to its last whole
// line: the same lines a trace on a roomy disk starts with.
TEST_F(FullDisk, TheRunnersTraceEndsOnAWholeLine) {
  leaveFree(4096);
  const fs::path script =
      fs::path(ZEMBROLT_SOURCE_DIR) / "tests" / "scripts" / "course2_sink.txt";
  const fs::path full = disk_ / "t.txt";
  const RunResult run = runChild(
      setup(ZEMBROLT_SIM_PATH, {"--trace", full.string(), script.string()}));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "zembrolt-sim: cannot write trace '" + full.string() +
                         "': No space left on device\n");
  const RunResult whole = runChild(setup(
      ZEMBROLT_SIM_PATH, {"--trace", file("t.txt").string(), script.string()}));
  ASSERT_EQ(whole.status, 0) << whole.err;
  const std::string cut = readFile(full);
  EXPECT_TRUE(endsOnAWholeLine(cut)) << cut.substr(cut.size() - 20);
  EXPECT_GT(cut.size(), 1000u);
  EXPECT_TRUE(readFile(file("t.txt")).starts_with(cut));
}

// Row: a start that fails (no display, no sound device, a missing sound
// file) leaves no recording behind, and the retry needs no --force.
TEST_F(RecordingSafety, AFailedStartLeavesNoRecording) {
  fs::create_directory(file("empty"));
  struct Case {
    const char* what;
    std::vector<std::string> env;
    std::vector<std::string> args;
  };
  const std::string path = file("r1.txt").string();
  const Case cases[] = {
      {"no display", {"SDL_VIDEODRIVER=nosuch"}, {}},
      {"no sound device", {"SDL_AUDIODRIVER=nosuch"}, {}},
      {"a missing sound file", {}, {"--data-dir", file("empty").string()}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ChildSetup s = gameInAssets({"--record", path});
    s.args.insert(s.args.end(), c.args.begin(), c.args.end());
    for (const std::string& change : c.env) {
      std::erase_if(s.env, [&](const std::string& e) {
        return e.substr(0, e.find('=')) == change.substr(0, change.find('='));
      });
      s.env.push_back(change);
    }
    const RunResult run = runChild(s);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(testing::splitLines(run.err).size(), 1u) << run.err;
    EXPECT_FALSE(fs::exists(path));
  }
  testing::Child retry(gameInAssets({"--record", path}));
  ASSERT_TRUE(waitForGame(retry, path)) << readFile(file("err.txt"));
  closeGame(retry);
  expectReplays(path);
}

// Row: a recording is locked while a game writes it; a second game, with
// or without --force, is refused and the first recording is untouched.
TEST_F(RecordingSafety, ASecondGameCannotTakeARecording) {
  const fs::path path = file("r.txt");
  {
    Recorder first;
    Recorder second;
    std::string error;
    ASSERT_TRUE(first.open(path, false, "# first\n", error)) << error;
    EXPECT_FALSE(second.open(path, true, "# second\n", error));
    EXPECT_FALSE(second.headerFailed());
    EXPECT_EQ(error, "recording '" + path.string() +
                         "' is being written by another game");
    for (int t = 0; t < 50; ++t) first.add(movedTo(t));
    ASSERT_TRUE(first.finish(error)) << error;
    EXPECT_TRUE(readFile(path).starts_with("# first\n"));
    EXPECT_EQ(ticksOf(readFile(path)).size(), 50u);
  }
  fs::remove(path);
  testing::Child first(gameInAssets({"--record", path.string()}));
  ASSERT_TRUE(waitForGame(first, path));
  const std::string before = readFile(path);
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  const Case cases[] = {
      {{"--record", path.string(), "--force"},
       "zembrolt: recording '" + path.string() +
           "' is being written by another game\n"},
      {{"--record", path.string()},
       "zembrolt: recording '" + path.string() +
           "' already exists (give --force to overwrite it)\n"},
  };
  for (const Case& c : cases) {
    ChildSetup second = gameInAssets(c.args);
    second.outPath = file("out2.txt");
    second.errPath = file("err2.txt");
    const RunResult run = runChild(second);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(readFile(path), before);
  }
  closeGame(first);
  EXPECT_EQ(readFile(path), before);
  expectReplays(path);
}

// The target of one of a process's descriptors, "" when it has none.
std::string descriptorTarget(pid_t pid, int fd) {
  std::error_code ec;
  const fs::path link =
      fs::path("/proc") / std::to_string(pid) / "fd" / std::to_string(fd);
  const fs::path target = fs::read_symlink(link, ec);
  return ec ? "" : target.string();
}

// Starts `s` through the shell with `closing` ("2>&-": standard error
// closed).
ChildSetup withClosed(ChildSetup s, const std::string& closing) {
  s.args.insert(s.args.begin(),
                {"-c", "exec " + closing + " \"$0\" \"$@\"", s.program});
  s.program = "/bin/sh";
  return s;
}

// Row: closed standard descriptors get /dev/null, so no file the game or
// the runner opens takes their place.
TEST_F(RecordingSafety, ClosedStandardDescriptorsAreNotReused) {
  const fs::path path = file("r.txt");
  testing::Child game(
      withClosed(gameInAssets({"--record", path.string()}), "0<&- 1>&- 2>&-"));
  ASSERT_TRUE(waitForGame(game, path));
  for (int fd = 0; fd <= 2; ++fd) {
    EXPECT_EQ(descriptorTarget(game.pid(), fd), "/dev/null") << fd;
  }
  closeGame(game);
  expectReplays(path);

  // The runner with no sound files and no standard error: its fatal log
  // goes nowhere, not into the trace it opened.
  fs::create_directory(file("empty"));
  writeFile(file("s.txt"), "3\n");
  ChildSetup sim = setup(ZEMBROLT_SIM_PATH, {"--trace", file("t.txt").string(),
                                             file("s.txt").string()});
  sim.workDir = file("empty");
  const RunResult run = runChild(withClosed(sim, "2>&-"));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(readFile(file("t.txt")), "");
}

// Row: a script at the 64 MB cap of "1" lines is read fast and small, by
// the runner and by the game's replay source alike.
TEST_F(RecordingSafety, AScriptAtTheSizeCapIsReadFastAndSmall) {
  constexpr std::int64_t ticks = std::int64_t{32} << 20;
  {
    std::string text;
    for (std::int64_t i = 0; i < ticks; ++i) text += "1\n";
    writeFile(file("ones.txt"), text);
  }
  ScriptText recording;
  std::string error;
  ASSERT_TRUE(loadRecording(file("ones.txt"), recording, error)) << error;
  ReplaySource source(std::move(recording));
  EXPECT_EQ(source.ticksLeft(), ticks);
  TickInput input;
  EXPECT_TRUE(source.next(input));
  EXPECT_EQ(input, TickInput{});

  // A shot past the end: read and checked in full, then refused.
  const RunResult run =
      runChild(setup(ZEMBROLT_SIM_PATH, {"--shot", "99999999999:x.png",
                                         file("ones.txt").string()}));
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err,
            "zembrolt-sim: --shot tick 99999999999 is after the script's "
            "last tick (" +
                std::to_string(ticks) + ")\n");
#if !defined(__SANITIZE_ADDRESS__)
  // Counted by the kernel, not on the clock: a busy machine cannot fail it.
  EXPECT_LT(run.usage.cpuSeconds, 2.0);
  EXPECT_LT(run.usage.peakKb, 256 << 10);
#endif
}

// Lines that repeat byte for byte are read as one run; errors still name
// their own line.
TEST(ScriptReader, JoinsRepeatedLinesAndKeepsLineNumbers) {
  struct Case {
    std::string text;
    std::vector<std::int64_t> runs;  // the ticks of each line read
    std::string error;
  };
  const Case cases[] = {
      {"1\n1\n1\n", {3}, ""},
      {"1\n1\n1", {2, 1}, ""},
      {"2 left\n2 left\n1\n1\n", {4, 2}, ""},
      {"1 cursor=5,5\n1 cursor=5,5\n1\n", {2, 1}, ""},
      {"1\n\n1\n", {1, 1}, ""},
      {"1\n1\n1 jump\n", {2}, "script line 3: unknown token 'jump'"},
      {"9223372036854775806\n1\n1\n",
       {9223372036854775806, 1},
       "script line 3: the script's total tick count is too large"},
  };
  for (const Case& c : cases) {
    ScriptReader reader(c.text);
    std::vector<std::int64_t> runs;
    std::string error;
    for (ScriptLine line; reader.next(line, error);) runs.push_back(line.ticks);
    EXPECT_EQ(runs, c.runs) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
    Script script;
    std::string parseError;
    parseScript(c.text, script, parseError);
    EXPECT_EQ(parseError, c.error) << c.text;
  }
}

}  // namespace
}  // namespace zembrolt::script
