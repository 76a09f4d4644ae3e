// Music and sound effects as the game drives them: start-up, the track
// list and its cycling, restarts, the effects and the fatal log.
#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "game/levels_design.h"
#include "support/screen_fixture.h"

namespace zembrolt::testing {
namespace {

using MusicTest = ScreenTest;

// The tracks opened, in order, as "sounds/..." paths.
std::vector<std::string> openedTracks(const std::vector<std::string>& events) {
  std::vector<std::string> out;
  for (const std::string& e : events) {
    if (e.rfind("open sounds/music_", 0) == 0 ||
        e.rfind("open sounds/mainSong", 0) == 0) {
      out.push_back(e.substr(5));
    }
  }
  return out;
}

TEST_F(MusicTest, StartUpOpensEverythingThenRestartsTheFirstTrack) {
  startUp();
  const std::vector<std::string> expected{
      "context 44100",           "open sounds/music_1.mp3",
      "open sounds/click.mp3",   "open sounds/strike.mp3",
      "open sounds/win.mp3",     "close sounds/music_1.mp3",
      "open sounds/music_1.mp3", "rewind sounds/music_1.mp3",
  };
  ASSERT_GE(audio.events.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(audio.events.begin(),
                                     audio.events.begin() + expected.size()),
            expected);
  EXPECT_EQ(game.music.songPaths,
            (std::vector<std::string>{"music_1.mp3", "mainSong2.mp3",
                                      "mainSong3.mp3"}));
  EXPECT_EQ(game.music.selectedSong, 0);
  tick();
  EXPECT_TRUE(game.music.audioPlayerMusic->isPlaying());
}

TEST_F(MusicTest, ThreeBackslashPressesComeBackToTheScreensTrack) {
  startAtMenu();
  set_third_level();
  audio.events.clear();
  nextTrack(3);

  EXPECT_EQ(
      openedTracks(audio.events),
      (std::vector<std::string>{"sounds/mainSong2.mp3", "sounds/mainSong3.mp3",
                                "sounds/music_4.mp3"}));
  EXPECT_EQ(game.music.selectedSong, 0);
  const auto closed = indexOf(audio.events, "close sounds/mainSong3.mp3");
  const auto opened = indexOf(audio.events, "open sounds/music_4.mp3");
  EXPECT_LT(closed, opened);
  EXPECT_GT(indexOf(audio.events, "rewind sounds/music_4.mp3", opened), opened);
  EXPECT_TRUE(game.music.audioPlayerMusic->isPlaying());
}

TEST_F(MusicTest, ChosenTrackPlaysOnThroughACourseStart) {
  startAtMenu();
  nextTrack(1);
  audio.events.clear();
  set_third_level();
  tick();
  EXPECT_TRUE(openedTracks(audio.events).empty());
  EXPECT_EQ(game.music.songPaths[0], "music_4.mp3");
  EXPECT_TRUE(game.music.audioPlayerMusic->isPlaying());

  nextTrack(1);
  nextTrack(1);
  EXPECT_EQ(
      openedTracks(audio.events),
      (std::vector<std::string>{"sounds/mainSong3.mp3", "sounds/music_4.mp3"}));
}

// The ways back to the main menu.
enum class MenuReturn { dropDownCloses, backArea, digitOne, winOnCourse5 };

class MenuTrackTest
    : public MusicTest,
      public ::testing::WithParamInterface<std::tuple<MenuReturn, int>> {
 protected:
  void prepare(MenuReturn way) {
    switch (way) {
      case MenuReturn::dropDownCloses:
        releaseAt(menuButtonSpot);
        break;
      case MenuReturn::backArea:
        openControlsPage();
        break;
      case MenuReturn::digitOne:
        break;
      case MenuReturn::winOnCourse5:
        set_fifth_level();
        tick();
        putBallInHole();
        break;
    }
  }

  void returnToMenu(MenuReturn way) {
    switch (way) {
      case MenuReturn::dropDownCloses:
        releaseAt(nowhereSpot);
        break;
      case MenuReturn::backArea:
        pressAt(backAreaSpot);
        break;
      case MenuReturn::digitOne:
        held.insert(Key::Digit1);
        tick();
        break;
      case MenuReturn::winOnCourse5:
        ::testing::internal::CaptureStdout();
        tick();
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "GG\n");
        break;
    }
  }
};

TEST_P(MenuTrackTest, MenuTrackRestartsOnlyWhileNoOtherTrackIsChosen) {
  const auto [way, song] = GetParam();
  startAtMenu();
  nextTrack(song);
  prepare(way);
  audio.events.clear();
  returnToMenu(way);

  ASSERT_TRUE(game.menus.is_main_menu);
  EXPECT_EQ(game.music.songPaths[0], "music_1.mp3");
  if (song == 0) {
    EXPECT_EQ(openedTracks(audio.events), std::vector<std::string>{menuTrack});
    EXPECT_GT(indexOf(audio.events, std::string("rewind ") + menuTrack),
              indexOf(audio.events, std::string("open ") + menuTrack));
  } else {
    EXPECT_TRUE(openedTracks(audio.events).empty());
  }
  EXPECT_TRUE(game.music.audioPlayerMusic->isPlaying());
}

std::string menuReturnName(
    const ::testing::TestParamInfo<std::tuple<MenuReturn, int>>& info) {
  static const char* const names[] = {"DropDownCloses", "BackArea", "DigitOne",
                                      "WinOnCourse5"};
  return std::string(names[static_cast<int>(std::get<0>(info.param))]) +
         "Song" + std::to_string(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, MenuTrackTest,
    ::testing::Combine(::testing::Values(MenuReturn::dropDownCloses,
                                         MenuReturn::backArea,
                                         MenuReturn::digitOne,
                                         MenuReturn::winOnCourse5),
                       ::testing::Values(0, 1)),
    menuReturnName);

// Every play of an effect is followed at once by its rewind.
void expectPlayThenRewind(const std::vector<std::string>& events,
                          const std::string& effect, std::size_t plays) {
  EXPECT_EQ(countOf(events, "play " + effect), plays);
  EXPECT_EQ(countOf(events, "rewind " + effect), plays);
  for (std::size_t i = 0; i < events.size(); ++i) {
    if (events[i] != "play " + effect) continue;
    ASSERT_LT(i + 1, events.size());
    EXPECT_EQ(events[i + 1], "rewind " + effect) << "after event " << i;
  }
}

TEST_F(MusicTest, StrikeSoundPlaysThenRewinds) {
  startAtMenu();
  set_second_level();
  tick();
  audio.events.clear();
  held.insert(Key::Space);
  tick();
  ASSERT_EQ(game.screen.shotsTaken, 1);
  expectPlayThenRewind(audio.events, "sounds/strike.mp3", 1);
}

TEST_F(MusicTest, WinSoundPlaysThenRewindsBeforeTheNextCourseStarts) {
  startAtMenu();
  set_first_level();
  tick();
  putBallInHole();
  audio.events.clear();
  ::testing::internal::CaptureStdout();
  tick();
  ::testing::internal::GetCapturedStdout();
  ASSERT_EQ(game.screen.level_num, 2);
  expectPlayThenRewind(audio.events, "sounds/win.mp3", 1);
  EXPECT_LT(indexOf(audio.events, "rewind sounds/win.mp3"),
            indexOf(audio.events, "open sounds/music_3.mp3"));
}

TEST_F(MusicTest, CollisionClicksTwicePerTickForTheGhostAndTheBall) {
  startAtMenu();
  set_first_level();
  tick();
  held.insert(Key::Space);
  bool clicked = false;
  for (int i = 0; i < 120 && !clicked; ++i) {
    audio.events.clear();
    tick();
    clicked = countOf(audio.events, "play sounds/click.mp3") > 0;
  }
  ASSERT_TRUE(clicked);
  expectPlayThenRewind(audio.events, "sounds/click.mp3", 2);
}

TEST_F(MusicTest, EndedTrackIsRewoundAndPlayedOnTheNextTick) {
  startAtMenu();
  set_forth_level();
  tick();
  audio.endAll();
  ASSERT_FALSE(game.music.audioPlayerMusic->isPlaying());
  audio.events.clear();
  tick();

  const auto rewound = indexOf(audio.events, "rewind sounds/music_5.mp3");
  ASSERT_NE(rewound, -1);
  EXPECT_GT(indexOf(audio.events, "play sounds/music_5.mp3", rewound), rewound);
  EXPECT_TRUE(openedTracks(audio.events).empty());
  EXPECT_TRUE(game.music.audioPlayerMusic->isPlaying());
}

TEST_F(MusicTest, MissingCourseTrackEndsTheProgramWithAFatalLine) {
  audio.missing.insert("sounds/music_6.mp3");
  startAtMenu();
  set_forth_level();
  tick();
  putBallInHole();

  ::testing::internal::CaptureStderr();
  const std::optional<int> exit = tickCatchingExit();
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(exit, std::optional<int>(1));
  EXPECT_TRUE(
      std::regex_match(err, std::regex(R"(\d{4}/\d{2}/\d{2} \d{2}:\d{2}:\d{2} )"
                                       R"(sounds/music_6\.mp3: [^\n]+\n)")))
      << err;
}

TEST_F(MusicTest, MissingCourseTrackGoesUnnoticedWhileAnotherTrackIsChosen) {
  audio.missing.insert("sounds/music_6.mp3");
  startAtMenu();
  nextTrack(1);
  set_fifth_level();
  EXPECT_EQ(game.screen.level_num, 5);
  EXPECT_EQ(game.music.songPaths[0], "music_6.mp3");
  EXPECT_TRUE(game.music.audioPlayerMusic->isPlaying());
}

}  // namespace
}  // namespace zembrolt::testing
