// Gamepads through SDL's GameController API (Steam Input's gamepad on a
// Steam Deck included), plugged in and out at any time. Each button holds
// the key of its row in the key table; the D-pad and the left stick hold
// the arrows. On a menu screen the D-pad and the stick move a focus between
// the menu's targets instead, the cursor stands on the focused one and A
// clicks it; touching the mouse hands the cursor back. What a pad does
// reaches the game as keys, cursor and button, so recordings hold it.
#pragma once

#include <SDL.h>

#include <array>
#include <vector>

#include "game/input.h"
#include "game/outcome.h"

namespace zembrolt {

class Gamepads {
 public:
  // The stick counts as pushed beyond this much of its travel (of 32767).
  static constexpr int deadZone = 10000;
  // Rumble strengths, 0..1: a strike, a holed course.
  static constexpr double strikeStrength = 0.4;
  static constexpr double winStrength = 1.0;

  Gamepads() = default;
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // Every event, in order: pads come and go, presses are latched until a
  // tick has seen them, the mouse takes the cursor back.
  void note(const SDL_Event& event);
  // Adds what the pads hold to the input sampled from keyboard and mouse;
  // `targets`: the screen's menu targets (none off the menus).
  void apply(TickInput& input, const std::vector<MenuTarget>& targets);
  // After a frame whose ticks saw the input.
  void forgetTaps();
  // A pulse on every pad that can rumble: strength 0..1.
  void rumble(double strength, int milliseconds);
  // After a frame's ticks: a strike gives a short pulse, every holed
  // course, the last one too, a longer one.
  void rumbleAfter(bool struck, bool holed);

  int count() const { return static_cast<int>(pads_.size()); }
  bool steering() const { return steering_; }
  int focus() const { return focus_; }

 private:
  enum Direction { Left, Right, Up, Down };
  struct Pad {
    SDL_GameController* controller = nullptr;
    SDL_JoystickID id = -1;
  };

  void open(int deviceIndex);
  void close(SDL_JoystickID id);
  std::array<bool, keyCount> held() const;
  std::array<bool, 4> stickHeld() const;
  void moveFocus(int steps, int size);

  std::vector<Pad> pads_;
  std::array<bool, keyCount> tapped_{};
  // Held through a change between menu and course: ignored until let go,
  // so the A that clicked Play does not strike as well.
  std::array<bool, keyCount> ignored_{};
  std::array<bool, 4> stickWas_{};
  int focusSteps_ = 0;  // D-pad presses since the last sample
  bool steering_ = false;
  bool onMenu_ = false;
  int focus_ = 0;
  MenuTarget firstTarget_{-1, -1};  // tells a new screen: the focus restarts
};

}  // namespace zembrolt
