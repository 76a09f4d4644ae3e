// PNG pictures in the WebAssembly builds, which have no libpng: decoded
// with stb_image and saved with stb_image_write (Debian's libstb-dev).
// Decoding keeps the desktop's rules: the header is read first, a picture
// larger than the game can use is refused before any pixel memory is
// taken, and every picture the game ships gives the very pixels libpng
// gives (a test checks them all). Saved files hold the same pixels as the
// desktop's, not the same bytes: the compressor differs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "screen/decoded_picture.h"

namespace zembrolt::web {

// nullptr when the file is missing, not a PNG, damaged, too large, or its
// pixels would take more than `maxBytes`; `reason` says which.
DecodedRef decodePngFile(const std::string& path, std::string& reason,
                         std::size_t maxBytes = SIZE_MAX);

// RGBA rows (width * 4 bytes each, no padding) as PNG bytes.
bool encodePng(const std::vector<std::uint8_t>& rgba, int width, int height,
               std::vector<std::uint8_t>& png, std::string& error);

}  // namespace zembrolt::web
