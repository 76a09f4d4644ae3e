// The level store: every piece of the current screen, the solid ones kept
// twice, sorted by right edge and by left edge for the collision query.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/shape.h"

namespace zembrolt {

struct Tick;

constexpr std::int64_t maxLevelObjects = 2000;

struct level {
  std::optional<zembrolt::hole> hole;
  // The solid pieces in the order they were added; the two sorted arrays
  // hold their numbers.
  std::vector<shape> pieces;
  std::vector<std::int16_t> MaxSortedShapes;  // by right edge
  std::vector<std::int16_t> MinSortedShapes;  // by left edge
  std::vector<uninteractableImage> uninteractable_image_array;
  std::string ShapeTypes;
  // The decorations a tick draws, oldest first: all but those that a newer
  // one repeats (the same picture, every pixel opaque or clear, through the
  // same transform). A menu hovered for a long time appends the same
  // pictures tick after tick; this keeps drawing them cheap.
  std::vector<std::int32_t> decorationsShown;

  std::int64_t NumOfShapes() const {
    return static_cast<std::int64_t>(pieces.size());
  }
  std::int64_t num_of_uninteractable_image() const {
    return static_cast<std::int64_t>(uninteractable_image_array.size());
  }
  const shape& maxSorted(std::int64_t i) const {
    return pieces[static_cast<std::size_t>(MaxSortedShapes[i])];
  }
  const shape& minSorted(std::int64_t i) const {
    return pieces[static_cast<std::size_t>(MinSortedShapes[i])];
  }
  bool operator==(const level&) const = default;
};

// Empties the store, makes a new player ball and the boundary boxes.
void Instantiate(Tick& t, double ballx, double bally);
// A full store or a missing piece is refused; answers whether it was added.
bool addBox(level& l, const std::optional<box>& b);
bool addTriangle(level& l, const std::optional<triangle>& t);
bool add_uninteractable_image(level& l, const uninteractableImage& u);

}  // namespace zembrolt
