// Zembrolt: a side-view mini-golf game.
#include <SDL_main.h>  // on Windows, SDL's WinMain calls this main

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "endless/prove.h"
#include "game/graphic_slots.h"
#include "game/input.h"
#include "game/outcome.h"
#include "host/clock.h"
#include "host/command_line.h"
#include "host/file_kind.h"
#include "host/process_exit.h"
#include "host/progress_file.h"
#include "host/proving_ahead.h"
#include "host/replay_run.h"
#include "host/session.h"
#include "script/endless_progress_text.h"
#include "script/recorder.h"
#include "sdl/data_folder.h"
#include "sdl/error_box.h"
#include "sdl/library_messages.h"
#include "sdl/sdl_audio.h"
#include "sdl/sdl_platform.h"
#include "sdl/window_settings.h"

namespace {

using zembrolt::Key;
using zembrolt::SdlPlatform;
using zembrolt::Session;
using zembrolt::TickInput;
namespace script = zembrolt::script;

std::string utcNow() {
  const std::tm utc = zembrolt::utcTime(std::time(nullptr));
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

// A line on standard error that ends the game, also shown in a box where a
// desktop launch hides standard error.
void tellPlayer(const std::string& line) {
  std::fprintf(stderr, "%s\n", line.c_str());
  zembrolt::showErrorBox(line);
}

// Whatever ends the process ends the recording first: the tick that quits
// is in it, written and flushed. A write that failed was told when it
// happened; here it only turns success into failure.
[[noreturn]] void endProcess(script::Recorder& recorder, int status) {
  std::string error;
  if (!recorder.finish(error) && status == 0) status = 1;
  zembrolt::endProcess(status);
}

// A start that failed (no sound device, a missing sound file, no display)
// leaves no recording behind.
[[noreturn]] void giveUp(script::Recorder& recorder, int status) {
  recorder.abandon();
  zembrolt::endProcess(status);
}

void tellRecordingLoss(const std::string& line) {
  std::fprintf(stderr, "zembrolt: %s\n", line.c_str());
}

// The player's saved endless progress into `progress`; where to save it
// ("" when it must not be: no folder for it, or a file there that cannot
// be read). A damaged file is told in one line and counts as hole 1.
std::string loadProgress(zembrolt::EndlessProgress& progress) {
  std::string path = zembrolt::endlessProgressPath();
  if (path.empty()) return path;
  std::string note;
  bool unreadable = false;
  progress = zembrolt::readProgressFile(path, note, &unreadable);
  if (unreadable) note += "; progress will not be saved";
  if (!note.empty()) std::fprintf(stderr, "zembrolt: %s\n", note.c_str());
  return unreadable ? std::string() : path;
}

// Over the frame while the game waits for the next endless hole, under
// the counter's line.
void showWaiting(SdlPlatform& platform) {
  platform.print("\nmeasuring the next hole");
}

// The player's own game, every tick's input recorded when asked.
class PlayHost final : public SdlPlatform::WindowGame {
 public:
  // `progressPath`: where the endless progress is saved ("" for nowhere).
  PlayHost(Session& session, SdlPlatform& platform, script::Recorder& recorder,
           std::string progressPath)
      : session_(session),
        platform_(platform),
        recorder_(recorder),
        progressPath_(std::move(progressPath)) {}

  bool start() override { return started_ = session_.start(); }
  bool tick(const TickInput& input) override {
    const bool goesOn = session_.tick(input);
    // A tick that waited for an endless hole kept nothing: it runs again.
    if (session_.waitingForHole() != 0) {
      showWaiting(platform_);
      return goesOn;
    }
    recorder_.add(session_.lastInput());
    if (session_.outcome().progressChanged) saveProgress();
    return goesOn;
  }
  const zembrolt::TickOutcome& outcome() const override {
    return session_.outcome();
  }
  bool started() const { return started_; }
  // The process's exit status once the window loop has stopped.
  int status() const { return session_.ended() ? session_.status() : 0; }

 private:
  // A failed save is told and tried again at the next hole.
  void saveProgress() {
    std::string error;
    if (progressPath_.empty() ||
        zembrolt::writeProgressFile(progressPath_, session_.endlessProgress(),
                                    error)) {
      return;
    }
    std::fprintf(stderr, "zembrolt: endless progress not saved: %s\n",
                 error.c_str());
  }

  Session& session_;
  SdlPlatform& platform_;
  script::Recorder& recorder_;
  std::string progressPath_;
  bool started_ = false;
};

// Plays a recording instead of the player's input (host/replay_run.h).
class ReplayHost final : public SdlPlatform::WindowGame {
 public:
  ReplayHost(SdlPlatform& platform, Session& session,
             script::ScriptText recording)
      : session_(session),
        platform_(platform),
        run_(std::move(recording), session,
             {.keepFrame = [&platform] { platform.keepScreen(); },
              .restoreFrame = [&platform] { platform.restoreKeptScreen(); },
              .toggleFullscreen =
                  [&platform] { platform.toggleFullscreen(); }}) {
    if (!run_.progressNote().empty()) {
      std::fprintf(stderr, "zembrolt: %s\n", run_.progressNote().c_str());
    }
  }

  bool start() override { return started_ = session_.start(); }
  // False when the watcher stops the replay.
  bool tick(const TickInput& watcher) override {
    const bool wasOver = run_.over();
    const zembrolt::ReplayRun::Step step = run_.tick(watcher);
    if (step == zembrolt::ReplayRun::Step::waited) showWaiting(platform_);
    // As the game's own exit would: its last lines are out.
    if (run_.over() && !wasOver) std::fflush(stdout);
    return step != zembrolt::ReplayRun::Step::stopped;
  }
  const zembrolt::TickOutcome& outcome() const override {
    return session_.outcome();
  }
  int status() const { return 0; }
  bool started() const { return started_; }

 private:
  Session& session_;
  SdlPlatform& platform_;
  zembrolt::ReplayRun run_;
  bool started_ = false;
};

// How the window opens: the size asked for, else as it was left, the sound
// muted or not as it was left. Only the window remembers its size,
// fullscreen and mute, and only when the player changes them.
SdlPlatform::WindowOptions windowOptions(
    const zembrolt::GameOptions& options,
    zembrolt::WindowSettingsKeeper& settings, zembrolt::SdlAudio& audio) {
  const zembrolt::WindowSettings& loaded = settings.loaded();
  audio.setMuted(loaded.muted);
  SdlPlatform::WindowOptions window;
  window.scale = options.scale;
  window.rememberedScale = loaded.scale;
  window.fullscreen = loaded.fullscreen;
  window.wholePixels = loaded.wholePixels;
  window.muted = loaded.muted;
  window.changed = [&settings](int scale, bool fullscreen) {
    zembrolt::WindowSettings now = settings.current();
    now.scale = scale;
    now.fullscreen = fullscreen;
    settings.keep(now);
  };
  window.muteChanged = [&settings, &audio](bool muted) {
    audio.setMuted(muted);
    zembrolt::WindowSettings now = settings.current();
    now.muted = muted;
    settings.keep(now);
  };
  return window;
}

// The window loop on one of the hosts above, the game started once the
// window shows; the status to end with.
template <typename Host>
int runWindow(SdlPlatform& platform, Session& session, Host& host,
              const SdlPlatform::WindowOptions& window,
              script::Recorder& recorder) {
  const std::string error = platform.run(host, window);
  if (!error.empty()) {
    // An abnormal stop, but not a crash: no core dump for a missing display.
    tellPlayer("zembrolt: cannot open a window: " + error);
    giveUp(recorder, 1);
  }
  // A start-up that failed leaves no recording behind.
  if (!host.started()) {
    giveUp(recorder, session.ended() ? session.status() : 0);
  }
  return host.status();
}

}  // namespace

int main(int argc, char** argv) {
  zembrolt::fillStandardDescriptors();
  const zembrolt::CommandLine line =
      zembrolt::parseCommandLine({argv + 1, argv + argc}, ZEMBROLT_VERSION);
  std::fputs(line.text.c_str(), stdout);
  if (!line.error.empty()) std::fprintf(stderr, "%s\n", line.error.c_str());
  if (!line.run) return line.exitStatus;
  zembrolt::GameOptions options = line.options;
  if (options.dataDir.empty()) options.dataDir = zembrolt::defaultDataFolder();
  // A bad recording or a file --record must not overwrite: one line,
  // status 2, no window.
  std::string error;
  script::ScriptText recording;
  if (!options.replayPath.empty() &&
      !script::loadRecording(options.replayPath, recording, error)) {
    std::fprintf(stderr, "zembrolt: %s\n", error.c_str());
    return 2;
  }
  // A recording of another version plays all the same.
  const std::string note =
      script::otherVersionNote(recording.text, ZEMBROLT_VERSION);
  if (!note.empty()) std::fprintf(stderr, "zembrolt: %s\n", note.c_str());
  zembrolt::quietLibraryMessages();
  // The fatal log is also shown in a box when standard error is hidden.
  static zembrolt::ErrorBoxOutput output;
  if (!zembrolt::enterDataDir(options, error)) {
    tellPlayer("zembrolt: " + error);
    return 1;
  }
  if (!options.recordPath.empty() &&
      !zembrolt::recordingTargetUsable(options.recordPath, options.force,
                                       error)) {
    std::fprintf(stderr, "zembrolt: %s\n", error.c_str());
    return 2;
  }
  // Where endless starts: the player's saved progress (a replay takes its
  // recording's, in ReplayRun). A recording keeps it after its header.
  std::string progressPath;
  zembrolt::EndlessProgress progress;
  if (options.replayPath.empty()) {
    progressPath = loadProgress(progress);
  }
  script::Recorder recorder;
  recorder.setReport(tellRecordingLoss);
  if (!options.recordPath.empty() &&
      !recorder.open(options.recordPath, options.force,
                     script::recordingHeader(ZEMBROLT_VERSION, utcNow()) +
                         script::progressComment(progress),
                     error)) {
    std::fprintf(stderr, "zembrolt: %s\n", error.c_str());
    // Refused (exists, taken, cannot be made): 2; made but unwritable: 1.
    return recorder.headerFailed() ? 1 : 2;
  }
  SdlPlatform platform;
  // The first frame's pictures decode while the window opens.
  platform.decodeAhead(zembrolt::startUpPictures());
  zembrolt::SdlAudio audio;
  // Endless holes are proven a hole ahead, off the window's thread.
  zembrolt::ProvingAheadHoleSource holes(
      [](int number) { return zembrolt::endless::proveHole(number); });
  Session session(zembrolt::SessionParts{
      .screen = platform,
      .pictures = platform,
      .audio = audio,
      .clearScreen = [&platform] { platform.clearWindowScreen(); },
      .toggleFullscreen = [&platform] { platform.toggleFullscreen(); },
      .output = &output,
      .holes = &holes});
  zembrolt::WindowSettingsKeeper settings(zembrolt::windowSettingsPath());
  const SdlPlatform::WindowOptions window =
      windowOptions(options, settings, audio);
  if (options.replayPath.empty()) {
    session.setEndlessProgress(progress);
    PlayHost play(session, platform, recorder, progressPath);
    endProcess(recorder, runWindow(platform, session, play, window, recorder));
  }
  ReplayHost replay(platform, session, std::move(recording));
  endProcess(recorder, runWindow(platform, session, replay, window, recorder));
}
