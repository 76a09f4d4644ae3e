// Pictures are PNG files, decoded here with libpng. The header is read
// first: a picture larger than the game can use, or than the memory left
// for pictures, is refused before any pixel memory is taken. Chunks the
// game does not use are skipped unread, and the image data is inflated no
// further than the picture needs. libpng's own messages become the reason,
// never lines on standard error.
#pragma once

#include <cstddef>
#include <string>

#include "game/look.h"
#include "screen/decoded_picture.h"

namespace zembrolt {

// The largest picture decoded: bigger than the screen, far below what a
// hostile header can ask for.
constexpr int maxPictureSide = 4096;
constexpr long long maxPicturePixels = 16'000'000;

// nullptr when the file is missing, not a PNG, damaged, too large, or its
// pixels would take more than `maxBytes`; `reason` says which.
DecodedRef decodePngFile(const std::string& path, std::string& reason,
                         std::size_t maxBytes = SIZE_MAX);

}  // namespace zembrolt
