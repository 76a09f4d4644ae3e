// The game in a browser tab: the same session, software screen and frame
// step as the desktop, driven by the page once per displayed frame (or one
// tick at a time, or as fast as it goes for a replay check). It also keeps
// the session's recording and, when asked, the runner's trace.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/frame_step.h"
#include "host/pad_input.h"
#include "host/replay_run.h"
#include "host/session.h"
#include "screen/software_platform.h"
#include "script/script_writer.h"
#include "sound/audio.h"
#include "web/web_holes.h"
#include "web/web_input.h"

namespace zembrolt::web {

class WebGame final : public FrameHost {
 public:
  static constexpr int screenWidth = 1200;
  static constexpr int screenHeight = 600;

  // `toggleFullscreen` is the page's answer to the F key.
  WebGame(AudioSystem& audio, FramePacer::Clock clock,
          std::function<void()> toggleFullscreen);
  ~WebGame() override;

  // A fresh game (also after the end screen's button); false with `error`
  // when it cannot start.
  bool start(std::string& error);
  // Plays this recording instead of the player's input; false with the
  // runner's one-line error (also for an empty or too large one).
  bool loadReplay(std::string_view text, std::string& error);
  // Stops after this tick (0: never).
  void stopAfter(std::int64_t tick) { stopAfter_ = tick; }
  void keepTrace(bool on) { tracing_ = on; }

  // Endless: the player's saved progress, for every game started after
  // (a replay starts from its recording's instead), and where the page
  // saves it again whenever a player's tick changes it.
  void setProgress(const EndlessProgress& progress) { progress_ = progress; }
  void onProgressChanged(std::function<void(const EndlessProgress&)> save) {
    saveProgress_ = std::move(save);
  }
  WebHoles& holes() { return holes_; }
  // The hole the game stands waiting for, until it has arrived; else 0.
  int waitingForHole() const;

  // Once per displayed frame: the ticks due on the 60-tick clock, then the
  // screen. False once the game has ended (quit) or stopped.
  bool frame(double now, bool focused);
  // Up to `count` ticks at once, no clock, then the screen; false once
  // stopped. The step mode of the tests and the fast replay.
  bool runTicks(int count);
  bool stopped() const { return stopped_; }
  bool quit() const { return session_ && session_->ended(); }
  // The game's exit status once it has quit.
  int status() const { return session_ ? session_->status() : 0; }

  WebInput& input() { return input_; }
  // The pads, polled by the page before every frame; they join the keys
  // and the pointer once per frame, as in the window.
  PadInput& pads() { return pads_; }
  // The rumble the ticks since the last call asked for (a strike, a holed
  // course), as the window's pads rumble; once.
  Rumble takeRumble();
  std::int64_t ticks() const { return tick_; }
  const std::string& trace() const { return trace_; }
  // The session so far as a recording (header line first).
  std::string recording(std::string_view version, std::string_view date);

  // The screen's RGBA rows and the rectangles changed since the page last
  // copied them (x0, y0, x1, y1 each), cleared by takeChanges.
  const std::uint8_t* pixels();
  const std::vector<int>& takeChanges();

  bool tick() override;
  void present() override;

 private:
  bool replayTick();
  void stop();
  // Before a frame's ticks: keys, pointer and pads, sampled once.
  void sampleInput();
  // After them: taps forgotten.
  void afterTicks();
  void noteCues();

  SoftwarePlatform platform_;
  AudioSystem& audio_;
  std::function<void()> toggleFullscreen_;
  WebHoles holes_;
  EndlessProgress progress_;       // the player's, as last saved
  std::function<void(const EndlessProgress&)> saveProgress_;
  std::unique_ptr<Session> session_;
  FrameStep step_;
  WebInput input_;
  PadInput pads_;
  // What the ticks since the last takeRumble did, while a pad is there.
  bool struck_ = false;
  bool holed_ = false;
  TickInput frameInput_;
  int ticksThisFrame_ = 0;
  std::int64_t tick_ = 0;
  std::int64_t stopAfter_ = 0;
  bool stopped_ = false;
  bool tracing_ = false;
  std::string trace_;
  script::ScriptWriter recorder_;
  std::string recorded_;
  // The endless progress the session started from, kept in the recording.
  EndlessProgress startProgress_;
  std::optional<script::ScriptText> recording_;  // loaded, not yet started
  std::optional<ReplayRun> replay_;
  std::vector<std::uint8_t> keptScreen_;
  std::vector<int> changes_;
  std::vector<int> taken_;
};

// The page's one game, made on first use (web_main.cpp).
WebGame& theGame();

}  // namespace zembrolt::web
