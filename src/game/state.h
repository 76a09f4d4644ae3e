// Game state shared by the tick, the level store and the screens.
#pragma once

#include <cstdint>

namespace zembrolt {

// True until the first tick has built the level store and the main menu.
extern bool levelIsInstantiating;
// Cursor in screen pixels, stored at the start of every tick.
extern int x_pos;
extern int y_pos;
// Shots on the current course; -1 hides the counter.
extern int shotsTaken;
// 1 to 5 on a course, 0 on the menu screens.
extern int level_num;

}  // namespace zembrolt
