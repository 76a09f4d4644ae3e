// Graphic slots: callers point the path variables at files and reload; the
// shape constructors then take their pictures from the loaded slots.
#pragma once

#include <string>
#include <vector>

#include "game/look.h"
#include "game/pictures.h"
#include "game/shape.h"

namespace zembrolt {

struct Tick;

struct GraphicSlots {
  PictureId triangle_str = pictureId("images/main_menu/test.png");
  PictureId box_str = pictureId("images/main_menu/play.png");
  PictureId backgroung_str = pictureId("images/main_menu/menu_background.png");
  PictureId hole_str = pictureId("images/level_5/goal.png");

  // The pictures loaded at the last reload; nothing where a file could not
  // be read.
  Look triangleGraphic;
  Look boxGraphic;
  Look special_box_graphic;
  Look holeGraphic;
  uninteractableImage backgroundImage;
  // The background this tick draws: the one in place when the tick began
  // (a screen built during the tick shows its own from the next tick on).
  uninteractableImage tickBackground;
  bool operator==(const GraphicSlots&) const = default;
};

void prefetchGraphics(Tick& t);

// A file's picture, or nothing when it cannot be read.
Look pictureLook(const Tick& t, PictureId id);

// The picture files the slots start with, which start-up reads: for a host
// that decodes them ahead.
std::vector<std::string> startUpPictures();

}  // namespace zembrolt
