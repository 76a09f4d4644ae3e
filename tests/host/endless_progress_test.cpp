// The endless progress as text (the progress file, recordings), its file,
// and the session's ticks that wait for a hole the source has not ready.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "game/endless_holes.h"
#include "host/progress_file.h"
#include "host/replay_run.h"
#include "host/session.h"
#include "script/endless_progress_text.h"
#include "script/script.h"
#include "support/fakes.h"
#include "support/scratch_folder.h"

namespace zembrolt::testing {
namespace {

// Checks that endless progress comes through unchanged as text, in its own file and as a comment
// inside a recording, and that damaged text gives a fresh start with a one-line note. The later
// tests drive a session, directly and from a recording, against a hole source that withholds holes
// until told, to show that a waiting tick loses no input. The progress built here is the shared
// consistent sample: holes 7, 8 and 9 are finished in 1+3+2 = 6 strokes, so hole 10 is next.
EndlessProgress played() {
  return EndlessProgress{
      .first = 7, .hole = 10, .strokes = 6, .par = 5, .strokesByHole = {1, 3, 2}};
}

TEST(ProgressText, ReadsBackWhatItWrote) {
  // The fresh progress covers the case of no finished holes, where the card is empty.
  for (const EndlessProgress& p : {EndlessProgress{}, played()}) {
    const std::string text = script::formatProgress(p);
    EndlessProgress back;
    std::string problem;
    ASSERT_TRUE(script::parseProgress(text, back, problem)) << problem;
    EXPECT_EQ(back, p);
  }
  // The exact text is pinned as well: a round trip alone would still pass if writer and reader
  // changed together, and progress saved earlier would then be unreadable.
  EXPECT_EQ(script::formatProgress(played()),
            "zembrolt-endless 1 first=7 hole=10 strokes=6 par=5 card=1,3,2\n");
}

// A text to refuse and the exact problem the parser must report for it.
struct DamagedCase {
  const char* text;
  const char* problem;
};

TEST(ProgressText, RefusesDamagedOrForeignTextInOneLine) {
  // The cases run from a foreign header, through another version and malformed fields, to
  // well-formed fields that contradict each other. For example, first=1 hole=3 means two finished
  // holes, but card=2 lists only one; strokes=5 does not match a card that sums to 1. Numbers have
  // one spelling, so 01 is damage.
  const DamagedCase cases[] = {
      {"", "not Zembrolt's endless progress"},
      {"[window]\nscale=2\n", "not Zembrolt's endless progress"},
      {"zembrolt-endless 2 first=1 hole=1 strokes=0 par=0 card=",
       "endless progress of another version of the game"},
      {"zembrolt-endless 1 first=1 hole=2 strokes=1 par=1",
       "damaged endless progress"},
      {"zembrolt-endless 1 first=1 hole=x strokes=0 par=0 card=",
       "damaged endless progress"},
      {"zembrolt-endless 1 first=1 hole=01 strokes=0 par=0 card=",
       "damaged endless progress"},
      {"zembrolt-endless 1 first=1 hole=2 strokes=1 par=1 card=1 more",
       "damaged endless progress"},
      {"zembrolt-endless 1 first=1 hole=2 strokes=1 par=1 card=0",
       "damaged endless progress"},
      {"zembrolt-endless 1 first=1 hole=3 strokes=2 par=2 card=2",
       "endless progress whose numbers do not add up"},
      {"zembrolt-endless 1 first=1 hole=2 strokes=5 par=1 card=1",
       "endless progress whose numbers do not add up"},
      {"zembrolt-endless 1 first=1 hole=2 strokes=1 par=4 card=1",
       "endless progress whose numbers do not add up"},
      {"zembrolt-endless 1 first=5 hole=2 strokes=0 par=0 card=",
       "endless progress whose numbers do not add up"},
  };
  for (const DamagedCase& c : cases) {
    // Starts from a progress that is not fresh, so that both a half-filled and a reset result
    // would show up in the comparison below.
    EndlessProgress p = played();
    std::string problem;
    EXPECT_FALSE(script::parseProgress(c.text, p, problem)) << c.text;
    EXPECT_EQ(problem, c.problem) << c.text;
    EXPECT_EQ(p, played()) << "a refused text changed the progress";
  }
}

TEST(ProgressText, ARecordingKeepsItsStartAsACommentAfterItsHeader) {
  // A fresh start writes no comment, which fits the reader: a recording without one starts at hole
  // 1.
  EXPECT_EQ(script::progressComment(EndlessProgress{}), "");
  // The progress comment has to bring its own line end. Without it the tick line would run into
  // the card, turning 1,3,2 into 1,3,23.
  const std::string recording = "# Zembrolt 1.0.0 recording, 2026\n" +
                                script::progressComment(played()) + "3\n";
  std::string note;
  EXPECT_EQ(script::recordingProgress(recording, note), played());
  EXPECT_EQ(note, "");
  EXPECT_TRUE(script::hasProgressComment(recording));
  EXPECT_FALSE(script::hasProgressComment("# Zembrolt\n3\n"));
  // A comment after the first ticks is not the recording's start.
  EXPECT_EQ(script::recordingProgress(
                "3\n" + script::progressComment(played()), note),
            EndlessProgress{});

  // Hole 9 from first=1 needs eight strokes on the card and there are none. The recording stays
  // usable: the reader falls back to a fresh progress and says so in the note.
  const std::string damaged =
      "# zembrolt-endless 1 first=1 hole=9 strokes=0 par=0 card=\n3\n";
  EXPECT_EQ(script::recordingProgress(damaged, note), EndlessProgress{});
  EXPECT_EQ(note,
            "recording: endless progress whose numbers do not add up; endless "
            "starts at hole 1");
}

using ProgressFileTest = ScratchFolder;

TEST_F(ProgressFileTest, AMissingFileIsAFreshGameSilently) {
  // Filled beforehand to prove that the reader clears the note instead of leaving old text in it.
  std::string note = "x";
  EXPECT_EQ(readProgressFile(file("endless").string(), note), EndlessProgress{});
  EXPECT_EQ(note, "");
}

TEST_F(ProgressFileTest, WrittenWholeAndReadBack) {
  // The test does not create the inner folder, so the write has to succeed without that
  // preparation.
  const std::string path = (dir_ / "zembrolt" / "endless").string();
  std::string error, note;
  ASSERT_TRUE(writeProgressFile(path, played(), error)) << error;
  EXPECT_EQ(readProgressFile(path, note), played());
  EXPECT_EQ(note, "");
}

TEST_F(ProgressFileTest, DamagedOrForeignFilesStartAtHoleOneWithOneLine) {
  const std::string path = file("endless").string();
  for (const char* text : {"zembrolt-endless 1 first=1 hole=3",
                           "\x89PNG\r\n\x1a\n"}) {
    // Binary mode keeps the line-end bytes as given. The temporary stream closes at the end of
    // this statement, so the whole text is on disk before it is read.
    std::ofstream(path, std::ios::binary) << text;
    std::string note;
    EXPECT_EQ(readProgressFile(path, note), EndlessProgress{});
    EXPECT_NE(note.find("endless starts at hole 1"), std::string::npos);
    EXPECT_EQ(note.find('\n'), std::string::npos);
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // note begins with the quoted path.
    EXPECT_EQ(note.rfind("'" + path + "': ", 0), 0u) << note;
  }
  std::string note;
  EXPECT_EQ(readProgressFile(dir_.string(), note), EndlessProgress{});
  EXPECT_NE(note.find("a folder"), std::string::npos) << note;
}

// A source whose holes are ready only when the test says so.
class HeldHoles final : public HoleSource {
 public:
  // Null means not ready yet. The pointer leads into a map node, which stays in place when other
  // holes are added later.
  const EndlessHole* hole(int number) override {
    const auto found = ready.find(number);
    return found == ready.end() ? nullptr : &found->second;
  }
  // Only records the request; a hole becomes ready through make() alone.
  void prepare(int number) override { prepared.push_back(number); }
  // Takes the first candidate design with a fixed par and no proof, which is enough for entering
  // the hole. Making the same number again overwrites it in place with the same values.
  void make(int number) {
    ready[number] = EndlessHole{.number = number,
                                .attempt = 0,
                                .design = endlessCandidate(number, 0),
                                .par = 2,
                                .proof = ""};
  }
  std::map<int, EndlessHole> ready;
  std::vector<int> prepared;
};

TickInput at(int x, int y, bool mouse) {
  TickInput in;
  in.cursorX = x;
  in.cursorY = y;
  in.mouse = mouse;
  return in;
}

TEST(SessionHoles, ATickWaitingForAHoleKeepsNothingAndRunsAgain) {
  FakeCatalogue catalogue;
  FakeScreen screen{catalogue};
  FakeAudio audio;
  HeldHoles holes;
  Session session(SessionParts{.screen = screen,
                               .pictures = catalogue,
                               .audio = audio,
                               .holes = &holes});
  // Progress can be set only before the first tick; the same call after a tick is refused below.
  ASSERT_TRUE(session.setEndlessProgress(endlessProgressFrom(4)));
  ASSERT_TRUE(session.tick(at(1150, 30, false)));
  EXPECT_FALSE(session.setEndlessProgress(EndlessProgress{}));
  EXPECT_EQ(holes.prepared, std::vector<int>{4});
  const TickInput click = at(1100, 270, true);
  // A waiting tick still returns true, since false would mean failure here. The hole it waits for
  // is told by waitingForHole(), which is 0 when nothing is awaited.
  ASSERT_TRUE(session.tick(click));
  const GameState before = session.state();
  EXPECT_EQ(session.waitingForHole(), 4);
  EXPECT_EQ(before.screen.shown, ScreenId::mainMenu);
  // Later input is not used while it waits: the click is tried again.
  ASSERT_TRUE(session.tick(at(10, 10, false)));
  EXPECT_EQ(session.state(), before);
  holes.make(4);
  // The input passed here is ignored once more: the kept click is what finally runs, as
  // lastInput() shows. Entering hole 4 then asks the source for hole 5.
  ASSERT_TRUE(session.tick(at(10, 10, false)));
  EXPECT_EQ(session.waitingForHole(), 0);
  EXPECT_EQ(session.lastInput(), click);
  EXPECT_EQ(session.state().screen.shown, ScreenId::endless);
  EXPECT_EQ(holes.prepared.back(), 5);
}

// A replay on a source that proves elsewhere: ticks that wait take nothing
// from the recording, so it plays to the same game as on ready holes.
TEST(SessionHoles, AReplayWaitingForAHoleLosesNoneOfItsTicks) {
  // Six ticks in all: one moves the cursor, one clicks into the endless game, and four follow.
  const std::string text = "1 cursor=1150,30\n1 mouse cursor=1100,270\n4\n";
  std::vector<GameState> ends;
  // The run with no wait is the reference; the other is held up for three steps at the click.
  for (const int wait : {0, 3}) {
    FakeCatalogue catalogue;
    FakeScreen screen{catalogue};
    FakeAudio audio;
    HeldHoles holes;
    if (wait == 0) holes.make(1);
    Session session(SessionParts{.screen = screen,
                                 .pictures = catalogue,
                                 .audio = audio,
                                 .holes = &holes});
    script::ScriptText recording{text};
    std::string error;
    ASSERT_TRUE(script::checkScript(recording, error, "recording")) << error;
    ASSERT_TRUE(session.start());
    ReplayRun run(recording, session, ReplayScreen{});
    EXPECT_EQ(run.tick({}), ReplayRun::Step::played);
    for (int i = 0; i < wait; ++i) {
      EXPECT_EQ(run.tick({}), ReplayRun::Step::waited);
    }
    holes.make(1);
    int played = 0;
    while (run.tick({}) == ReplayRun::Step::played) ++played;
    // One tick was played before the wait, leaving the click and the last four. A waited step that
    // used up a tick would make this fewer than five.
    EXPECT_EQ(played, 5) << "waiting " << wait;
    EXPECT_EQ(session.state().screen.shown, ScreenId::endless);
    ends.push_back(session.state());
  }
  EXPECT_EQ(ends[0], ends[1]);
}

}  // namespace
}  // namespace zembrolt::testing
