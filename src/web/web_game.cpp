#include "web/web_game.h"

#include <string>
#include <utility>

#include "game/courses.h"
#include "game/game.h"
#include "game/menu_targets.h"
#include "script/script.h"
#include "sim/trace_format.h"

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
      SessionParts{platform_, audio_, platform_.screen(),
                   [this] { platform_.clearScreen(); }, toggleFullscreen_});
  tick_ = 0;
  stopped_ = false;
  trace_.clear();
  recorder_ = script::ScriptWriter();
  recorded_.clear();
  changes_ = {0, 0, screenWidth, screenHeight};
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
  replay_.emplace(std::move(recording));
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
  if (pads_.count() > 0) pads_.apply(frameInput_, menuTargets());
  ticksThisFrame_ = 0;
}

void WebGame::afterTicks() {
  if (ticksThisFrame_ == 0) return;
  input_.forgetTaps();
  pads_.forgetTaps();
  if (pads_.count() == 0) {
    seen_ = PlayProgress();  // a pad plugged in later starts afresh
    return;
  }
  const TraceState state = traceState();
  const PlayProgress now{.course = state.level, .shots = state.shots};
  const Pulse pulse =
      pulseFor(seen_, now, frameInput_.held(Key::Digit1), courseCount());
  if (pulse != Pulse::None) pulse_ = pulse;
  seen_ = now;
}

Pulse WebGame::takePulse() { return std::exchange(pulse_, Pulse::None); }

bool WebGame::tick() {
  if (stopped_) return false;
  ++ticksThisFrame_;
  TickInput input = frameInput_;
  if (replay_) {
    if (!nextReplayInput(input)) {
      stop();
      return false;
    }
  } else {
    recorder_.add(input);
  }
  ++tick_;
  if (!session_->tick(input)) {
    // A tick that ends the game has no trace line, and its frame was
    // never seen: a replay shows the one before.
    if (replay_) platform_.writeScreen(keptScreen_);
    stop();
    return false;
  }
  if (tracing_) {
    trace_ += sim::formatTraceLine(tick_, traceState());
    trace_ += '\n';
  }
  if ((replay_ && replay_->ticksLeft() == 0) ||
      (stopAfter_ > 0 && tick_ >= stopAfter_)) {
    stop();
  }
  return !stopped_;
}

// As the desktop's replay: the watcher's keys only stop it (Escape) and
// switch fullscreen (F).
bool WebGame::nextReplayInput(TickInput& input) {
  if (frameInput_.held(Key::Escape)) return false;
  const bool f = frameInput_.held(Key::F);
  if (f && !fWasHeld_ && toggleFullscreen_) toggleFullscreen_();
  fWasHeld_ = f;
  if (!replay_->next(input)) return false;
  if (replay_->ticksLeft() == 0) {
    std::string error;
    platform_.readScreen(keptScreen_, error);
  }
  return true;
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
  return script::recordingHeader(version, date) + recorded_;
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
