// The mouse as the menus see it: the cursor stored at the start of the
// tick, and presses that count once.
#pragma once

#include "game/game_state.h"
#include "game/input.h"
#include "game/menu_layout.h"

namespace zembrolt {

// Every hit area is strict on all four sides.
inline bool cursorIn(const GameState& s, const layout::Area& a) {
  return s.screen.x_pos > a.left && s.screen.x_pos < a.right &&
         s.screen.y_pos > a.top && s.screen.y_pos < a.bottom;
}

// True on the first look that finds the button held after one that found
// it released; one memory for every area that asks.
inline bool mouseButtonDown(GameState& s, MouseButton button,
                            const TickInput& input) {
  if (button != MouseButton::Left || !input.mouse) {
    s.screen.mouseBtnIsDown = false;
    return false;
  }
  if (s.screen.mouseBtnIsDown) return false;
  s.screen.mouseBtnIsDown = true;
  return true;
}

inline MenuTarget centreOf(const layout::Area& a) {
  return {(a.left + a.right) / 2, (a.top + a.bottom) / 2};
}

}  // namespace zembrolt
