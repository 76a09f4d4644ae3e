// Long runs of the real game code with generated input, to show that memory
// stays flat and nothing crashes or goes non-finite.
//
//   zembrolt-soak [--ticks N] [--seed S] [--fuzz] [--logic-only]
//
// Soak (default): 216,000 ticks (one hour of play) cycling through menu
// hovering, page visits, digit-1 rebuilds, course play and random keys;
// reports peak memory at tick 10,000 and at the end, and fails when the end
// is more than 10% above it. Fuzz: random held input on every few ticks,
// all screens; fails on any non-finite trace number. Runs in the asset
// folder, on the software screen with the silent audio output.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "game/courses.h"
#include "game/game.h"
#include "game/menu_layout.h"
#include "host/game_output.h"
#include "host/session.h"
#include "screen/software_platform.h"
#include "sound/null_audio.h"

namespace zembrolt {
namespace {

// The game's lines are not wanted in a long run; its fatal log is.
class SilentOutput final : public GameOutput {
 public:
  void print(std::string_view) override {}
  void printError(std::string_view text) override {
    stdioOutput().printError(text);
  }
};

struct Options {
  long long ticks = 216000;
  unsigned seed = 1;
  bool fuzz = false;
  bool logicOnly = false;
};

long peakKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}

void hold(TickInput& in, Key k) { in.keys[static_cast<int>(k)] = true; }

// The cursor on the middle of `area`, moved `dx` pixels across.
void pointAt(TickInput& in, const layout::Area& area, int dx = 0) {
  in.cursorX = (area.left + area.right) / 2 + dx;
  in.cursorY = (area.top + area.bottom) / 2;
}

// Half a minute of each activity in turn, so that every screen has been
// seen well before the 10,000th tick.
constexpr long long phaseTicks = 1800;

TickInput pagesInput(long long t) {
  TickInput in;
  const long long step = t % 300;
  const bool levels = (t / 300) % 2 == 1;
  if (step < 10) {  // open the drop-down menu
    pointAt(in, layout::menuButtonHit, -5);
  } else if (step < 40) {  // an option, clicked at its end
    pointAt(in, layout::optionHit(levels ? 2 : 1), -5);
    in.mouse = step == 39;
  } else if (step < 120) {  // a level tile on the level page
    const int courses = courseCount();
    const int tile = 1 + static_cast<int>((t / 600) % courses);
    pointAt(in, layout::levelTile(tile, courses));
    in.mouse = levels && step == 119;
  } else if (step < 200) {  // the back area
    pointAt(in, layout::backButton);
    in.mouse = step == 199;
  } else if (step > 290) {
    hold(in, Key::Digit1);
  }
  return in;
}

TickInput courseInput(long long t) {
  TickInput in;
  in.cursorX = layout::playCircleX;
  in.cursorY = layout::playCircleY;
  in.mouse = t == 5;
  const long long shot = t % 400;
  if (shot < 20) hold(in, Key::Left);
  if (shot >= 20 && shot < 60) hold(in, Key::Up);
  if (shot == 70) hold(in, Key::Space);
  if (t > phaseTicks - 10) hold(in, Key::Digit1);
  return in;
}

TickInput randomInput(std::mt19937& rng) {
  TickInput in;
  for (Key k : {Key::Left, Key::Right, Key::Up, Key::Down, Key::Space, Key::F,
                Key::Backslash}) {
    if (rng() % 8 == 0) hold(in, k);
  }
  in.cursorX = static_cast<int>(rng() % 1200);
  in.cursorY = static_cast<int>(rng() % 600);
  return in;
}

TickInput soakInput(long long tick, std::mt19937& rng) {
  const long long t = tick % phaseTicks;
  switch ((tick / phaseTicks) % 5) {
    case 0: {  // resting on the menu button, then in the drop-down menu
      TickInput in;
      in.cursorX = t < phaseTicks / 2 ? 1150 : 1090;
      in.cursorY = t < phaseTicks / 2 ? 30 : 90 + static_cast<int>(t % 120);
      return in;
    }
    case 1:
      return pagesInput(t);
    case 2: {  // digit 1 held: the menu rebuilt every tick
      TickInput in;
      hold(in, Key::Digit1);
      return in;
    }
    case 3:
      return courseInput(t);
    default:
      return randomInput(rng);
  }
}

// Random held input that changes every few ticks; Escape only rarely, so
// runs last long enough to reach the courses.
TickInput fuzzInput(std::mt19937& rng, const TickInput& last) {
  if (rng() % 4 != 0) return last;
  TickInput in;
  for (int k = 0; k < keyCount; ++k) {
    const bool rare = k == static_cast<int>(Key::Escape);
    in.keys[k] = rare ? rng() % 5000 == 0 : rng() % 6 == 0;
  }
  in.mouse = rng() % 3 == 0;
  in.cursorX = static_cast<int>(rng() % 1260) - 30;
  in.cursorY = static_cast<int>(rng() % 660) - 30;
  return in;
}

bool finite(const TraceState& s) {
  for (double v : {s.x, s.y, s.vx, s.vy, s.angle, s.power}) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

int run(const Options& opt) {
  SoftwarePlatform platform;
  std::string error;
  if (!platform.openScreen(1200, 600, error)) {
    std::fprintf(stderr, "zembrolt-soak: %s\n", error.c_str());
    return 2;
  }
  platform.setDrawing(!opt.logicOnly);
  // Slopes print their bounces; a long run needs none of that.
  SilentOutput silent;
  std::unique_ptr<NullAudio> audio;
  std::unique_ptr<Session> session;
  std::mt19937 rng(opt.seed);
  TickInput input;
  long restarts = 0;
  long peakAt10k = -1;
  for (long long tick = 1; tick <= opt.ticks; ++tick) {
    bool goesOn = true;
    if (!session) {
      // The audio output is made anew with the game, as a new process
      // would make it.
      audio.reset();
      audio = std::make_unique<NullAudio>();
      session = std::make_unique<Session>(
          SessionParts{.screen = platform,
                       .pictures = platform,
                       .audio = *audio,
                       .clearScreen = [&platform] { platform.clearScreen(); },
                       .output = &silent});
      goesOn = session->start();
    }
    if (goesOn) {
      input = opt.fuzz ? fuzzInput(rng, input) : soakInput(tick, rng);
      goesOn = session->tick(input);
      platform.rasteriseScreen();
    }
    if (!goesOn) {
      // The game ended itself: start it again, as a player would.
      if (session->status() != 0) {
        std::fprintf(stderr, "tick %lld: the game failed (%d)\n", tick,
                     session->status());
        return 1;
      }
      ++restarts;
      session.reset();
      continue;
    }
    if (!finite(traceState(session->state()))) {
      std::fprintf(stderr, "tick %lld: a non-finite number\n", tick);
      return 1;
    }
    if (tick == 10000) peakAt10k = peakKiB();
  }
  const long peakEnd = peakKiB();
  session.reset();
  std::fprintf(stderr,
               "ticks %lld, restarts %ld, peak memory at 10000: %ld KiB, at "
               "end: %ld KiB\n",
               opt.ticks, restarts, peakAt10k, peakEnd);
  if (!opt.fuzz && peakAt10k > 0 && peakEnd > peakAt10k + peakAt10k / 10) {
    std::fprintf(stderr, "memory grew by more than 10%%\n");
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace zembrolt

int main(int argc, char** argv) {
  zembrolt::Options opt;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--ticks" && i + 1 < argc) {
      opt.ticks = std::atoll(argv[++i]);
    } else if (a == "--seed" && i + 1 < argc) {
      opt.seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
    } else if (a == "--fuzz") {
      opt.fuzz = true;
    } else if (a == "--logic-only") {
      opt.logicOnly = true;
    } else {
      std::fprintf(stderr,
                   "usage: zembrolt-soak [--ticks N] [--seed S] [--fuzz] "
                   "[--logic-only]\n");
      return 2;
    }
  }
  return zembrolt::run(opt);
}
