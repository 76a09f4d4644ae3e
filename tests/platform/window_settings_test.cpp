/*
 * Checks how window settings are parsed, formatted, located and kept on disk, and how the size of
 * the opening window is worked out. The parsing tests use strings alone. The file tests pass
 * through a WindowSettingsKeeper, which loads when built and takes changes through keep(), and
 * then read the file back with loadWindowSettings() or compare the exact text put on standard
 * error. The size tests need no window: they feed areas and scales for a 1200x600 picture into
 * plain functions.
 */
#include "sdl/window_settings.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "sdl/window_size.h"
#include "support/modes_bind.h"
#include "support/scratch_folder.h"

namespace zembrolt::testing {
namespace {

// The settings are filled by position, scale first and fullscreen second; fields left out keep
// their defaults, which is also what damaged text must give.
struct ParseCase {
  const char* text;
  WindowSettings settings;
};

// One bad line discards the good ones too: with scale=two, the valid fullscreen=1 is lost as well.
// Scales 0 and 17 fall just outside the accepted range, and flags take only 0 or 1. Comments,
// blank lines, a carriage return before the newline and a missing last newline are accepted, but a
// trailing space is not.
TEST(WindowSettingsTest, ReadsItsLinesAndCallsAnythingElseDamaged) {
  const ParseCase cases[] = {
      {"", {}},
      {"scale=2\nfullscreen=1\n", {2, true}},
      {"# comment\n\nfullscreen=0\r\nscale=16", {16, false}},
      {"fullscreen=1\n", {0, true}},
      {"muted=1\nwhole_pixels=1\n", {0, false, true, true}},
      {"whole_pixels=0\nmuted=0\nscale=3", {3, false, false, false}},
      {"scale=0\nfullscreen=1\n", {}},
      {"scale=17\n", {}},
      {"scale=two\nfullscreen=1\n", {}},
      {"scale=2 \n", {}},
      {"fullscreen=2\n", {}},
      {"muted=yes\nscale=2\n", {}},
      {"whole_pixels=-1\n", {}},
      {"colour=blue\nscale=2\n", {}},
      {"scale 2\n", {}},
      {"\x89PNG\r\n\x1a\n", {}},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseWindowSettings(c.text), c.settings);
  }
}

TEST(WindowSettingsTest, FormatReadsBack) {
  for (const WindowSettings s :
       {WindowSettings{}, WindowSettings{1, false}, WindowSettings{3, true},
        WindowSettings{0, false, true, false},
        WindowSettings{2, true, false, true}}) {
    // A scale of 0 must be written without a scale line: scale=0 counts as damaged, so reading it
    // back would also lose the flag set in the fourth case.
    EXPECT_EQ(parseWindowSettings(formatWindowSettings(s)), s);
  }
}

TEST(WindowSettingsTest, PathFollowsXdgConfigHomeThenHome) {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  // Copied before the setenv() calls, which may invalidate what getenv() returned.
  const std::string savedConfig = config ? config : "";
  const std::string savedHome = home ? home : "";
  setenv("XDG_CONFIG_HOME", "/c", 1);
  setenv("HOME", "/h", 1);
  EXPECT_EQ(windowSettingsPath(), "/c/zembrolt/settings");
  // A relative XDG_CONFIG_HOME is passed over as if it were unset.
  setenv("XDG_CONFIG_HOME", "relative", 1);
  EXPECT_EQ(windowSettingsPath(), "/h/.config/zembrolt/settings");
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(windowSettingsPath(), "/h/.config/zembrolt/settings");
  unsetenv("HOME");
  EXPECT_EQ(windowSettingsPath(), "");
  // A variable that was unset at the start needs nothing here, since the test has just unset both.
  if (config) setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);
  if (home) setenv("HOME", savedHome.c_str(), 1);
}

class WindowSettingsFileTest : public ScratchFolder {
 protected:
  // What the keeper said on standard error while `run` ran.
  static std::string toldWhile(const std::function<void()>& run) {
    ::testing::internal::CaptureStderr();
    // GoogleTest allows one capture of standard error at a time, so run must not call toldWhile()
    // itself.
    run();
    return ::testing::internal::GetCapturedStderr();
  }
};

TEST_F(WindowSettingsFileTest, RoundTripsThroughANewFolder) {
  const std::string path = file("config/zembrolt/settings").string();
  {
    // Neither folder in the path exists yet. The block ends the keeper before the file is read,
    // and the second keeper further down stands for the next start of the program.
    WindowSettingsKeeper keeper(path);
    EXPECT_EQ(keeper.loaded(), WindowSettings{});
    keeper.keep({2, true, true, false});
    EXPECT_EQ(keeper.current(), (WindowSettings{2, true, true, false}));
  }
  EXPECT_EQ(loadWindowSettings(path).settings,
            (WindowSettings{2, true, true, false}));
  WindowSettingsKeeper again(path);
  EXPECT_EQ(again.loaded(), (WindowSettings{2, true, true, false}));
}

TEST_F(WindowSettingsFileTest, MissingOrDamagedGiveDefaults) {
  EXPECT_EQ(loadWindowSettings(file("none").string()).settings,
            WindowSettings{});
  EXPECT_EQ(loadWindowSettings("").settings, WindowSettings{});
  EXPECT_EQ(loadWindowSettings(dir_.string()).settings, WindowSettings{});
  const std::string big = file("big").string();
  // The long line is a valid comment, so only the file's size can make it damaged.
  std::ofstream(big) << "scale=2\n" << std::string(10000, '#') << "\n";
  EXPECT_EQ(loadWindowSettings(big).settings, WindowSettings{});
  const std::string bad = file("bad").string();
  std::ofstream(bad) << "scale=2\nfullscreen=yes\n";
  EXPECT_EQ(loadWindowSettings(bad).settings, WindowSettings{});
  // Opening a FIFO for reading normally waits for a writer, and none ever comes here; a loader
  // that waited would hang the test.
  const std::string fifo = file("fifo").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const LoadedSettings fromFifo = loadWindowSettings(fifo);
  EXPECT_EQ(fromFifo.settings, WindowSettings{});
  EXPECT_EQ(fromFifo.unreadable, "");  // damaged, so written over
}

// A failed save is told once, with its reason, and tried again at the next
// change: the file follows once saving works again.
TEST_F(WindowSettingsFileTest, AFailedSaveIsToldOnceAndTriedAgain) {
  // A file where the folder should be: nothing can be written below it.
  std::ofstream(file("blocked")) << "";
  const std::string path = file("blocked/zembrolt/settings").string();
  WindowSettingsKeeper keeper(path);
  // The first keep() fails and tells, the second fails silently, and the third succeeds once the
  // blocking file is gone. The keeper is built outside the capture, so only the keep() calls are
  // heard.
  const std::string told = toldWhile([&] {
    keeper.keep({2, false});
    keeper.keep({3, false});
    std::filesystem::remove(file("blocked"));
    keeper.keep({3, true});
  });
  EXPECT_EQ(told, "zembrolt: cannot save the settings to '" + path +
                      "': cannot make its folder: Not a directory\n");
  EXPECT_EQ(loadWindowSettings(path).settings, (WindowSettings{3, true}));
}

TEST_F(WindowSettingsFileTest, AnUnreadableFileIsNeverWrittenOver) {
  const std::string path = file("settings").string();
  std::ofstream(path) << "scale=2\n";
  // The folder is opened to everyone so that only the file's own mode stands in the way, even for
  // another user.
  std::filesystem::permissions(dir_, std::filesystem::perms::all);
  std::filesystem::permissions(path, std::filesystem::perms::none);
  // As nobody when the tests run as root, who reads anything.
  const std::string wrong = whereModesBind([&] {
    std::string told = toldWhile([&] {
      WindowSettingsKeeper keeper(path);
      keeper.keep({3, true});
      keeper.keep({4, false});
    });
    const std::string expected = "zembrolt: cannot read the settings '" + path +
                                 "': Permission denied; settings will not be "
                                 "saved\n";
    if (told != expected) return "told: " + told;
    std::error_code ec;
    // The size of "scale=2" and its newline. Asking for it needs no right to read the file, and a
    // failed call gives a huge value, which also counts as written.
    if (std::filesystem::file_size(path, ec) != 8)
      return std::string("written");
    return std::string();
  });
  EXPECT_EQ(wrong, "");
}

struct ScaleCase {
  int areaW, areaH, fitting;
};

// The smaller of the two ratios, rounded down: 2399x1200 gives 1.99 and 2, hence 1, and 3840x2100
// gives 3.2 and 3.5, hence 3. An area too small for the picture gives 0.
TEST(WindowSizeTest, FitsTheLargestWholeMultiple) {
  const ScaleCase cases[] = {
      {1366, 728, 1},  {1920, 1040, 1}, {2560, 1400, 2}, {2400, 1200, 2},
      {2399, 1200, 1}, {3840, 2100, 3}, {800, 600, 0},   {0, 0, 0},
  };
  for (const ScaleCase& c : cases) {
    EXPECT_EQ(fittingScale(c.areaW, c.areaH, 1200, 600), c.fitting)
        << c.areaW << "x" << c.areaH;
  }
  EXPECT_EQ(fittingScale(1500, 900, 1200, 600), 1);
  EXPECT_EQ(fittingScale(3600, 1800, 1200, 600), 3);
}

struct OpeningCase {
  const char* what;
  int asked, remembered, areaW, areaH;
  OpeningWindow window;  // w, h, scale, unfitAsked
};

// An asked scale beats a remembered one, and both are cut to what fits; only a cut asked scale is
// reported, so asking 5 where 2 fits gives scale 2 and unfitAsked 5. If not even 1 fits, the scale
// is 0 and the picture shrinks in proportion: 800x560 gives 800x400. An unknown screen, 0x0, sets
// no limit.
TEST(WindowSizeTest, AskedThenRememberedThenFittingNeverPastTheScreen) {
  const OpeningCase cases[] = {
      {"asked", 1, 2, 2560, 1400, {1200, 600, 1, 0}},
      {"asked, too large", 5, 0, 2560, 1400, {2400, 1200, 2, 5}},
      {"asked 13 on a common screen", 13, 0, 1920, 1040, {1200, 600, 1, 13}},
      {"asked 16", 16, 0, 3840, 2100, {3600, 1800, 3, 16}},
      {"remembered", 0, 1, 2560, 1400, {1200, 600, 1, 0}},
      {"remembered, on a smaller screen", 0, 4, 2560, 1400, {2400, 1200, 2, 0}},
      {"as large as fits", 0, 0, 2560, 1400, {2400, 1200, 2, 0}},
      {"a small screen", 0, 0, 800, 560, {800, 400, 0, 0}},
      {"a small screen, remembered", 0, 2, 1024, 740, {1024, 512, 0, 0}},
      {"a small screen, asked", 2, 0, 1100, 700, {1100, 550, 0, 2}},
      {"the screen unknown", 0, 0, 0, 0, {1200, 600, 1, 0}},
      {"the screen unknown, asked", 3, 0, 0, 0, {3600, 1800, 3, 0}},
  };
  for (const OpeningCase& c : cases) {
    EXPECT_EQ(openingWindow(c.asked, c.remembered, c.areaW, c.areaH, 1200, 600),
              c.window)
        << c.what;
  }
}

}  // namespace
}  // namespace zembrolt::testing
