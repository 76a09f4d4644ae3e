#include "sdl/gamepad.h"

#include <algorithm>

namespace zembrolt {

namespace {

// The key table and the pads' logic keep buttons and axes as plain
// numbers; they must be SDL's.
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
static_assert(pad_button::a == SDL_CONTROLLER_BUTTON_A &&
              pad_button::b == SDL_CONTROLLER_BUTTON_B &&
              pad_button::x == SDL_CONTROLLER_BUTTON_X &&
              pad_button::y == SDL_CONTROLLER_BUTTON_Y &&
              pad_button::back == SDL_CONTROLLER_BUTTON_BACK &&
              pad_button::guide == SDL_CONTROLLER_BUTTON_GUIDE &&
              pad_button::start == SDL_CONTROLLER_BUTTON_START &&
              pad_button::dpadUp == SDL_CONTROLLER_BUTTON_DPAD_UP &&
              pad_button::dpadDown == SDL_CONTROLLER_BUTTON_DPAD_DOWN &&
              pad_button::dpadLeft == SDL_CONTROLLER_BUTTON_DPAD_LEFT &&
              pad_button::dpadRight == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
static_assert(padButtonCount == SDL_CONTROLLER_BUTTON_MAX);
static_assert(padAxisLeftX == SDL_CONTROLLER_AXIS_LEFTX &&
              padAxisLeftY == SDL_CONTROLLER_AXIS_LEFTY);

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
  input_.plug(id);
}

void Gamepads::close(SDL_JoystickID id) {
  for (auto it = pads_.begin(); it != pads_.end(); ++it) {
    if (it->id != id) continue;
    SDL_GameControllerClose(it->controller);
    pads_.erase(it);
    input_.unplug(id);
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
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      input_.button(event.cbutton.which, event.cbutton.button,
                    event.cbutton.state == SDL_PRESSED);
      break;
    case SDL_CONTROLLERAXISMOTION:
      input_.axis(event.caxis.which, event.caxis.axis, event.caxis.value);
      break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
      input_.pointerUsed();
      break;
    default:
      break;
  }
}

void Gamepads::rumble(double strength, int milliseconds) {
  const auto level =
      static_cast<Uint16>(std::clamp(strength, 0.0, 1.0) * 0xFFFF);
  for (const Pad& pad : pads_) {
    // Pads without rumble answer -1: nothing to do about it.
    SDL_GameControllerRumble(pad.controller, level, level,
                             static_cast<Uint32>(milliseconds));
  }
}

void Gamepads::rumbleAfter(bool struck, bool holed) {
  const Rumble pulse = rumbleFor(struck, holed);
  if (pulse.milliseconds > 0) rumble(pulse.strength, pulse.milliseconds);
}

}  // namespace zembrolt
