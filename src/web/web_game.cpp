#include "web/web_game.h"

#include <string>
#include <cstdio>
#include <utility>

#include "game/game.h"
#include "script/endless_progress_text.h"
#include "script/script.h"
#include "trace/trace_format.h"

namespace zembrolt::web {

WebGame::WebGame(AudioSystem& audio, FramePacer::Clock clock,
                 std::function<void()> toggleFullscreen)
    : audio_(audio),
      toggleFullscreen_(std::move(toggleFullscreen)),
      step_(*this, std::move(clock)) {}

WebGame::~WebGame() = default;

bool WebGame::start(std::string& error) {
  session_.reset();
  if (!platform_.canvas() &&
      !platform_.openScreen(screenWidth, screenHeight, error)) {
    return false;
  }
  session_ = std::make_unique<Session>(
      SessionParts{.screen = platform_,
                   .pictures = platform_,
                   .audio = audio_,
                   .clearScreen = [this] { platform_.clearScreen(); },
                   .toggleFullscreen = toggleFullscreen_,
                   .holes = &holes_});
  // The player's endless progress; a replay's own replaces it (ReplayRun).
  session_->setEndlessProgress(progress_);
  tick_ = 0;
  stopped_ = false;
  trace_.clear();
  recorder_ = script::ScriptWriter();
  recorded_.clear();
  changes_ = {0, 0, screenWidth, screenHeight};
  replay_.reset();
  if (recording_) {
    replay_.emplace(
        *recording_, *session_,
        ReplayScreen{
            .keepFrame =
                [this] {
                  std::string ignored;
                  platform_.readScreen(keptScreen_, ignored);
                },
            .restoreFrame = [this] { platform_.writeScreen(keptScreen_); },
            .toggleFullscreen = toggleFullscreen_});
    if (!replay_->progressNote().empty()) {
      std::fprintf(stderr, "zembrolt: %s\n", replay_->progressNote().c_str());
    }
  }
  startProgress_ = session_->state().endless.progress;
  if (!session_->start()) stop();
  return true;
}

// As the runner reads a file, bytes and all; a recording with no tick
// would show nothing, so it is refused too.
bool WebGame::loadReplay(std::string_view text, std::string& error) {
  if (text.size() > script::maxScriptBytes) {
    error = "recording is larger than " +
            std::to_string(script::maxScriptBytes >> 20) + " MB";
    return false;
  }
  script::ScriptText recording{std::string(text)};
  if (!script::checkScript(recording, error, "recording")) return false;
  if (recording.totalTicks == 0) {
    error = "recording holds no tick";
    return false;
  }
  recording_ = std::move(recording);
  return true;
}

bool WebGame::frame(double now, bool focused) {
  if (stopped_) return false;
  sampleInput();
  const bool goesOn = step_.frame(now, focused);
  afterTicks();
  if (!goesOn) present();  // the frame step shows nothing after the end
  return goesOn && !stopped_;
}

bool WebGame::runTicks(int count) {
  if (stopped_) return false;
  sampleInput();
  for (int i = 0; i < count && tick(); ++i) {
  }
  afterTicks();
  present();
  return !stopped_;
}

// Without pads, nothing of theirs is worked out: frames at rest cost what
// they did before pads.
void WebGame::sampleInput() {
  frameInput_ = input_.sample();
  if (pads_.count() > 0 && session_) {
    const MenuTargets& targets = session_->outcome().targets;
    pads_.apply(frameInput_, {targets.begin(), targets.end()});
  }
  ticksThisFrame_ = 0;
}

void WebGame::afterTicks() {
  if (ticksThisFrame_ == 0) return;
  input_.forgetTaps();
  pads_.forgetTaps();
}

// The tick's rumble cues, kept while a pad is there to feel them.
void WebGame::noteCues() {
  if (pads_.count() == 0) return;
  struck_ = struck_ || session_->outcome().struck;
  holed_ = holed_ || session_->outcome().holed;
}

Rumble WebGame::takeRumble() {
  const Rumble pulse = rumbleFor(struck_, holed_);
  struck_ = holed_ = false;
  return pulse;
}

bool WebGame::tick() {
  if (stopped_) return false;
  ++ticksThisFrame_;
  if (replay_) return replayTick();
  const bool goesOn = session_->tick(frameInput_);
  // A tick that waited for a hole kept nothing: it runs again next time.
  if (goesOn && session_->waitingForHole() != 0) return true;
  recorder_.add(session_->lastInput());
  ++tick_;
  // A tick that ends the game has no trace line.
  if (!goesOn) {
    stop();
    return false;
  }
  noteCues();
  if (session_->outcome().progressChanged) {
    progress_ = session_->state().endless.progress;
    if (saveProgress_) saveProgress_(progress_);
  }
  if (tracing_) {
    trace_ += trace::formatTraceLine(tick_, traceState(session_->state()));
    trace_ += '\n';
  }
  if (stopAfter_ > 0 && tick_ >= stopAfter_) stop();
  return !stopped_;
}

// The desktop's replay rules (host/replay_run.h); the page stops once the
// recording is over.
bool WebGame::replayTick() {
  const TickInput watcher = frameInput_;
  const ReplayRun::Step step = replay_->tick(watcher);
  if (step == ReplayRun::Step::waited) return true;
  const bool ran =
      step == ReplayRun::Step::played || step == ReplayRun::Step::ended;
  if (ran) ++tick_;
  if (step == ReplayRun::Step::played) {
    noteCues();
    if (tracing_) {
      trace_ += trace::formatTraceLine(tick_, traceState(session_->state()));
      trace_ += '\n';
    }
  }
  if (step != ReplayRun::Step::played || replay_->over() ||
      (stopAfter_ > 0 && tick_ >= stopAfter_)) {
    stop();
  }
  return !stopped_;
}

int WebGame::waitingForHole() const {
  const int number = session_ ? session_->waitingForHole() : 0;
  return number != 0 && !holes_.ready(number) ? number : 0;
}

void WebGame::stop() { stopped_ = true; }

void WebGame::present() {
  platform_.rasteriseScreen();
  for (const raster::Rect& r : platform_.unshown()) {
    changes_.insert(changes_.end(), {r.x0, r.y0, r.x1, r.y1});
  }
  platform_.unshown().clear();
}

std::string WebGame::recording(std::string_view version,
                               std::string_view date) {
  recorded_ += recorder_.take(true);
  return script::recordingHeader(version, date) +
         script::progressComment(startProgress_) + recorded_;
}

const std::uint8_t* WebGame::pixels() {
  return platform_.canvas() ? platform_.canvas()->at(0, 0) : nullptr;
}

const std::vector<int>& WebGame::takeChanges() {
  taken_.swap(changes_);
  changes_.clear();
  return taken_;
}

}  // namespace zembrolt::web
