// The endless progress kept in a file of its own, in the text of
// script/endless_progress_text.h and written whole (host/whole_file.h):
// the window's beside its settings, the runner's where --progress says.
#pragma once

#include <string>

#include "game/endless_progress.h"

namespace zembrolt {

// The progress in `path`. A missing file is a fresh game's progress (hole
// 1), silently; a file that cannot be read, or holds damaged or foreign
// text, is one too, and `note` says why in one line naming the file.
// `unreadable`, when given, says whether the file is there but could not be
// read: a host must then never write over it.
EndlessProgress readProgressFile(const std::string& path, std::string& note,
                                 bool* unreadable = nullptr);

// Writes the progress whole; false with the reason.
bool writeProgressFile(const std::string& path, const EndlessProgress& progress,
                       std::string& error);

// The player's own progress file, "endless" in the game's folder
// (host/config_folder.h); "" when the environment names no folder.
std::string endlessProgressPath();

}  // namespace zembrolt
