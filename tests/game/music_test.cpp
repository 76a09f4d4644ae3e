// Music and sound effects as the game asks for them: the sound cues of
// start-up and of each tick (the track list and its cycling, screen
// tracks, restarts, the effects), and the end when a sound cannot be
// played. What the host's players do with the cues is tests/host/'s.
#include "game/music.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "game/courses.h"
#include "support/screen_fixture.h"

namespace zembrolt::testing {
namespace {

using Cues = std::vector<std::string>;

class MusicTest : public ScreenTest {
 protected:
  // One backslash press and its release: the cues of the press's tick.
  // The release asks for nothing.
  Cues pressBackslash() {
    held.insert(Key::Backslash);
    tick();
    // Copied before the release, because the next tick replaces the outcome.
    const Cues cues = cueNames(outcome);
    // Letting go is what makes the following call a new press, since a held key changes the track
    // just once.
    held.erase(Key::Backslash);
    tick();
    EXPECT_TRUE(outcome.sounds.empty());
    return cues;
  }
};

// songPaths and the course table hold bare file names, while a cue carries the path with its
// folder.
std::string musicCue(const std::string& track) {
  return "music sounds/" + track;
}

// The bare file name that a course start puts in slot 0 of songPaths.
std::string courseTrack(int course) { return courseDesign(course).track; }

// Slot 0 belongs to the current screen and begins with the menu's track. The other two slots are
// the same on every screen. Looking at a sound leaves no cue, so the list holds just the one track
// start.
TEST_F(MusicTest, StartUpLooksAtEverySoundThenStartsTheFirstTrack) {
  startUp();
  EXPECT_EQ(cueNames(outcome), Cues{musicCue("music_1.mp3")});
  EXPECT_TRUE(outcome.printed.empty());
  EXPECT_TRUE(game.music.audioContext);
  EXPECT_EQ(game.music.songPaths,
            (Cues{"music_1.mp3", "mainSong2.mp3", "mainSong3.mp3"}));
  EXPECT_EQ(game.music.selectedSong, 0);
}

// A sound start-up cannot play ends the game with a fatal line naming it,
// before any track starts.
class StartUpSoundTest : public MusicTest,
                         public ::testing::WithParamInterface<const char*> {};

TEST_P(StartUpSoundTest, ASoundThatCannotBePlayedEndsTheGame) {
  const std::string file = GetParam();
  // Has to come before startUp, which is when the files are looked at.
  catalogue.missingSounds.insert(file);
  EXPECT_THROW(startUp(), ProcessExit);
  // Stops the test when no end was recorded, since the next line reads through the optional.
  ASSERT_TRUE(outcome.end);
  EXPECT_EQ(*outcome.end, (GameEnd{1, file + ": No such file or directory"}));
  EXPECT_TRUE(outcome.sounds.empty());
}

INSTANTIATE_TEST_SUITE_P(Files, StartUpSoundTest,
                         ::testing::Values("sounds/music_1.mp3",
                                           "sounds/click.mp3",
                                           "sounds/strike.mp3",
                                           "sounds/win.mp3"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           // Test names may not hold a slash or a dot, so "sounds/click.mp3" is
                           // cut to "click.mp3" and then to "click".
                           std::string name = info.param;
                           name = name.substr(name.find('/') + 1);
                           return name.substr(0, name.find('.'));
                         });

// Needs no fixture, as effectFile works without a running game. EXPECT_STREQ compares the text,
// where EXPECT_EQ would compare pointers.
TEST(Effects, HaveTheirFiles) {
  EXPECT_STREQ(effectFile(Effect::Click), "sounds/click.mp3");
  EXPECT_STREQ(effectFile(Effect::Strike), "sounds/strike.mp3");
  EXPECT_STREQ(effectFile(Effect::Win), "sounds/win.mp3");
}

// Each press starts the next track at once.
TEST_F(MusicTest, ThreeBackslashPressesComeBackToTheScreensTrack) {
  startAtMenu();
  set_third_level(t);
  // The selection goes from 0 to 1, to 2 and back to 0. Slot 0 now holds the track of course 3 and
  // not the menu's, so that is what the third press must start.
  for (const std::string& track :
       {std::string("mainSong2.mp3"), std::string("mainSong3.mp3"),
        courseTrack(3)}) {
    EXPECT_EQ(pressBackslash(), Cues{musicCue(track)});
  }
  EXPECT_EQ(game.music.selectedSong, 0);
}

// The change comes with the press and not with the key being down: the first tick starts the
// second track, and three more ticks with the key held start nothing.
TEST_F(MusicTest, HeldBackslashChangesTheTrackOnce) {
  startAtMenu();
  held.insert(Key::Backslash);
  tick();
  EXPECT_EQ(cueNames(outcome), Cues{musicCue("mainSong2.mp3")});
  for (int i = 0; i < 3; ++i) {
    tick();
    EXPECT_TRUE(outcome.sounds.empty()) << "tick " << i;
  }
  EXPECT_EQ(game.music.selectedSong, 1);
}

TEST_F(MusicTest, ChosenTrackPlaysOnThroughACourseStart) {
  startAtMenu();
  nextTrack(1);
  forgetRecords();
  set_third_level(t);
  // setUp records what is asked for outside a tick, here by the course start itself, so both it
  // and the following tick have to be silent.
  EXPECT_TRUE(setUp.sounds.empty());
  tick();
  EXPECT_TRUE(outcome.sounds.empty());
  // The course's track is stored even though it isn't played, which is why the second press below,
  // going from slot 2 to slot 0, finds it.
  EXPECT_EQ(game.music.songPaths[0], courseTrack(3));

  EXPECT_EQ(pressBackslash(), Cues{musicCue("mainSong3.mp3")});
  EXPECT_EQ(pressBackslash(), Cues{musicCue(courseTrack(3))});
}

// The ways back to the main menu.
enum class MenuReturn { dropDownCloses, backArea, digitOne, winOnLastCourse };

class MenuTrackTest
    : public MusicTest,
      public ::testing::WithParamInterface<std::tuple<MenuReturn, int>> {
 protected:
  // Brings the game to one step before the return. The step itself is left to returnToMenu, so
  // that the outcome checked in the test holds only the cues of the returning tick.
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
      case MenuReturn::winOnLastCourse:
        // Only the last course leads back to the menu when won. The others go on to the next
        // course.
        set_course(t, courseCount());
        tick();
        putBallInHole();
        break;
    }
  }

  void returnToMenu(MenuReturn way) {
    switch (way) {
      case MenuReturn::dropDownCloses:
        // Moving the cursor off the open drop-down menu closes it, and closing it builds the main
        // menu again.
        releaseAt(nowhereSpot);
        break;
      case MenuReturn::backArea:
        pressAt(backAreaSpot);
        break;
      case MenuReturn::digitOne:
        held.insert(Key::Digit1);
        tick();
        break;
      case MenuReturn::winOnLastCourse:
        tick();
        EXPECT_EQ(outcome.printed, "GG\n");
        break;
    }
  }
};

// Slot 0 gets the menu's track in every case, but a cue follows only when slot 0 is selected. A
// win on the last course thus gives the win effect and the menu track for song 0, and the win
// effect alone for song 1.
TEST_P(MenuTrackTest, MenuTrackRestartsOnlyWhileNoOtherTrackIsChosen) {
  const auto [way, song] = GetParam();
  startAtMenu();
  nextTrack(song);
  prepare(way);
  returnToMenu(way);

  ASSERT_TRUE(game.mainMenu.is_main_menu);
  EXPECT_EQ(game.music.songPaths[0], "music_1.mp3");
  EXPECT_EQ(game.music.selectedSong, song);
  Cues expected;
  if (way == MenuReturn::winOnLastCourse) expected.push_back("effect win");
  if (song == 0) expected.push_back(std::string("music ") + menuTrack);
  EXPECT_EQ(cueNames(outcome), expected);
}

std::string menuReturnName(
    const ::testing::TestParamInfo<std::tuple<MenuReturn, int>>& info) {
  // Indexed by the value of the enum, so the order here must follow MenuReturn. Back area with
  // song 1 becomes BackAreaSong1.
  static const char* const names[] = {"DropDownCloses", "BackArea", "DigitOne",
                                      "WinOnLastCourse"};
  return std::string(names[static_cast<int>(std::get<0>(info.param))]) +
         "Song" + std::to_string(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, MenuTrackTest,
    ::testing::Combine(::testing::Values(MenuReturn::dropDownCloses,
                                         MenuReturn::backArea,
                                         MenuReturn::digitOne,
                                         MenuReturn::winOnLastCourse),
                       ::testing::Values(0, 1)),
    menuReturnName);

TEST_F(MusicTest, StrikeSoundsOnceOnTheStrikingTick) {
  startAtMenu();
  set_second_level(t);
  // Lets the course run one tick first, so the cues checked below come from the strike and not
  // from the course start.
  tick();
  held.insert(Key::Space);
  tick();
  ASSERT_EQ(game.screen.shotsTaken, 1);
  EXPECT_EQ(cueNames(outcome), Cues{"effect strike"});
  EXPECT_TRUE(outcome.struck);
}

TEST_F(MusicTest, WinSoundsBeforeTheNextCoursesTrackStarts) {
  startAtMenu();
  set_first_level(t);
  tick();
  putBallInHole();
  tick();
  ASSERT_EQ(game.screen.level_num, courseAfter(1));
  // The order is part of the check: the win belongs to the old course and must be asked for before
  // the next course brings its own track.
  EXPECT_EQ(cueNames(outcome),
            (Cues{"effect win", musicCue(courseTrack(courseAfter(1)))}));
  EXPECT_TRUE(outcome.holed);
}

TEST_F(MusicTest, CollisionClicksTwicePerTickForTheGhostAndTheBall) {
  startAtMenu();
  set_first_level(t);
  tick();
  held.insert(Key::Space);
  bool clicked = false;
  // The loop stops at the first tick that clicks, so the outcome still belongs to that tick when
  // the clicks are counted. The 120 ticks only keep a ball that never hits anything from looping
  // for ever.
  for (int i = 0; i < 120 && !clicked; ++i) {
    tick();
    clicked = countOf(cueNames(outcome), "effect click") > 0;
  }
  ASSERT_TRUE(clicked);
  EXPECT_EQ(countOf(cueNames(outcome), "effect click"), 2u);
}

// The host tells whether the music still plays; an ended track is asked
// to start again from its start, on every tick until it plays.
TEST_F(MusicTest, EndedTrackIsRestartedOnTheNextTick) {
  startAtMenu();
  set_forth_level(t);
  tick();
  EXPECT_TRUE(outcome.sounds.empty());
  catalogue.music = false;
  // Two ticks are needed to show that the request is repeated while the host still reports
  // silence.
  for (int i = 0; i < 2; ++i) {
    tick();
    EXPECT_EQ(cueNames(outcome), Cues{"restart music"}) << "tick " << i;
  }
  catalogue.music = true;
  tick();
  EXPECT_TRUE(outcome.sounds.empty());
}

// A track started in the tick plays, whatever the host says of the last.
TEST_F(MusicTest, ATrackStartedInTheTickIsNotRestarted) {
  startAtMenu();
  // The host reports silence in the same tick as the press, so both reasons to start music apply.
  // Only the new track may be asked for, with no restart beside it.
  catalogue.music = false;
  held.insert(Key::Backslash);
  tick();
  EXPECT_EQ(cueNames(outcome), Cues{musicCue("mainSong2.mp3")});
}

TEST_F(MusicTest, MissingCourseTrackEndsTheGameWithAFatalLine) {
  const int last = courseCount();
  const std::string track = "sounds/" + courseTrack(last);
  catalogue.missingSounds.insert(track);
  startAtMenu();
  // Starts one course earlier, so that the missing track is first needed inside a tick, when the
  // win moves the game on to the last course.
  set_course(t, last - 1);
  tick();
  putBallInHole();

  const std::optional<int> exit = tickCatchingExit();
  EXPECT_EQ(exit, std::optional<int>(1));
  ASSERT_TRUE(outcome.end);
  EXPECT_EQ(outcome.end->fatal, track + ": No such file or directory");
  // Nothing more is printed or played once the game has ended.
  EXPECT_EQ(outcome.printed, "");
  EXPECT_EQ(cueNames(outcome), Cues{"effect win"});
}

// The file is needed only when slot 0 is selected. With track 1 chosen, the course start stores
// the missing name and goes on, with no end recorded and no sound asked for.
TEST_F(MusicTest, MissingCourseTrackGoesUnnoticedWhileAnotherTrackIsChosen) {
  const int last = courseCount();
  catalogue.missingSounds.insert("sounds/" + courseTrack(last));
  startAtMenu();
  nextTrack(1);
  forgetRecords();
  set_course(t, last);
  EXPECT_EQ(game.screen.level_num, last);
  EXPECT_EQ(game.music.songPaths[0], courseTrack(last));
  EXPECT_FALSE(setUp.end);
  EXPECT_TRUE(setUp.sounds.empty());
  tick();
  EXPECT_TRUE(outcome.sounds.empty());
}

}  // namespace
}  // namespace zembrolt::testing
