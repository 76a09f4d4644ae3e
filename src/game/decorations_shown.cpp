#include "game/decorations_shown.h"

#include <cstring>

namespace zembrolt {

namespace {
// Bits, not values: the screen compares transforms to the bit as well.
std::array<std::uint64_t, 6> bitsOf(const GeoM& m) {
  const double entries[6] = {m.a, m.b, m.c, m.d, m.tx, m.ty};
  std::array<std::uint64_t, 6> bits{};
  std::memcpy(bits.data(), entries, sizeof entries);
  return bits;
}
bool sameBits(const std::array<std::uint64_t, 6>& a,
              const std::array<std::uint64_t, 6>& b) {
  std::uint64_t differ = 0;
  for (std::size_t i = 0; i < a.size(); ++i) differ |= a[i] ^ b[i];
  return differ == 0;
}
}  // namespace

void DecorationsShown::add(std::int64_t index, const uninteractableImage& u) {
  Entry e{index, 0, {}};
  if (u.Graphic && u.Opts) {
    e.picture = u.Graphic->repeatKey();
    e.transform = bitsOf(u.Opts->geoM);
  }
  if (e.picture != 0) {
    // Newest first: a hovered menu repeats what it appended last tick.
    for (auto it = shown_.rbegin(); it != shown_.rend(); ++it) {
      if (it->picture == e.picture && sameBits(it->transform, e.transform)) {
        shown_.erase(std::next(it).base());
        break;
      }
    }
  }
  shown_.push_back(e);
}

}  // namespace zembrolt
