#include "web/web_input.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace zembrolt::web {

namespace {

int stickValue(double axis) {
  if (!std::isfinite(axis)) return 0;
  return static_cast<int>(
      std::clamp(std::lround(axis * 32767), -32768L, 32767L));
}

}  // namespace

PadState standardPadState(unsigned buttons, double leftX, double leftY) {
  PadState state;
  for (std::size_t i = 0; i < standardGamepadButtons.size(); ++i) {
    const int button = standardGamepadButtons[i];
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
    if (down) keyTapped_[k] = true;
    return true;
  }
  return false;
}

void WebInput::pointerMoved(int x, int y) {
  if (x == held_.cursorX && y == held_.cursorY) return;
  held_.cursorX = x;
  held_.cursorY = y;
  movedThisFrame_ = true;
}

void WebInput::button(bool down) {
  held_.mouse = down;
  if (!down) return;
  mouseTapped_ = true;
  if (movedThisFrame_ && !sampled_.mouse) pressHeldBack_ = true;
}

void WebInput::releaseAll() {
  held_.keys = {};
  held_.mouse = false;
}

const TickInput& WebInput::sample() {
  for (int k = 0; k < keyCount; ++k) {
    sampled_.keys[k] = held_.keys[k] || keyTapped_[k];
  }
  sampled_.mouse = (held_.mouse || mouseTapped_) && !pressHeldBack_;
  sampled_.cursorX = held_.cursorX;
  sampled_.cursorY = held_.cursorY;
  movedThisFrame_ = false;
  return sampled_;
}

void WebInput::forgetTaps() {
  for (bool& tapped : keyTapped_) tapped = false;
  if (pressHeldBack_) {
    pressHeldBack_ = false;  // the press is next
  } else {
    mouseTapped_ = false;
  }
}

}  // namespace zembrolt::web
