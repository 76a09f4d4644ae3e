// The draw pass: the tick's frame from the state alone, in the order the
// tick would have drawn it.
#include "game/game.h"
#include "game/screens/course.h"

namespace zembrolt {

namespace {

void drawLook(Screen& screen, const Look& look, const DrawImageOptions& opts) {
  switch (look.kind) {
    case Look::Kind::picture:
      screen.drawPicture(look.picture, opts.geoM);
      break;
    case Look::Kind::solid:
      screen.drawSolid(look.width, look.height, look.color, opts.geoM);
      break;
    case Look::Kind::none:
      break;
  }
}

void drawImage(Screen& screen, const uninteractableImage& u) {
  if (u.Opts) drawLook(screen, u.Graphic, *u.Opts);
}

void drawLevel(const level& l, Screen& screen) {
  for (std::int64_t i = 0; i < l.NumOfShapes(); ++i) {
    const shape& s = l.maxSorted(i);
    drawLook(screen, getGraphic(s), getOpts(s));
  }
  for (std::int32_t i : l.decorationsShown) {
    drawImage(screen, l.uninteractable_image_array[static_cast<std::size_t>(i)]);
  }
  if (l.hole) drawLook(screen, l.hole->Graphic, l.hole->Opts);
}

// The preview shows only while the ball rests.
void drawPlayer(const playerBall& p, Screen& screen) {
  drawLook(screen, p.graphic, p.opts);
  if (!p.isGrounded || p.horisonatalSpeed != 0) return;
  for (const ball& preview : p.indicatorGhost) {
    drawLook(screen, preview.graphic, preview.opts);
  }
}

}  // namespace

void draw(const GameState& state, Screen& screen) {
  drawImage(screen, state.slots.tickBackground);
  drawLevel(state.lvl, screen);
  drawPlayer(state.player, screen);
  drawShotCounter(state, screen);
}

}  // namespace zembrolt
