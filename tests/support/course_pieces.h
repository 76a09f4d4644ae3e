// The course table read as the level store should hold it: every test that
// checks a built course compares it with the table itself, never with a
// copy of its own.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "game/courses.h"
#include "game/pictures.h"
#include "support/screen_fixture.h"

namespace zembrolt::testing {

using Pieces = std::vector<StoredPiece>;

// The four boundary boxes every screen starts with, in the order they are
// added: white stand-ins, the box slot being empty while they are built.
inline const Pieces boundaryBoxes = {
    {'B', 0, 600, 1200, 690, "solid", ""},   // ground
    {'B', 0, -80, 1199, 0, "solid", ""},     // ceiling
    {'B', 0, -80, 0, 600, "solid", ""},      // left wall
    {'B', 1200, 0, 1290, 600, "solid", ""},  // right wall
};

// The table's pieces of one course in the order the course builds them:
// its groups in load order, each group's pieces in order.
inline Pieces tablePieces(const CourseDesign& c) {
  Pieces out;
  for (const PieceGroup& g : c.groups) {
    for (const PiecePlace& p : g.pieces) {
      const bool slope = p.missing != nullptr;
      out.push_back(
          {slope ? 'T' : 'B', p.at.minX, p.at.minY, p.at.maxX, p.at.maxY,
           std::string(picturePath(slope ? c.slopePicture : g.boxPicture)),
           slope ? p.missing : ""});
    }
  }
  return out;
}

// The solid pieces of the store once course `number` is built: the
// boundary boxes, then the table's.
inline std::size_t builtPieceCount(int number) {
  return boundaryBoxes.size() + tablePieces(courseDesign(number)).size();
}

// The store's pieces in the order they were added.
inline Pieces piecesInOrder(const level& l) {
  Pieces out;
  for (const shape& s : l.pieces) out.push_back(storedPiece(s));
  return out;
}

}  // namespace zembrolt::testing
