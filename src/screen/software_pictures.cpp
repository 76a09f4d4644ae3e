// Pictures of the software screen: files decoded once (cached by path and,
// for the game's own, by number), and what the catalogue tells of them.
#include <optional>
#include <utility>

#include "screen/png_decode.h"
#include "screen/software_platform.h"

namespace zembrolt {

void SoftwarePlatform::decodeAhead(std::vector<std::string> paths) {
  ahead_ = std::make_unique<PicturesAhead>(std::move(paths));
}

const DecodedRef& SoftwarePlatform::decodePicture(
    const std::string& path) const {
  static const DecodedRef none;
  if (path.empty()) return none;
  auto found = decoded_.find(path);
  if (found == decoded_.end()) {
    // Failures are remembered too: asking again does no file I/O either way.
    const std::size_t left = pictureMemoryBudget - decodedBytes_;
    std::optional<DecodedRef> early =
        ahead_ ? ahead_->take(path, left) : std::nullopt;
    std::string reason;
    DecodedRef picture =
        early ? std::move(*early) : decodePngFile(path, reason, left);
    if (picture) decodedBytes_ += picture->rgba.size();
    found = decoded_.emplace(path, std::move(picture)).first;
  }
  return found->second;
}

// A picture with no pixels, or fewer bytes than its size asks, cannot be
// drawn: it counts as unreadable.
const SoftwarePlatform::Known& SoftwarePlatform::known(PictureId id) const {
  static const Known none;
  if (id >= byNumber_.size()) return none;
  Known& k = byNumber_[id];
  if (k.looked) return k;
  k.looked = true;
  const DecodedRef& decoded = decodePicture(std::string(picturePath(id)));
  if (!decoded || decoded->width < 1 || decoded->height < 1 ||
      decoded->rgba.size() <
          static_cast<std::size_t>(decoded->width) * decoded->height * 4) {
    return k;
  }
  k.picture = decoded;
  k.info = PictureInfo{decoded->width, decoded->height,
                       raster::alphaIsBinary(*decoded)};
  return k;
}

const DecodedRef& SoftwarePlatform::decodePicture(PictureId id) const {
  return known(id).picture;
}

std::optional<PictureInfo> SoftwarePlatform::picture(PictureId id) const {
  const Known& k = known(id);
  if (!k.picture) return std::nullopt;
  return k.info;
}

}  // namespace zembrolt
