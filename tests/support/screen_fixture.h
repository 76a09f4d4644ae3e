// Helpers for tests of whole screens: the menus, the courses, the tick and
// the music, driven through the cursor, the mouse button and the keys.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/ball.h"
#include "game/level.h"
#include "game/music.h"
#include "game/screens/course.h"
#include "game/screens/main_menu.h"
#include "game/screens/pages.h"
#include "game/state.h"
#include "support/game_fixture.h"

namespace zembrolt::testing {

// A cursor position in screen pixels.
struct Spot {
  int x, y;
};

// Places well inside the hit areas, and one that no screen answers at.
inline constexpr Spot menuButtonSpot{1150, 30};
inline constexpr Spot option1Spot{1100, 90};
inline constexpr Spot option2Spot{1100, 150};
inline constexpr Spot option3Spot{1100, 210};
inline constexpr Spot option4Spot{1100, 270};
inline constexpr Spot playButtonSpot{610, 230};
// Inside the back area, outside the menu button.
inline constexpr Spot backAreaSpot{1175, 45};
inline constexpr Spot nowhereSpot{600, 500};
inline constexpr Spot tileSpot(int k) { return {160 + 220 * (k - 1), 280}; }

inline constexpr const char* golfBallPicture = "images/main_menu/golf-ball.png";
inline constexpr const char* tennisBallPicture = "balls/tennis-ball.png";
inline constexpr const char* goalPicture = "images/level_5/goal.png";
inline constexpr const char* menuTrack = "sounds/music_1.mp3";

// What a piece shows: its picture's file, "solid" or "none".
inline std::string pictureSource(const Look& look) {
  switch (look.kind) {
    case Look::Kind::picture:
      return std::string(picturePath(look.picture));
    case Look::Kind::solid:
      return "solid";
    case Look::Kind::none:
      break;
  }
  return "none";
}

// A shape of the level store as the screen shows it.
struct StoredPiece {
  char kind;  // 'B' or 'T'
  double minX, minY, maxX, maxY;
  std::string picture;
  std::string missing;  // triangles only

  bool operator==(const StoredPiece&) const = default;
};

inline void PrintTo(const StoredPiece& p, std::ostream* os) {
  *os << p.kind << " (" << p.minX << ", " << p.minY << ")-(" << p.maxX << ", "
      << p.maxY << ") " << p.picture;
  if (!p.missing.empty()) *os << " " << p.missing;
}

inline StoredPiece storedPiece(const shape& s) {
  StoredPiece p{'B',
                getMin(s).X,
                getMin(s).Y,
                getMax(s).X,
                getMax(s).Y,
                pictureSource(getGraphic(s)),
                ""};
  if (const auto* t = std::get_if<triangle>(&s)) {
    p.kind = 'T';
    p.missing = cornerName(t->Collider.Missing_part);
  }
  return p;
}

// The store's pieces in the order of one of its sorted arrays.
inline std::vector<StoredPiece> storedPieces(
    const level& l, const std::vector<std::int16_t>& sorted) {
  std::vector<StoredPiece> out;
  for (std::int16_t i : sorted) {
    out.push_back(storedPiece(l.pieces[static_cast<std::size_t>(i)]));
  }
  return out;
}

inline std::size_t countOf(const std::vector<std::string>& list,
                           const std::string& item) {
  return static_cast<std::size_t>(std::count(list.begin(), list.end(), item));
}

// Position of the first `item` at or after `from`, or -1.
inline std::ptrdiff_t indexOf(const std::vector<std::string>& list,
                              const std::string& item, std::size_t from = 0) {
  for (std::size_t i = from; i < list.size(); ++i) {
    if (list[i] == item) return static_cast<std::ptrdiff_t>(i);
  }
  return -1;
}

// One drawing: the picture's file and where its transform moves (0, 0).
struct Drawn {
  std::string source;
  double x, y;

  bool operator==(const Drawn&) const = default;
};

inline void PrintTo(const Drawn& d, std::ostream* os) {
  *os << d.source << " at (" << d.x << ", " << d.y << ")";
}

inline std::vector<std::string> tail(const std::vector<std::string>& list,
                                     std::size_t from) {
  return {list.begin() + static_cast<std::ptrdiff_t>(from), list.end()};
}


class ScreenTest : public GameTest {
 protected:
  // The player ball's physical position; the hole test reads only this.
  void putBallAt(double x, double y) { game.player.position = {x, y}; }

  // Puts the ball's square in the middle of the current hole.
  void putBallInHole() {
    const boxCollider& h = game.lvl.hole->Collider;
    putBallAt((h.Min.X + h.Max.X) / 2 - 14, (h.Min.Y + h.Max.Y) / 2 - 14);
  }

  // One tick with the cursor at `at` and the left button held or released.
  void tickAt(Spot at, bool buttonHeld) {
    cursorX = at.x;
    cursorY = at.y;
    mouse = buttonHeld;
    tick();
  }
  void pressAt(Spot at) { tickAt(at, true); }
  void releaseAt(Spot at) { tickAt(at, false); }

  // Holds `key` for one tick, then lets it go for one tick.
  void tapKey(Key key) {
    held.insert(key);
    tick();
    held.erase(key);
    tick();
  }

  // Backslash presses on the current screen: 1 picks "mainSong2.mp3".
  void nextTrack(int presses) {
    for (int i = 0; i < presses; ++i) tapKey(Key::Backslash);
  }

  // From the main menu: let the button go over the play button, where the
  // menu takes the release, open the drop-down menu, click an option and
  // let the button go over the back area, where the page takes the release.
  void openPageThrough(Spot option) {
    releaseAt(playButtonSpot);
    releaseAt(menuButtonSpot);
    pressAt(option);
    releaseAt(backAreaSpot);
  }
  void openControlsPage() { openPageThrough(option1Spot); }
  void openLevelSelect() { openPageThrough(option2Spot); }

  // What was drawn and printed, and the pictures looked up, from now on.
  void forgetRecords() {
    screen.forget();
    catalogue.looked.clear();
    setUp = TickOutcome{};
  }

  // Runs one tick; the exit status when the game ended the process in it.
  std::optional<int> tickCatchingExit() {
    try {
      tick();
    } catch (const ProcessExit& e) {
      return e.status;
    }
    return std::nullopt;
  }

  std::vector<Drawn> drawn() const {
    std::vector<Drawn> out;
    for (const DrawCall& d : screen.draws) {
      out.push_back({d.source, d.geoM.tx, d.geoM.ty});
    }
    return out;
  }

  std::vector<std::string> drawnSources() const {
    std::vector<std::string> out;
    for (const DrawCall& d : screen.draws) out.push_back(d.source);
    return out;
  }

  std::int64_t decorations() const {
    return game.lvl.num_of_uninteractable_image();
  }
};

}  // namespace zembrolt::testing
