#include "host/command_line.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace zembrolt::testing {
namespace {

namespace fs = std::filesystem;

struct RefusedCase {
  std::vector<std::string> args;
  std::string error;
};

TEST(CommandLineTest, RefusesBadArgumentsWithOneLineAndStatusTwo) {
  const RefusedCase cases[] = {
      {{"--fly"}, "zembrolt: unknown option '--fly' (see zembrolt --help)"},
      {{"-v"}, "zembrolt: unknown option '-v' (see zembrolt --help)"},
      {{"course.txt"},
       "zembrolt: unexpected argument 'course.txt' (see zembrolt --help)"},
      {{"--data-dir"}, "zembrolt: --data-dir needs DIR (see zembrolt --help)"},
      {{"--data-dir", ""},
       "zembrolt: --data-dir needs DIR (see zembrolt --help)"},
      {{"--data-dir", "/d", "--fly"},
       "zembrolt: unknown option '--fly' (see zembrolt --help)"},
      {{"--scale"}, "zembrolt: --scale needs N (see zembrolt --help)"},
      {{"--scale", "0"},
       "zembrolt: --scale takes a whole number from 1 to 16, not '0' "
       "(see zembrolt --help)"},
      {{"--scale", "17"},
       "zembrolt: --scale takes a whole number from 1 to 16, not '17' "
       "(see zembrolt --help)"},
      {{"--scale", "2x"},
       "zembrolt: --scale takes a whole number from 1 to 16, not '2x' "
       "(see zembrolt --help)"},
      {{"--scale", "-1"},
       "zembrolt: --scale takes a whole number from 1 to 16, not '-1' "
       "(see zembrolt --help)"},
      {{"--scale", "3\n\x1b[31mRED"},
       "zembrolt: --scale takes a whole number from 1 to 16, not "
       "'3\\x0a\\x1b[31mRED' (see zembrolt --help)"},
      {{"--\x1b]0;x\x07"},
       "zembrolt: unknown option '--\\x1b]0;x\\x07' (see zembrolt --help)"},
      {{"--f\xC3\xBCr"},
       "zembrolt: unknown option '--f\xC3\xBCr' (see zembrolt --help)"},
      {{std::string(50, 'z')},
       "zembrolt: unexpected argument '" + std::string(40, 'z') +
           "'... (see zembrolt --help)"},
  };
  for (const RefusedCase& c : cases) {
    const CommandLine line = parseCommandLine(c.args, "9.8.7");
    SCOPED_TRACE(c.args[0]);
    EXPECT_FALSE(line.run);
    EXPECT_EQ(line.exitStatus, 2);
    EXPECT_EQ(line.error, c.error);
    EXPECT_EQ(line.text, "");
  }
}

TEST(CommandLineTest, VersionAndHelpExitAtOnce) {
  const CommandLine version = parseCommandLine({"--version"}, "9.8.7");
  EXPECT_FALSE(version.run);
  EXPECT_EQ(version.exitStatus, 0);
  EXPECT_EQ(version.text, "zembrolt 9.8.7\n");

  const CommandLine help = parseCommandLine({"--help", "--fly"}, "9.8.7");
  EXPECT_FALSE(help.run);
  EXPECT_EQ(help.exitStatus, 0);
  EXPECT_EQ(help.error, "");
  EXPECT_TRUE(help.text.starts_with("usage: zembrolt [OPTION]...\n"));
  for (const char* option :
       {"--data-dir DIR", "--scale N", "--help", "--version"})
    EXPECT_NE(help.text.find("\n  " + std::string(option) + " "),
              std::string::npos)
        << option;
}

TEST(CommandLineTest, ScaleAsksForAWindowSize) {
  for (int scale : {1, 2, 16}) {
    const CommandLine line =
        parseCommandLine({"--scale", std::to_string(scale)}, "9.8.7");
    ASSERT_TRUE(line.run) << line.error;
    EXPECT_EQ(line.options.scale, scale);
  }
}

TEST(CommandLineTest, NoArgumentsRunInTheWorkingDirectory) {
  const CommandLine line = parseCommandLine({}, "9.8.7");
  EXPECT_TRUE(line.run);
  EXPECT_EQ(line.options.dataDir, "");
  EXPECT_EQ(line.options.scale, 0);
  std::string error;
  const fs::path before = fs::current_path();
  EXPECT_TRUE(enterDataDir(line.options, error));
  EXPECT_EQ(fs::current_path(), before);
}

// The working folder goes in front; ".." is left for the file system, which
// knows where a link leads.
TEST(CommandLineTest, DataDirIsMadeAbsoluteThenEntered) {
  const fs::path before = fs::current_path();
  const CommandLine line =
      parseCommandLine({"--data-dir", "images/../images"}, "9.8.7");
  ASSERT_TRUE(line.run);
  EXPECT_EQ(line.options.dataDir, (before / "images/../images").string());

  std::string error;
  ASSERT_TRUE(enterDataDir(line.options, error)) << error;
  EXPECT_EQ(fs::current_path(), before / "images");
  fs::current_path(before);
}

TEST(CommandLineTest, RelativePathInADeletedDirectoryIsRefused) {
  const fs::path before = fs::current_path();
  const fs::path gone = fs::temp_directory_path() / "zembrolt-cli-gone";
  fs::create_directories(gone);
  fs::current_path(gone);
  fs::remove(gone);
  const CommandLine line = parseCommandLine({"--data-dir", "data"}, "9.8.7");
  fs::current_path(before);
  EXPECT_FALSE(line.run);
  EXPECT_EQ(line.exitStatus, 2);
  EXPECT_EQ(line.error.rfind("zembrolt: cannot resolve 'data': ", 0), 0u)
      << line.error;
}

TEST(CommandLineTest, MissingDataDirIsNamedInTheError) {
  GameOptions options;
  options.dataDir = "/nonexistent/zembrolt";
  std::string error;
  EXPECT_FALSE(enterDataDir(options, error));
  EXPECT_EQ(
      error.rfind("cannot enter data folder '/nonexistent/zembrolt': ", 0), 0u)
      << error;
}

}  // namespace
}  // namespace zembrolt::testing
