// The screen flags: where the game is and what the counter shows.
#pragma once

namespace zembrolt {

struct ScreenState {
  // True until the first tick has built the level store and the main menu.
  bool levelIsInstantiating = true;
  // Cursor in screen pixels, stored at the start of every tick.
  int x_pos = 0;
  int y_pos = 0;
  // Shots on the current course; -1 hides the counter.
  int shotsTaken = 0;
  // 1 to 5 on a course, 0 on the menu screens.
  int level_num = 0;
};

}  // namespace zembrolt
