// The level store: every piece of the current screen, the solid ones kept
// twice, sorted by right edge and by left edge for the collision query.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "game/decorations_shown.h"
#include "game/shape.h"

namespace zembrolt {

constexpr std::int64_t maxLevelObjects = 2000;

struct level {
  std::unique_ptr<zembrolt::hole> hole;
  std::array<std::shared_ptr<shape>, maxLevelObjects> MaxSortedShapes;
  std::array<std::shared_ptr<shape>, maxLevelObjects> MinSortedShapes;
  std::array<uninteractableImage, maxLevelObjects> uninteractable_image_array;
  std::int64_t num_of_uninteractable_image = 0;
  std::int64_t NumOfShapes = 0;
  std::string ShapeTypes;

  // Empties the store, makes a new player ball and the boundary boxes.
  void Instantiate(double ballx, double bally);
  // A full store or a missing piece is refused; answers whether it was added.
  bool addBox(const std::shared_ptr<box>& b);
  bool addTriangle(const std::shared_ptr<triangle>& t);
  bool add_uninteractable_image(uninteractableImage u);
  // Drops every piece, as before the first tick.
  void reset();
  // The decorations that add pixels to the screen, oldest first.
  const DecorationsShown& decorationsShown() const { return shown_; }

 private:
  DecorationsShown shown_;

  bool addShape(const std::shared_ptr<shape>& s);
  void clear();
  void dropCoveredDecorations();
};

}  // namespace zembrolt
