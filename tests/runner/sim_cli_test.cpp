// zembrolt-sim end to end: the built binary, run as a user would run it.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "support/sim_fixture.h"

namespace zembrolt::testing {
namespace {

// Drives the built simulator as a child process: a test writes a script through the fixture,
// passes it to run with options, then judges the exit status, both output streams and the files
// left behind. Bad scripts and command lines come first, then runs that succeed with traces and
// shots. The last suite builds an asset folder with one sound file missing or corrupt and expects
// status 1.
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

// A recording of another version is told in one line and played anyway.
TEST_F(SimCli, RecordingOfAnotherVersionPlaysWithOneLine) {
  fs::path s = script("# Zembrolt 0.1.0 recording, 2026-01-01T00:00:00Z\n3\n");
  RunResult r = run({"--trace", "-", s.string()});
  EXPECT_EQ(r.status, 0);
  // The notice goes to standard error, so it cannot mix with the trace on standard output.
  EXPECT_EQ(r.err, "zembrolt-sim: made by Zembrolt 0.1.0, this is " +
                       std::string(ZEMBROLT_VERSION) +
                       ": it may play differently\n");
  EXPECT_EQ(traceLines(r.out).size(), 3u);
  // The same header with the built version must stay silent, which rules out a notice for just any
  // recording.
  const std::string same = "# Zembrolt " + std::string(ZEMBROLT_VERSION) +
                           " recording, 2026-01-01T00:00:00Z\n3\n";
  EXPECT_EQ(run({script(same).string()}).err, "");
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
  // Unlike the two bad shots above, this one is well formed; it can be judged only once the
  // script's length, 3 ticks, is known.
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
  // The loop indexes lines[0] to lines[2], so a wrong count has to stop the test here.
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
  // The first '-' sends the trace to standard output, the second reads the script from standard
  // input, which s feeds.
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
  // traceLines keeps only the trace lines, while splitLines keeps them all; comparing the last two
  // lines shows that nothing comes between the final tick and the farewell.
  std::vector<std::string> lines = splitLines(r.out);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "exiting...") << r.out;
  EXPECT_EQ(lines[lines.size() - 2], trace[1]) << r.out;
}

TEST_F(SimCli, ShotIsA1200By600Png) {
  fs::path s = script("3\n");
  fs::path shot = file("tick2.png");
  fs::path again = file("tick2-again.png");
  // Two shots of one tick must both be written, and their bytes are compared at the end.
  RunResult r = run({"--shot", "2:" + shot.string(), "--shot",
                     "2:" + again.string(), s.string()});
  ASSERT_EQ(r.status, 0) << r.err;
  for (const fs::path& p : {shot, again}) {
    std::string png = readFile(p);
    // A PNG starts with an 8-byte signature, then a 4-byte length, the type IHDR, the width at 16
    // and the height at 20: 24 bytes in all.
    ASSERT_GE(png.size(), 24u) << p;
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    auto be32 = [&](std::size_t at) {
      unsigned v = 0;
      for (std::size_t k = 0; k < 4; ++k) {
        // The cast stops a byte above 0x7f from being sign-extended. Width bytes 00 00 04 B0 give
        // 4 * 256 + 176 = 1200.
        v = v << 8 | static_cast<unsigned char>(png[at + k]);
      }
      return v;
    };
    EXPECT_EQ(be32(16), 1200u);
    EXPECT_EQ(be32(20), 600u);
  }
  EXPECT_EQ(readFile(shot), readFile(again));
}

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
      // The replaced file gets no link: a missing file must stay missing, and writing contents
      // through a link could change the real asset.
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
  // regex_match must cover the whole text and '.' does not match a line end, so a second log line
  // fails.
  static const std::regex fatal(
      "[0-9]{4}/[0-9]{2}/[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} sounds/[^:]+: "
      ".+\n");
  EXPECT_TRUE(std::regex_match(r.err, fatal)) << r.err;
  // The pattern takes any name under sounds/; this pins the one that was broken.
  EXPECT_NE(r.err.find(std::string("sounds/") + c.file + ": "),
            std::string::npos)
      << r.err;
}

// The last script moves the cursor, then presses the mouse there, so its missing track matters
// only after the run has begun. The other two need a single tick, and the corrupt click fails
// without any mouse press.
INSTANTIATE_TEST_SUITE_P(
    Sounds, SimBrokenSound,
    ::testing::Values(
        BrokenSound{"MissingMenuTrackAtStartUp", "music_1.mp3", nullptr, "1\n"},
        BrokenSound{"CorruptClick", "click.mp3", "not a sound at all\n", "1\n"},
        BrokenSound{"MissingCourseTrackWhenTheCourseStarts", "music_2.mp3",
                    nullptr, "1 cursor=610,230\n1 cursor=610,230 mouse\n5\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zembrolt::testing
