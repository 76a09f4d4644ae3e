/*
 * Gathers key, pointer and button events into one held state, which the latch turns into the input
 * a frame samples.
 */
#include "web/web_input.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace zembrolt::web {

namespace {

int stickValue(double axis) {
  if (!std::isfinite(axis)) return 0;
  // An axis of 1 gives 32767, -1 gives -32767, and 1.5 would be 49151, cut to 32767.
  return static_cast<int>(
      std::clamp(std::lround(axis * 32767), -32768L, 32767L));
}

}  // namespace

PadState standardPadState(unsigned buttons, double leftX, double leftY) {
  PadState state;
  for (std::size_t i = 0; i < standardGamepadButtons.size(); ++i) {
    const int button = standardGamepadButtons[i];
    // Negative entries have no pad button and must not index the array.
    if (button >= 0 && ((buttons >> i) & 1U) != 0) state.buttons[button] = true;
  }
  state.leftX = stickValue(leftX);
  state.leftY = stickValue(leftY);
  return state;
}

bool WebInput::key(std::string_view code, bool down) {
  for (int k = 0; k < keyCount; ++k) {
    if (keyTable[k].browserCode != code) continue;
    held_.keys[k] = down;
    if (down) latch_.keyPressed(static_cast<Key>(k));
    return true;
  }
  return false;
}

void WebInput::pointerMoved(int x, int y) {
  // An unchanged position must not reach the latch as a movement.
  if (x == held_.cursorX && y == held_.cursorY) return;
  held_.cursorX = x;
  held_.cursorY = y;
  latch_.cursorMoved();
}

void WebInput::button(bool down) {
  held_.mouse = down;
  if (down) latch_.buttonPressed();
}

void WebInput::releaseAll() {
  held_.keys = {};
  held_.mouse = false;
}

const TickInput& WebInput::sample() {
  // The returned reference shows this copy, which the next call overwrites.
  sampled_ = latch_.sample(held_);
  return sampled_;
}

void WebInput::forgetTaps() { latch_.forgetTaps(); }

}  // namespace zembrolt::web
