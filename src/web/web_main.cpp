// The browser build's entry points, called by the page (zembrolt_page.js):
// one game, its input, its screen, its recording and its trace.
#include <emscripten.h>

#include <memory>
#include <string>

#include "web/web_audio.h"
#include "web/web_game.h"

namespace {

using zembrolt::web::WebAudio;
using zembrolt::web::WebGame;

// clang-format off
EM_JS(void, pageToggleFullscreen, (), { Module.zembroltPage.toggleFullscreen(); });
// clang-format on

WebAudio audio;
std::unique_ptr<WebGame> game;
std::string error;
std::string recording;

double secondsNow() { return emscripten_get_now() / 1000.0; }

}  // namespace

WebGame& zembrolt::web::theGame() {
  if (!game) {
    game = std::make_unique<WebGame>(audio, secondsNow, pageToggleFullscreen);
  }
  return *game;
}

using zembrolt::web::theGame;

extern "C" {

// A fresh game; 0 with zembrolt_error() when it cannot start.
EMSCRIPTEN_KEEPALIVE int zembrolt_start() {
  return theGame().start(error) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const char* zembrolt_error() { return error.c_str(); }

// Before zembrolt_start: play this recording; 0 with zembrolt_error().
EMSCRIPTEN_KEEPALIVE int zembrolt_load_replay(const char* text) {
  return theGame().loadReplay(text, error) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void zembrolt_stop_after(double tick) {
  theGame().stopAfter(static_cast<std::int64_t>(tick));
}

EMSCRIPTEN_KEEPALIVE void zembrolt_keep_trace(int on) {
  theGame().keepTrace(on != 0);
}

// Once per displayed frame, `seconds` on performance.now()'s clock; 0 once
// the game has ended or stopped.
EMSCRIPTEN_KEEPALIVE int zembrolt_frame(double seconds, int focused) {
  return theGame().frame(seconds, focused != 0) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int zembrolt_run_ticks(int count) {
  return theGame().runTicks(count) ? 1 : 0;
}

// 0 running, 1 the game quit, 2 stopped otherwise (end of a replay, the
// asked tick).
EMSCRIPTEN_KEEPALIVE int zembrolt_state() {
  if (!theGame().stopped()) return 0;
  return theGame().quit() ? 1 : 2;
}

EMSCRIPTEN_KEEPALIVE double zembrolt_ticks() {
  return static_cast<double>(theGame().ticks());
}

// 1 when `code` (KeyboardEvent.code) is one of the game's keys.
EMSCRIPTEN_KEEPALIVE int zembrolt_key(const char* code, int down) {
  return theGame().input().key(code, down != 0) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void zembrolt_pointer(int x, int y) {
  theGame().input().pointerMoved(x, y);
}

EMSCRIPTEN_KEEPALIVE void zembrolt_button(int down) {
  theGame().input().button(down != 0);
}

EMSCRIPTEN_KEEPALIVE void zembrolt_release_all() {
  theGame().input().releaseAll();
}

// The screen: 1200x600 RGBA rows.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* zembrolt_pixels() {
  return theGame().pixels();
}

// The rectangles changed since the last call: four ints each (x0, y0, x1,
// y1); their count times four in *count.
EMSCRIPTEN_KEEPALIVE const int* zembrolt_take_changes(int* count) {
  const std::vector<int>& changes = theGame().takeChanges();
  *count = static_cast<int>(changes.size());
  return changes.data();
}

EMSCRIPTEN_KEEPALIVE const char* zembrolt_trace() {
  return theGame().trace().c_str();
}

// The session's recording, stamped with `date` (UTC, ISO 8601).
EMSCRIPTEN_KEEPALIVE const char* zembrolt_recording(const char* date) {
  recording = theGame().recording(ZEMBROLT_VERSION, date);
  return recording.c_str();
}

}  // extern "C"
