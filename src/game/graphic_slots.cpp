#include "game/graphic_slots.h"

#include <memory>

#include "game/context.h"

namespace zembrolt {

namespace {
constexpr const char* initialTriangle = "images/main_menu/test.png";
constexpr const char* initialBox = "images/main_menu/play.png";
constexpr const char* initialBackground =
    "images/main_menu/menu_background.png";
constexpr const char* initialHole = "images/level_5/goal.png";
constexpr int screenWidth = 1200;
constexpr int screenHeight = 600;

// A background that cannot be read keeps the one already shown; before any
// background exists, a plain black screen-sized picture stands in.
PictureRef backgroundFallback() {
  if (backgroundImage.Graphic) return backgroundImage.Graphic;
  PictureRef plain = platform().newBlankPicture(screenWidth, screenHeight);
  if (plain) platform().fill(*plain, Color{0, 0, 0, 255});
  return plain;
}
}  // namespace

std::string triangle_str = initialTriangle;
std::string box_str = initialBox;
std::string backgroung_str = initialBackground;
std::string hole_str = initialHole;

DecodedRef triangleGraphic;
DecodedRef boxGraphic;
DecodedRef special_box_graphic;
DecodedRef holeGraphic;
uninteractableImage backgroundImage;

void prefetchGraphics() {
  Platform& p = platform();
  triangleGraphic = p.decodePicture(triangle_str);
  boxGraphic = p.decodePicture(box_str);
  special_box_graphic = p.decodePicture(box_str);
  DecodedRef background = p.decodePicture(backgroung_str);
  holeGraphic = p.decodePicture(hole_str);
  PictureRef picture = p.newPictureFromDecoded(background);
  backgroundImage.Graphic = picture ? picture : backgroundFallback();
  backgroundImage.Opts = std::make_shared<const DrawImageOptions>();
}

void resetGraphicSlots() {
  triangle_str = initialTriangle;
  box_str = initialBox;
  backgroung_str = initialBackground;
  hole_str = initialHole;
  triangleGraphic.reset();
  boxGraphic.reset();
  special_box_graphic.reset();
  holeGraphic.reset();
  backgroundImage = uninteractableImage{};
}

}  // namespace zembrolt
