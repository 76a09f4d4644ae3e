// What a path names, in words for a message: a file the game would write
// over is said to exist only when it is a regular file.
#pragma once

#include <string>

namespace zembrolt {

// What a file of this st_mode is, when it is not a regular file: "a
// folder", "a FIFO", "a socket", "a device"; "" for a regular file.
std::string kindInWords(unsigned mode);

// "" when nothing is at `path` or it is a regular file (or a link to one);
// otherwise what it is: "a folder", "a dangling link", "a FIFO", "a socket",
// "a device".
std::string otherThanFile(const std::string& path);

// --record's FILE: refused (false, `error` one line) when it names a
// folder, a dangling link, a FIFO or a socket, with or without --force; a
// device only with --force.
bool recordingTargetUsable(const std::string& path, bool force,
                           std::string& error);

}  // namespace zembrolt
