// Inside the pages: what the controls page and the level-select page build
// from.
#pragma once

#include "game/menu_layout.h"
#include "game/outcome.h"
#include "game/pictures.h"
#include "game/state.h"

namespace zembrolt {

struct Tick;

// An empty store, the page's background and the back button.
void beginPage(Tick& t, PictureId background, ScreenId shown);
// A picture from the box slot, at the area's top-left corner.
void addPagePicture(Tick& t, const layout::Area& at);
void levelTileTargets(MenuTargets& out);

}  // namespace zembrolt
