#include "game/catalogue.h"

namespace zembrolt {

const EndlessHole* Catalogue::endlessHole(int) const { return nullptr; }

FrozenCatalogue::FrozenCatalogue(const PictureCatalogue& pictures) {
  for (std::size_t id = 0; id < pictures_.size(); ++id) {
    pictures_[id] = pictures.picture(static_cast<PictureId>(id));
  }
}

std::optional<PictureInfo> FrozenCatalogue::picture(PictureId id) const {
  if (id >= pictures_.size()) return std::nullopt;
  return pictures_[id];
}

bool FrozenCatalogue::sound(const std::string&, SoundKind,
                            std::string&) const {
  return true;
}

}  // namespace zembrolt
