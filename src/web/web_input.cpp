#include "web/web_input.h"

namespace zembrolt::web {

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
  sampled_ = latch_.sample(held_);
  return sampled_;
}

void WebInput::forgetTaps() { latch_.forgetTaps(); }

}  // namespace zembrolt::web
