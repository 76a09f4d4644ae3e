// The decorations a tick draws. Hovering on the menu appends the same
// pictures at the same places tick after tick, up to the cap of the level
// store; a decoration that a newer one repeats (same opaque-or-clear
// picture, same transform) gives no pixel the newer one does not give
// again, so it is left out and a long hover draws no more than a short one.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/shape.h"

namespace zembrolt {

class DecorationsShown {
 public:
  // Notes the decoration at `index`, newer than every one noted so far.
  // Its picture must not be filled while it is in the store.
  void add(std::int64_t index, const uninteractableImage& u);
  void clear() { shown_.clear(); }
  // Store indices of the decorations to draw, oldest first.
  template <typename Visit>
  void forEach(Visit visit) const {
    for (const Entry& e : shown_) visit(e.index);
  }

 private:
  struct Entry {
    std::int64_t index;
    std::uintptr_t picture;  // Picture::repeatKey, 0 when never repeated
    std::array<std::uint64_t, 6> transform;  // the GeoM's bits
  };
  // Few: one per picture and place at most, plus what never repeats.
  std::vector<Entry> shown_;
};

}  // namespace zembrolt
