// What the two pages share: how they begin, the back area and its target.
#include "game/screens/pages.h"

#include "game/graphic_slots.h"
#include "game/level.h"
#include "game/pointer.h"
#include "game/screens/main_menu.h"
#include "game/screens/page_parts.h"
#include "game/tick.h"

namespace zembrolt {

void addPagePicture(Tick& t, const layout::Area& at) {
  add_uninteractable_image(
      t.state.lvl,
      newSpecialBox(t, newV2(at.left, at.top), newV2(at.right, at.bottom)));
}

// Both pages: an empty store, their background and the back button.
void beginPage(Tick& t, PictureId background, ScreenId shown) {
  GameState& s = t.state;
  Instantiate(t, 100, 100);
  s.mainMenu.is_main_menu = false;
  s.screen.shown = shown;
  s.slots.backgroung_str = background;
  prefetchGraphics(t);
  s.slots.box_str = pictureId("images/main_menu/grid.png");
  prefetchGraphics(t);
  addPagePicture(t, layout::backButton);
}

bool is_grid_clicked(const GameState& s) {
  return cursorIn(s, layout::backButton) && !s.mainMenu.is_main_menu &&
         (s.pages.lev || s.pages.cont);
}

void backAreaClick(Tick& t, const TickInput& input) {
  if (is_grid_clicked(t.state) &&
      mouseButtonDown(t.state, MouseButton::Left, input)) {
    set_main_menu(t);
  }
}

void pageTargets(const GameState& s, MenuTargets& out) {
  if (s.screen.shown == ScreenId::levelSelect) levelTileTargets(out);
  if (s.pages.lev || s.pages.cont) out.add(centreOf(layout::backButton));
}

}  // namespace zembrolt
