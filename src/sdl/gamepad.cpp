#include "sdl/gamepad.h"

#include <algorithm>


namespace zembrolt {

namespace {

// The key table keeps pad buttons as plain numbers; they must be SDL's.
constexpr bool padButtonIs(Key key, SDL_GameControllerButton button) {
  return keyTable[static_cast<int>(key)].padButtons[0] == button;
}
static_assert(padButtonIs(Key::Left, SDL_CONTROLLER_BUTTON_DPAD_LEFT));
static_assert(padButtonIs(Key::Right, SDL_CONTROLLER_BUTTON_DPAD_RIGHT));
static_assert(padButtonIs(Key::Up, SDL_CONTROLLER_BUTTON_DPAD_UP));
static_assert(padButtonIs(Key::Down, SDL_CONTROLLER_BUTTON_DPAD_DOWN));
static_assert(padButtonIs(Key::Space, SDL_CONTROLLER_BUTTON_A));
static_assert(padButtonIs(Key::F, SDL_CONTROLLER_BUTTON_BACK));
static_assert(padButtonIs(Key::Backslash, SDL_CONTROLLER_BUTTON_Y));
static_assert(padButtonIs(Key::Digit1, SDL_CONTROLLER_BUTTON_B));
static_assert(keyTable[static_cast<int>(Key::Digit1)].padButtons[1] ==
              SDL_CONTROLLER_BUTTON_START);
static_assert(keyTable[static_cast<int>(Key::Escape)].padButtons[0] == -1);
static_assert(keyCount == 9, "a new key needs its pad buttons checked here");

constexpr int arrowKeys[4] = {
    static_cast<int>(Key::Left), static_cast<int>(Key::Right),
    static_cast<int>(Key::Up), static_cast<int>(Key::Down)};
constexpr int spaceKey = static_cast<int>(Key::Space);

bool isArrow(int k) {
  return std::find(arrowKeys, arrowKeys + 4, k) != arrowKeys + 4;
}

// The key a pad button holds, or -1.
int keyOfButton(int button) {
  for (int k = 0; k < keyCount; ++k) {
    for (const int b : keyTable[k].padButtons) {
      if (b >= 0 && b == button) return k;
    }
  }
  return -1;
}

// Focus steps for an arrow: left and up go back, right and down forward.
int stepOf(int k) { return k == arrowKeys[0] || k == arrowKeys[2] ? -1 : 1; }

}  // namespace

Gamepads::~Gamepads() {
  for (const Pad& pad : pads_) SDL_GameControllerClose(pad.controller);
}

void Gamepads::open(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (controller == nullptr) return;
  const SDL_JoystickID id =
      SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  for (const Pad& pad : pads_) {
    if (pad.id == id) {
      SDL_GameControllerClose(controller);  // already open
      return;
    }
  }
  pads_.push_back({controller, id});
}

// What the pad held goes with it.
void Gamepads::close(SDL_JoystickID id) {
  for (auto it = pads_.begin(); it != pads_.end(); ++it) {
    if (it->id != id) continue;
    SDL_GameControllerClose(it->controller);
    pads_.erase(it);
    tapped_ = {};
    focusSteps_ = 0;
    return;
  }
}

void Gamepads::note(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      open(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      close(event.cdevice.which);
      break;
    case SDL_CONTROLLERBUTTONDOWN: {
      steering_ = true;
      const int k = keyOfButton(event.cbutton.button);
      if (k < 0) break;
      tapped_[k] = true;
      if (isArrow(k)) focusSteps_ += stepOf(k);
      break;
    }
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
      steering_ = false;
      break;
    default:
      break;
  }
}

std::array<bool, keyCount> Gamepads::held() const {
  std::array<bool, keyCount> keys{};
  for (const Pad& pad : pads_) {
    for (int k = 0; k < keyCount; ++k) {
      for (const int b : keyTable[k].padButtons) {
        if (b < 0) continue;
        const auto button = static_cast<SDL_GameControllerButton>(b);
        if (SDL_GameControllerGetButton(pad.controller, button) != 0) {
          keys[k] = true;
        }
      }
    }
  }
  return keys;
}

std::array<bool, 4> Gamepads::stickHeld() const {
  std::array<bool, 4> held{};
  for (const Pad& pad : pads_) {
    const int x =
        SDL_GameControllerGetAxis(pad.controller, SDL_CONTROLLER_AXIS_LEFTX);
    const int y =
        SDL_GameControllerGetAxis(pad.controller, SDL_CONTROLLER_AXIS_LEFTY);
    held[Left] = held[Left] || x < -deadZone;
    held[Right] = held[Right] || x > deadZone;
    held[Up] = held[Up] || y < -deadZone;
    held[Down] = held[Down] || y > deadZone;
  }
  return held;
}

void Gamepads::moveFocus(int steps, int size) {
  focus_ = ((focus_ + steps) % size + size) % size;
}

void Gamepads::apply(TickInput& input, const std::vector<MenuTarget>& targets) {
  std::array<bool, keyCount> keys = held();
  const std::array<bool, 4> stick = stickHeld();
  for (int d = 0; d < 4; ++d) {
    keys[arrowKeys[d]] = keys[arrowKeys[d]] || stick[d];
    if (stick[d] && !stickWas_[d]) {
      steering_ = true;
      focusSteps_ += stepOf(arrowKeys[d]);
    }
  }
  stickWas_ = stick;
  for (int k = 0; k < keyCount; ++k) keys[k] = keys[k] || tapped_[k];
  const bool onMenu = !targets.empty();
  if (onMenu != onMenu_) ignored_ = keys;  // held across the change
  onMenu_ = onMenu;
  for (int k = 0; k < keyCount; ++k) {
    if (!keys[k]) ignored_[k] = false;
    if (ignored_[k]) keys[k] = false;
  }
  if (onMenu && targets.front() != firstTarget_) focus_ = 0;
  firstTarget_ = onMenu ? targets.front() : MenuTarget{-1, -1};
  if (onMenu && steering_) {
    focus_ = std::min(focus_, static_cast<int>(targets.size()) - 1);
    moveFocus(focusSteps_, static_cast<int>(targets.size()));
    input.cursorX = targets[focus_].x;
    input.cursorY = targets[focus_].y;
    input.mouse = input.mouse || keys[spaceKey];
    // On a menu the arrows and A steer and click; they are no keys.
    for (const int k : arrowKeys) keys[k] = false;
    keys[spaceKey] = false;
  } else if (onMenu) {
    for (const int k : arrowKeys) keys[k] = false;
    keys[spaceKey] = false;
  }
  focusSteps_ = 0;
  for (int k = 0; k < keyCount; ++k) input.keys[k] = input.keys[k] || keys[k];
}

void Gamepads::forgetTaps() { tapped_ = {}; }

void Gamepads::rumble(double strength, int milliseconds) {
  const auto level =
      static_cast<Uint16>(std::clamp(strength, 0.0, 1.0) * 0xFFFF);
  for (const Pad& pad : pads_) {
    // Pads without rumble answer -1: nothing to do about it.
    SDL_GameControllerRumble(pad.controller, level, level,
                             static_cast<Uint32>(milliseconds));
  }
}

// A holed course gives the longer pulse, a strike the short one.
void Gamepads::rumbleAfter(bool struck, bool holed) {
  if (holed) {
    rumble(winStrength, 400);
  } else if (struck) {
    rumble(strikeStrength, 120);
  }
}

}  // namespace zembrolt
