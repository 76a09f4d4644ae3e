// One game from start-up to its end, the same for every host: the window
// (playing or replaying), zembrolt-sim, the browser, the soak, the shot
// search, the tests and the benchmarks all run their ticks through a
// session. It owns the game's state; each tick it runs the step, follows
// the outcome (the printed lines, the sounds, fullscreen, the end) and
// draws the frame. The host decides what the end means (end the process,
// start again, stop a browser's loop).
//
// Endless holes come from a hole source (host/hole_source.h). A tick that
// needs a hole the source does not have ready is run on a copy of the
// state and the copy is dropped: the game stands still, its last frame on
// the screen, waiting (waitingForHole()); every later tick() tries that
// same tick again, on the input it was first given, until the hole is
// there. So no tick is ever half done, and a recording of the ticks kept
// (lastInput()) replays exactly.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "game/catalogue.h"
#include "game/game.h"
#include "game/input.h"
#include "game/screen.h"
#include "game/tick.h"
#include "host/game_output.h"
#include "host/game_sounds.h"
#include "host/hole_source.h"
#include "sound/audio.h"

namespace zembrolt {

// What a host lends a session, for as long as the session lives.
struct SessionParts {
  Screen& screen;                    // every tick's frame is drawn here
  const PictureCatalogue& pictures;  // what the picture files hold
  AudioSystem& audio;
  // Runs before every tick, so no tick sees another's drawing. Empty for a
  // screen that keeps nothing.
  std::function<void()> clearScreen = nullptr;
  // The host's answer to the fullscreen key. Empty without a window.
  std::function<void()> toggleFullscreen = nullptr;
  GameOutput* output = nullptr;  // the game's lines; nullptr: stdio
  // The endless holes; nullptr: each proven the moment it is needed.
  HoleSource* holes = nullptr;
};

class Session {
 public:
  // A fresh game on these parts, not yet started.
  explicit Session(SessionParts parts);
  // Lets go of the game: its sounds closed (GameSounds).
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The player's endless progress, before the first tick (from the saved
  // file, a recording, the command line); a fresh game's otherwise. False,
  // changing nothing, once a tick has run.
  bool setEndlessProgress(const EndlessProgress& progress);

  // Start-up before the first tick: the audio context, then the game's;
  // false when the game ended in it.
  bool start();
  // One tick on this input: clear, step, follow the outcome, draw (the
  // start-up first, if it has not run). While the session waits for a hole
  // the tick it waits on is tried again instead, on its own input, and
  // `input` is not used. False once the game has ended; no tick runs after
  // that.
  bool tick(const TickInput& input);

  // The hole the last tick() waited for and kept nothing of; 0 when it ran
  // a tick and kept it.
  int waitingForHole() const { return waitingFor_; }
  // The input of the last tick kept: what a recording writes.
  const TickInput& lastInput() const { return lastInput_; }

  bool ended() const { return ended_; }
  // The game's exit status once it has ended.
  int status() const { return status_; }
  // The player's endless progress as it stands: what a host saves when the
  // outcome says it changed.
  const EndlessProgress& endlessProgress() const {
    return state_.endless.progress;
  }
  // The game as it stands after the last tick.
  const GameState& state() const { return state_; }
  // What the last tick asked (its rumble cues, the menu's targets);
  // after a tick that waited, only waitingForHole.
  const TickOutcome& outcome() const { return outcome_; }

  // Runs `change` on the game as a tick's step would, and follows what it
  // asks: for tools and tests that set a game up directly (a course built
  // without its menu clicks). False once the game has ended.
  bool apply(const std::function<void(Tick&)>& change);

 private:
  class Lookups;
  // Runs one tick on `input`; false when it waited for a hole.
  bool run(const TickInput& input);
  // The source asked for the next hole the game will need.
  void prepareNextHole();
  // The hole the game will ask for next; whether a tick may wait for it.
  int nextHole() const;
  bool mayWait();
  bool follow(const TickOutcome& outcome);
  void fail(const std::string& error);
  HoleSource& holes() { return parts_.holes ? *parts_.holes : ownHoles_; }

  SessionParts parts_;
  // What the screen said of each picture file: asked once, it never
  // changes while the game runs.
  mutable std::array<std::optional<std::optional<PictureInfo>>,
                     pictureFiles.size()>
      pictures_;
  ProvingHoleSource ownHoles_;
  GameState state_;
  GameSounds sounds_;
  TickOutcome outcome_;
  bool started_ = false;
  bool ticked_ = false;
  bool ended_ = false;
  int status_ = 0;
  int waitingFor_ = 0;
  TickInput waitingInput_;
  TickInput lastInput_;
  int prepared_ = 0;
  bool inPlace_ = false;  // a tick runs on state_ itself
};

}  // namespace zembrolt
