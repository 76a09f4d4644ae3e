#include "host/pad_input.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace zembrolt {

namespace {

constexpr int arrowKeys[4] = {
    static_cast<int>(Key::Left), static_cast<int>(Key::Right),
    static_cast<int>(Key::Up), static_cast<int>(Key::Down)};
constexpr int dpadButtons[4] = {pad_button::dpadLeft, pad_button::dpadRight,
                                pad_button::dpadUp, pad_button::dpadDown};
constexpr int spaceKey = static_cast<int>(Key::Space);

// The key table names these buttons by number; they must be ours.
constexpr bool padButtonIs(Key key, int button) {
  return keyTable[static_cast<int>(key)].padButtons[0] == button;
}
static_assert(padButtonIs(Key::Left, pad_button::dpadLeft));
static_assert(padButtonIs(Key::Right, pad_button::dpadRight));
static_assert(padButtonIs(Key::Up, pad_button::dpadUp));
static_assert(padButtonIs(Key::Down, pad_button::dpadDown));
static_assert(padButtonIs(Key::Space, pad_button::a));

// The key a button holds, or -1.
int keyOfButton(int button) {
  for (int k = 0; k < keyCount; ++k) {
    for (const int b : keyTable[k].padButtons) {
      if (b >= 0 && b == button) return k;
    }
  }
  return -1;
}

bool validButton(int button) { return button >= 0 && button < padButtonCount; }

// Whether a stick direction is held, `value` along it (positive: pushed
// that way): pressed beyond one threshold, let go below a lower one.
bool heldWithHysteresis(bool wasHeld, int value) {
  return wasHeld ? value >= PadInput::stickRelease
                 : value > PadInput::stickPress;
}

}  // namespace

PadInput::Pad* PadInput::find(int pad) {
  for (Pad& p : pads_) {
    if (p.id == pad) return &p;
  }
  return nullptr;
}

void PadInput::plug(int pad) {
  if (find(pad) != nullptr) return;
  pads_.emplace_back();
  pads_.back().id = pad;
}

void PadInput::unplug(int pad) {
  std::erase_if(pads_, [pad](const Pad& p) { return p.id == pad; });
}

// Focus steps: left and up go back, right and down forward; one per pad
// and frame, the first.
void PadInput::step(Pad& pad, Direction direction) {
  steering_ = true;
  if (pad.focusStep != 0) return;
  pad.focusStep = direction == Left || direction == Up ? -1 : 1;
}

void PadInput::button(int pad, int button, bool down) {
  Pad* p = find(pad);
  if (p == nullptr || !validButton(button)) return;
  const bool was = p->state.buttons[button];
  p->state.buttons[button] = down;
  if (!down || was) return;
  if (button == muteButton) {
    ++mutePresses_;
    return;
  }
  steering_ = true;
  const int k = keyOfButton(button);
  if (k >= 0) p->tapped[k] = true;
  // A D-pad arrow steps the focus unless another one is down already: a
  // diagonal rolled on the D-pad is one step.
  const int* arrow = std::find(dpadButtons, dpadButtons + 4, button);
  if (arrow == dpadButtons + 4) return;
  int arrowsDown = 0;
  for (const int b : dpadButtons) arrowsDown += p->state.buttons[b] ? 1 : 0;
  if (arrowsDown == 1) step(*p, static_cast<Direction>(arrow - dpadButtons));
}

// After the stick moved: the directions it holds, and its direction on the
// menus, a step when that changes to a new one.
void PadInput::moveStick(Pad& pad) {
  const int x = pad.state.leftX;
  const int y = pad.state.leftY;
  std::array<bool, 4>& held = pad.stickHeld;
  held[Left] = heldWithHysteresis(held[Left], -x);
  held[Right] = heldWithHysteresis(held[Right], x);
  held[Up] = heldWithHysteresis(held[Up], -y);
  held[Down] = heldWithHysteresis(held[Down], y);
  if (pad.stickMenu != None && held[pad.stickMenu]) return;
  const Direction across = held[Left] ? Left : held[Right] ? Right : None;
  const Direction along = held[Up] ? Up : held[Down] ? Down : None;
  Direction now = across != None ? across : along;
  if (across != None && along != None && std::abs(y) > std::abs(x)) {
    now = along;
  }
  pad.stickMenu = now;
  if (now != None) step(pad, now);
}

void PadInput::axis(int pad, int axis, int value) {
  Pad* p = find(pad);
  if (p == nullptr) return;
  if (axis == padAxisLeftX) {
    p->state.leftX = value;
  } else if (axis == padAxisLeftY) {
    p->state.leftY = value;
  } else {
    return;
  }
  moveStick(*p);
}

void PadInput::poll(int pad, const PadState& now) {
  plug(pad);
  Pad& p = *find(pad);
  for (int b = 0; b < padButtonCount; ++b) {
    if (now.buttons[b] != p.state.buttons[b]) button(pad, b, now.buttons[b]);
  }
  if (now.leftX == p.state.leftX && now.leftY == p.state.leftY) return;
  p.state.leftX = now.leftX;
  p.state.leftY = now.leftY;
  moveStick(p);
}

void PadInput::pointerUsed() { steering_ = false; }

std::array<bool, keyCount> PadInput::keysOf(const Pad& pad) const {
  std::array<bool, keyCount> keys = pad.tapped;
  for (int k = 0; k < keyCount; ++k) {
    for (const int b : keyTable[k].padButtons) {
      if (validButton(b) && pad.state.buttons[b]) keys[k] = true;
    }
  }
  for (int d = 0; d < 4; ++d) {
    if (pad.stickHeld[d]) keys[arrowKeys[d]] = true;
  }
  return keys;
}

void PadInput::moveFocus(int steps, int size) {
  focus_ = ((focus_ + steps) % size + size) % size;
}

void PadInput::apply(TickInput& input, const std::vector<MenuTarget>& targets) {
  const bool onMenu = !targets.empty();
  std::array<bool, keyCount> keys{};
  int steps = 0;
  for (Pad& pad : pads_) {
    std::array<bool, keyCount> own = keysOf(pad);
    if (onMenu != onMenu_) pad.ignored = own;  // held across the change
    for (int k = 0; k < keyCount; ++k) {
      if (!own[k]) pad.ignored[k] = false;
      keys[k] = keys[k] || (own[k] && !pad.ignored[k]);
    }
    steps += std::exchange(pad.focusStep, 0);
  }
  onMenu_ = onMenu;
  if (onMenu && targets.front() != firstTarget_) focus_ = 0;
  firstTarget_ = onMenu ? targets.front() : MenuTarget{-1, -1};
  if (onMenu) {
    if (steering_) {
      const int size = static_cast<int>(targets.size());
      focus_ = std::min(focus_, size - 1);
      moveFocus(steps, size);
      input.cursorX = targets[focus_].x;
      input.cursorY = targets[focus_].y;
      input.mouse = input.mouse || keys[spaceKey];
    }
    // On a menu the arrows and A steer and click; they are no keys.
    for (const int k : arrowKeys) keys[k] = false;
    keys[spaceKey] = false;
  }
  for (int k = 0; k < keyCount; ++k) input.keys[k] = input.keys[k] || keys[k];
}

void PadInput::forgetTaps() {
  for (Pad& pad : pads_) pad.tapped = {};
}

int PadInput::takeMutePresses() { return std::exchange(mutePresses_, 0); }

}  // namespace zembrolt
