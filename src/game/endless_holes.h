// The endless row of holes, as course designs. Each hole comes from one
// fixed seed and its number alone, with integer arithmetic only, so hole N
// is the same on every machine, in the browser and in the runner.
#pragma once

#include <string>

#include "game/courses.h"

namespace zembrolt {

// The level number an endless hole is built under, after the courses.
constexpr int endlessLevelNumber = 6;

// The course whose look hole `hole` (1, 2, ...) wears: its background,
// track, physics and pictures. The look changes every ten holes and comes
// round again after the last course.
int endlessLook(int hole);

// Candidate `attempt` (0, 1, ...) for hole `hole` (1, 2, ...): the tee on
// the left, the hole on the right, terrain between them that grows harder
// with the hole's number. A candidate that no search sinks is passed over
// for the next attempt.
CourseDesign endlessCandidate(int hole, int attempt);

// A hole proven sinkable, as the catalogue hands it to the game.
struct EndlessHole {
  int number = 0;
  int attempt = 0;  // the candidate kept: those before it had no proof
  CourseDesign design;
  int par = 0;  // the proof's shots
  // The proof as a runner script from tick 1: open the drop-down menu,
  // click Endless, then the shots.
  std::string proof;
};

}  // namespace zembrolt
