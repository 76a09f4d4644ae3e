// Graphic slots: callers point the path variables at files and reload; the
// shape constructors then take their pictures from the decoded slots.
#pragma once

#include <string>

#include "game/shape.h"
#include "platform/platform.h"

namespace zembrolt {

struct GraphicSlots {
  std::string triangle_str = "images/main_menu/test.png";
  std::string box_str = "images/main_menu/play.png";
  std::string backgroung_str = "images/main_menu/menu_background.png";
  std::string hole_str = "images/level_5/goal.png";

  DecodedRef triangleGraphic;
  DecodedRef boxGraphic;
  DecodedRef special_box_graphic;
  DecodedRef holeGraphic;
  uninteractableImage backgroundImage;
  DecodedRef backgroundSource;  // what backgroundImage was made from, if any
};

void prefetchGraphics();

}  // namespace zembrolt
