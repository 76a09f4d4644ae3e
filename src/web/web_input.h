// The browser's keys and pointer as the game's tick input. Events arrive
// between displayed frames; the input is sampled once per frame, and a tap
// or click shorter than a frame still counts as held until a tick has seen
// it, as in the SDL window.
#pragma once

#include <string_view>

#include "game/input.h"
#include "host/input_latch.h"
#include "host/pad_input.h"

namespace zembrolt::web {

// A Gamepad API pad of the "standard" mapping as the pads' state: its
// pressed buttons as bits by the mapping's index (bit 0: A), its left
// stick's axes -1..1.
PadState standardPadState(unsigned buttons, double leftX, double leftY);

class WebInput {
 public:
  // A KeyboardEvent.code going down or up; false when it is none of the
  // game's keys (the page then leaves the event alone).
  bool key(std::string_view code, bool down);
  // The pointer at a screen pixel (the page maps it to 1200x600).
  void pointerMoved(int x, int y);
  void button(bool down);
  // The tab lost the keyboard: nothing stays held.
  void releaseAll();

  // Once per frame, before its ticks.
  const TickInput& sample();
  // After a frame whose ticks saw the sampled input.
  void forgetTaps();

 private:
  TickInput held_;     // what is down now
  TickInput sampled_;  // what the frame's ticks see
  InputLatch latch_;
};

}  // namespace zembrolt::web
