// The tick's rules in their fixed order. A screen change made by a step
// takes effect for the later steps of the same tick; once the game has
// ended in a step, nothing after it runs.
#include "game/ball.h"
#include "game/game.h"
#include "game/graphic_slots.h"
#include "game/keys.h"
#include "game/level.h"
#include "game/music.h"
#include "game/screens/course.h"
#include "game/screens/main_menu.h"
#include "game/screens/pages.h"
#include "game/tick.h"

namespace zembrolt {

namespace {

// The menus' clicks, every screen's part in the fixed order: each acts
// only on the screens its flags name.
void check_button_clicks(Tick& t, const TickInput& input) {
  mainMenuClicks(t, input);
  if (t.stopped()) return;
  backAreaClick(t, input);
  if (t.stopped()) return;
  levelTileClicks(t, input);
}

void runTick(Tick& t, const TickInput& input) {
  GameState& s = t.state;
  s.slots.tickBackground = s.slots.backgroundImage;
  s.screen.x_pos = input.cursorX;
  s.screen.y_pos = input.cursorY;
  if (s.screen.levelIsInstantiating) {
    Instantiate(t, 100, 100);
    set_main_menu(t);
    if (t.stopped()) return;
    s.screen.levelIsInstantiating = false;
  }
  check_button_clicks(t, input);
  if (t.stopped()) return;
  check_pressed_keys(t, input);
  if (t.stopped()) return;
  handleInput(t, input);
  if (t.stopped()) return;
  keepMusicPlaying(t);
  applyNaturalForces(t, s.player);
  move(t, s.player);
  returnIfLost(t);
  courseHoleStep(t);
}

}  // namespace

TickOutcome startUp(GameState& state, const Catalogue& catalogue) {
  TickOutcome outcome;
  Tick t{state, catalogue, outcome};
  startAudio(t);
  if (!t.stopped()) prefetchGraphics(t);
  return outcome;
}

TickOutcome step(GameState& state, const TickInput& input,
                 const Catalogue& catalogue) {
  TickOutcome outcome;
  Tick t{state, catalogue, outcome};
  runTick(t, input);
  if (!t.stopped()) outcome.targets = menuTargets(state);
  return outcome;
}

MenuTargets menuTargets(const GameState& s) {
  MenuTargets targets;
  if (s.screen.level_num != 0 || s.screen.levelIsInstantiating) {
    return targets;
  }
  if (s.mainMenu.is_main_menu) {
    mainMenuTargets(s, targets);
  } else {
    pageTargets(s, targets);
  }
  return targets;
}

}  // namespace zembrolt
