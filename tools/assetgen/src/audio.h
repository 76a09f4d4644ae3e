// Music and sound effects, synthesised and encoded to MP3.
#pragma once

#include <filesystem>

namespace ag {

// Writes every track and effect into dir; false on any failure.
bool writeSounds(const std::filesystem::path& dir);

}  // namespace ag
