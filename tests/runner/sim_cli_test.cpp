// zembrolt-sim end to end: the built binary, run as a user would run it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct RunResult {
  int status = -1;  // exit status, or 128 + signal number
  std::string out;
  std::string err;
};

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeFile(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> traceLines(const std::string& text) {
  std::vector<std::string> lines;
  for (const std::string& line : splitLines(text)) {
    if (line.starts_with("{\"tick\":")) lines.push_back(line);
  }
  return lines;
}

// Every key, in order, with a value of the right kind.
bool isTraceLine(const std::string& line, int tick) {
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

class SimCli : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern =
        (fs::temp_directory_path() / "zembrolt-sim-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  fs::path file(const std::string& name) const { return dir_ / name; }

  fs::path script(const std::string& text) {
    fs::path path = file("script.txt");
    writeFile(path, text);
    return path;
  }

  // Runs the sim in the asset folder, as the game runs, with stdin from
  // `input` and stdout and stderr caught in files.
  RunResult run(const std::vector<std::string>& args,
                const fs::path& input = "/dev/null",
                const fs::path& workDir = ZEMBROLT_ASSETS_DIR) {
    fs::path outPath = file("stdout.txt");
    fs::path errPath = file("stderr.txt");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addchdir_np(&actions, workDir.c_str());

    std::vector<std::string> argvText = {ZEMBROLT_SIM_PATH};
    argvText.insert(argvText.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : argvText) argv.push_back(a.data());
    argv.push_back(nullptr);

    RunResult result;
    pid_t pid;
    int rc = posix_spawn(&pid, ZEMBROLT_SIM_PATH, &actions, nullptr,
                         argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
      ADD_FAILURE() << "cannot start " << ZEMBROLT_SIM_PATH;
      return result;
    }
    int wstatus = 0;
    while (waitpid(pid, &wstatus, 0) < 0 && errno == EINTR) {
    }
    result.status =
        WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    result.out = readFile(outPath);
    result.err = readFile(errPath);
    return result;
  }

  // Status 2, one line on stderr, nothing on stdout.
  void expectRefused(const RunResult& r, const std::string& errStart) {
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_EQ(r.out, "");
    ASSERT_FALSE(r.err.empty());
    EXPECT_EQ(r.err.back(), '\n');
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    EXPECT_TRUE(r.err.starts_with("zembrolt-sim: " + errStart)) << r.err;
  }

  fs::path dir_;
};

TEST_F(SimCli, BadScriptRunsNothing) {
  fs::path s = script("1\n# aim\n3 jump\n5\n");
  fs::path trace = file("trace.jsonl");
  fs::path shot = file("shot.png");
  RunResult r = run(
      {"--trace", trace.string(), "--shot", "1:" + shot.string(), s.string()});
  expectRefused(r, "script line 3: unknown token 'jump'");
  EXPECT_EQ(r.err, "zembrolt-sim: script line 3: unknown token 'jump'\n");
  EXPECT_FALSE(fs::exists(trace));
  EXPECT_FALSE(fs::exists(shot));
}

TEST_F(SimCli, BadTickCountNamesItsLine) {
  fs::path s = script("\n\n0 left\n");
  expectRefused(run({s.string()}), "script line 3: tick count '0'");
}

TEST_F(SimCli, BadScriptOnStandardInput) {
  fs::path s = script("2\n1 cursor=5\n");
  expectRefused(run({"-"}, s), "script line 2: bad cursor 'cursor=5'");
}

TEST_F(SimCli, BadCommandLines) {
  fs::path s = script("3\n");
  expectRefused(run({}), "no SCRIPT given");
  expectRefused(run({"--bogus", s.string()}), "unknown option '--bogus'");
  expectRefused(run({s.string(), s.string()}), "more than one SCRIPT");
  expectRefused(run({s.string(), "--trace"}), "--trace needs a FILE");
  expectRefused(run({"--shot", "0:x.png", s.string()}), "bad --shot");
  expectRefused(run({"--shot", "x.png", s.string()}), "bad --shot");
  expectRefused(run({"--shot", "4:x.png", s.string()}),
                "--shot tick 4 is after the script's last tick (3)");
  expectRefused(run({file("missing.txt").string()}), "cannot open script");
  expectRefused(
      run({"--trace", file("no/such/dir/t.jsonl").string(), s.string()}),
      "cannot open trace file");
}

TEST_F(SimCli, ThreeTickTrace) {
  fs::path s = script("3\n");
  fs::path trace = file("trace.jsonl");
  RunResult r = run({"--trace", trace.string(), s.string()});
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::string> lines = splitLines(readFile(trace));
  ASSERT_EQ(lines.size(), 3u);
  for (int tick = 1; tick <= 3; ++tick) {
    EXPECT_TRUE(isTraceLine(lines[tick - 1], tick)) << lines[tick - 1];
  }
  // The game opens on the main menu.
  EXPECT_TRUE(lines[0].starts_with("{\"tick\":1,\"level\":0,")) << lines[0];
  EXPECT_NE(lines[0].find("\"menu\":true"), std::string::npos) << lines[0];
}

TEST_F(SimCli, TraceToStandardOutputFromStandardInput) {
  fs::path s = script("# two ticks\n2 cursor=10,20\n");
  RunResult r = run({"--trace", "-", "-"}, s);
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::string> lines = traceLines(r.out);
  ASSERT_EQ(lines.size(), 2u) << r.out;
  EXPECT_TRUE(isTraceLine(lines[0], 1)) << lines[0];
  EXPECT_TRUE(isTraceLine(lines[1], 2)) << lines[1];
}

TEST_F(SimCli, NoTraceWithoutTheOption) {
  fs::path s = script("2\n");
  RunResult r = run({s.string()});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(traceLines(r.out).empty()) << r.out;
}

TEST_F(SimCli, EscapeEndsTheRunLikeTheGame) {
  // Escape is seen during tick 3, which never finishes: two trace lines,
  // then the game's own farewell, in that order on standard output.
  fs::path s = script("2\n1 escape\n5\n");
  RunResult r = run({"--trace", "-", s.string()});
  EXPECT_EQ(r.status, 0) << r.err;
  std::vector<std::string> trace = traceLines(r.out);
  ASSERT_EQ(trace.size(), 2u) << r.out;
  EXPECT_TRUE(isTraceLine(trace[0], 1)) << trace[0];
  EXPECT_TRUE(isTraceLine(trace[1], 2)) << trace[1];
  std::vector<std::string> lines = splitLines(r.out);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "exiting...") << r.out;
  EXPECT_EQ(lines[lines.size() - 2], trace[1]) << r.out;
}

TEST_F(SimCli, ShotIsA1200By600Png) {
  fs::path s = script("3\n");
  fs::path shot = file("tick2.png");
  fs::path again = file("tick2-again.png");
  RunResult r = run({"--shot", "2:" + shot.string(), "--shot",
                     "2:" + again.string(), s.string()});
  ASSERT_EQ(r.status, 0) << r.err;
  for (const fs::path& p : {shot, again}) {
    std::string png = readFile(p);
    ASSERT_GE(png.size(), 24u) << p;
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    auto be32 = [&](std::size_t at) {
      unsigned v = 0;
      for (std::size_t k = 0; k < 4; ++k) {
        v = v << 8 | static_cast<unsigned char>(png[at + k]);
      }
      return v;
    };
    EXPECT_EQ(be32(16), 1200u);
    EXPECT_EQ(be32(20), 600u);
  }
  EXPECT_EQ(readFile(shot), readFile(again));
}

}  // namespace

namespace {

// A sound file that is missing or not an MP3 ends the game through the
// fatal log: one line, local date and time first, naming the file; status 1.
struct BrokenSound {
  const char* name;
  const char* file;      // under sounds/
  const char* contents;  // nullptr: the file is missing
  const char* script;
};

class SimBrokenSound : public SimCli,
                       public ::testing::WithParamInterface<BrokenSound> {
 protected:
  // An asset folder like the real one, with one sound file replaced.
  fs::path brokenAssets(const BrokenSound& c) {
    const fs::path assets = file("assets");
    const fs::path real = ZEMBROLT_ASSETS_DIR;
    fs::create_directories(assets / "sounds");
    fs::create_directory_symlink(real / "images", assets / "images");
    fs::create_directory_symlink(real / "balls", assets / "balls");
    for (const auto& entry : fs::directory_iterator(real / "sounds")) {
      if (entry.path().filename() == c.file) continue;
      fs::create_symlink(entry.path(),
                         assets / "sounds" / entry.path().filename());
    }
    if (c.contents) writeFile(assets / "sounds" / c.file, c.contents);
    return assets;
  }
};

TEST_P(SimBrokenSound, EndsThroughTheFatalLog) {
  const BrokenSound& c = GetParam();
  const fs::path assets = brokenAssets(c);
  const fs::path s = script(c.script);
  RunResult r = run({s.string()}, "/dev/null", assets);
  EXPECT_EQ(r.status, 1) << r.err;
  static const std::regex fatal(
      "[0-9]{4}/[0-9]{2}/[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} sounds/[^:]+: "
      ".+\n");
  EXPECT_TRUE(std::regex_match(r.err, fatal)) << r.err;
  EXPECT_NE(r.err.find(std::string("sounds/") + c.file + ": "),
            std::string::npos)
      << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Sounds, SimBrokenSound,
    ::testing::Values(
        BrokenSound{"MissingMenuTrackAtStartUp", "music_1.mp3", nullptr, "1\n"},
        BrokenSound{"CorruptClick", "click.mp3", "not a sound at all\n", "1\n"},
        BrokenSound{"MissingCourseTrackWhenTheCourseStarts", "music_2.mp3",
                    nullptr, "1 cursor=610,230\n1 cursor=610,230 mouse\n5\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
