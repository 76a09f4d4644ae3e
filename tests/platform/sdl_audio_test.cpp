// SdlAudio on SDL's dummy audio driver, which still mixes in real time, so
// the tests wait for sounds to end by polling with a generous timeout.
#include "sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace zembrolt {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// Bounds each wait separately. The longest sound lasts about 2 s, so a slow machine has room,
// while a player stuck playing fails its test instead of hanging the run.
constexpr auto kTimeout = std::chrono::seconds(10);
// The fixtures decode to about 0.34 s and 2.05 s; playback measured from its
// start may not end much sooner than that.
constexpr double kShortMinSeconds = 0.2;

std::string fixture(const std::string& name) {
  return std::string(ZEMBROLT_SOURCE_DIR) + "/tests/data/" + name;
}

const std::string kShort = fixture("tone_300ms.mp3");
const std::string kLong = fixture("tone_2s.mp3");

// Polls until the player leaves the playing set; the seconds it took, or
// nothing on timeout.
std::optional<double> secondsUntilEnd(AudioPlayer& player) {
  // The time counts from this call and not from play(), so a lower bound on the result means
  // something only when the call directly follows the play() or rewind() that started the sound.
  const auto start = Clock::now();
  while (player.isPlaying()) {
    if (Clock::now() - start > kTimeout) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return Seconds(Clock::now() - start).count();
}

// How many mixer streams of this kind are sounding right now.
int sounding(AudioKind kind) {
  // Mix_PlayingMusic() gives 0 or 1, as SDL_mixer has a single music stream. Mix_Playing(-1)
  // counts the busy channels of the whole mixer, so a test expecting exactly 1 must have no other
  // effect sounding.
  return kind == AudioKind::Music ? Mix_PlayingMusic() : Mix_Playing(-1);
}

// The test runner picks the dummy driver; a bare run of the binary on a
// machine without a sound card should not fail for want of it.
void useDummyDriverUnlessChosen() { setenv("SDL_AUDIODRIVER", "dummy", 0); }

// The result becomes the suffix of the parameterised test names, so it must be unique for each
// kind and hold only letters, digits or underscores, as GoogleTest requires.
const char* kindName(AudioKind kind) {
  return kind == AudioKind::Music ? "Music" : "Effect";
}

// Opens a context of its own for each test, since GoogleTest builds a new fixture object every
// time; counts of decoded effects thus start at zero. Players held in a test body go away before
// audio_ does; the reverse order is tried in PlayersMayOutliveTheAudioSystem.
class SdlAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must come before createContext(), because SDL reads the variable when its audio starts. If
    // the assertion below fails, GoogleTest skips the test body.
    useDummyDriverUnlessChosen();
    std::string error;
    ASSERT_TRUE(audio_.createContext(44100, error)) << error;
  }

  AudioPlayerRef open(const std::string& path, AudioKind kind) {
    std::string error;
    AudioPlayerRef player = audio_.newPlayer(path, kind, error);
    // An ASSERT macro returns void and cannot be used in a function with a result. A failure is
    // therefore recorded here and the null handed back, so callers check for null before they use
    // the player.
    EXPECT_NE(player, nullptr) << error;
    return player;
  }

  SdlAudio audio_;
};

// Runs the same expectations for effects and for music, so both kinds must follow one set of rules
// for play, rewind and close although SDL_mixer plays them by different means.
class SdlAudioKindTest : public SdlAudioTest,
                         public ::testing::WithParamInterface<AudioKind> {
 protected:
  AudioKind kind() const { return GetParam(); }

  // A short player that has played to its end.
  AudioPlayerRef endedShortPlayer() {
    AudioPlayerRef player = open(kShort, kind());
    // open() has already recorded the failure; returning here only avoids using a null player.
    if (player == nullptr) return nullptr;
    player->play();
    EXPECT_TRUE(secondsUntilEnd(*player).has_value());
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(sounding(kind()), 0);
    return player;
  }
};

TEST_F(SdlAudioTest, OpensStereoSigned16BitAtTheRequestedRate) {
  int rate = 0;
  Uint16 format = 0;
  int channels = 0;
  // Mix_QuerySpec() returns how often the device has been opened, so 1 means open exactly once.
  // The three values are what the mixer really runs with, not what was asked for.
  ASSERT_EQ(Mix_QuerySpec(&rate, &format, &channels), 1);
  EXPECT_EQ(rate, 44100);
  EXPECT_EQ(format, AUDIO_S16SYS);
  EXPECT_EQ(channels, 2);
}

TEST_F(SdlAudioTest, SecondContextInTheProcessIsRefused) {
  // The fixture's audio_ already holds the open context, so this second object has to be turned
  // down, with a reason, while the first stays alive.
  SdlAudio other;
  std::string error;
  EXPECT_FALSE(other.createContext(44100, error));
  EXPECT_FALSE(error.empty());
}

TEST(SdlAudioNoContextTest, NewPlayerNeedsAContext) {
  useDummyDriverUnlessChosen();
  SdlAudio audio;
  std::string error;
  EXPECT_EQ(audio.newPlayer(kShort, AudioKind::Effect, error), nullptr);
  // Searching backwards from position 0 can match only at the very start, so this reads as "error
  // starts with the path and a colon"; anything else gives npos.
  EXPECT_EQ(error.rfind(kShort + ": ", 0), 0u) << error;
}

TEST(SdlAudioNoContextTest, UnknownDriverFailsWithAReason) {
  // SDL picks its driver when audio is initialised. Were it already running, the bad name set
  // below would have no effect and the check for 0 further down could not hold.
  if (SDL_WasInit(SDL_INIT_AUDIO) != 0) {
    GTEST_SKIP() << "SDL audio already initialised elsewhere";
  }
  useDummyDriverUnlessChosen();
  const char* before = std::getenv("SDL_AUDIODRIVER");
  // Copied because a later setenv() may invalidate the pointer that getenv() gave. After this,
  // before is only compared with null, to tell an unset variable from a set one.
  const std::string saved = before != nullptr ? before : "";
  setenv("SDL_AUDIODRIVER", "zembrolt_no_such_driver", 1);
  std::string error;
  {
    // The inner block destroys the failed object before SDL_WasInit() is asked, so the check
    // covers the state left once both the failed creation and the destructor are done.
    SdlAudio audio;
    EXPECT_FALSE(audio.createContext(44100, error));
  }
  if (before != nullptr) {
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  // A later context still opens.
  SdlAudio audio;
  EXPECT_TRUE(audio.createContext(44100, error)) << error;
}

TEST_P(SdlAudioKindTest, NewPlayerIsNotPlaying) {
  AudioPlayerRef player = open(kShort, kind());
  ASSERT_NE(player, nullptr);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(sounding(kind()), 0);
}

TEST_P(SdlAudioKindTest, PlaysToItsEndAndDropsOut) {
  AudioPlayerRef player = open(kShort, kind());
  ASSERT_NE(player, nullptr);
  player->play();
  EXPECT_TRUE(player->isPlaying());
  EXPECT_EQ(sounding(kind()), 1);
  const std::optional<double> took = secondsUntilEnd(*player);
  ASSERT_TRUE(took.has_value());
  // Shows that the sound ran in real time: a player that dropped out at once would also end in
  // silence, but long before 0.2 s.
  EXPECT_GE(*took, kShortMinSeconds);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(sounding(kind()), 0);
}

TEST_P(SdlAudioKindTest, SecondPlayLeavesItPlaying) {
  AudioPlayerRef player = open(kShort, kind());
  ASSERT_NE(player, nullptr);
  player->play();
  // A second play() on a sounding player must not take another channel; for an effect that would
  // make the count 2.
  player->play();
  EXPECT_TRUE(player->isPlaying());
  EXPECT_EQ(sounding(kind()), 1);
  EXPECT_TRUE(secondsUntilEnd(*player).has_value());
}

TEST_P(SdlAudioKindTest, PlayAtItsEndWithoutRewindStaysSilent) {
  AudioPlayerRef player = endedShortPlayer();
  ASSERT_NE(player, nullptr);
  player->play();
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(sounding(kind()), 0);
  // Tried twice, because the first silent play() must not leave the player in a state from which
  // the next one starts it.
  player->play();
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(sounding(kind()), 0);
}

TEST_P(SdlAudioKindTest, RewindThenPlayRestartsItAfterItsEnd) {
  AudioPlayerRef player = endedShortPlayer();
  ASSERT_NE(player, nullptr);
  player->rewind();
  EXPECT_FALSE(player->isPlaying());  // a rewind does not start it
  EXPECT_EQ(sounding(kind()), 0);
  player->play();
  EXPECT_TRUE(player->isPlaying());
  EXPECT_EQ(sounding(kind()), 1);
  const std::optional<double> took = secondsUntilEnd(*player);
  ASSERT_TRUE(took.has_value());
  // The full length again, so play() began at the start and not near the old end.
  EXPECT_GE(*took, kShortMinSeconds);
}

TEST_P(SdlAudioKindTest, PlayThenRewindAtItsEndSoundsFromTheStart) {
  AudioPlayerRef player = endedShortPlayer();
  ASSERT_NE(player, nullptr);
  // Several rounds, each triggered right at the end of the previous one.
  for (int round = 0; round < 3; ++round) {
    // At the end, play() alone stays silent and rewind() alone does not start anything, yet play()
    // followed by rewind() must sound. The player thus has to remember that it was asked to play
    // until the rewind gives it something to play.
    player->play();
    player->rewind();
    EXPECT_TRUE(player->isPlaying()) << "round " << round;
    EXPECT_EQ(sounding(kind()), 1) << "round " << round;
    const std::optional<double> took = secondsUntilEnd(*player);
    ASSERT_TRUE(took.has_value()) << "round " << round;
    EXPECT_GE(*took, kShortMinSeconds) << "round " << round;
  }
}

TEST_P(SdlAudioKindTest, RewindWhilePlayingGoesOnFromTheStart) {
  AudioPlayerRef player = open(kLong, kind());
  ASSERT_NE(player, nullptr);
  player->play();
  const auto started = Clock::now();
  while (Clock::now() - started < std::chrono::seconds(1)) {
    // Checked throughout the first second, so a dropout shows here and is not mistaken for a fault
    // of the rewind.
    ASSERT_TRUE(player->isPlaying());
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  player->rewind();
  EXPECT_TRUE(player->isPlaying());
  EXPECT_EQ(sounding(kind()), 1);
  // Without the rewind it would end about a second from now.
  const std::optional<double> took = secondsUntilEnd(*player);
  ASSERT_TRUE(took.has_value());
  // The sound lasts about 2.05 s and one second has gone. Without the rewind about 1.05 s would be
  // left, with it about 2.05 s; 1.5 lies between the two.
  EXPECT_GE(*took, 1.5);
}

TEST_P(SdlAudioKindTest, RetriggeringNeverOverlapsItself) {
  AudioPlayerRef player = open(kShort, kind());
  ASSERT_NE(player, nullptr);
  for (int trigger = 0; trigger < 20; ++trigger) {
    player->play();
    player->rewind();
    EXPECT_TRUE(player->isPlaying());
    // If each trigger took a fresh channel, the effect count would climb from 1 towards 20.
    EXPECT_EQ(sounding(kind()), 1);
  }
  // Closed in the middle of the sound, which must stop at once and not play out.
  player->close();
  EXPECT_EQ(sounding(kind()), 0);
}

TEST_P(SdlAudioKindTest, CloseEndsThePlayerForGood) {
  AudioPlayerRef player = open(kShort, kind());
  ASSERT_NE(player, nullptr);
  player->play();
  ASSERT_TRUE(player->isPlaying());
  player->close();
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(sounding(kind()), 0);
  // Closing twice must do no harm, and play() then rewind(), which revives a player at its end,
  // must not revive a closed one.
  player->close();
  player->play();
  player->rewind();
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(sounding(kind()), 0);
}

TEST_P(SdlAudioKindTest, MissingFileIsNamedWithTheReason) {
  const std::string path = fixture("no_such_sound.mp3");
  std::string error;
  EXPECT_EQ(audio_.newPlayer(path, kind(), error), nullptr);
  // Compared in full, unlike the other rejections, because the reason for a missing file is the
  // system's own fixed text.
  EXPECT_EQ(error, path + ": No such file or directory");
}

TEST_P(SdlAudioKindTest, DirectoryIsRejected) {
  const std::string path = fixture("");
  std::string error;
  EXPECT_EQ(audio_.newPlayer(path, kind(), error), nullptr);
  // Only the path prefix is checked, leaving the wording of the reason open. On Linux a directory
  // can be opened for reading and fails only when read, so the reason may come from a later step
  // than for a missing file.
  EXPECT_EQ(error.rfind(path + ": ", 0), 0u) << error;
}

TEST_P(SdlAudioKindTest, CorruptFilesAreRejected) {
  for (const char* name : {"random_bytes.mp3", "text.mp3"}) {
    const std::string path = fixture(name);
    std::string error;
    EXPECT_EQ(audio_.newPlayer(path, kind(), error), nullptr) << name;
    EXPECT_EQ(error.rfind(path + ": ", 0), 0u) << error;
    // The 2 is the length of the colon and space, so at least one character of reason must follow
    // them.
    EXPECT_GT(error.size(), path.size() + 2) << "no reason given";
  }
  // A failed decode must not stay behind as a decoded effect.
  if (kind() == AudioKind::Effect) {
    EXPECT_EQ(audio_.decodedEffectCount(), 0u);
  }
}

// Each TEST_P above runs once per kind, under names such as
// BothKinds/SdlAudioKindTest.NewPlayerIsNotPlaying/Effect.
INSTANTIATE_TEST_SUITE_P(BothKinds, SdlAudioKindTest,
                         ::testing::Values(AudioKind::Effect, AudioKind::Music),
                         [](const ::testing::TestParamInfo<AudioKind>& info) {
                           return std::string(kindName(info.param));
                         });

TEST_F(SdlAudioTest, EffectIsDecodedOncePerPath) {
  EXPECT_EQ(audio_.decodedEffectCount(), 0u);
  AudioPlayerRef first = open(kShort, AudioKind::Effect);
  AudioPlayerRef second = open(kShort, AudioKind::Effect);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // Two players, one path, one decoded sound; the count goes by path and not by player.
  EXPECT_EQ(audio_.decodedEffectCount(), 1u);
  // Each has a channel of its own.
  first->play();
  second->play();
  EXPECT_EQ(Mix_Playing(-1), 2);
  // Closing one player must stop only its own channel, though both play the same decoded sound.
  first->close();
  EXPECT_TRUE(second->isPlaying());
  EXPECT_EQ(Mix_Playing(-1), 1);
  // Closing keeps the decoded sound for later players.
  second->close();
  AudioPlayerRef third = open(kShort, AudioKind::Effect);
  EXPECT_EQ(audio_.decodedEffectCount(), 1u);
  AudioPlayerRef other = open(kLong, AudioKind::Effect);
  EXPECT_EQ(audio_.decodedEffectCount(), 2u);
  // Music is never decoded up front.
  AudioPlayerRef music = open(fixture("tone_2s.mp3"), AudioKind::Music);
  EXPECT_EQ(audio_.decodedEffectCount(), 2u);
}

TEST_F(SdlAudioTest, ManyEffectPlayersEachGetAChannel) {
  std::vector<AudioPlayerRef> players;
  // Forty is well past the 8 channels SDL_mixer starts with, so the mixer has to be given more.
  for (int i = 0; i < 40; ++i) {
    players.push_back(open(kShort, AudioKind::Effect));
    ASSERT_NE(players.back(), nullptr);
  }
  // Started only after all are open, so the sounds, about 0.34 s long, still overlap when they are
  // counted.
  for (AudioPlayerRef& player : players) player->play();
  EXPECT_EQ(Mix_Playing(-1), 40);
  for (AudioPlayerRef& player : players) EXPECT_TRUE(player->isPlaying());
  players.clear();  // destroying a player closes it
  EXPECT_EQ(Mix_Playing(-1), 0);
}

// Muted, every channel (those opened later too) and the music are at
// volume 0, and the players play on as before: the game sees nothing.
TEST_F(SdlAudioTest, MutingSilencesEverythingAndPlaysOn) {
  const auto volumes = [] {
    std::vector<int> all{Mix_VolumeMusic(-1)};
    // Passing -1 to the mixer's volume and allocation calls only asks for the current value. The
    // channel count is read anew on each call, so channels added since the last one are included.
    for (int c = 0; c < Mix_AllocateChannels(-1); ++c) {
      all.push_back(Mix_Volume(c, -1));
    }
    return all;
  };
  const auto allAt = [](const std::vector<int>& all, int volume) {
    return std::all_of(all.begin(), all.end(),
                       [volume](int v) { return v == volume; });
  };
  AudioPlayerRef music = open(kLong, AudioKind::Music);
  ASSERT_NE(music, nullptr);
  music->play();
  audio_.setMuted(true);
  std::vector<AudioPlayerRef> effects;
  for (int i = 0; i < 40; ++i)
    effects.push_back(open(kShort, AudioKind::Effect));
  // Makes sure the volume check below reaches channels added after the mute and not only those
  // that were there before it.
  ASSERT_GT(Mix_AllocateChannels(-1), 32) << "no channels were added";
  EXPECT_TRUE(allAt(volumes(), 0));
  effects[0]->play();
  EXPECT_TRUE(effects[0]->isPlaying());
  EXPECT_TRUE(music->isPlaying());
  ASSERT_TRUE(secondsUntilEnd(*effects[0]).has_value());
  audio_.setMuted(false);
  // Unmuting must also raise the channels that were added while muted and never had full volume
  // before.
  EXPECT_TRUE(allAt(volumes(), MIX_MAX_VOLUME));
}

TEST(SdlAudioNoContextTest, MutedBeforeTheContextOpensIsMutedAfter) {
  useDummyDriverUnlessChosen();
  SdlAudio audio;
  // No mixer is open yet, so the wish has to be remembered and applied when createContext()
  // succeeds.
  audio.setMuted(true);
  std::string error;
  ASSERT_TRUE(audio.createContext(44100, error)) << error;
  EXPECT_EQ(Mix_VolumeMusic(-1), 0);
  EXPECT_EQ(Mix_Volume(-1, -1), 0);
}

TEST_F(SdlAudioTest, MusicAndEffectsPlayTogether) {
  AudioPlayerRef music = open(kLong, AudioKind::Music);
  AudioPlayerRef effect = open(kShort, AudioKind::Effect);
  ASSERT_NE(music, nullptr);
  ASSERT_NE(effect, nullptr);
  music->play();
  effect->play();
  effect->rewind();
  EXPECT_TRUE(music->isPlaying());
  EXPECT_TRUE(effect->isPlaying());
  ASSERT_TRUE(secondsUntilEnd(*effect).has_value());
  // The effect ends after about 0.34 s of the music's 2.05 s, so the music must still have well
  // over a second to go.
  EXPECT_TRUE(music->isPlaying());
}

TEST_F(SdlAudioTest, NewerMusicPlayerTakesTheMusicStream) {
  AudioPlayerRef older = open(kLong, AudioKind::Music);
  AudioPlayerRef newer = open(kLong, AudioKind::Music);
  ASSERT_NE(older, nullptr);
  ASSERT_NE(newer, nullptr);
  older->play();
  newer->play();
  EXPECT_FALSE(older->isPlaying());
  EXPECT_TRUE(newer->isPlaying());
  older->play();  // it has dropped out, as if at its end
  EXPECT_FALSE(older->isPlaying());
  EXPECT_TRUE(newer->isPlaying());
  // Closing a player that has lost the stream must not halt the music that now belongs to the
  // newer one.
  older->close();
  EXPECT_TRUE(newer->isPlaying());
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  newer->close();
  EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(SdlAudioTest, MusicIsCheapToReopen) {
  // The game may close and reopen its music every tick.
  const auto start = Clock::now();
  for (int tick = 0; tick < 100; ++tick) {
    AudioPlayerRef music = open(kLong, AudioKind::Music);
    ASSERT_NE(music, nullptr);
    music->play();
    music->rewind();
    ASSERT_TRUE(music->isPlaying());
    music->close();
  }
  EXPECT_EQ(Mix_PlayingMusic(), 0);
  // A hundred rounds in 5 s allow 50 ms a round on average.
  EXPECT_LT(Seconds(Clock::now() - start).count(), 5.0);
}

TEST(SdlAudioLifetimeTest, PlayersMayOutliveTheAudioSystem) {
  useDummyDriverUnlessChosen();
  // Declared outside the block so that they are still held when the audio object inside it is
  // destroyed.
  AudioPlayerRef music;
  AudioPlayerRef effect;
  AudioPlayerRef closedEarly;
  {
    SdlAudio audio;
    std::string error;
    ASSERT_TRUE(audio.createContext(44100, error)) << error;
    music = audio.newPlayer(kLong, AudioKind::Music, error);
    effect = audio.newPlayer(kShort, AudioKind::Effect, error);
    closedEarly = audio.newPlayer(kShort, AudioKind::Effect, error);
    ASSERT_NE(music, nullptr);
    ASSERT_NE(effect, nullptr);
    ASSERT_NE(closedEarly, nullptr);
    music->play();
    effect->play();
    // Covers a player closed while the audio system lived and closed again after it has gone.
    closedEarly->close();
  }
  EXPECT_FALSE(music->isPlaying());
  EXPECT_FALSE(effect->isPlaying());
  // Every call must now be harmless, including play() then rewind(), which would otherwise start a
  // sound.
  music->play();
  music->rewind();
  effect->play();
  effect->rewind();
  EXPECT_FALSE(music->isPlaying());
  EXPECT_FALSE(effect->isPlaying());
  music->close();
  effect->close();
  closedEarly->close();
  music.reset();
  effect.reset();
  closedEarly.reset();

  // The process can open a fresh context afterwards.
  SdlAudio audio;
  std::string error;
  ASSERT_TRUE(audio.createContext(44100, error)) << error;
  AudioPlayerRef again = audio.newPlayer(kShort, AudioKind::Effect, error);
  ASSERT_NE(again, nullptr) << error;
  again->play();
  EXPECT_TRUE(again->isPlaying());
}

}  // namespace
}  // namespace zembrolt
