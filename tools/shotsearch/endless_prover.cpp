// The endless holes through today's game: generates candidates, proves
// them with the endless search and measures how the generator and the
// search do together.
//
//   endless_prover measure FIRST LAST [--ticks T] [--beam B] [--later E]
//                  [--attempts A] [--verify] [--robust] [--quiet]
//   endless_prover show HOLE [--attempt A]
//   endless_prover draw HOLE FILE.png [--attempt A]
//
// `measure` proves holes FIRST to LAST, each from its first candidate on,
// and prints per hole and in sum: candidates dropped, time (wall and CPU),
// simulated ticks, par, look, pieces; --verify replays every proof tick by
// tick, --robust counts how many neighbours of each sinking shot sink too.
// `show` prints one candidate as a map, its proof and the proof's shots as
// runner script lines; `draw` saves it as the game draws it.
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "endless_search.h"
#include "game/courses.h"
#include "game/endless_holes.h"
#include "game/output.h"
#include "game/tick.h"
#include "game_driver.h"
#include "host/session.h"
#include "screen/software_platform.h"
#include "sound/null_audio.h"

namespace {

using namespace shotsearch;
using zembrolt::CourseDesign;

// The game prints on every slope bounce and every tick in the hole.
class Silence final : public zembrolt::GameOutput {
 public:
  void print(std::string_view) override {}
  void printError(std::string_view) override {}
};
Silence silence;

// ---------------------------------------------------------------------------
// The search's lab on today's game: the global game state, snapshots of its
// ball and the driver's strike.

class CoreLab {
 public:
  using State = Snapshot;

  explicit CoreLab(Driver& driver) : driver_(driver) {}

  void build(const CourseDesign& d) {
    buildDesign(d);
    tee_ = driver_.snapshot();
  }
  State tee() const { return tee_; }

  endless::Outcome<State> strike(const State& from, int aim, int power,
                                 int cap) {
    const ShotResult r = driver_.shoot(from, aim, power, cap);
    return {r.won, r.rested, r.ticks, r.end};
  }

  static int aimOf(const State& s) {
    return static_cast<int>(std::lround(s.angle / endless::detail::aimStep));
  }
  static int powerOf(const State& s) {
    return static_cast<int>(std::lround(s.power * 10));
  }
  static endless::Spot spot(const State& s) { return {s.ball.x, s.ball.y}; }

 private:
  Driver& driver_;
  State tee_;
};

// Plays a proof's presses and strikes tick by tick on a fresh build of the
// hole, as a script would, and answers whether the last shot sinks it.
bool replays(Driver& driver, const CourseDesign& d, const endless::Proof& p) {
  buildDesign(d);
  auto hold = [&](const TickInput& in, int ticks) {
    for (int i = 0; i < ticks; ++i) driver.tick(in);
  };
  auto pressing = [](Key key) {
    TickInput in;
    in.keys[static_cast<int>(key)] = true;
    return in;
  };
  for (std::size_t i = 0; i < p.shots.size(); ++i) {
    const endless::Shot& s = p.shots[i];
    hold(pressing(s.aim > 0 ? Key::Left : Key::Right), std::abs(s.aim));
    hold(pressing(s.power > 0 ? Key::Up : Key::Down), std::abs(s.power));
    hold(TickInput{}, 1);
    hold(pressing(Key::Space), 1);
    hold(TickInput{}, s.ticks - 1);
    if (zembrolt::checkIfBallIsInHole() != (i + 1 == p.shots.size())) {
      return false;
    }
  }
  return true;
}

// The proof's shots as runner script lines, from the tee at rest.
std::string scriptLines(const endless::Proof& p) {
  std::string out;
  auto line = [&out](int ticks, const char* key) {
    if (ticks > 0) out += std::to_string(ticks) + key + "\n";
  };
  for (const endless::Shot& s : p.shots) {
    line(std::abs(s.aim), s.aim > 0 ? " left" : " right");
    line(std::abs(s.power), s.power > 0 ? " up" : " down");
    line(1, "");
    line(1, " space");
    line(s.ticks - 1, "");
  }
  return out;
}

// How many of the last shot's neighbours (an aim press and two power
// presses either way, itself included: 15) sink too: a shot a player can
// hope to repeat, or a knife edge.
int neighboursSinking(CoreLab& lab, const endless::Proof& p, int cap) {
  CoreLab::State at = lab.tee();
  for (std::size_t i = 0; i + 1 < p.shots.size(); ++i) {
    at = lab.strike(at, p.shots[i].aim, p.shots[i].power, cap).end;
  }
  const endless::Shot& last = p.shots.back();
  int n = 0;
  for (int da = -1; da <= 1; ++da) {
    for (int dp = -2; dp <= 2; ++dp) {
      n += lab.strike(at, last.aim + da, last.power + dp, cap).sunk;
    }
  }
  return n;
}

// ---------------------------------------------------------------------------
// Measuring.

struct Options {
  int first = 1, last = 200;
  int hole = 1, attempt = 0;
  int attempts = 8;
  bool verify = false;
  bool robust = false;
  bool quiet = false;
  std::string file;
  endless::Limits limits;
};

double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
}

int pieceCount(const CourseDesign& d) {
  int n = 0;
  for (const auto& g : d.groups) n += static_cast<int>(g.pieces.size());
  return n;
}

double percentile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const auto i = static_cast<std::size_t>(std::ceil(q * v.size())) - 1;
  return v[std::min(i, v.size() - 1)];
}

struct Tally {
  int holes = 0, proven = 0, candidates = 0, dropped = 0, failedReplays = 0;
  std::vector<double> wall, cpu, ticks;
  std::map<int, int> pars, looks, pieces, robustness, elevations;
};

// The sinking shot's elevation: aim presses above the horizontal, toward
// either side.
int lastElevation(const endless::Proof& p) {
  int aim = 0;
  for (const endless::Shot& s : p.shots) aim += s.aim;
  return aim <= endless::detail::straightUp
             ? aim
             : 2 * endless::detail::straightUp - aim;
}

void printSummary(const Tally& t) {
  std::printf(
      "holes %d, proven %d; candidates %d, dropped %d (%.1f %% of "
      "candidates proven)\n",
      t.holes, t.proven, t.candidates, t.dropped,
      100.0 * t.proven / std::max(1, t.candidates));
  if (t.failedReplays) std::printf("REPLAYS FAILED: %d\n", t.failedReplays);
  std::printf("per proven hole, wall ms: median %.1f, p95 %.1f, max %.1f\n",
              percentile(t.wall, 0.5), percentile(t.wall, 0.95),
              percentile(t.wall, 1));
  std::printf("per proven hole, cpu ms: median %.1f, p95 %.1f, max %.1f\n",
              percentile(t.cpu, 0.5), percentile(t.cpu, 0.95),
              percentile(t.cpu, 1));
  std::printf("per proven hole, simulated ticks: median %.0f, p95 %.0f\n",
              percentile(t.ticks, 0.5), percentile(t.ticks, 0.95));
  std::printf("par:");
  for (auto [par, n] : t.pars) std::printf(" %d x%d", par, n);
  std::printf("\nlooks:");
  for (auto [look, n] : t.looks) {
    std::printf(" %s x%d", zembrolt::courseDesign(look).name, n);
  }
  if (!t.robustness.empty()) {
    std::printf("\nlast shot's neighbours sinking (of 15):");
    for (auto [n, holes] : t.robustness) std::printf(" %d:%d", n, holes);
  }
  std::printf("\nsinking elevations:");
  for (auto [e, n] : t.elevations) std::printf(" %d:%d", e, n);
  std::printf("\npieces per hole:");
  for (auto [pieces, n] : t.pieces) std::printf(" %d:%d", pieces, n);
  std::printf("\n");
}

int measure(const Options& o) {
  Driver driver;
  zembrolt::bindOutput(&silence);
  CoreLab lab(driver);
  Tally t;
  for (int hole = o.first; hole <= o.last; ++hole) {
    const auto wall0 = std::chrono::steady_clock::now();
    const double cpu0 = cpuSeconds();
    std::int64_t ticks = 0;
    int attempt = 0;
    endless::Proof proof;
    CourseDesign d;
    for (; attempt < o.attempts && !proof.sunk; ++attempt) {
      d = zembrolt::endlessCandidate(hole, attempt);
      lab.build(d);
      proof = endless::prove(lab, d, o.limits);
      ticks += proof.ticksUsed;
      ++t.candidates;
      if (!proof.sunk) ++t.dropped;
    }
    const double cpu = (cpuSeconds() - cpu0) * 1000;
    const double wall = std::chrono::duration<double, std::milli>(
                            std::chrono::steady_clock::now() - wall0)
                            .count();
    int robust = -1;
    ++t.holes;
    ++t.looks[zembrolt::endlessLook(hole)];
    if (proof.sunk) {
      ++t.proven;
      t.wall.push_back(wall);
      t.cpu.push_back(cpu);
      t.ticks.push_back(static_cast<double>(ticks));
      ++t.pars[static_cast<int>(proof.shots.size())];
      ++t.elevations[lastElevation(proof)];
      ++t.pieces[pieceCount(d)];
      if (o.robust) {
        robust = neighboursSinking(lab, proof, o.limits.shotTicks);
        ++t.robustness[robust];
      }
      if (o.verify && !replays(driver, d, proof)) ++t.failedReplays;
    }
    if (!o.quiet) {
      std::printf(
          "hole %3d %-6s attempts %d %s par %zu tried %4d ticks "
          "%7lld cpu %6.1f ms neighbours %d\n",
          hole, zembrolt::courseDesign(zembrolt::endlessLook(hole)).name,
          attempt, proof.sunk ? "proven" : "NONE  ", proof.shots.size(),
          proof.shotsTried, static_cast<long long>(ticks), cpu, robust);
      std::fflush(stdout);
    }
  }
  printSummary(t);
  return t.failedReplays ? 1 : 0;
}

// ---------------------------------------------------------------------------
// Looking at one hole.

// The pieces as characters on the 100-pixel grid, a cell to a character
// pair: boxes ##, rising slopes /, falling slopes \, the hole HH, the tee o.
void printMap(const CourseDesign& d) {
  char grid[7][25];
  for (auto& row : grid) {
    std::fill(std::begin(row), std::end(row), '.');
    row[24] = '\0';
  }
  auto mark = [&](double x, double y, const char* two) {
    const int c = static_cast<int>(x) / 100, r = static_cast<int>(y) / 100;
    if (c < 0 || c > 11 || r < 0 || r > 6) return;
    grid[r][2 * c] = two[0];
    grid[r][2 * c + 1] = two[1];
  };
  for (const auto& g : d.groups) {
    for (const auto& p : g.pieces) {
      const bool rising = p.missing && std::string(p.missing) == "top-left";
      mark(p.at.minX, p.at.minY, !p.missing ? "##" : rising ? " /" : "\\ ");
    }
  }
  mark(d.hole.minX, d.hole.minY, "HH");
  mark(d.start.x, d.start.y, "o ");
  for (const auto& row : grid) std::printf("%s\n", row);
}

int show(const Options& o) {
  const CourseDesign d = zembrolt::endlessCandidate(o.hole, o.attempt);
  std::printf(
      "hole %d attempt %d: look %s, start (%g, %g), hole (%g, %g)-(%g, "
      "%g), gravity %g, %d pieces\n",
      o.hole, o.attempt,
      zembrolt::courseDesign(zembrolt::endlessLook(o.hole)).name, d.start.x,
      d.start.y, d.hole.minX, d.hole.minY, d.hole.maxX, d.hole.maxY, d.gravity,
      pieceCount(d));
  printMap(d);
  Driver driver;
  zembrolt::bindOutput(&silence);
  CoreLab lab(driver);
  lab.build(d);
  const endless::Proof p = endless::prove(lab, d, o.limits);
  std::printf("%s after %d shots tried, %lld ticks\n",
              p.sunk ? "proven" : "not proven", p.shotsTried,
              static_cast<long long>(p.ticksUsed));
  for (const endless::Shot& s : p.shots) {
    std::printf("  aim %+d power %+d, %d ticks\n", s.aim, s.power, s.ticks);
  }
  if (p.sunk) {
    std::printf("replays: %s\nthe shots as script lines:\n%s",
                replays(driver, d, p) ? "yes" : "NO", scriptLines(p).c_str());
  }
  return 0;
}

// The hole as the game draws it on its first tick.
int draw(const Options& o) {
  zembrolt::SoftwarePlatform platform;
  std::string error;
  if (!platform.openScreen(1200, 600, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  zembrolt::NullAudio audio;
  zembrolt::Session session(
      zembrolt::SessionParts{.platform = platform,
                             .audio = audio,
                             .screen = platform.screen(),
                             .clearScreen = [&] { platform.clearScreen(); }});
  session.start();
  session.tick(TickInput{});
  zembrolt::bindOutput(&silence);
  buildDesign(zembrolt::endlessCandidate(o.hole, o.attempt));
  session.tick(TickInput{});
  if (!platform.saveScreenPng(o.file, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}

int usage() {
  std::fprintf(stderr,
               "usage: endless_prover measure FIRST LAST [--ticks T] "
               "[--beam B] [--later E] [--attempts A] [--verify] [--robust] "
               "[--quiet]\n"
               "       endless_prover show HOLE [--attempt A]\n"
               "       endless_prover draw HOLE FILE.png [--attempt A]\n");
  return 2;
}

bool parseOptions(const std::vector<std::string>& args, std::size_t from,
                  Options& o) {
  for (std::size_t i = from; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--verify") {
      o.verify = true;
    } else if (a == "--robust") {
      o.robust = true;
    } else if (a == "--quiet") {
      o.quiet = true;
    } else if (i + 1 < args.size()) {
      const int v = std::atoi(args[++i].c_str());
      if (a == "--ticks") {
        o.limits.ticks = v;
      } else if (a == "--later") {
        o.limits.laterElevations = v;
      } else if (a == "--beam") {
        o.limits.beam = v;
      } else if (a == "--attempts") {
        o.attempts = v;
      } else if (a == "--attempt") {
        o.attempt = v;
      } else {
        return false;
      }
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  Options o;
  if (args.size() >= 3 && args[0] == "measure") {
    o.first = std::atoi(args[1].c_str());
    o.last = std::atoi(args[2].c_str());
    if (o.first < 1 || !parseOptions(args, 3, o)) return usage();
    return measure(o);
  }
  if (args.size() >= 2 && args[0] == "show") {
    o.hole = std::atoi(args[1].c_str());
    if (o.hole < 1 || !parseOptions(args, 2, o)) return usage();
    return show(o);
  }
  if (args.size() >= 3 && args[0] == "draw") {
    o.hole = std::atoi(args[1].c_str());
    o.file = args[2];
    if (o.hole < 1 || !parseOptions(args, 3, o)) return usage();
    return draw(o);
  }
  return usage();
}
