// Small files the game keeps for the player (the settings, progress kept
// beside them), read and written whole: a reader sees the old file or the
// new one, never half of one, however many games save at once, and a
// failed save leaves the old file and nothing else.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zembrolt {

struct WholeFile {
  enum class Kind {
    Read,        // `text` holds the file
    Absent,      // nothing there, or a link to nothing
    Damaged,     // not a regular file, or longer than the limit
    Unreadable,  // there, but it cannot be read: never write over it
  };
  Kind kind = Kind::Absent;
  std::string text;
  std::string reason;  // for Damaged and Unreadable, in words
};

// Reads the file at `path`, of at most `limit` bytes. It is opened
// without blocking and its kind checked before anything is read, so a
// FIFO or a device there never holds the caller up: anything but a regular
// file is Damaged.
WholeFile readWholeFile(const std::string& path, std::size_t limit);

// Replaces the file at `path` with `text`: written to a temporary file of
// this save's own beside it, synced to the disk, then renamed over it.
// Missing folders on the way are made. A symlink stays a symlink: the file
// it leads to is replaced. A file that was there keeps its permissions.
// False, with the reason in `error` and no temporary file left, when the
// save fails.
bool writeWholeFile(const std::string& path, std::string_view text,
                    std::string& error);

}  // namespace zembrolt
