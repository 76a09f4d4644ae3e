// The level-select page: a strip of course tiles; a click on a tile builds
// its course.
#include "game/courses.h"
#include "game/graphic_slots.h"
#include "game/pointer.h"
#include "game/screens/course.h"
#include "game/screens/page_parts.h"
#include "game/screens/pages.h"
#include "game/tick.h"

namespace zembrolt {

void set_second_page(Tick& t) {
  beginPage(t, pictureId("images/main_menu/purple.png"),
            ScreenId::levelSelect);
  t.state.slots.box_str = pictureId("images/balls/nivoi.png");
  prefetchGraphics(t);
  addPagePicture(t, layout::tileStrip(courseCount()));
}

bool is_level_tile(const GameState& s, int k) {
  return cursorIn(s, layout::levelTile(k, courseCount()));
}

// The press is taken before the level number is looked at, so a press on
// a tile during a course is used up and does nothing.
void levelTileClicks(Tick& t, const TickInput& input) {
  GameState& s = t.state;
  for (int k = 1; k <= courseCount(); ++k) {
    if (is_level_tile(s, k) && !s.mainMenu.is_main_menu && s.pages.lev &&
        mouseButtonDown(s, MouseButton::Left, input)) {
      if (s.screen.level_num == 0) set_course(t, k);
      if (t.stopped()) return;
    }
  }
}

void levelTileTargets(MenuTargets& out) {
  for (int k = 1; k <= courseCount(); ++k) {
    out.add(centreOf(layout::levelTile(k, courseCount())));
  }
}

}  // namespace zembrolt
