// zembrolt-sim: runs the game's own tick code on an offscreen screen, fed by
// a script of held input, and writes a trace line after every tick.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "endless/prove.h"
#include "game/game.h"
#include "host/process_exit.h"
#include "host/progress_file.h"
#include "host/session.h"
#include "outputs.h"
#include "screen/software_platform.h"
#include "script/endless_progress_text.h"
#include "script/script_writer.h"
#include "sim/sim_script.h"
#include "sound/null_audio.h"
#include "stop_signals.h"
#include "trace/hole_dump.h"
#include "trace/trace_format.h"

namespace {

using namespace zembrolt;

constexpr int screenWidth = 1200;
constexpr int screenHeight = 600;

// Bad command line or script: one line, status 2, nothing run.
int refuse(const std::string& problem) {
  std::fprintf(stderr, "zembrolt-sim: %s\n", problem.c_str());
  return 2;
}

// A failure while running: one line, then the process ends with status 1
// through the same door as the game's own exits, finishing the trace.
[[noreturn]] void failRun(const std::string& problem) {
  std::fprintf(stderr, "zembrolt-sim: %s\n", problem.c_str());
  endProcess(1);
}

sim::TraceOutput traceFile;

// Before the process ends, whatever ends it: the trace and the game's lines
// are flushed, and a loss turns the status into 1.
int finishOutputs(int status) {
  std::string error;
  if (!traceFile.close(error) || !sim::flushStandardOutput(error)) {
    std::fprintf(stderr, "zembrolt-sim: %s\n", error.c_str());
    return 1;
  }
  return status;
}

// --dump: hole N proven, as JSON (with --holes, K of them one after
// another). Status 0, or 1 with one line.
int dumpHole(const sim::Options& options) {
  const int first = options.endlessHole != 0 ? options.endlessHole : 1;
  sim::TraceOutput out;
  std::string error;
  if (!out.open(options.dumpPath, error)) {
    std::fprintf(stderr, "zembrolt-sim: %s\n", error.c_str());
    return 1;
  }
  for (int number = first; number < first + options.dumpHoles; ++number) {
    std::string text;
    try {
      text = trace::dumpEndlessHole(endless::proveHole(number));
    } catch (const std::exception& e) {
      std::fprintf(stderr, "zembrolt-sim: %s\n", e.what());
      return 1;
    }
    if (!out.write(text, error)) break;
  }
  if (!error.empty() || !out.close(error) || !sim::flushStandardOutput(error)) {
    std::fprintf(stderr, "zembrolt-sim: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

// Where endless starts: a recording's own progress, else --endless-hole's
// hole, else --progress's file, else hole 1. A recording with its own
// progress takes neither option: its replay starts where it did.
bool startingProgress(const sim::Options& options,
                      const sim::ScriptText& script, EndlessProgress& progress,
                      std::string& error) {
  std::string note;
  if (script::hasProgressComment(script.text)) {
    if (options.endlessHole != 0 || !options.progressPath.empty()) {
      error =
          "SCRIPT starts from its own endless progress: no --endless-hole "
          "or --progress with it";
      return false;
    }
    progress = script::recordingProgress(script.text, note);
  } else if (options.endlessHole != 0) {
    progress = endlessProgressFrom(options.endlessHole);
  } else if (!options.progressPath.empty()) {
    progress = readProgressFile(options.progressPath, note);
  }
  if (!note.empty()) std::fprintf(stderr, "zembrolt-sim: %s\n", note.c_str());
  return true;
}

// Everything that can be refused is refused here, before any tick.
bool prepare(const std::vector<std::string>& args, sim::Options& options,
             sim::ScriptText& script, std::string& error) {
  if (!sim::parseCommandLine(args, options, error)) return false;
  if (!options.dumpPath.empty()) return true;
  if (!sim::loadScript(options.scriptPath, script, error) ||
      !sim::checkShots(options, script.totalTicks, error) ||
      !sim::checkOutputsDiffer(options, error) ||
      !sim::checkShotsCreatable(options, error)) {
    return false;
  }
  std::stable_sort(options.shots.begin(), options.shots.end(),
                   [](const sim::ShotRequest& a, const sim::ShotRequest& b) {
                     return a.tick < b.tick;
                   });
  return !options.trace || traceFile.open(options.tracePath, error);
}

}  // namespace

int main(int argc, char** argv) {
  fillStandardDescriptors();
  binaryStandardStreams();
  sim::Options options;
  sim::ScriptText script;
  std::string error;
  if (!prepare(std::vector<std::string>(argv + 1, argv + argc), options, script,
               error)) {
    if (options.help) {
      std::fputs(sim::helpText().c_str(), stdout);
      return 0;
    }
    return refuse(error);
  }
  if (!options.dumpPath.empty()) return dumpHole(options);
  EndlessProgress progress;
  if (!startingProgress(options, script, progress, error)) {
    return refuse(error);
  }
  // A recording of another version plays all the same.
  const std::string note =
      zembrolt::script::otherVersionNote(script.text, ZEMBROLT_VERSION);
  if (!note.empty()) std::fprintf(stderr, "zembrolt-sim: %s\n", note.c_str());
  setBeforeExit(finishOutputs);
  sim::catchStopSignals();

  // No window and no sound card.
  SoftwarePlatform platform;
  if (!platform.openScreen(screenWidth, screenHeight, error)) {
    failRun("cannot open the offscreen screen: " + error);
  }
  NullAudio audio;
  // No window: the fullscreen key changes nothing here.
  Session session(
      SessionParts{.screen = platform,
                   .pictures = platform,
                   .audio = audio,
                   .clearScreen = [&platform] { platform.clearScreen(); },
                   .toggleFullscreen = {}});
  session.setEndlessProgress(progress);
  // The game ending ends the run with its status; the tick that ends it
  // has no trace line.
  if (!session.start()) endProcess(session.status());

  std::int64_t tick = 0;
  std::size_t nextShot = 0;
  // Read again line by line as it runs: checked in full before tick 1.
  sim::ScriptReader reader(script.text);
  for (sim::ScriptLine line; reader.next(line, error);) {
    for (std::int64_t i = 0; i < line.ticks; ++i) {
      if (const int signal = sim::stopSignal()) endProcess(128 + signal);
      ++tick;
      if (!session.tick(line.input)) endProcess(session.status());
      if (session.outcome().progressChanged && !options.progressPath.empty() &&
          !writeProgressFile(options.progressPath,
                             session.state().endless.progress, error)) {
        failRun("cannot save " + sim::quote(options.progressPath) + ": " +
                error);
      }
      // Otherwise the screen is rasterised only for a shot.
      if (options.drawEveryTick) platform.rasteriseScreen();
      if (traceFile.isOpen()) {
        std::string out =
            trace::formatTraceLine(tick, traceState(session.state()));
        out += '\n';
        if (!traceFile.write(out, error)) failRun(error);
      }
      for (; nextShot < options.shots.size() &&
             options.shots[nextShot].tick == tick;
           ++nextShot) {
        const std::string& path = options.shots[nextShot].path;
        if (!platform.saveScreenPng(path, error)) {
          failRun("cannot save shot " + sim::quote(path) + ": " + error);
        }
      }
    }
  }
  if (const int signal = sim::stopSignal()) endProcess(128 + signal);
  endProcess(0);
}
