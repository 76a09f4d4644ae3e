// Zembrolt: a side-view mini-golf game.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "game/game.h"
#include "platform/sdl_audio.h"
#include "platform/sdl_platform.h"
#include "script/recorder.h"
#include "script/replay_source.h"
#include "script/session_options.h"

namespace {

using zembrolt::Key;
using zembrolt::Picture;
using zembrolt::SdlPlatform;
using zembrolt::TickInput;
using zembrolt::TickOutcome;
namespace script = zembrolt::script;

constexpr int screenWidth = 1200;
constexpr int screenHeight = 600;

// A bad command line or recording: one line, status 2, no window opened.
int refuse(const std::string& problem) {
  std::fprintf(stderr, "zembrolt: %s\n", problem.c_str());
  return 2;
}

std::string helpText() {
  return std::string(
             "usage: zembrolt [OPTION]...\n"
             "Zembrolt, a side-view mini-golf game.\n\n") +
         script::sessionOptionsHelp +
         "  --help         show this help and exit\n";
}

std::string utcNow() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

// Whatever ends the process ends the recording first: the tick that quits
// is in it, written and flushed.
[[noreturn]] void endProcess(script::Recorder& recorder, int status) {
  std::string error;
  if (!recorder.finish(error)) {
    std::fprintf(stderr, "zembrolt: %s\n", error.c_str());
    if (status == 0) status = 1;
  }
  SdlPlatform::exitProcess(status);
}

// What the window does with a tick's outcome.
void follow(SdlPlatform& platform, script::Recorder& recorder,
            const TickOutcome& outcome) {
  using Action = TickOutcome::Action;
  if (outcome.action == Action::ToggleFullscreen) {
    zembrolt::toggleFullscreen(platform);
  } else if (outcome.action == Action::Quit) {
    endProcess(recorder, outcome.status);
  }
}

// Plays a recording instead of the player's input. The watcher's keys only
// stop it (Escape) and switch fullscreen (F); after its last tick the last
// frame the player saw stays on screen.
class ReplayHost {
 public:
  ReplayHost(SdlPlatform& platform, script::Script recording)
      : platform_(platform), source_(std::move(recording)) {}

  void tick(Picture& screen, const TickInput& watcher) {
    if (watcher.held(Key::Escape)) SdlPlatform::exitProcess(0);
    const bool f = watcher.held(Key::F);
    if (f && !fWasHeld_) zembrolt::toggleFullscreen(platform_);
    fWasHeld_ = f;
    if (ended_) return;
    if (source_.ticksLeft() == 0) return end();
    TickInput input;
    source_.next(input);
    const TickOutcome outcome = zembrolt::update(screen, input);
    using Action = TickOutcome::Action;
    if (outcome.action == Action::ToggleFullscreen) {
      zembrolt::toggleFullscreen(platform_);
    } else if (outcome.action == Action::Quit) {
      platform_.restoreKeptScreen();
      return end();
    }
    // The player never saw the frame of a tick that quit the game: the one
    // before it is kept (here, before the loop clears the screen).
    if (source_.ticksLeft() == 1) platform_.keepScreen();
    if (source_.ticksLeft() == 0) end();
  }

 private:
  void end() {
    ended_ = true;
    platform_.holdScreen(true);
    // As the game's own exit would: its last lines are out.
    std::fflush(stdout);
  }

  SdlPlatform& platform_;
  script::ReplaySource source_;
  bool fWasHeld_ = false;
  bool ended_ = false;
};

std::string runWindow(
    SdlPlatform& platform,
    const std::function<void(Picture&, const TickInput&)>& tick) {
  return platform.run(tick, screenWidth, screenHeight, 1, "Zembrolt");
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  script::SessionOptions session;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string problem;
    if (args[i] == "--help") {
      std::fputs(helpText().c_str(), stdout);
      return 0;
    }
    if (!script::takeSessionOption(args, i, session, problem)) {
      problem = (args[i].starts_with("-") ? "unknown option '"
                                          : "unexpected argument '") +
                args[i] + "'";
    }
    if (!problem.empty()) return refuse(problem + " (see zembrolt --help)");
  }
  if (const std::string problem = script::checkSessionOptions(session);
      !problem.empty()) {
    return refuse(problem + " (see zembrolt --help)");
  }

  script::Script recording;
  std::string error;
  if (!session.replayPath.empty() &&
      !script::loadRecording(session.replayPath, recording, error)) {
    return refuse(error);
  }
  script::Recorder recorder;
  if (!session.recordPath.empty() &&
      !recorder.open(session.recordPath, session.force,
                     script::recordingHeader(ZEMBROLT_VERSION, utcNow()),
                     error)) {
    return refuse(error);
  }

  SdlPlatform platform;
  zembrolt::SdlAudio audio;
  zembrolt::bindPlatform(platform, audio);
  follow(platform, recorder, zembrolt::startUp());
  if (!session.replayPath.empty()) {
    ReplayHost host(platform, std::move(recording));
    error = runWindow(platform, [&host](Picture& screen, const TickInput& in) {
      host.tick(screen, in);
    });
  } else {
    error = runWindow(platform, [&](Picture& screen, const TickInput& input) {
      recorder.add(input);
      follow(platform, recorder, zembrolt::update(screen, input));
    });
  }
  if (!error.empty()) {
    std::fprintf(stderr, "zembrolt: %s\n", error.c_str());
    std::abort();
  }
  endProcess(recorder, 0);
}
