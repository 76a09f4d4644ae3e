#include "game/graphic_slots.h"

#include "game/tick.h"

namespace zembrolt {

namespace {
constexpr int screenWidth = 1200;
constexpr int screenHeight = 600;
}  // namespace

Look pictureLook(const Tick& t, PictureId id) {
  const std::optional<PictureInfo> info = t.catalogue.picture(id);
  if (!info) return Look{};
  return Look{.kind = Look::Kind::picture,
              .picture = id,
              .width = info->width,
              .height = info->height,
              .opaqueOrClear = info->opaqueOrClear};
}

// A background that cannot be read keeps the one already shown; before any
// background exists, a plain black screen-sized picture stands in.
void prefetchGraphics(Tick& t) {
  GraphicSlots& s = t.state.slots;
  s.triangleGraphic = pictureLook(t, s.triangle_str);
  s.boxGraphic = pictureLook(t, s.box_str);
  s.special_box_graphic = pictureLook(t, s.box_str);
  const Look background = pictureLook(t, s.backgroung_str);
  s.holeGraphic = pictureLook(t, s.hole_str);
  if (background.shows()) {
    s.backgroundImage.Graphic = background;
  } else if (!s.backgroundImage.Graphic.shows()) {
    s.backgroundImage.Graphic = solidLook(screenWidth, screenHeight, black);
  }
  if (!s.backgroundImage.Opts) s.backgroundImage.Opts = DrawImageOptions{};
}

std::vector<std::string> startUpPictures() {
  const GraphicSlots fresh;
  std::vector<std::string> paths;
  for (PictureId id : {fresh.triangle_str, fresh.box_str, fresh.backgroung_str,
                       fresh.hole_str}) {
    paths.emplace_back(picturePath(id));
  }
  return paths;
}

}  // namespace zembrolt
