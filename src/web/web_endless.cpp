// The browser's endless entry points, called by the page's endless part
// (zembrolt_endless.js): the player's saved progress in and out, holes
// proven in the Web Worker (the same WebAssembly) and handed to the game,
// and whether the game stands waiting for one.
#include <emscripten.h>

#include <string>
#include <utility>

#include "endless/prove.h"
#include "script/endless_progress_text.h"
#include "web/web_game.h"

namespace {

using zembrolt::EndlessHole;
using zembrolt::EndlessProgress;
using zembrolt::web::theGame;

// clang-format off
EM_JS(void, pageProveHole, (int number), {
  Module.zembroltEndless.prove(number);
});
EM_JS(void, pageSaveProgress, (const char* text), {
  Module.zembroltEndless.save(UTF8ToString(text));
});
// clang-format on

std::string problem;
EndlessHole proven;

}  // namespace

extern "C" {

// Before the first game: holes go to the page to be proven, and progress
// changed by the player's ticks comes back to it to be saved.
EMSCRIPTEN_KEEPALIVE void zembrolt_endless_setup() {
  theGame().holes().setAsk(pageProveHole);
  theGame().onProgressChanged([](const EndlessProgress& progress) {
    pageSaveProgress(zembrolt::script::formatProgress(progress).c_str());
  });
}

// The player's saved progress text, for every game started after: "" when
// taken, else the one line saying why it is damaged (the game then starts
// from hole 1).
EMSCRIPTEN_KEEPALIVE const char* zembrolt_set_progress(const char* text) {
  EndlessProgress progress;
  if (!zembrolt::script::parseProgress(text, progress, problem)) {
    progress = EndlessProgress{};
  } else {
    problem.clear();
  }
  theGame().setProgress(progress);
  return problem.c_str();
}

// In the worker (or the page's idle time): proves hole `number`; then
// zembrolt_proven_attempt, _par and _proof tell what to send back. A hole
// with no proof among its candidates (none so far: holes 1 to 500 all have
// one) stops the module, as this build catches no exceptions.
EMSCRIPTEN_KEEPALIVE void zembrolt_prove_hole(int number) {
  proven = zembrolt::endless::proveHole(number);
}

EMSCRIPTEN_KEEPALIVE int zembrolt_proven_attempt() { return proven.attempt; }
EMSCRIPTEN_KEEPALIVE int zembrolt_proven_par() { return proven.par; }
EMSCRIPTEN_KEEPALIVE const char* zembrolt_proven_proof() {
  return proven.proof.c_str();
}

// A hole proven elsewhere, rebuilt from what its proving kept; 0 when the
// numbers make no hole.
EMSCRIPTEN_KEEPALIVE int zembrolt_hole_arrived(int number, int attempt, int par,
                                               const char* proof) {
  auto hole = zembrolt::endless::holeFrom(number, attempt, par, proof);
  if (!hole) return 0;
  theGame().holes().arrived(std::move(*hole));
  return 1;
}

// The hole the game stands waiting for while it has not arrived; else 0.
EMSCRIPTEN_KEEPALIVE int zembrolt_waiting_for_hole() {
  return theGame().waitingForHole();
}

}  // extern "C"
