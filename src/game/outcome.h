// What a tick asks of its host: the one way the game reaches the world
// outside. The step fills it; the host plays the sounds, prints the lines,
// switches fullscreen, rumbles a pad, moves a pad's focus between the
// menu's targets, and ends the game.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zembrolt {

// The three sound effects; their files are fixed (music.h).
enum class Effect : std::uint8_t { Click, Strike, Win };

struct SoundCue {
  enum class Kind : std::uint8_t {
    Effect,        // play the effect from its start
    Music,         // close the music, open `track`, play it from its start
    RestartMusic,  // the music ended: rewind it and play it again
  };
  Kind kind = Kind::Effect;
  zembrolt::Effect effect = zembrolt::Effect::Click;
  std::string track;  // the file, with Music

  static SoundCue play(zembrolt::Effect e) {
    return {Kind::Effect, e, std::string()};
  }
  static SoundCue music(std::string file) {
    return {Kind::Music, zembrolt::Effect::Click, std::move(file)};
  }
  static SoundCue restartMusic() {
    return {Kind::RestartMusic, zembrolt::Effect::Click, std::string()};
  }
  bool operator==(const SoundCue&) const = default;
};

// Where a pointer can act on the screen shown now (a pad moves a focus
// between these), in focus order; none off the menus.
struct MenuTarget {
  int x, y;  // screen pixels, inside the target's hit area
  bool operator==(const MenuTarget&) const = default;
};
struct MenuTargets {
  std::array<MenuTarget, 8> items{};
  int count = 0;
  void add(MenuTarget t) {
    if (count < static_cast<int>(items.size())) items[count++] = t;
  }
  const MenuTarget* begin() const { return items.data(); }
  const MenuTarget* end() const { return items.data() + count; }
  bool operator==(const MenuTargets& o) const {
    return count == o.count &&
           std::equal(begin(), end(), o.begin(), o.end());
  }
};

// The end of the game: its exit status, and for a fatal end the line for
// the fatal log (the host puts the date and time before it).
struct GameEnd {
  int status = 0;
  std::string fatal;
  bool operator==(const GameEnd&) const = default;
};

struct TickOutcome {
  // What the game printed on standard output, line ends included.
  std::string printed;
  std::vector<SoundCue> sounds;
  bool toggleFullscreen = false;
  std::optional<GameEnd> end;
  // For a pad's rumble: a shot was struck; a hole was sunk.
  bool struck = false;
  bool holed = false;
  MenuTargets targets;
  // Endless: the hole the tick needed and the catalogue did not have yet.
  // The tick is not done: the host keeps nothing of it and runs it again,
  // on the same input, once the hole is ready. 0: none was missing.
  int waitingForHole = 0;
  // Endless: a hole was sunk and the progress moved on; a host that keeps
  // the player's progress saves it now.
  bool progressChanged = false;
  bool operator==(const TickOutcome&) const = default;
};

}  // namespace zembrolt
