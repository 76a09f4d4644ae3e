// Where the game is: the screen shown, the cursor, the counter.
#pragma once

#include <cstdint>

namespace zembrolt {

// The screens. Each has a file under screens/ that builds it and does its
// part of the tick.
enum class ScreenId : std::uint8_t {
  none,  // before the first tick
  mainMenu,
  controls,
  levelSelect,
  course,
  endless,  // the endless holes, one after another
};

struct ScreenState {
  ScreenId shown = ScreenId::none;
  // True until the first tick has built the level store and the main menu.
  bool levelIsInstantiating = true;
  // Cursor in screen pixels, stored at the start of every tick.
  int x_pos = 0;
  int y_pos = 0;
  // Shots on the current course or endless hole; -1 hides the counter.
  int shotsTaken = 0;
  // 1 to 5 on a course, 6 on the endless screen, 0 on the menu screens.
  int level_num = 0;
  // Whether the left button was held when a hit area last looked at it;
  // one memory for every area, so a press counts once.
  bool mouseBtnIsDown = false;
  bool operator==(const ScreenState&) const = default;
};

}  // namespace zembrolt
