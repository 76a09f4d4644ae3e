// Gamepads as every host plays them, without SDL: the host tells what each
// pad's buttons and left stick do (SDL's events in the window, the Gamepad
// API's polls in a browser), and once per displayed frame this adds what
// the pads hold to the tick's input.
//
// Each button holds the key of its row in the key table; the D-pad and the
// left stick hold the arrows. On a menu screen the D-pad and the stick move
// a focus between the menu's targets instead, the cursor stands on the
// focused one and A clicks it; touching the mouse hands the cursor back.
// What a pad does reaches the game as keys, cursor and button, so
// recordings hold it. X mutes and unmutes the sound: the host's business,
// never a key.
//
// Every pad keeps its own state: what it holds, its presses not yet seen
// by a tick, its stick. Unplugging one pad forgets only its own.
#pragma once

#include <array>
#include <vector>

#include "game/input.h"
#include "game/outcome.h"

namespace zembrolt {

// Buttons by SDL_GameControllerButton's numbers, the key table's too.
namespace pad_button {
constexpr int a = 0;
constexpr int b = 1;
constexpr int x = 2;
constexpr int y = 3;
constexpr int back = 4;
constexpr int guide = 5;
constexpr int start = 6;
constexpr int dpadUp = 11;
constexpr int dpadDown = 12;
constexpr int dpadLeft = 13;
constexpr int dpadRight = 14;
}  // namespace pad_button
constexpr int padButtonCount = 21;  // SDL_CONTROLLER_BUTTON_MAX

// A browser's standard gamepad (the Gamepad API's "standard" mapping) by
// button index, as our button numbers; -1 for the triggers, which SDL
// reads as axes.
inline constexpr std::array<int, 17> standardGamepadButtons = {
    pad_button::a,
    pad_button::b,
    pad_button::x,
    pad_button::y,
    9,
    10,  // shoulders
    -1,
    -1,  // triggers
    pad_button::back,
    pad_button::start,
    7,
    8,  // stick presses
    pad_button::dpadUp,
    pad_button::dpadDown,
    pad_button::dpadLeft,
    pad_button::dpadRight,
    pad_button::guide};

// The left stick's axes, by SDL_GameControllerAxis's numbers.
constexpr int padAxisLeftX = 0;
constexpr int padAxisLeftY = 1;

// A pad's whole state at one moment, for hosts that poll.
struct PadState {
  std::array<bool, padButtonCount> buttons{};
  int leftX = 0;  // -32768..32767, to the right
  int leftY = 0;  // -32768..32767, downwards
  bool operator==(const PadState&) const = default;
};

// The pulse a frame's ticks ask of the pads (TickOutcome's struck and
// holed over the frame): a holed course, the last one too, the long strong
// one; a strike a short light one; none (0 milliseconds) otherwise.
struct Rumble {
  double strength = 0;  // 0..1
  int milliseconds = 0;
};
constexpr Rumble rumbleFor(bool struck, bool holed) {
  if (holed) return {1.0, 400};
  if (struck) return {0.4, 120};
  return {};
}

class PadInput {
 public:
  // A stick direction counts as held once pushed beyond stickPress (of
  // 32767), and stays held until it comes back below stickRelease: a stick
  // resting or drifting near the middle never flickers between the two.
  static constexpr int stickPress = 16000;
  static constexpr int stickRelease = 10000;
  static constexpr int muteButton = pad_button::x;

  // `pad`: the host's own number for a pad, kept while it is plugged in.
  void plug(int pad);
  // What the pad held and pressed goes with it; other pads keep theirs.
  void unplug(int pad);
  // A button went down or up. A press counts as held until a tick has seen
  // it, however short.
  void button(int pad, int button, bool down);
  // An axis moved: padAxisLeftX or padAxisLeftY, -32768..32767; others are
  // ignored.
  void axis(int pad, int axis, int value);
  // For hosts that poll: the pad's state now. What changed since its last
  // poll (or plug) is told as button and axis moves, in that order.
  void poll(int pad, const PadState& now);
  // The mouse moved or clicked: it takes the cursor back from the pads.
  void pointerUsed();

  // Once per displayed frame, after keyboard and mouse were sampled into
  // `input`: adds what the pads hold. `targets`: the screen's menu targets,
  // in focus order (none off the menus).
  void apply(TickInput& input, const std::vector<MenuTarget>& targets);
  // After a frame whose ticks saw the input.
  void forgetTaps();
  // Presses of the mute button since the last call.
  int takeMutePresses();

  int count() const { return static_cast<int>(pads_.size()); }
  // True while the pads steer the cursor on the menus.
  bool steering() const { return steering_; }
  int focus() const { return focus_; }

 private:
  enum Direction { Left, Right, Up, Down, None };
  struct Pad {
    int id = -1;
    PadState state;
    std::array<bool, 4> stickHeld{};  // by Direction, with hysteresis
    // The stick's direction on the menus: the dominant axis among those
    // held, kept while it stays held, so a diagonal is one step.
    Direction stickMenu = None;
    std::array<bool, keyCount> tapped{};
    // Held through a change between menu and course: ignored until let
    // go, so the A that clicked Play does not strike as well.
    std::array<bool, keyCount> ignored{};
    int focusStep = 0;  // -1, 0 or 1: the first step since the last sample
  };

  Pad* find(int pad);
  void step(Pad& pad, Direction direction);
  void moveStick(Pad& pad);
  std::array<bool, keyCount> keysOf(const Pad& pad) const;
  void moveFocus(int steps, int size);

  std::vector<Pad> pads_;
  bool steering_ = false;
  bool onMenu_ = false;
  int focus_ = 0;
  int mutePresses_ = 0;
  MenuTarget firstTarget_{-1, -1};  // tells a new screen: the focus restarts
};

}  // namespace zembrolt
