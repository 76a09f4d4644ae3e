// Endless in zembrolt-sim: every hole's dump and proof (the proof, replayed
// with --endless-hole, sinks its hole within its par), the progress file
// of --progress, and recordings that start where their progress comment
// says.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/endless_progress_text.h"
#include "support/sim_fixture.h"

namespace zembrolt::testing {
namespace {

// The value of `"key":` in a one-line JSON object: a number as written, a
// string unescaped (the dump escapes only \n, \" and \\ in its strings).
std::string jsonValue(const std::string& object, const std::string& key) {
  const std::string start = "\"" + key + "\":";
  std::size_t at = object.find(start);
  if (at == std::string::npos) return "";
  at += start.size();
  if (object[at] != '"') {
    return object.substr(at, object.find_first_of(",}", at) - at);
  }
  std::string out;
  for (++at; at < object.size() && object[at] != '"'; ++at) {
    if (object[at] == '\\') {
      ++at;
      out += object[at] == 'n' ? '\n' : object[at];
    } else {
      out += object[at];
    }
  }
  return out;
}

// A trace line's number under `key`; -1 when it has none.
long long traceNumber(const std::string& line, const std::string& key) {
  const std::string v = jsonValue(line, key);
  return v.empty() ? -1 : std::stoll(v);
}

class EndlessCli : public SimCli {
 protected:
  // Dumps hole `n`, replays its proof and checks the proof sinks it: the
  // trace's hole goes from n to n + 1 on the proof's last tick, after as
  // many strikes as the par.
  void provesHole(int n) {
    SCOPED_TRACE("hole " + std::to_string(n));
    const std::string hole = std::to_string(n);
    const RunResult dump = run({"--endless-hole", hole, "--dump", "-"});
    ASSERT_EQ(dump.status, 0) << dump.err;
    ASSERT_EQ(jsonValue(dump.out, "hole"), hole);
    const int par = std::stoi(jsonValue(dump.out, "par"));
    ASSERT_GE(par, 1);
    ASSERT_LE(par, 3);
    const fs::path proof = script(jsonValue(dump.out, "proof"));
    const RunResult r = run({"--endless-hole", hole, "--trace", "-", proof.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> lines = traceLines(r.out);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(traceNumber(lines[lines.size() - 2], "hole"), n);
    EXPECT_EQ(traceNumber(lines.back(), "hole"), n + 1);
    int strikes = 0;
    for (std::size_t k = 1; k + 1 < lines.size(); ++k) {
      if (traceNumber(lines[k - 1], "level") == 6 &&
          traceNumber(lines[k], "shots") > traceNumber(lines[k - 1], "shots")) {
        ++strikes;
      }
    }
    // The sinking strike's count is reset by the next hole in its tick
    // when it sinks at once.
    EXPECT_GE(strikes, par - 1);
    EXPECT_LE(strikes, par);
  }
};

// Holes 1 to 500, in blocks the test shards share out.
class EndlessHoleBlock : public EndlessCli,
                         public ::testing::WithParamInterface<int> {};

TEST_P(EndlessHoleBlock, EachProofSinksItsHoleWithinPar) {
  const int first = GetParam();
  for (int n = first; n < first + 50; ++n) {
    provesHole(n);
    if (HasFatalFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Holes, EndlessHoleBlock, ::testing::Range(1, 501, 50));

TEST_F(EndlessCli, TheDumpIsTheSameEveryTime) {
  const RunResult a = run({"--endless-hole", "37", "--dump", "-"});
  const RunResult b = run({"--dump", file("dump.json").string(),
                           "--endless-hole", "37"});
  ASSERT_EQ(a.status, 0);
  ASSERT_EQ(b.status, 0);
  EXPECT_EQ(readFile(file("dump.json")), a.out);
  EXPECT_EQ(a.out.find('\n'), a.out.size() - 1);
}

TEST_F(EndlessCli, BadEndlessCommandLines) {
  const fs::path s = script("3\n");
  expectRefused(run({"--endless-hole", "0", s.string()}), "bad --endless-hole '0'");
  expectRefused(run({"--endless-hole", "x", s.string()}), "bad --endless-hole 'x'");
  expectRefused(run({"--endless-hole", "2", "--progress", "p", s.string()}),
                "--endless-hole and --progress together");
  expectRefused(run({"--dump", "-", s.string()}), "--dump runs no SCRIPT");
  expectRefused(run({"--dump", "-", "--trace", "-"}), "--dump takes no --trace");
  expectRefused(run({"--progress", "", s.string()}), "--progress FILE is empty");
}

// Clicks Endless from the game's start, then holds nothing.
const char* const enterEndless =
    "1 cursor=1155,30\n1 mouse cursor=1095,270\n3 cursor=1095,270\n";

TEST_F(EndlessCli, ProgressFileIsReadAndSavedAfterEachHole) {
  const fs::path progress = file("endless");
  const EndlessProgress from{
      .first = 1, .hole = 5, .strokes = 6, .par = 4, .strokesByHole = {1, 2, 1, 2}};
  writeFile(progress, script::formatProgress(from));
  RunResult r = run({"--progress", progress.string(), "--trace", "-",
                     script(enterEndless).string()});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(traceNumber(traceLines(r.out).back(), "hole"), 5);
  EXPECT_EQ(readFile(progress), script::formatProgress(from));

  // Hole 5's proof from progress at hole 5: hole 6 is saved.
  const RunResult dump = run({"--endless-hole", "5", "--dump", "-"});
  r = run({"--progress", progress.string(),
           script(jsonValue(dump.out, "proof")).string()});
  ASSERT_EQ(r.status, 0) << r.err;
  std::string problem;
  EndlessProgress saved;
  ASSERT_TRUE(script::parseProgress(readFile(progress), saved, problem))
      << problem;
  EXPECT_EQ(saved.hole, 6);
  EXPECT_EQ(saved.strokesByHole.size(), 5u);
  EXPECT_EQ(saved.par, 4 + std::stoi(jsonValue(dump.out, "par")));
}

TEST_F(EndlessCli, DamagedProgressStartsAtHoleOneWithOneLine) {
  const fs::path progress = file("endless");
  writeFile(progress, "zembrolt-endless 1 first=1 hole=5 strokes=9 par=1 card=");
  const RunResult r = run({"--progress", progress.string(), "--trace", "-",
                           script(enterEndless).string()});
  ASSERT_EQ(r.status, 0);
  expectOneLine(r, "zembrolt-sim: '" + progress.string() + "': ");
  EXPECT_NE(r.err.find("endless starts at hole 1"), std::string::npos);
  EXPECT_EQ(traceNumber(traceLines(r.out).back(), "hole"), 1);
  // Left as it was until a hole is sunk.
  EXPECT_EQ(readFile(progress),
            "zembrolt-endless 1 first=1 hole=5 strokes=9 par=1 card=");
}

TEST_F(EndlessCli, WithoutOptionsEndlessStartsAtHoleOne) {
  const RunResult r = run({"--trace", "-", script(enterEndless).string()});
  ASSERT_EQ(r.status, 0);
  const std::vector<std::string> lines = traceLines(r.out);
  EXPECT_EQ(traceNumber(lines.front(), "hole"), -1);
  EXPECT_EQ(traceNumber(lines.back(), "level"), 6);
  EXPECT_EQ(traceNumber(lines.back(), "hole"), 1);
}

// A recording of endless play started at hole 7 (its progress comment after
// the header) replays from hole 7, exactly, with no option; options that
// would start it elsewhere are refused.
TEST_F(EndlessCli, ARecordingStartedAtHoleSevenReplaysFromThere) {
  const RunResult dump = run({"--endless-hole", "7", "--dump", "-"});
  const std::string proof = jsonValue(dump.out, "proof");
  const RunResult played =
      run({"--endless-hole", "7", "--trace", "-", script(proof).string()});
  const std::string recording =
      "# Zembrolt " + std::string(ZEMBROLT_VERSION) +
      " recording, 2026-12-17T00:00:00Z\n" +
      script::progressComment(endlessProgressFrom(7)) + proof;
  const fs::path rec = script(recording);
  const RunResult replayed = run({"--trace", "-", rec.string()});
  ASSERT_EQ(replayed.status, 0) << replayed.err;
  EXPECT_EQ(replayed.err, "");
  EXPECT_EQ(replayed.out, played.out);
  EXPECT_EQ(traceNumber(traceLines(replayed.out).back(), "hole"), 8);
  expectRefused(run({"--endless-hole", "3", rec.string()}),
                "SCRIPT starts from its own endless progress");
}

}  // namespace
}  // namespace zembrolt::testing
