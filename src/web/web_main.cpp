// The browser build's entry points, called by the page (zembrolt_page.js):
// one game, its input, its screen, its recording and its trace.
#include <emscripten.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "host/picture_fit.h"
#include "script/script_writer.h"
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
std::string replayNote;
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

// Before zembrolt_start: play this recording, `size` bytes as fetched (a
// NUL among them is refused as the runner refuses it); 0 with
// zembrolt_error().
EMSCRIPTEN_KEEPALIVE int zembrolt_load_replay(const char* bytes, int size) {
  const std::string_view text(bytes, static_cast<std::size_t>(size));
  if (!theGame().loadReplay(text, error)) return 0;
  replayNote = zembrolt::script::otherVersionNote(text, ZEMBROLT_VERSION);
  return 1;
}

// After zembrolt_load_replay: the line for the player when another version
// of the game made the recording ("made by Zembrolt X, this is Y: it may
// play differently"), else "". The recording plays all the same.
EMSCRIPTEN_KEEPALIVE const char* zembrolt_replay_note() {
  return replayNote.c_str();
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
// asked tick), 3 the game quit with an error (its fatal log).
EMSCRIPTEN_KEEPALIVE int zembrolt_state() {
  if (!theGame().stopped()) return 0;
  if (!theGame().quit()) return 2;
  return theGame().status() == 0 ? 1 : 3;
}

EMSCRIPTEN_KEEPALIVE double zembrolt_ticks() {
  return static_cast<double>(theGame().ticks());
}

// 1 when `code` (KeyboardEvent.code) is one of the game's keys.
EMSCRIPTEN_KEEPALIVE int zembrolt_key(const char* code, int down) {
  return theGame().input().key(code, down != 0) ? 1 : 0;
}

// The mouse or a touch: it also takes the cursor back from the pads.
EMSCRIPTEN_KEEPALIVE void zembrolt_pointer(int x, int y) {
  theGame().input().pointerMoved(x, y);
  theGame().pads().pointerUsed();
}

EMSCRIPTEN_KEEPALIVE void zembrolt_button(int down) {
  theGame().input().button(down != 0);
  theGame().pads().pointerUsed();
}

// Before each frame, every pad of the Gamepad API's standard mapping:
// `pad` its index, `buttons` its pressed buttons as bits by the mapping's
// index, `x` and `y` its left stick (-1..1).
EMSCRIPTEN_KEEPALIVE void zembrolt_pad(int pad, unsigned buttons, double x,
                                       double y) {
  theGame().pads().poll(pad, zembrolt::web::standardPadState(buttons, x, y));
}

// The pad at this index went away.
EMSCRIPTEN_KEEPALIVE void zembrolt_pad_gone(int pad) {
  theGame().pads().unplug(pad);
}

// How often the pads' mute button was pressed since the last call.
EMSCRIPTEN_KEEPALIVE int zembrolt_take_mute_presses() {
  return theGame().pads().takeMutePresses();
}

// The rumble the game's progress asked for since the last call, as the
// window's pads rumble: its milliseconds (0: none) and its strength, 0..1,
// in *strength.
EMSCRIPTEN_KEEPALIVE int zembrolt_take_rumble(double* strength) {
  const zembrolt::Rumble pulse = theGame().takeRumble();
  *strength = pulse.strength;
  return pulse.milliseconds;
}

// The picture's fit in an area of this many pixels (host/picture_fit.h):
// x, y, w, h, upscale, smooth. The page has the rule in JavaScript; its
// tests hold the two to the same answers.
EMSCRIPTEN_KEEPALIVE const int* zembrolt_fit_picture(int areaW, int areaH,
                                                     int wholeOnly) {
  static std::array<int, 6> answer;
  const zembrolt::PictureFit fit =
      zembrolt::fitPicture(areaW, areaH, WebGame::screenWidth,
                           WebGame::screenHeight, wholeOnly != 0);
  answer = {fit.x, fit.y, fit.w, fit.h, fit.upscale, fit.smooth ? 1 : 0};
  return answer.data();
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
