// The session every host runs the game through: it clears, steps, follows
// the outcome (printed lines, the sound cues on the host's players,
// fullscreen, the end) and draws, and hands the end back instead of ending
// anything.
#include "host/session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/screens/course.h"
#include "support/fakes.h"

namespace zembrolt::testing {
namespace {

using Events = std::vector<std::string>;

// Keeps what the session prints apart from its error text, so a test can compare either one whole.
// Text is appended as it comes, with nothing added, so each "\n" a test expects has to come from
// the session.
class CapturedOutput final : public GameOutput {
 public:
  void print(std::string_view text) override { lines += text; }
  void printError(std::string_view text) override { errors += text; }
  std::string lines;
  std::string errors;
};

// The input says which keys are down, not which were just pressed: passing it on ticks in a row
// means the key is held, and a plain TickInput{} between them is the release.
TickInput holding(Key key) {
  TickInput in;
  in.keys[static_cast<int>(key)] = true;
  return in;
}

// A line of the fatal log: the local date and time, then the error.
bool isFatalLine(const std::string& text, const std::string& error) {
  static const std::regex stamp(R"(\d{4}/\d{2}/\d{2} \d{2}:\d{2}:\d{2} )");
  // Ten characters of date, a space, eight of time and a closing space: 10 + 1 + 8 + 1 = 20.
  constexpr std::size_t stampSize = 20;
  // The size is tested first because substr throws when it starts past the end, as it would for an
  // empty text. The last comparison takes in the rest of the text, so a second line after the
  // error fails too.
  return text.size() > stampSize &&
         std::regex_match(text.substr(0, stampSize), stamp) &&
         text.substr(stampSize) == error + "\n";
}

// Puts the ball in the middle of the course's hole.
void ballInHole(Tick& t) {
  // A course must be set up before this runs, since the hole is reached through the level's
  // pointer. The position is the collider's midpoint less 14 on both axes: a side from 100 to 140
  // gives 120 - 14 = 106.
  const boxCollider& h = t.state.lvl.hole->Collider;
  t.state.player.position = {(h.Min.X + h.Max.X) / 2 - 14,
                             (h.Min.Y + h.Max.Y) / 2 - 14};
}

// The fakes belong to the fixture and each Session is a local of its test, so the session goes
// first and can still report to the fakes while it closes its players.
class SessionTest : public ::testing::Test {
 protected:
  SessionParts parts() {
    return SessionParts{.screen = screen,
                        .pictures = catalogue,
                        .audio = audio,
                        .clearScreen =
                            [this] {
                              // Forgetting the earlier draws here leaves in screen.draws only what
                              // was drawn since the latest clear.
                              ++clears;
                              screen.forget();
                            },
                        .toggleFullscreen = [this] { ++toggles; },
                        .output = &output};
  }
  // A session started and past its first tick: the main menu shows.
  void startAtMenu(Session& session) {
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(session.start());
    ASSERT_TRUE(session.tick(TickInput{}));
    // Drops the start-up calls, so a test that compares audio.events sees only what its own steps
    // caused.
    audio.events.clear();
  }

  // The catalogue has to stay above the screen, which is built from it; members are made in the
  // order they are declared.
  FakeCatalogue catalogue;
  FakeScreen screen{catalogue};
  FakeAudio audio;
  CapturedOutput output;
  int clears = 0;
  int toggles = 0;
};

// The order shows in the draws: a clear after drawing would leave the list empty, and one in the
// middle would put something other than the background at its front. The count rules out a second
// clear in the same tick.
TEST_F(SessionTest, EveryTickClearsThenDrawsFromTheBackgroundUp) {
  Session session(parts());
  ASSERT_TRUE(session.start());
  for (int i = 1; i <= 3; ++i) {
    ASSERT_TRUE(session.tick(TickInput{}));
    EXPECT_EQ(clears, i);
    ASSERT_FALSE(screen.draws.empty());
    EXPECT_EQ(screen.draws.front().source,
              "images/main_menu/menu_background.png");
  }
  EXPECT_FALSE(session.ended());
}

// Three ticks with F down are one press and toggle once. The empty tick releases the key, and only
// then does F count again, which makes two.
TEST_F(SessionTest, FullscreenKeyGoesToTheHostOncePerPress) {
  Session session(parts());
  ASSERT_TRUE(session.start());
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(session.tick(holding(Key::F)));
  EXPECT_EQ(toggles, 1);
  ASSERT_TRUE(session.tick(TickInput{}));
  ASSERT_TRUE(session.tick(holding(Key::F)));
  EXPECT_EQ(toggles, 2);
}

// Neither the fullscreen hook nor the clearing one is given here, and the tick must still succeed.
// The outcome goes on reporting the request, so a missing hook changes what is done about it and
// not what the game asked for.
TEST_F(SessionTest, AHostWithoutAWindowIgnoresTheFullscreenKey) {
  Session session(SessionParts{.screen = screen,
                               .pictures = catalogue,
                               .audio = audio,
                               .output = &output});
  ASSERT_TRUE(session.start());
  ASSERT_TRUE(session.tick(holding(Key::F)));
  EXPECT_TRUE(session.outcome().toggleFullscreen);
  EXPECT_FALSE(session.ended());
}

TEST_F(SessionTest, EscapeEndsTheGameAndNoTickRunsAfter) {
  Session session(parts());
  startAtMenu(session);
  EXPECT_FALSE(session.tick(holding(Key::Escape)));
  EXPECT_TRUE(session.ended());
  EXPECT_EQ(session.status(), 0);
  EXPECT_EQ(output.lines, "exiting...\n");
  EXPECT_EQ(output.errors, "");

  // Counted after the last tick, which may itself have cleared, so the comparison below covers
  // just the refused calls.
  const int clearsAtTheEnd = clears;
  screen.forget();
  audio.events.clear();
  EXPECT_FALSE(session.tick(TickInput{}));
  EXPECT_FALSE(session.start());
  // Setting a course would change the track if it ran, so the empty audio list below also shows
  // that the change was never made.
  EXPECT_FALSE(session.apply([](Tick& t) { set_first_level(t); }));
  EXPECT_EQ(clears, clearsAtTheEnd);
  EXPECT_TRUE(screen.draws.empty());
  EXPECT_TRUE(audio.events.empty());
}

// The single event matters as much as the status: once the audio context fails, no sound file is
// opened.
TEST_F(SessionTest, StartUpWithoutSoundEndsWithStatusOne) {
  audio.contextFails = true;
  Session session(parts());
  EXPECT_FALSE(session.start());
  EXPECT_TRUE(session.ended());
  EXPECT_EQ(session.status(), 1);
  EXPECT_TRUE(isFatalLine(output.errors, "no audio device")) << output.errors;
  EXPECT_EQ(audio.events, Events{"context 44100"});
}

// The whole list is compared, so an extra, missing or reordered call fails. The track is rewound
// before it is played, while the effects are only opened.
TEST_F(SessionTest, StartUpOpensTheEffectsThenPlaysTheFirstTrack) {
  Session session(parts());
  ASSERT_TRUE(session.start());
  EXPECT_EQ(audio.events,
            (Events{"context 44100", "open sounds/click.mp3",
                    "open sounds/strike.mp3", "open sounds/win.mp3",
                    "open sounds/music_1.mp3", "rewind sounds/music_1.mp3",
                    "play sounds/music_1.mp3"}));
}

class MissingStartUpSoundTest
    : public SessionTest,
      public ::testing::WithParamInterface<const char*> {};

// Runs once for each file named below. The file is marked missing before start(), which is where
// all four are opened.
TEST_P(MissingStartUpSoundTest, EndsStartUpWithAFatalLineNamingIt) {
  const std::string file = GetParam();
  audio.missing.insert(file);
  Session session(parts());
  EXPECT_FALSE(session.start());
  EXPECT_EQ(session.status(), 1);
  EXPECT_TRUE(isFatalLine(output.errors, file + ": No such file or directory"))
      << output.errors;
  // Holds for a missing effect as well as a missing track: music must not begin in a start-up that
  // fails.
  EXPECT_EQ(std::count(audio.events.begin(), audio.events.end(),
                       std::string("play sounds/music_1.mp3")),
            0);
  EXPECT_FALSE(session.tick(TickInput{}));
}

INSTANTIATE_TEST_SUITE_P(Files, MissingStartUpSoundTest,
                         ::testing::Values("sounds/music_1.mp3",
                                           "sounds/click.mp3",
                                           "sounds/strike.mp3",
                                           "sounds/win.mp3"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so the folder and the extension are cut off:
                           // "sounds/click.mp3" becomes "click".
                           std::string name = info.param;
                           name = name.substr(name.find('/') + 1);
                           return name.substr(0, name.find('.'));
                         });

TEST_F(SessionTest, ANewTrackClosesTheOldOneAndPlaysFromItsStart) {
  Session session(parts());
  startAtMenu(session);
  ASSERT_TRUE(session.tick(holding(Key::Backslash)));
  EXPECT_EQ(
      audio.events,
      (Events{"close sounds/music_1.mp3", "open sounds/mainSong2.mp3",
              "rewind sounds/mainSong2.mp3", "play sounds/mainSong2.mp3"}));
}

TEST_F(SessionTest, ACourseSetUpDirectlyStartsItsTrack) {
  Session session(parts());
  startAtMenu(session);
  // No tick follows before the events are checked, so apply() itself must act on the outcome of
  // the change and not leave it to the next tick.
  ASSERT_TRUE(session.apply([](Tick& t) { set_third_level(t); }));
  EXPECT_EQ(session.state().screen.level_num, 3);
  EXPECT_EQ(audio.events,
            (Events{"close sounds/music_1.mp3", "open sounds/music_4.mp3",
                    "rewind sounds/music_4.mp3", "play sounds/music_4.mp3"}));
}

TEST_F(SessionTest, StrikeSoundPlaysThenRewinds) {
  Session session(parts());
  startAtMenu(session);
  ASSERT_TRUE(session.apply([](Tick& t) { set_second_level(t); }));
  ASSERT_TRUE(session.tick(TickInput{}));
  // Setting up the course changed the track; clearing here leaves the strike alone in the list.
  audio.events.clear();
  ASSERT_TRUE(session.tick(holding(Key::Space)));
  ASSERT_EQ(session.state().screen.shotsTaken, 1);
  EXPECT_EQ(audio.events,
            (Events{"play sounds/strike.mp3", "rewind sounds/strike.mp3"}));
}

// Holing the ball on the first course moves on to the next one in the same tick, so the effect and
// the track change land in one list. The win sound has to come before the old track closes.
TEST_F(SessionTest, WinSoundsBeforeTheNextTrackAndGGIsPrinted) {
  Session session(parts());
  startAtMenu(session);
  ASSERT_TRUE(session.apply([](Tick& t) { set_first_level(t); }));
  ASSERT_TRUE(session.tick(TickInput{}));
  ASSERT_TRUE(session.apply(ballInHole));
  audio.events.clear();
  ASSERT_TRUE(session.tick(TickInput{}));
  EXPECT_TRUE(session.outcome().holed);
  EXPECT_EQ(output.lines, "GG\n");
  EXPECT_EQ(audio.events,
            (Events{"play sounds/win.mp3", "rewind sounds/win.mp3",
                    "close sounds/music_2.mp3", "open sounds/music_3.mp3",
                    "rewind sounds/music_3.mp3", "play sounds/music_3.mp3"}));
}

TEST_F(SessionTest, EndedTrackIsRewoundAndPlayedOnTheNextTick) {
  Session session(parts());
  startAtMenu(session);
  ASSERT_TRUE(session.apply([](Tick& t) { set_forth_level(t); }));
  ASSERT_TRUE(session.tick(TickInput{}));
  // Makes the players report that they have finished, as a track does at its end. The same player
  // is then rewound and played, with no close or open.
  audio.endAll();
  audio.events.clear();
  ASSERT_TRUE(session.tick(TickInput{}));
  EXPECT_EQ(audio.events,
            (Events{"rewind sounds/music_5.mp3", "play sounds/music_5.mp3"}));
  // It plays again: nothing more to do.
  audio.events.clear();
  ASSERT_TRUE(session.tick(TickInput{}));
  EXPECT_TRUE(audio.events.empty());
}

TEST_F(SessionTest, MissingCourseTrackEndsTheGameWithAFatalLine) {
  audio.missing.insert("sounds/music_6.mp3");
  Session session(parts());
  startAtMenu(session);
  // This course plays music_5, so the missing music_6 does no harm until the ball is holed and the
  // next course asks for it.
  ASSERT_TRUE(session.apply([](Tick& t) { set_forth_level(t); }));
  ASSERT_TRUE(session.tick(TickInput{}));
  ASSERT_TRUE(session.apply(ballInHole));

  EXPECT_FALSE(session.tick(TickInput{}));
  EXPECT_TRUE(session.ended());
  EXPECT_EQ(session.status(), 1);
  // The ball was holed on this tick, yet no "GG" appears: the track that cannot be opened ends the
  // game first.
  EXPECT_EQ(output.lines, "");
  EXPECT_TRUE(isFatalLine(output.errors,
                          "sounds/music_6.mp3: No such file or directory"))
      << output.errors;
}

// The inner block destroys the session while the fakes live on to record it. The start-up events
// were already cleared, so only the closes remain, and the set leaves their order open.
TEST_F(SessionTest, ClosesEveryPlayerAtItsEnd) {
  {
    Session session(parts());
    startAtMenu(session);
  }
  const std::set<std::string> closed(audio.events.begin(), audio.events.end());
  EXPECT_EQ(closed, (std::set<std::string>{
                        "close sounds/music_1.mp3", "close sounds/click.mp3",
                        "close sounds/strike.mp3", "close sounds/win.mp3"}));
}

// Each session owns its game: nothing is shared between two of them.
TEST_F(SessionTest, TwoSessionsPlayTheirOwnGames) {
  // The second session gets its own audio, so its calls stay out of the first one's list; the
  // screen, pictures and output are shared.
  FakeAudio otherAudio;
  Session first(parts());
  Session second(SessionParts{.screen = screen,
                              .pictures = catalogue,
                              .audio = otherAudio,
                              .output = &output});
  EXPECT_EQ(first.state(), GameState{});
  startAtMenu(first);
  ASSERT_TRUE(second.start());
  ASSERT_TRUE(second.tick(TickInput{}));
  ASSERT_TRUE(first.apply([](Tick& t) { set_first_level(t); }));
  EXPECT_EQ(first.state().screen.level_num, 1);
  EXPECT_EQ(second.state().screen.level_num, 0);
  EXPECT_TRUE(second.state().mainMenu.is_main_menu);
  // Ending one session must leave the other able to tick, which would fail if the ended flag or
  // the game state were shared.
  EXPECT_FALSE(second.tick(holding(Key::Escape)));
  EXPECT_FALSE(first.ended());
  EXPECT_TRUE(first.tick(TickInput{}));
}

}  // namespace
}  // namespace zembrolt::testing
