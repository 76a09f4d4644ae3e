// Picture files decoded on a thread of their own, ahead of being asked for:
// a window decodes the pictures of the game's first frame while it opens.
// Whoever asks later gets the same picture decodePngFile would give then.
#pragma once

#include <cstddef>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "game/look.h"
#include "screen/decoded_picture.h"

namespace zembrolt {

class PicturesAhead {
 public:
  // Starts decoding the files at once.
  explicit PicturesAhead(std::vector<std::string> paths);
  // Waits for the decoding to end.
  ~PicturesAhead();
  PicturesAhead(const PicturesAhead&) = delete;
  PicturesAhead& operator=(const PicturesAhead&) = delete;

  // For one of the paths, once: its picture as decodePngFile(path, reason,
  // maxBytes) gives it (nullptr for a missing, damaged or too large file),
  // after waiting for the decoding if it has not ended. Nothing for any
  // other path, or one taken before.
  std::optional<DecodedRef> take(const std::string& path, std::size_t maxBytes);

 private:
  std::vector<std::string> paths_;
  std::future<std::vector<DecodedRef>> decoding_;
  std::vector<DecodedRef> pictures_;  // by path, once the decoding has ended
  std::vector<bool> taken_;
};

}  // namespace zembrolt
