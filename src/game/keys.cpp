// The two keys that act on every screen: Escape and 1.
#include "game/keys.h"

#include "game/ball.h"
#include "game/screens/main_menu.h"
#include "game/tick.h"

namespace zembrolt {

// Held keys, not presses: digit 1 rebuilds the main menu on every tick.
void check_pressed_keys(Tick& t, const TickInput& input) {
  if (input.held(Key::Escape)) {
    t.say("exiting...\n");
    t.end(0);
    return;
  }
  if (input.held(keyMainMenu)) set_main_menu(t);
}

}  // namespace zembrolt
