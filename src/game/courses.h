// The five courses as data: what the game builds, what the level-select
// tiles show, what the asset generator paints for them and what the shot
// search plays all come from this one table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/pictures.h"

namespace zembrolt {

struct Bounds {
  double minX, minY, maxX, maxY;
};

// A box, or a slope when `missing` names its empty corner ("top-left"...).
struct PiecePlace {
  Bounds at;
  const char* missing = nullptr;
};

// Pieces built while one box picture is loaded; slopes take the course's
// slope picture instead.
struct PieceGroup {
  PictureId boxPicture;
  std::vector<PiecePlace> pieces;
};

struct Point {
  double x, y;
};

// The colours (0xRRGGBB) of the course's tile frame on the level page,
// shade to light. Plain data: the asset generator paints the tile.
struct TileLook {
  std::uint32_t shade, face, light;
};

struct CourseDesign {
  int number;
  const char* name;  // as its tile on the level page shows it
  Point start;       // where the ball starts
  const char* track;
  double gravity;
  double airFriction;
  double groundFriction;
  PictureId background;
  PictureId slopePicture;  // noPicture: the slot keeps the picture it has
  std::vector<PieceGroup> groups;  // in load order
  Bounds hole;
  TileLook tileLook;
};

// Courses 1..courseCount(), in playing order.
const std::vector<CourseDesign>& courseTable();
int courseCount();
const CourseDesign& courseDesign(int number);  // 1-based

// The screen that follows a sunk ball on course `number`: the next course,
// or 0 (the main menu) after the last.
int courseAfter(int number);

}  // namespace zembrolt
