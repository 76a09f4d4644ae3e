// What the game and the runner say about the arguments they are given, as
// whole processes: one quoting for every argument (valid UTF-8 as it is,
// controls and bytes that are not UTF-8 as \xNN, tokens cut at 40 bytes),
// paths made absolute without folding "..", files named as what they are.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/sim_fixture.h"

namespace zembrolt::testing {
namespace {

struct MessageCase {
  const char* name;
  bool game;  // else zembrolt-sim
  std::vector<std::string> args;
  int status;
  std::string err;  // all of standard error
};

class Messages : public SimCli {
 protected:
  RunResult runIn(const MessageCase& c) {
    ChildSetup s = setup(c.args, "/dev/null", dir_);
    if (c.game) s.program = ZEMBROLT_GAME_PATH;
    // Nothing here may get as far as a window or a sound device.
    s.env = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
    return runChild(s);
  }
};

const std::string simUsage =
    " (usage: zembrolt-sim [--trace FILE] [--shot TICK:FILE.png]... "
    "[--draw-every-tick] [--endless-hole N] [--progress FILE] SCRIPT, or "
    "zembrolt-sim [--endless-hole N] [--holes K] --dump FILE)\n";

TEST_F(Messages, ArgumentsAreQuotedOneWay) {
  const std::string dir = dir_.string();
  fs::create_directories(dir_ / "a/sub");
  fs::create_directory_symlink(dir_ / "a/sub", dir_ / "lnk");
  writeFile(dir_ / "a/rec.txt", "1 jump\n");
  writeFile(dir_ / "taken.txt", "");
  fs::create_symlink(dir_ / "nowhere", dir_ / "dangling");
  ASSERT_EQ(mkfifo((dir_ / "fifo").c_str(), 0600), 0);
  const std::string longOption = "--" + std::string(100 << 10, 'x');
  const std::string cut = "--" + std::string(38, 'x') + "'...";
  const std::string gameHelp = " (see zembrolt --help)\n";
  const MessageCase cases[] = {
      {"GameEscape",
       true,
       {"--\x1b[31m"},
       2,
       "zembrolt: unknown option '--\\x1b[31m'" + gameHelp},
      {"GameNewline",
       true,
       {"a\nb"},
       2,
       "zembrolt: unexpected argument 'a\\x0ab'" + gameHelp},
      {"GameLong",
       true,
       {longOption},
       2,
       "zembrolt: unknown option '" + cut + gameHelp},
      {"GameUtf8",
       true,
       {"--gr\xC3\xBCn"},
       2,
       "zembrolt: unknown option '--gr\xC3\xBCn'" + gameHelp},
      {"GameNotUtf8",
       true,
       {"--\xFF\xC3"},
       2,
       "zembrolt: unknown option '--\\xff\\xc3'" + gameHelp},
      {"SimEscape",
       false,
       {"--\x1b[31m"},
       2,
       "zembrolt-sim: unknown option '--\\x1b[31m'" + simUsage},
      {"SimLong",
       false,
       {longOption},
       2,
       "zembrolt-sim: unknown option '" + cut + simUsage},
      {"SimUtf8",
       false,
       {"--gr\xC3\xBCn"},
       2,
       "zembrolt-sim: unknown option '--gr\xC3\xBCn'" + simUsage},
      {"SimMissingUtf8",
       false,
       {"gr\xC3\xBCn.txt"},
       2,
       "zembrolt-sim: cannot open script 'gr\xC3\xBCn.txt': No such file or "
       "directory\n"},
      {"ReplayMissing",
       true,
       {"--replay", "gr\xC3\xBCn.txt"},
       2,
       "zembrolt: cannot open recording '" + dir +
           "/gr\xC3\xBCn.txt': No such file or directory\n"},
      {"ReplayBad",
       true,
       {"--replay", "a/rec.txt"},
       2,
       "zembrolt: recording line 1: unknown token 'jump'\n"},
      // The link's "..": a/sub/.. is a, where the shell finds rec.txt.
      {"ReplayThroughLink",
       true,
       {"--replay", "lnk/../rec.txt"},
       2,
       "zembrolt: recording line 1: unknown token 'jump'\n"},
      {"RecordOntoFile",
       true,
       {"--record", "taken.txt"},
       2,
       "zembrolt: recording '" + dir +
           "/taken.txt' already exists (give --force to overwrite it)\n"},
      {"RecordOntoFolder",
       true,
       {"--record", "a", "--force"},
       2,
       "zembrolt: cannot create recording '" + dir + "/a': it is a folder\n"},
      {"RecordOntoDanglingLink",
       true,
       {"--record", "dangling"},
       2,
       "zembrolt: cannot create recording '" + dir +
           "/dangling': it is a dangling link\n"},
      {"RecordOntoFifo",
       true,
       {"--record", "fifo", "--force"},
       2,
       "zembrolt: cannot create recording '" + dir + "/fifo': it is a FIFO\n"},
      {"DataDirMissing",
       true,
       {"--data-dir", "gr\xC3\xBCn"},
       1,
       "zembrolt: cannot enter data folder '" + dir +
           "/gr\xC3\xBCn': No such file or directory\n"},
  };
  for (const MessageCase& c : cases) {
    SCOPED_TRACE(c.name);
    const RunResult r = runIn(c);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.err);
  }
  EXPECT_FALSE(fs::exists(dir_ / "nowhere"));
  EXPECT_EQ(readFile(dir_ / "taken.txt"), "");
}

TEST_F(Messages, SimHelpIsUsageAndSuccess) {
  const RunResult r = runIn({"SimHelp", false, {"--help"}, 0, ""});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(r.out.starts_with("usage: zembrolt-sim [--trace FILE]")) << r.out;
  for (const char* option : {"--trace FILE", "--shot TICK:FILE.png",
                             "--draw-every-tick", "--help"}) {
    EXPECT_NE(r.out.find("\n  " + std::string(option) + " "), std::string::npos)
        << option;
  }
}

}  // namespace
}  // namespace zembrolt::testing
