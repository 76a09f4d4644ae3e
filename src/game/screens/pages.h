// The two pages the drop-down menu opens, the controls page and the
// level-select page, and the back area they share. Once either page has
// been opened the back area stays live on every screen but the main menu,
// courses too, though only the pages draw the back button.
#pragma once

#include "game/input.h"
#include "game/outcome.h"

namespace zembrolt {

struct Tick;
struct GameState;

struct PagesState {
  bool cont = false;  // the controls page has been opened
  bool lev = false;   // the level-select page has been opened
  bool operator==(const PagesState&) const = default;
};

// Build.
void set_first_page(Tick& t);   // the controls page
void set_second_page(Tick& t);  // the level-select page

// Hit areas.
bool is_grid_clicked(const GameState& s);
bool is_level_tile(const GameState& s, int k);

// Step: the back area, then the level tiles.
void backAreaClick(Tick& t, const TickInput& input);
void levelTileClicks(Tick& t, const TickInput& input);

// Targets: the tiles (on the level-select page), then back.
void pageTargets(const GameState& s, MenuTargets& out);

}  // namespace zembrolt
