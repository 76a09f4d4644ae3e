// Graphic slots: callers point the path variables at files and reload; the
// shape constructors then take their pictures from the decoded slots.
#pragma once

#include <string>

#include "game/shape.h"
#include "platform/platform.h"

namespace zembrolt {

extern std::string triangle_str;
extern std::string box_str;
extern std::string backgroung_str;
extern std::string hole_str;

extern DecodedRef triangleGraphic;
extern DecodedRef boxGraphic;
extern DecodedRef special_box_graphic;
extern DecodedRef holeGraphic;
extern uninteractableImage backgroundImage;

void prefetchGraphics();
void resetGraphicSlots();

}  // namespace zembrolt
