// What the draw pass draws onto: the screen of whatever host shows the
// game (the software screen, a window, a test's recorder). Pictures are
// named by number; the screen decodes each file itself, once.
#pragma once

#include <string>

#include "game/draw_options.h"
#include "game/look.h"

namespace zembrolt {

class Screen {
 public:
  virtual ~Screen() = default;
  // The picture through the transform, nearest-neighbour, source-over.
  virtual void drawPicture(PictureId picture, const GeoM& transform) = 0;
  // A w x h rectangle of one colour through the transform.
  virtual void drawSolid(int w, int h, Color color, const GeoM& transform) = 0;
  // Text at the top-left corner, 6x16 cells, one-pixel shadow.
  virtual void print(const std::string& text) = 0;
};

}  // namespace zembrolt
