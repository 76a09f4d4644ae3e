// Files read and saved whole: every kind of thing that can sit at the path,
// links, permissions, a full disk, a file the player cannot read, and
// several games saving at once.
#include "host/whole_file.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/modes_bind.h"
#include "support/scratch_folder.h"
#include "support/small_disk.h"

namespace zembrolt::testing {
namespace {

namespace fs = std::filesystem;
using Kind = WholeFile::Kind;

// Reads without the code under test, so a fault in readWholeFile cannot hide one in
// writeWholeFile. A missing file gives an empty string, just as an empty file does.
std::string contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The stream is a temporary, so the file is flushed and closed when the statement ends. A failed
// write goes unreported, which the full-disk test relies on.
void put(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// The names in a folder: what a save leaves behind.
std::set<std::string> namesIn(const fs::path& folder) {
  std::set<std::string> names;
  // Hidden names are listed too, so a leftover temporary file shows up even if its name starts
  // with a dot. The order of a directory listing is not fixed, hence the set.
  for (const auto& e : fs::directory_iterator(folder)) {
    names.insert(e.path().filename().string());
  }
  return names;
}

class WholeFileTest : public ScratchFolder {};

// `make` runs when its case is reached, not when the table is built: it gets that case's own
// folder, puts the thing there and returns the path to read.
struct ReadCase {
  const char* what;
  std::function<fs::path(const fs::path& dir)> make;
  Kind kind;
  const char* text;    // for Read
  const char* reason;  // for Damaged and Unreadable
};

TEST_F(WholeFileTest, ReadsRegularFilesAndNamesEverythingElse) {
  const ReadCase cases[] = {
      {"nothing there", [](const fs::path& d) { return d / "none"; },
       Kind::Absent, "", ""},
      {"in a folder that is a file",
       [](const fs::path& d) {
         // A path that runs through an ordinary file cannot exist, so it counts as Absent, like a
         // name that is not there.
         put(d / "file", "x");
         return d / "file" / "settings";
       },
       Kind::Absent, "", ""},
      {"a file",
       [](const fs::path& d) {
         put(d / "f", "scale=2\n");
         return d / "f";
       },
       Kind::Read, "scale=2\n", ""},
      {"an empty file",
       [](const fs::path& d) {
         put(d / "f", "");
         return d / "f";
       },
       Kind::Read, "", ""},
      {"a file at the limit",
       [](const fs::path& d) {
         // The limit is inclusive: 16 bytes are read whole, while the 17 of the next case give
         // Damaged and no text at all, not the first 16 bytes.
         put(d / "f", std::string(16, 'a'));
         return d / "f";
       },
       Kind::Read, "aaaaaaaaaaaaaaaa", ""},
      {"a file past the limit",
       [](const fs::path& d) {
         put(d / "f", std::string(17, 'a'));
         return d / "f";
       },
       Kind::Damaged, "", "longer than 16 bytes"},
      {"a link to a file",
       [](const fs::path& d) {
         put(d / "f", "fullscreen=1\n");
         fs::create_symlink("f", d / "link");
         return d / "link";
       },
       Kind::Read, "fullscreen=1\n", ""},
      {"a dangling link",
       [](const fs::path& d) {
         // The link exists but its target does not, and that is Absent rather than Damaged.
         fs::create_symlink("gone", d / "link");
         return d / "link";
       },
       Kind::Absent, "", ""},
      {"a loop of links",
       [](const fs::path& d) {
         // Each link names the other, so following them never reaches a file. A link may be made
         // before its target exists, which is what lets the first one be created.
         fs::create_symlink("b", d / "a");
         fs::create_symlink("a", d / "b");
         return d / "a";
       },
       Kind::Damaged, "", "Too many levels of symbolic links"},
      {"a folder",
       [](const fs::path& d) {
         fs::create_directory(d / "sub");
         return d / "sub";
       },
       Kind::Damaged, "", "a folder"},
      // Opened without blocking: no writer ever comes.
      {"a FIFO",
       [](const fs::path& d) {
         ::mkfifo((d / "fifo").c_str(), 0600);
         return d / "fifo";
       },
       Kind::Damaged, "", "a FIFO"},
      {"a link to a FIFO",
       [](const fs::path& d) {
         ::mkfifo((d / "fifo").c_str(), 0600);
         // The reason names what the link leads to, not the link.
         fs::create_symlink(d / "fifo", d / "link");
         return d / "link";
       },
       Kind::Damaged, "", "a FIFO"},
      {"a device", [](const fs::path&) { return fs::path("/dev/zero"); },
       Kind::Damaged, "", "a device"},
      {"a socket",
       [](const fs::path& d) {
         // Binding makes the socket's entry in the folder, and closing the descriptor does not
         // remove it, so it is still there to be read.
         const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un at{};
         at.sun_family = AF_UNIX;
         const std::string path = (d / "sock").string();
         // string::copy adds no terminator. Stopping one byte short of the zeroed array leaves a
         // zero at the end, whatever the length of the path.
         path.copy(at.sun_path, sizeof at.sun_path - 1);
         ::bind(s, reinterpret_cast<sockaddr*>(&at), sizeof at);
         ::close(s);
         return d / "sock";
       },
       Kind::Damaged, "", "a socket"},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The folder is named after the case, so several cases can use "f" or "link" without meeting.
    // Each `what` must therefore be unique and usable as a folder name.
    const fs::path dir = file(c.what);
    fs::create_directory(dir);
    const WholeFile got = readWholeFile(c.make(dir).string(), 16);
    // All three fields are checked for every kind: a Read result must carry no reason, and a
    // failed one no text.
    EXPECT_EQ(got.kind, c.kind);
    EXPECT_EQ(got.text, c.text);
    EXPECT_EQ(got.reason, c.reason);
  }
}

TEST_F(WholeFileTest, AFileThePlayerCannotReadIsUnreadable) {
  const fs::path path = file("settings");
  put(path, "scale=2\n");
  // Opens the folder to everyone, so that the file's own mode is the only thing that can refuse
  // the read.
  fs::permissions(dir_, fs::perms::all);
  fs::permissions(path, fs::perms::none);
  // Root ignores permission bits, so the read has to happen where they count. The callback reports
  // by text, an empty string meaning that all went well, and spells out std::string because each
  // of its returns must have the same type.
  const std::string told = whereModesBind([&] {
    const WholeFile got = readWholeFile(path.string(), 4096);
    if (got.kind != Kind::Unreadable) return std::string("not unreadable");
    if (got.reason != "Permission denied") return "reason: " + got.reason;
    return std::string();
  });
  EXPECT_EQ(told, "");
}

// The first save has to make both missing folders, and the second replaces a file that is already
// there. The listing then proves that neither left a temporary file beside it.
TEST_F(WholeFileTest, SavesMakeTheirFoldersAndLeaveOnlyTheFile) {
  const fs::path path = file("config/zembrolt/settings");
  std::string error;
  ASSERT_TRUE(writeWholeFile(path.string(), "one\n", error)) << error;
  ASSERT_TRUE(writeWholeFile(path.string(), "two\n", error)) << error;
  EXPECT_EQ(contents(path), "two\n");
  EXPECT_EQ(namesIn(path.parent_path()), std::set<std::string>{"settings"});
  // A new file gets the player's usual permissions (umask 022 here).
  const mode_t mask = ::umask(022);
  ASSERT_TRUE(writeWholeFile(file("new").string(), "", error)) << error;
  ::umask(mask);
  // Read and write for everyone, 0666, less the umask's 022 leaves 0644: the owner may write, the
  // others may only read.
  EXPECT_EQ(fs::status(file("new")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write |
                fs::perms::group_read | fs::perms::others_read);
}

// The mode here is 0640, which differs from the 0644 a new file gets under a umask of 022, so a
// save that swaps in a fresh file has to carry the old mode over.
TEST_F(WholeFileTest, AFileKeepsItsPermissions) {
  const fs::path path = file("settings");
  put(path, "old\n");
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write |
                            fs::perms::group_read);
  std::string error;
  ASSERT_TRUE(writeWholeFile(path.string(), "new\n", error)) << error;
  EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read |
                                                fs::perms::owner_write |
                                                fs::perms::group_read);
}

struct LinkCase {
  const char* what;
  const char* link;    // the path saved to, a link
  const char* target;  // where the text must land
};

// Dotfiles kept in a repository and linked into ~/.config stay linked.
TEST_F(WholeFileTest, ALinkStaysALinkAndItsTargetIsReplaced) {
  // Each case saves its own description as the text. The first and third land in the same target,
  // so the differing texts show that the third save really got there.
  const LinkCase cases[] = {
      {"a relative link", "config/settings", "dotfiles/settings"},
      {"a dangling link", "config/new", "dotfiles/not-yet"},
      {"a link to a link", "config/twice", "dotfiles/settings"},
  };
  fs::create_directories(file("config"));
  fs::create_directories(file("dotfiles"));
  put(file("dotfiles/settings"), "old\n");
  // A relative target is resolved from the folder that holds the link, so this one starts at
  // config/ and not at the working directory.
  fs::create_symlink("../dotfiles/settings", file("config/settings"));
  fs::create_symlink(file("dotfiles/not-yet"), file("config/new"));
  fs::create_symlink("settings", file("config/twice"));
  for (const LinkCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    ASSERT_TRUE(writeWholeFile(file(c.link).string(), c.what, error)) << error;
    EXPECT_TRUE(fs::is_symlink(file(c.link)));
    EXPECT_EQ(contents(file(c.target)), c.what);
  }
  // Both folders are listed, because a temporary file could be left beside the link or beside its
  // target.
  EXPECT_EQ(namesIn(file("config")),
            (std::set<std::string>{"new", "settings", "twice"}));
  EXPECT_EQ(namesIn(file("dotfiles")),
            (std::set<std::string>{"not-yet", "settings"}));
}

TEST_F(WholeFileTest, AFailedSaveGivesItsReasonAndLeavesNothing) {
  fs::create_directories(file("settings"));  // a folder in the file's place
  std::string error;
  EXPECT_FALSE(writeWholeFile(file("settings").string(), "x\n", error));
  EXPECT_EQ(error, "Is a directory");
  EXPECT_EQ(namesIn(dir_), std::set<std::string>{"settings"});
  // "blocked" is an ordinary file, so no folder can be made under it. Only the start of the
  // message is compared, which leaves the wording of the cause open.
  put(file("blocked"), "");
  EXPECT_FALSE(
      writeWholeFile(file("blocked/zembrolt/settings").string(), "x\n", error));
  EXPECT_EQ(error.find("cannot make its folder: "), 0u) << error;
}

// Needs a small file system of its own to fill, and is skipped with the reason where that cannot
// be mounted.
TEST_F(WholeFileTest, AFullDiskKeepsTheOldFileAndTheNextSaveSucceeds) {
  SmallDisk disk(file("disk"));
  if (!disk.mounted()) GTEST_SKIP() << disk.why();
  const fs::path path = disk.folder() / "settings";
  std::string error;
  ASSERT_TRUE(writeWholeFile(path.string(), "old\n", error)) << error;
  // Whatever room the old file left is taken.
  put(disk.folder() / "filler", std::string(SmallDisk::bytes, 'x'));
  // The old text must survive a save that runs out of room, so the file cannot be emptied or
  // overwritten in place before the new text is safely down.
  EXPECT_FALSE(writeWholeFile(path.string(), std::string(8192, 'n'), error));
  EXPECT_EQ(error, "No space left on device");
  EXPECT_EQ(contents(path), "old\n");
  EXPECT_EQ(namesIn(disk.folder()),
            (std::set<std::string>{"filler", "settings"}));
  // With the room given back, the same save must work: the failed one left nothing behind that
  // stands in its way.
  fs::remove(disk.folder() / "filler");
  EXPECT_TRUE(writeWholeFile(path.string(), std::string(8192, 'n'), error))
      << error;
  EXPECT_EQ(contents(path), std::string(8192, 'n'));
}

// Two games saving over and over, a third reading all the while: every
// save succeeds, the reader only ever sees one whole file or the other,
// and no temporary file is left.
TEST_F(WholeFileTest, GamesSavingAtOnceNeverClashOrShowHalfAFile) {
  const fs::path path = file("settings");
  // The texts differ in both letter and length, 3001 and 2001 bytes, so a cut-off file or a mix of
  // the two equals neither. Both fit the 4096-byte limit of the reads below.
  const std::string texts[2] = {std::string(3000, 'a') + "\n",
                                std::string(2000, 'b') + "\n"};
  std::string error;
  // Saved once before the games start, so the path exists from the very first read.
  ASSERT_TRUE(writeWholeFile(path.string(), texts[0], error)) << error;
  constexpr int saves = 300;
  std::vector<pid_t> games;
  for (const std::string& text : texts) {
    const pid_t game = ::fork();
    if (game == 0) {
      int failed = 0;
      std::string why;
      for (int i = 0; i < saves; ++i) {
        // Failures are counted but reported only as 0 or 1, since an exit status keeps just eight
        // bits and a count of 256 would look like success. The child leaves by _exit, so it never
        // runs the rest of the test or the parent's exit handlers.
        failed += writeWholeFile(path.string(), text, why) ? 0 : 1;
      }
      ::_exit(failed == 0 ? 0 : 1);
    }
    games.push_back(game);
  }
  int reads = 0;
  int seenHalf = 0;
  const auto stillSaving = [&games] {
    for (pid_t& game : games) {
      // Skips a game already collected, set to 0 below, and a fork that failed, which is -1. To
      // waitpid both values would mean a choice of children instead of this one.
      if (game <= 0) continue;
      int status = 0;
      // WNOHANG returns at once while the game is still running, so the reader keeps reading
      // instead of waiting for it.
      if (::waitpid(game, &status, WNOHANG) == game) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        game = 0;
      }
    }
    return games[0] > 0 || games[1] > 0;
  };
  while (stillSaving()) {
    const WholeFile got = readWholeFile(path.string(), 4096);
    ++reads;
    // Any result but a whole text counts, Absent included: the path must not vanish even for a
    // moment while one file takes the place of another.
    if (got.kind != Kind::Read ||
        (got.text != texts[0] && got.text != texts[1]))
      ++seenHalf;
  }
  EXPECT_EQ(seenHalf, 0) << "of " << reads << " reads";
  // Checked once both games have been collected, when no save can still be under way and a
  // temporary file could only be a leftover.
  EXPECT_EQ(namesIn(dir_), std::set<std::string>{"settings"});
}

}  // namespace
}  // namespace zembrolt::testing
