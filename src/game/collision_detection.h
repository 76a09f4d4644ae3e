// The per-tick collision query of the player ball.
#pragma once

#include <array>
#include <cstddef>

#include "game/ball.h"
#include "game/level.h"

namespace zembrolt {

// Candidate shapes of one query, in order; lives on the stack, no heap.
struct candidateList {
  std::array<shape*, maxLevelObjects> items{};
  std::size_t count = 0;
};

void getCandidateCollidersHorizontal(const ball& b, candidateList& out);
void filterVertical(const ball& b, candidateList& list);

}  // namespace zembrolt
