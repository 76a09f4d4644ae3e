#include "host/input_latch.h"

namespace zembrolt {

void InputLatch::keyPressed(Key key) {
  keyTapped_[static_cast<std::size_t>(key)] = true;
}

void InputLatch::buttonPressed() {
  mouseTapped_ = true;
  if (movedThisFrame_ && !sampledMouse_) pressHeldBack_ = true;
}

TickInput InputLatch::sample(const TickInput& heldNow) {
  TickInput in = heldNow;
  for (int k = 0; k < keyCount; ++k) {
    in.keys[k] = in.keys[k] || keyTapped_[k];
  }
  in.mouse = (heldNow.mouse || mouseTapped_) && !pressHeldBack_;
  movedThisFrame_ = false;
  sampledMouse_ = in.mouse;
  return in;
}

void InputLatch::forgetTaps() {
  keyTapped_ = {};
  if (pressHeldBack_) {
    pressHeldBack_ = false;  // the press is next
  } else {
    mouseTapped_ = false;
  }
}

}  // namespace zembrolt
