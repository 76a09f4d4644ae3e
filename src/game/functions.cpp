#include <cstdio>

#include "game/ball.h"
#include "game/context.h"
#include "game/menus.h"

namespace zembrolt {

// Held keys, not presses: digit 1 rebuilds the main menu on every tick.
void check_pressed_keys() {
  if (platform().isKeyPressed(Key::Escape)) {
    std::puts("exiting...");
    platform().exitProcess(0);
  }
  if (platform().isKeyPressed(keyMainMenu)) set_main_menu();
}

}  // namespace zembrolt
