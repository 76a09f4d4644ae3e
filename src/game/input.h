// What the host samples once per tick and hands to update: held keys, the
// left mouse button and the cursor. A plain value, so it can be written to
// a file and read back (replays, scripts) and compared.
#pragma once

#include <array>
#include <iterator>
#include <string_view>

namespace zembrolt {

enum class Key { Left, Right, Up, Down, Space, F, Backslash, Digit1, Escape };

// One row per key, in Key order: everything a host or a file needs to know
// about it.
struct KeyRow {
  Key key;
  // Its token in scripts and recordings; recordings list held keys in
  // table order.
  std::string_view name;
  // Its SDL_Scancode (the USB HID usage), as a number so the game does not
  // depend on SDL; the SDL input checks each against SDL_SCANCODE_*.
  int sdlScancode;
  // Its KeyboardEvent.code in a browser.
  std::string_view browserCode;
  // The gamepad buttons that hold it, as SDL_GameControllerButton numbers
  // (the SDL input checks them against SDL_CONTROLLER_BUTTON_*); -1: none.
  // The left stick also holds the arrows.
  std::array<int, 2> padButtons;
};

inline constexpr KeyRow keyTable[] = {
    // Left..Down: the D-pad; Space: A; F: Back; backslash: Y; 1: B and
    // Start. No button quits.
    {Key::Left, "left", 80, "ArrowLeft", {13, -1}},
    {Key::Right, "right", 79, "ArrowRight", {14, -1}},
    {Key::Up, "up", 82, "ArrowUp", {11, -1}},
    {Key::Down, "down", 81, "ArrowDown", {12, -1}},
    {Key::Space, "space", 44, "Space", {0, -1}},
    {Key::F, "f", 9, "KeyF", {4, -1}},
    {Key::Backslash, "backslash", 49, "Backslash", {3, -1}},
    {Key::Digit1, "1", 30, "Digit1", {1, 6}},
    {Key::Escape, "escape", 41, "Escape", {-1, -1}},
};
inline constexpr int keyCount = static_cast<int>(std::size(keyTable));

constexpr bool rowsInKeyOrder() {
  for (int k = 0; k < keyCount; ++k) {
    if (keyTable[k].key != static_cast<Key>(k)) return false;
  }
  return static_cast<int>(Key::Escape) == keyCount - 1;
}
static_assert(rowsInKeyOrder(), "keyTable has one row per Key, in Key order");

// The row of the key a script or recording calls `name`, or nullptr.
constexpr const KeyRow* keyNamed(std::string_view name) {
  for (const KeyRow& row : keyTable) {
    if (row.name == name) return &row;
  }
  return nullptr;
}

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


}  // namespace zembrolt
