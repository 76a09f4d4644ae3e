// The software screen's PNG coding in the WebAssembly builds: the decoder
// of screen/png_decode.h and the encoder of screen/png_file.h on stb
// instead of libpng.
#include "screen/png_decode.h"
#include "screen/png_file.h"
#include "stb_png.h"

namespace zembrolt {

DecodedRef decodePngFile(const std::string& path, std::string& reason,
                         std::size_t maxBytes) {
  return web::decodePngFile(path, reason, maxBytes);
}

bool encodePng(const std::vector<std::uint8_t>& rgba, int width, int height,
               std::vector<std::uint8_t>& png, std::string& error) {
  return web::encodePng(rgba, width, height, png, error);
}

}  // namespace zembrolt
