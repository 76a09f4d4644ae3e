#include "host/replay_run.h"

#include <utility>

#include "script/endless_progress_text.h"

namespace zembrolt {

ReplayRun::ReplayRun(script::ScriptText recording, Session& session,
                     ReplayScreen screen)
    : source_(std::move(recording)),
      session_(session),
      screen_(std::move(screen)) {
  session_.setEndlessProgress(
      script::recordingProgress(source_.text(), progressNote_));
}

ReplayRun::Step ReplayRun::tick(const TickInput& watcher) {
  if (watcher.held(Key::Escape)) return Step::stopped;
  const bool f = watcher.held(Key::F);
  if (f && !fWasHeld_ && screen_.toggleFullscreen) screen_.toggleFullscreen();
  fWasHeld_ = f;
  if (over_) return Step::over;
  return play();
}

ReplayRun::Step ReplayRun::play() {
  TickInput input;
  // A session waiting for a hole runs its waiting tick again, on that
  // tick's own input: the recording's next one stays for the tick after.
  const bool again = session_.waitingForHole() != 0;
  if (!again && !source_.next(input)) {
    over_ = true;
    return Step::over;
  }
  // The frame before the last tick, in case that tick ends the game.
  if (source_.ticksLeft() == 0 && screen_.keepFrame) screen_.keepFrame();
  if (!session_.tick(input)) {
    if (screen_.restoreFrame) screen_.restoreFrame();
    over_ = true;
    return Step::ended;
  }
  if (session_.waitingForHole() != 0) return Step::waited;
  if (source_.ticksLeft() == 0) over_ = true;
  return Step::played;
}

}  // namespace zembrolt
