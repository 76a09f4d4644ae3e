#include "host/session.h"

#include <string>
#include <utility>

namespace zembrolt {

namespace {
constexpr int sampleRate = 44100;
}  // namespace

// What the step may look up: the pictures of the host's screen, the audio
// output's files, and whether the music plays.
class Session::Lookups final : public Catalogue {
 public:
  explicit Lookups(Session& session) : session_(session) {}
  std::optional<PictureInfo> picture(PictureId id) const override {
    if (id >= session_.pictures_.size()) return std::nullopt;
    auto& known = session_.pictures_[id];
    if (!known) known = session_.parts_.pictures.picture(id);
    return *known;
  }
  bool sound(const std::string& path, SoundKind kind,
             std::string& error) const override {
    return session_.parts_.audio.canPlay(path, kind, error);
  }
  bool musicPlaying() const override { return session_.sounds_.musicPlaying(); }
  const EndlessHole* endlessHole(int number) const override {
    const EndlessHole* hole = session_.holes().hole(number);
    // A tick run on the game itself must never wait: a hole it was not
    // expected to need is proven on the spot.
    if (!hole && session_.inPlace_) hole = session_.ownHoles_.hole(number);
    return hole;
  }

 private:
  Session& session_;
};

Session::Session(SessionParts parts)
    : parts_(std::move(parts)), sounds_(parts_.audio) {}

Session::~Session() = default;

bool Session::setEndlessProgress(const EndlessProgress& progress) {
  if (ticked_) return false;
  state_.endless.progress = progress;
  return true;
}

bool Session::start() {
  if (ended_) return false;
  started_ = true;
  std::string error;
  if (!parts_.audio.createContext(sampleRate, error)) {
    fail(error);
    return false;
  }
  const TickOutcome outcome = startUp(state_, Lookups(*this));
  if (!outcome.end && !sounds_.openEffects(error)) {
    fail(error);
    return false;
  }
  return follow(outcome);
}

bool Session::tick(const TickInput& input) {
  if (!started_ && !start()) return false;
  if (ended_) return false;
  ticked_ = true;
  if (parts_.clearScreen) parts_.clearScreen();
  if (run(waitingFor_ != 0 ? waitingInput_ : input)) {
    if (!follow(outcome_)) return false;
    prepareNextHole();
  }
  draw(state_, parts_.screen);
  return true;
}

// The tick runs on a copy, kept only when no hole was missing.
bool Session::run(const TickInput& input) {
  if (!mayWait()) {
    inPlace_ = true;
    outcome_ = step(state_, input, Lookups(*this));
    inPlace_ = false;
    waitingFor_ = 0;
    lastInput_ = input;
    return true;
  }
  GameState next = state_;
  TickOutcome outcome = step(next, input, Lookups(*this));
  waitingFor_ = outcome.waitingForHole;
  if (waitingFor_ != 0) {
    waitingInput_ = input;
    outcome_ = TickOutcome{};
    outcome_.waitingForHole = waitingFor_;
    holes().prepare(waitingFor_);
    return false;
  }
  state_ = std::move(next);
  outcome_ = std::move(outcome);
  lastInput_ = input;
  return true;
}

// On the endless screen the game next needs the hole after this one; on
// any other, the player's current hole (when Endless is chosen).
int Session::nextHole() const {
  return state_.endless.progress.hole +
         (state_.screen.shown == ScreenId::endless ? 1 : 0);
}

// Only the main menu (its Endless option) and the endless screen (a hole
// sunk) ever ask for a hole, and only for the next one. Copying the game
// for every tick would cost more than the tick on a long-hovered menu.
bool Session::mayWait() {
  const ScreenId shown = state_.screen.shown;
  if (shown != ScreenId::mainMenu && shown != ScreenId::endless) return false;
  return !holes().ready(nextHole());
}

void Session::prepareNextHole() {
  const int hole = nextHole();
  if (hole == prepared_) return;
  prepared_ = hole;
  holes().prepare(hole);
}

bool Session::apply(const std::function<void(Tick&)>& change) {
  if (ended_) return false;
  TickOutcome outcome;
  const Lookups lookups(*this);
  Tick t{state_, lookups, outcome};
  change(t);
  return follow(outcome);
}

// The printed lines, then the end or the sounds and the window.
bool Session::follow(const TickOutcome& outcome) {
  GameOutput& out = parts_.output ? *parts_.output : stdioOutput();
  if (!outcome.printed.empty()) out.print(outcome.printed);
  if (outcome.end) {
    ended_ = true;
    status_ = outcome.end->status;
    if (!outcome.end->fatal.empty())
      out.printError(fatalLine(outcome.end->fatal));
    return false;
  }
  std::string error;
  for (const SoundCue& cue : outcome.sounds) {
    if (!sounds_.play(cue, error)) {
      fail(error);
      return false;
    }
  }
  if (outcome.toggleFullscreen && parts_.toggleFullscreen) {
    parts_.toggleFullscreen();
  }
  return true;
}

// A sound the output cannot give ends the game as the fatal log does.
void Session::fail(const std::string& error) {
  GameOutput& out = parts_.output ? *parts_.output : stdioOutput();
  ended_ = true;
  status_ = 1;
  out.printError(fatalLine(error));
}

}  // namespace zembrolt
