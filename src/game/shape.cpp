#include "game/shape.h"

#include "game/context.h"

namespace zembrolt {

vector2 newV2(double x, double y) { return vector2{x, y}; }

void drawOnto(Picture& screen, const PictureRef& picture,
              const DrawImageOptions& opts) {
  if (picture) platform().drawPicture(screen, *picture, opts);
}

void uninteractableImage::draw(Picture& screen) const {
  if (Opts) drawOnto(screen, Graphic, *Opts);
}

}  // namespace zembrolt
