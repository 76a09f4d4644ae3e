// Gamepads through SDL's GameController API (Steam Input's gamepad on a
// Steam Deck included), plugged in and out at any time. SDL's events feed
// the pads' logic every host shares (host/pad_input.h: buttons on the key
// table's rows, the stick, the menu focus, the mute button); this adds
// opening and closing the pads, and their rumble.
#pragma once

#include <SDL.h>

#include <vector>

#include "game/input.h"
#include "game/outcome.h"
#include "host/pad_input.h"

namespace zembrolt {

class Gamepads {
 public:
  Gamepads() = default;
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // Every event, in order: pads come and go, their buttons and sticks
  // move, the mouse takes the cursor back.
  void note(const SDL_Event& event);
  // Adds what the pads hold to the input sampled from keyboard and mouse;
  // `targets`: the screen's menu targets (none off the menus).
  void apply(TickInput& input, const std::vector<MenuTarget>& targets) {
    input_.apply(input, targets);
  }
  // After a frame whose ticks saw the input.
  void forgetTaps() { input_.forgetTaps(); }
  // Presses of the mute button since the last call.
  int takeMutePresses() { return input_.takeMutePresses(); }
  // A pulse on every pad that can rumble: strength 0..1.
  void rumble(double strength, int milliseconds);
  // After a frame's ticks: the pulse of rumbleFor (host/pad_input.h).
  void rumbleAfter(bool struck, bool holed);

  int count() const { return static_cast<int>(pads_.size()); }
  bool steering() const { return input_.steering(); }
  int focus() const { return input_.focus(); }

 private:
  struct Pad {
    SDL_GameController* controller = nullptr;
    SDL_JoystickID id = -1;
  };

  void open(int deviceIndex);
  void close(SDL_JoystickID id);

  std::vector<Pad> pads_;
  PadInput input_;
};

}  // namespace zembrolt
