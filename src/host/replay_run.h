// A recording played instead of the player's input, by the same rules in
// the window and the browser page: the watcher's own keys only stop it
// (Escape) and switch fullscreen (F, once a press); after its last tick the
// last frame the player saw stays on screen. A tick that ends the game has
// no frame of its own (the player never saw it): the one before is put back.
#pragma once

#include <functional>
#include <string>

#include "game/input.h"
#include "host/session.h"
#include "script/replay_source.h"

namespace zembrolt {

// What the host does with the screen for a replay.
struct ReplayScreen {
  std::function<void()> keepFrame;     // a copy of the screen as it is now
  std::function<void()> restoreFrame;  // that copy back on the screen
  std::function<void()> toggleFullscreen;
};

class ReplayRun {
 public:
  // `recording` has been checked (loadRecording, checkScript). The session,
  // before its first tick, is set to the endless progress the recording
  // started from (its progress comment; a fresh game's without one), never
  // the watcher's own.
  ReplayRun(script::ScriptText recording, Session& session,
            ReplayScreen screen);

  enum class Step {
    stopped,  // the watcher pressed Escape; no tick ran
    played,   // a tick of the recording ran
    ended,    // a tick of the recording ran, and the game ended in it
    over,     // the recording had run out; no tick ran
    waited,   // the tick needed a hole not yet proven: kept nothing, and the
              // next call runs it again
  };
  // One tick, on the watcher's input for the frame.
  Step tick(const TickInput& watcher);
  bool over() const { return over_; }
  // One line when the recording's progress comment was damaged (the
  // replay then starts endless at hole 1); "" otherwise.
  const std::string& progressNote() const { return progressNote_; }

 private:
  Step play();

  script::ReplaySource source_;
  Session& session_;
  ReplayScreen screen_;
  bool fWasHeld_ = false;
  bool over_ = false;
  std::string progressNote_;
};

}  // namespace zembrolt
