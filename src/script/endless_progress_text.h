// The one text of a player's endless progress, for the progress file beside
// the settings (the window's, the page's localStorage, the runner's
// --progress) and for recordings, which keep the progress they started
// from as a comment line after their header:
//
//   zembrolt-endless 1 first=1 hole=37 strokes=52 par=48 card=1,2,1,...
//
// `1` is the format's version; `card` lists the strokes of each finished
// hole, from `first` to `hole` - 1. Damaged text is refused whole: one
// line says why, and the game starts again from hole 1.
#pragma once

#include <string>
#include <string_view>

#include "game/endless_progress.h"

namespace zembrolt::script {

// The text, one line with its line end.
std::string formatProgress(const EndlessProgress& progress);

// Reads text that formatProgress wrote (one line end after it at most).
// False with `problem` (one line, no file name) for anything else: another
// program's text, another version's, numbers that do not add up.
bool parseProgress(std::string_view text, EndlessProgress& progress,
                   std::string& problem);

// The comment line a recording keeps its starting progress in, line end
// included; "" for a fresh game's progress (hole 1, nothing played), which
// a recording without the line starts from.
std::string progressComment(const EndlessProgress& progress);

// The progress a recording (or any script) starts endless from: its
// progress comment among the comments before its first tick, else a fresh
// game's. A damaged comment gives a fresh game's too, and `note` says so
// in one line; otherwise `note` is "".
EndlessProgress recordingProgress(std::string_view recording,
                                  std::string& note);
// Whether the script holds a progress comment, damaged or not.
bool hasProgressComment(std::string_view recording);

}  // namespace zembrolt::script
