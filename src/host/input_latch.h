// Presses shorter than a frame, the same for every host (the window's keys
// and mouse, the browser's, a pad's buttons): a key or button pressed and
// let go between two samples still counts as held until a tick has seen
// it, so frames without ticks (fast displays) never swallow a tap. A press
// that comes after the cursor moved, in the same frame, waits until a tick
// has seen the cursor's new place with the button up: the game sees the
// pointer arrive, then the click, as it happened.
#pragma once

#include <array>

#include "game/input.h"

namespace zembrolt {

class InputLatch {
 public:
  void keyPressed(Key key);
  void cursorMoved() { movedThisFrame_ = true; }
  void buttonPressed();

  // Once per frame, before its ticks: what is held now, with every tap
  // since the last frame's ticks.
  TickInput sample(const TickInput& heldNow);
  // After a frame whose ticks saw the sampled input.
  void forgetTaps();

 private:
  std::array<bool, keyCount> keyTapped_{};
  bool mouseTapped_ = false;
  bool movedThisFrame_ = false;
  bool pressHeldBack_ = false;
  bool sampledMouse_ = false;  // the button in the last sample
};

}  // namespace zembrolt
