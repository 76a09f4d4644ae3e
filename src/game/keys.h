#pragma once

#include "game/input.h"

namespace zembrolt {

struct Tick;

// Escape quits; 1 goes back to the main menu, from any screen.
void check_pressed_keys(Tick& t, const TickInput& input);

}  // namespace zembrolt
