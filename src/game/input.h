// What the host samples once per tick and hands to update: held keys, the
// left mouse button and the cursor. A plain value, so it can be written to
// a file and read back (replays, scripts) and compared.
#pragma once

#include <array>

namespace zembrolt {

enum class Key { Left, Right, Up, Down, Space, F, Backslash, Digit1, Escape };
constexpr int keyCount = 9;

enum class MouseButton { Left };

struct TickInput {
  std::array<bool, keyCount> keys{};  // held during this tick, by Key
  bool mouse = false;                 // left button held
  int cursorX = 0;                    // screen pixels
  int cursorY = 0;

  bool held(Key key) const {
    const int k = static_cast<int>(key);
    return k >= 0 && k < keyCount && keys[k];
  }
  bool operator==(const TickInput&) const = default;
};

// What the host must do once update has returned.
struct TickOutcome {
  enum class Action { None, ToggleFullscreen, Quit };
  Action action = Action::None;
  int status = 0;  // exit status, with Quit

  bool operator==(const TickOutcome&) const = default;
};

}  // namespace zembrolt
