// A picture decoded from a file: RGBA8, row after row, no padding. Shared:
// the screen's cache, the draw lists and the window's textures hold it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace zembrolt {

struct DecodedPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};
using DecodedRef = std::shared_ptr<const DecodedPicture>;

}  // namespace zembrolt
