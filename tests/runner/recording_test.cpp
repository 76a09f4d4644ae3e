// Recordings: the run-length writer against the runner's parser, the
// recorder's file, the replay source, and the game's refusals of a bad
// --record or --replay.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "script/recorder.h"
#include "script/replay_source.h"
#include "script/script.h"
#include "script/script_writer.h"
#include "support/child_process.h"
#include "support/scratch_folder.h"

namespace zembrolt::script {
namespace {

namespace fs = std::filesystem;
using testing::readFile;

// Builds per-tick inputs by hand or from a seeded generator, turns them into text with
// ScriptWriter or Recorder, and parses that text back to compare it tick by tick with what went
// in. Comparing expanded ticks rather than lines matters, because a run may be cut into several
// lines without changing its meaning. ScriptWriter is driven with add and take alone, while
// Recorder needs open before its adds and finish after them. The later tests hand parsed ticks out
// through ReplaySource, then start the game as a child process and check its exit status, output
// and files.
TickInput make(std::initializer_list<Key> keys, bool mouse = false, int x = 0,
               int y = 0) {
  TickInput input;
  for (Key k : keys) input.keys[static_cast<int>(k)] = true;
  input.mouse = mouse;
  input.cursorX = x;
  input.cursorY = y;
  return input;
}

// One input per tick, as the parser's lines expand to.
std::vector<TickInput> expand(const Script& script) {
  std::vector<TickInput> ticks;
  for (const ScriptLine& line : script.lines) {
    // Inserts line.ticks copies of one input, so "2 left" followed by "1 left" expands to the same
    // three ticks as "3 left".
    ticks.insert(ticks.end(), line.ticks, line.input);
  }
  return ticks;
}

std::vector<TickInput> parseTicks(const std::string& text) {
  Script script;
  std::string error;
  // A parse failure is recorded but does not stop the caller, which still gets whatever ticks the
  // script holds. The text is printed with the error so that the bad line can be found.
  EXPECT_TRUE(parseScript(text, script, error)) << error << "\n" << text;
  return expand(script);
}

// Runs of held input with the cursor wandering, some of it off the screen.
std::vector<TickInput> randomSession(unsigned seed, int ticks) {
  std::mt19937 rng(seed);
  std::vector<TickInput> out;
  TickInput input;
  for (int t = 0; t < ticks; ++t) {
    // An input is redrawn on about one tick in eight and held otherwise, which gives the writer
    // runs of varied length. The generator's sequence is fixed by its seed, so a failing seed
    // replays the same session.
    if (rng() % 8 == 0) {
      input = TickInput{};
      for (bool& k : input.keys) k = rng() % 5 == 0;
      input.mouse = rng() % 4 == 0;
      // The cast comes before the subtraction because rng() is unsigned and would wrap below zero.
      // X spans -100 to 1299 and y -100 to 699, so negative cursor positions are written and
      // parsed too.
      input.cursorX = static_cast<int>(rng() % 1400) - 100;
      input.cursorY = static_cast<int>(rng() % 800) - 100;
    }
    out.push_back(input);
  }
  return out;
}

TEST(ScriptWriter, RoundTripsThroughTheParser) {
  for (unsigned seed : {1u, 2u, 3u, 4u}) {
    const std::vector<TickInput> ticks = randomSession(seed, 5000);
    ScriptWriter writer;
    std::string text = recordingHeader("9.9.9", "2026-01-02T03:04:05Z");
    for (std::size_t t = 0; t < ticks.size(); ++t) {
      writer.add(ticks[t]);
      // Cuts at flush times must not change what is read back.
      if (t % 97 == 0) text += writer.take(t % 2 == 0);
    }
    // The last run is still open here; without a cutting take its ticks would be missing from the
    // text.
    text += writer.take(true);
    EXPECT_EQ(parseTicks(text), ticks) << "seed " << seed;
  }
}

TEST(ScriptWriter, OneLinePerRunAndTheCursorOnlyWhenItMoves) {
  struct Case {
    std::vector<std::pair<int, TickInput>> runs;
    std::string lines;
  };
  // A cursor at 0,0 is left out at the start but written once the cursor has been elsewhere, as in
  // the last case. Keys appear in the writer's own order, not the order given: Digit1, Backslash,
  // F comes out as "f backslash 1".
  const Case cases[] = {
      {{}, ""},
      {{{3, make({})}}, "3\n"},
      {{{2, make({}, false, 610, 230)}, {1, make({}, true, 610, 230)}},
       "2 cursor=610,230\n1 mouse\n"},
      {{{1, make({Key::Left, Key::Space, Key::Escape})}},
       "1 left space escape\n"},
      {{{4, make({Key::Digit1, Key::Backslash, Key::F}, true, -5, 700)},
        {2, make({}, false, 0, 0)}},
       "4 f backslash 1 mouse cursor=-5,700\n2 cursor=0,0\n"},
  };
  for (const Case& c : cases) {
    ScriptWriter writer;
    for (const auto& [n, input] : c.runs) {
      for (int i = 0; i < n; ++i) writer.add(input);
    }
    EXPECT_EQ(writer.take(true), c.lines);
  }
}

TEST(ScriptWriter, HoldsBackTheOpenRunUnlessCut) {
  ScriptWriter writer;
  writer.add(make({Key::Up}));
  writer.add(make({Key::Up}));
  writer.add(make({}));
  // Only the finished "up" run comes out. The empty tick stays open and joins the next one to give
  // "2".
  EXPECT_EQ(writer.take(false), "2 up\n");
  writer.add(make({}));
  EXPECT_EQ(writer.take(true), "2\n");
  writer.add(make({}));
  // After a cut an equal input starts a new line instead of extending text already handed out.
  // With nothing pending, the next take gives an empty string.
  EXPECT_EQ(writer.take(true), "1\n");
  EXPECT_EQ(writer.take(true), "");
}

// Ten minutes of course play as a player plays it: aim, power, strike, wait
// for the ball to rest, now and then a wander of the mouse; the recorder
// cuts the run in progress twice a second.
TEST(ScriptWriter, TenMinutesOfCoursePlayStayUnder100KB) {
  std::mt19937 rng(15);
  auto between = [&rng](int lo, int hi) {
    // Both ends are included: between(0, 2) draws from three values, so its test for 0 passes
    // about one time in three.
    return lo + static_cast<int>(rng() % static_cast<unsigned>(hi - lo + 1));
  };
  // 36,000 ticks against 102,400 bytes leaves under three bytes per tick, so the limit holds only
  // if long waits stay cheap even when cut every 30 ticks.
  constexpr int tenMinutes = 10 * 60 * 60;
  constexpr int cutEvery = 30;
  ScriptWriter writer;
  std::string text = recordingHeader("1.0.0", "2026-12-16T06:00:00Z");
  int tick = 0;
  TickInput input;
  auto hold = [&](int ticks) {
    // The tick limit is checked here as well as in the outer loop, so a long wait stops exactly at
    // tenMinutes. The tick count checked at the end relies on this.
    for (int i = 0; i < ticks && tick < tenMinutes; ++i, ++tick) {
      writer.add(input);
      if (tick % cutEvery == cutEvery - 1) text += writer.take(true);
    }
  };
  auto press = [&](Key key, int ticks) {
    input.keys[static_cast<int>(key)] = true;
    hold(ticks);
    input.keys[static_cast<int>(key)] = false;
  };
  while (tick < tenMinutes) {
    press(between(0, 1) ? Key::Left : Key::Right, between(5, 60));
    hold(between(5, 30));
    // A hold of 0 ticks is possible; the key is then set and cleared without any tick being added.
    press(between(0, 1) ? Key::Up : Key::Down, between(0, 40));
    press(Key::Space, between(1, 3));
    hold(between(180, 480));
    if (between(0, 2) == 0) {
      // This is the expensive part of the recording: nearly every tick moves the cursor and so
      // needs a line of its own, 30 to 90 of them per wander.
      for (int i = between(30, 90); i > 0; --i) {
        input.cursorX += between(-8, 8);
        input.cursorY += between(-8, 8);
        hold(1);
      }
    }
  }
  text += writer.take(true);
  // Puts the size in the test report, so growth towards the limit can be seen while the test still
  // passes.
  RecordProperty("bytes", static_cast<int>(text.size()));
  EXPECT_LT(text.size(), 100u * 1024u);
  EXPECT_EQ(parseTicks(text).size(), static_cast<std::size_t>(tenMinutes));
}

TEST(ScriptWriter, HeaderIsAComment) {
  const std::string header = recordingHeader("1.2.3", "2026-12-16T06:00:00Z");
  EXPECT_TRUE(
      header.starts_with("# Zembrolt 1.2.3 recording, "
                         "2026-12-16T06:00:00Z\n"));
  // The header must add no ticks, or everything recorded after it would play late.
  EXPECT_TRUE(parseTicks(header).empty());
}

struct VersionCase {
  const char* text;
  const char* version;  // what the first line says
  const char* note;     // told by version 1.1.0
};

TEST(RecordingVersion, ReadFromTheFirstLineAndToldWhenItDiffers) {
  // An empty version means the first line is not a well-formed header, and then no note is given
  // either. The doubled space leaves the version empty, and the escape byte makes it invalid, so
  // control characters do not reach the note.
  const VersionCase cases[] = {
      {"# Zembrolt 1.0.0 recording, 2026-12-16T06:00:00Z\n3\n", "1.0.0",
       "made by Zembrolt 1.0.0, this is 1.1.0: it may play differently"},
      {"# Zembrolt 1.1.0 recording, 2026-12-16T06:00:00Z\n3\n", "1.1.0", ""},
      {"# Zembrolt 2.0.0~rc1 recording, x\n", "2.0.0~rc1",
       "made by Zembrolt 2.0.0~rc1, this is 1.1.0: it may play differently"},
      // Not a recording: a plain script, a header elsewhere, a damaged one.
      {"3 left\n", "", ""},
      {"3\n# Zembrolt 1.0.0 recording, x\n", "", ""},
      {"# Zembrolt  recording, x\n", "", ""},
      {"# Zembrolt 1.0\x1b[31m recording, x\n", "", ""},
      {"# Zembrolt 1.0.0 recording\n", "", ""},
      {"", "", ""},
  };
  for (const VersionCase& c : cases) {
    EXPECT_EQ(recordingVersion(c.text), c.version) << c.text;
    EXPECT_EQ(otherVersionNote(c.text, "1.1.0"), c.note) << c.text;
  }
  // Ties the header's writer to its reader: a change to the wording of one alone fails here.
  const std::string made = recordingHeader("1.1.0", "now") + "1\n";
  EXPECT_EQ(recordingVersion(made), "1.1.0");
}

class RecorderFile : public testing::ScratchFolder {};

TEST_F(RecorderFile, WritesEveryTickAndTheHeader) {
  const fs::path path = dir_ / "r.txt";
  const std::vector<TickInput> ticks = randomSession(9, 3000);
  Recorder recorder;
  std::string error;
  ASSERT_TRUE(recorder.open(path, false, "# head\n", error)) << error;
  for (const TickInput& t : ticks) recorder.add(t);
  ASSERT_TRUE(recorder.finish(error)) << error;
  const std::string text = readFile(path);
  EXPECT_TRUE(text.starts_with("# head\n"));
  EXPECT_EQ(parseTicks(text), ticks);
}

TEST_F(RecorderFile, FlushesAsItGoes) {
  const fs::path path = dir_ / "r.txt";
  Recorder recorder;
  std::string error;
  ASSERT_TRUE(recorder.open(path, false, "", error)) << error;
  // Still held, never ended: the writer thread must cut the run itself.
  for (int i = 0; i < 90; ++i) recorder.add(make({Key::Left}));
  // parseTicks reports its own failures, so each polled snapshot of the file has to parse, not
  // just the last. A half-written line seen midway would fail the test.
  EXPECT_TRUE(testing::pollUntil(
      [&] { return parseTicks(readFile(path)).size() >= 90; }));
  EXPECT_EQ(parseTicks(readFile(path)),
            std::vector<TickInput>(90, make({Key::Left})));
  ASSERT_TRUE(recorder.finish(error)) << error;
}

TEST_F(RecorderFile, AnExistingFileNeedsOverwrite) {
  const fs::path path = dir_ / "old.txt";
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // recorder looks at it.
  std::ofstream(path) << "5 left\n";
  Recorder refused;
  std::string error;
  EXPECT_FALSE(refused.open(path, false, "", error));
  EXPECT_NE(error.find("already exists (give --force"), std::string::npos)
      << error;
  EXPECT_EQ(readFile(path), "5 left\n");

  Recorder forced;
  ASSERT_TRUE(forced.open(path, true, "# new\n", error)) << error;
  forced.add(make({}));
  ASSERT_TRUE(forced.finish(error)) << error;
  // The old "5 left" must be gone: overwriting replaces the content rather than appending to it.
  EXPECT_EQ(readFile(path), "# new\n1\n");
}

TEST_F(RecorderFile, KeepsNothingWhenNotOpen) {
  Recorder recorder;
  for (int i = 0; i < 10; ++i) recorder.add(make({Key::Up}));
  const fs::path path = dir_ / "later.txt";
  std::string error;
  ASSERT_TRUE(recorder.open(path, false, "", error)) << error;
  recorder.add(make({}));
  ASSERT_TRUE(recorder.finish(error)) << error;
  recorder.add(make({Key::Down}));
  // The ten "up" ticks before open and the "down" after finish are both dropped, leaving the
  // single tick added in between.
  EXPECT_EQ(readFile(path), "1\n");
}

TEST_F(RecorderFile, AFolderThatIsMissingIsNamed) {
  Recorder recorder;
  std::string error;
  // The parent folder "no" is not created on demand; open fails instead.
  EXPECT_FALSE(recorder.open(dir_ / "no" / "r.txt", false, "", error));
  EXPECT_NE(error.find("cannot create recording"), std::string::npos) << error;
}

TEST(ReplaySource, HandsOutEveryTickInOrder) {
  Script script;
  std::string error;
  ScriptText text{"2 left\n# note\n1 mouse cursor=3,4\n"};
  ASSERT_TRUE(parseScript(text.text, script, error));
  ASSERT_TRUE(checkScript(text, error)) << error;
  ReplaySource source(text);
  EXPECT_EQ(source.ticksLeft(), 3);
  std::vector<TickInput> got;
  // One input object is reused for every call, so next must overwrite all of it: "left" from the
  // first two ticks may not linger in the third. A false return ends the loop.
  for (TickInput input; source.next(input);) got.push_back(input);
  EXPECT_EQ(got, expand(script));
  EXPECT_EQ(source.ticksLeft(), 0);
}

// The game binary refuses a bad --record or --replay before any window
// opens: one line, status 2.
testing::RunResult runGame(const fs::path& dir, const std::string& args) {
  testing::ChildSetup setup;
  setup.program = ZEMBROLT_GAME_PATH;
  std::istringstream words(args);
  // Arguments are split at white space, so a file name used in a case cannot contain a space.
  for (std::string word; words >> word;) setup.args.push_back(word);
  setup.workDir = dir;
  setup.outPath = dir / "out.txt";
  setup.errPath = dir / "err.txt";
  return testing::runChild(setup);
}

TEST_F(RecorderFile, GameRefusesBadRecordingsAndOptions) {
  std::ofstream(dir_ / "bad.txt") << "# fine\n30\n2 left jump\n";
  std::ofstream(dir_ / "zero.txt") << "1\n\n0 space\n";
  std::ofstream(dir_ / "cursor.txt") << "1 cursor=1\n";
  std::ofstream(dir_ / "endless.txt") << "9223372036854775807\n1\n";
  std::ofstream(dir_ / "taken.txt") << "1\n";
  fs::create_directory(dir_ / "folder");
  struct Case {
    std::string args, err;
  };
  const Case cases[] = {
      {"--replay bad.txt",
       "zembrolt: recording line 3: unknown token 'jump'\n"},
      {"--replay zero.txt",
       "zembrolt: recording line 3: tick count '0' is "
       "below 1\n"},
      {"--replay cursor.txt",
       "zembrolt: recording line 1: bad cursor "
       "'cursor=1' (want cursor=X,Y with integers X "
       "and Y)\n"},
      {"--replay endless.txt",
       "zembrolt: recording line 2: the recording's total tick count is "
       "too large\n"},
      {"--replay missing.txt", "zembrolt: cannot open recording '" +
                                   (dir_ / "missing.txt").string() +
                                   "': No such file or directory\n"},
      {"--replay folder", "zembrolt: cannot read recording '" +
                              (dir_ / "folder").string() +
                              "': Is a directory\n"},
      {"--record taken.txt", "zembrolt: recording '" +
                                 (dir_ / "taken.txt").string() +
                                 "' already exists (give --force to "
                                 "overwrite it)\n"},
      {"--record", "zembrolt: --record needs FILE (see zembrolt --help)\n"},
      {"--force",
       "zembrolt: --force goes with --record (see zembrolt "
       "--help)\n"},
      {"--record a.txt --replay bad.txt",
       "zembrolt: --record and --replay cannot go together (see zembrolt "
       "--help)\n"},
  };
  for (const Case& c : cases) {
    const testing::RunResult run = runGame(dir_, c.args);
    EXPECT_EQ(run.status, 2) << c.args;
    EXPECT_EQ(run.out, "") << c.args;
    EXPECT_EQ(run.err, c.err) << c.args;
  }
  // A refusal must leave the disk alone: the existing recording keeps its content, and the
  // clashing options are rejected before a.txt is created.
  EXPECT_EQ(readFile(dir_ / "taken.txt"), "1\n");
  EXPECT_FALSE(fs::exists(dir_ / "a.txt"));
}

TEST_F(RecorderFile, GameHelpListsTheOptions) {
  const testing::RunResult run = runGame(dir_, "--help");
  EXPECT_EQ(run.status, 0);
  // Looks only for the option names and their arguments, so the help's wording and layout can
  // change freely.
  for (const char* option : {"--record FILE", "--force", "--replay FILE"}) {
    EXPECT_NE(run.out.find(option), std::string::npos) << option;
  }
}

}  // namespace
}  // namespace zembrolt::script
