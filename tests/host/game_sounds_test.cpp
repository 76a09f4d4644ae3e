// The game's sounds on the host's audio output: what each sound cue does
// to the music player and the three effect players.
#include "host/game_sounds.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/music.h"
#include "support/fakes.h"

namespace zembrolt::testing {
namespace {

using Events = std::vector<std::string>;

// Runs the real sound logic on a fake output that logs each call as a verb and a file name. Tests
// send cues and compare the log, so both the calls and their order count.
class GameSoundsTest : public ::testing::Test {
 protected:
  // The effects open and the first track playing; the log emptied.
  void startPlaying() {
    std::string error;
    // A failed assertion leaves only this helper, not the test that called it.
    ASSERT_TRUE(sounds.openEffects(error)) << error;
    ASSERT_TRUE(sounds.play(SoundCue::music("sounds/music_1.mp3"), error))
        << error;
    // Drops the opening calls, so that expected lists hold only what the test itself causes.
    audio.events.clear();
  }
  // Also checks that an error text is given exactly when playing fails. Tests that expect a
  // certain error call sounds.play() directly to read it.
  bool play(const SoundCue& cue) {
    std::string error;
    const bool played = sounds.play(cue, error);
    EXPECT_EQ(error.empty(), played) << error;
    return played;
  }

  // Must stay declared before the sounds, which are constructed from it.
  FakeAudio audio;
  GameSounds sounds{audio};
};

struct CueCase {
  const char* name;
  SoundCue cue;
  Events events;  // with the menu's track playing
};

// GoogleTest finds this by its name and argument type and prints the case's name instead of its
// raw bytes.
void PrintTo(const CueCase& c, std::ostream* os) { *os << c.name; }

// Effects are already open, so their cues only play and rewind. A music cue closes the current
// track and opens the new one even when both are the same file, while a restart keeps the open
// player.
const CueCase cueCases[] = {
    {"Click",
     SoundCue::play(Effect::Click),
     {"play sounds/click.mp3", "rewind sounds/click.mp3"}},
    {"Strike",
     SoundCue::play(Effect::Strike),
     {"play sounds/strike.mp3", "rewind sounds/strike.mp3"}},
    {"Win",
     SoundCue::play(Effect::Win),
     {"play sounds/win.mp3", "rewind sounds/win.mp3"}},
    {"Music",
     SoundCue::music("sounds/music_2.mp3"),
     {"close sounds/music_1.mp3", "open sounds/music_2.mp3",
      "rewind sounds/music_2.mp3", "play sounds/music_2.mp3"}},
    {"SameMusicAgain",
     SoundCue::music("sounds/music_1.mp3"),
     {"close sounds/music_1.mp3", "open sounds/music_1.mp3",
      "rewind sounds/music_1.mp3", "play sounds/music_1.mp3"}},
    {"RestartMusic",
     SoundCue::restartMusic(),
     {"rewind sounds/music_1.mp3", "play sounds/music_1.mp3"}},
};

class CueTest : public GameSoundsTest,
                public ::testing::WithParamInterface<CueCase> {};

TEST_P(CueTest, DrivesThePlayers) {
  startPlaying();
  EXPECT_TRUE(play(GetParam().cue));
  EXPECT_EQ(audio.events, GetParam().events);
  // Holds for effects too: they sound beside the track and do not stop it.
  EXPECT_TRUE(sounds.musicPlaying());
}

INSTANTIATE_TEST_SUITE_P(Cues, CueTest, ::testing::ValuesIn(cueCases),
                         [](const ::testing::TestParamInfo<CueCase>& info) {
                           // Becomes part of the test's name, so case names must be unique and
                           // free of spaces.
                           return std::string(info.param.name);
                         });

TEST_F(GameSoundsTest, OpensTheEffectsOnce) {
  std::string error;
  ASSERT_TRUE(sounds.openEffects(error));
  ASSERT_TRUE(sounds.openEffects(error));
  // Three opens after two calls: the second call succeeds without touching the output.
  EXPECT_EQ(audio.events,
            (Events{"open " + std::string(effectFile(Effect::Click)),
                    "open " + std::string(effectFile(Effect::Strike)),
                    "open " + std::string(effectFile(Effect::Win))}));
}

TEST_F(GameSoundsTest, AnEffectThatCannotBeOpenedIsNamed) {
  audio.missing.insert(effectFile(Effect::Strike));
  std::string error;
  EXPECT_FALSE(sounds.openEffects(error));
  EXPECT_EQ(error, "sounds/strike.mp3: No such file or directory");
}

TEST_F(GameSoundsTest, ATrackThatCannotBeOpenedIsNamedAndNothingPlays) {
  startPlaying();
  // The old track is closed before the new one is opened, so a failed change leaves silence, not
  // the old music.
  audio.missing.insert("sounds/music_6.mp3");
  std::string error;
  EXPECT_FALSE(sounds.play(SoundCue::music("sounds/music_6.mp3"), error));
  EXPECT_EQ(error, "sounds/music_6.mp3: No such file or directory");
  EXPECT_FALSE(sounds.musicPlaying());
  EXPECT_EQ(audio.events, Events{"close sounds/music_1.mp3"});
}

TEST_F(GameSoundsTest, BeforeAnyTrackNothingPlaysOrRestarts) {
  EXPECT_FALSE(sounds.musicPlaying());
  EXPECT_TRUE(play(SoundCue::restartMusic()));
  // The effects were not opened in this test; such a cue counts as played but reaches no player.
  EXPECT_TRUE(play(SoundCue::play(Effect::Click)));
  EXPECT_TRUE(audio.events.empty());
  EXPECT_TRUE(play(SoundCue::music("sounds/music_1.mp3")));
  EXPECT_EQ(audio.events,
            (Events{"open sounds/music_1.mp3", "rewind sounds/music_1.mp3",
                    "play sounds/music_1.mp3"}));
}

TEST_F(GameSoundsTest, MusicPlayingFollowsTheTrack) {
  startPlaying();
  EXPECT_TRUE(sounds.musicPlaying());
  // The track runs out by itself. Its player stays open, which is why a restart can bring it back.
  audio.endAll();
  EXPECT_FALSE(sounds.musicPlaying());
  EXPECT_TRUE(play(SoundCue::restartMusic()));
  EXPECT_TRUE(sounds.musicPlaying());
}

TEST_F(GameSoundsTest, ClosesEveryPlayer) {
  startPlaying();
  sounds.closeAll();
  // The track closes first, then the effects in the order they were opened.
  EXPECT_EQ(audio.events,
            (Events{"close sounds/music_1.mp3", "close sounds/click.mp3",
                    "close sounds/strike.mp3", "close sounds/win.mp3"}));
  EXPECT_FALSE(sounds.musicPlaying());
}

}  // namespace
}  // namespace zembrolt::testing
