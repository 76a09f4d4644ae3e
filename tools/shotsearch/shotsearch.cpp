// Finds shot sequences that sink the ball on a course, by a beam search over
// whole shots run through the game's own tick, and writes them as replay
// scripts for zembrolt-sim. Also replays a script to check it.
//
//   shotsearch search K [--beam B] [--depth D] [--astep A] [--pstep P]
//                       [--cap T] [--out FILE]
//   shotsearch check FILE
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <queue>
#include <sstream>
#include <string>
#include <vector>

#include "game/courses.h"
#include "game/level.h"
#include "game/menu_layout.h"
#include "game_driver.h"

namespace {

using namespace shotsearch;

// The game prints on every slope bounce; our own report goes to this copy
// of the original standard output.
FILE* report = stderr;

// Must run before the first write to report, because until then report is still stderr. The real
// standard output is duplicated before descriptor 1 is pointed at /dev/null; in the other order
// the copy would lead to /dev/null too. The flush comes first so that text already buffered still
// reaches the real output.
void silenceGame() {
  std::fflush(stdout);
  const int copy = dup(STDOUT_FILENO);
  report = fdopen(copy, "w");
  const int null = open("/dev/null", O_WRONLY);
  dup2(null, STDOUT_FILENO);
  close(null);
}

// ---------------------------------------------------------------------------
// Distance to the hole through free space, for the ball's top-left corner on
// a grid of `cell` pixels: the heuristic the beam is sorted by.

constexpr int cell = 2;
// Columns cover x from 0 to 1200 in steps of 2, which makes 601; the extra one holds the right
// edge itself. Rows likewise give 351, from y -100 to 600.
constexpr int gridW = 1200 / cell + 1;
constexpr int gridH = 700 / cell + 1;
constexpr int gridTop = -100;  // y of row 0
constexpr double ballSize = 28;

struct Rect {
  double x0, y0, x1, y1;
};

// Strict comparisons: rectangles that only share an edge do not overlap. A ball lying exactly on
// top of a box therefore still counts as being in free space.
bool overlaps(const Rect& a, const Rect& b) {
  return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

// Whether a point lies in the solid half of a slope piece.
bool inSolidHalf(const zembrolt::triangleCollider& c, double px, double py) {
  // Points on the border count as outside. This also rules out a division by zero below, since no
  // point lies strictly inside a piece of zero width or height.
  if (px <= c.Min.X || px >= c.Max.X || py <= c.Min.Y || py >= c.Max.Y) {
    return false;
  }
  // u runs from 0 at the left to 1 at the right, v from 0 at the top to 1 at the bottom. With the
  // top left corner missing, (0.75, 0.75) sums to 1.5 and is solid, while (0.25, 0.25) sums to 0.5
  // and is free.
  const double u = (px - c.Min.X) / (c.Max.X - c.Min.X);
  const double v = (py - c.Min.Y) / (c.Max.Y - c.Min.Y);
  const zembrolt::Corner m = c.Missing_part;
  switch (m) {
    case zembrolt::Corner::topLeft:
      return u + v > 1;
    case zembrolt::Corner::bottomRight:
      return u + v < 1;
    case zembrolt::Corner::topRight:
      return v > u;
    case zembrolt::Corner::bottomLeft:
      return u > v;
    case zembrolt::Corner::other:
      break;
  }
  return false;
}

// Shortest path lengths from grid points to the hole, spread outwards from the hole by Dijkstra's
// algorithm. Call build before at. The field knows nothing of gravity or bounces, so it ranks
// resting places but does not tell whether a shot can get there.
class DistanceField {
 public:
  void build(const zembrolt::level& lvl) {
    std::vector<Rect> boxes;
    std::vector<const zembrolt::triangleCollider*> slopes;
    for (const zembrolt::shape& s : lvl.pieces) {
      if (const auto* b = std::get_if<zembrolt::box>(&s)) {
        const auto& c = b->Collider;
        boxes.push_back(Rect{c.Min.X, c.Min.Y, c.Max.X, c.Max.Y});
      } else {
        slopes.push_back(&std::get<zembrolt::triangle>(s).Collider);
      }
    }
    // The level must have a hole: it is dereferenced here without a test.
    const auto& h = lvl.hole->Collider;
    const Rect hole{h.Min.X, h.Min.Y, h.Max.X, h.Max.Y};
    // 1e18 marks a point with no known path; blocked and cut-off points keep it.
    free_.assign(gridW * gridH, false);
    dist_.assign(gridW * gridH, 1e18);
    using Item = std::pair<double, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> queue;
    for (int j = 0; j < gridH; ++j) {
      for (int i = 0; i < gridW; ++i) {
        const double x = i * cell, y = gridTop + j * cell;
        const Rect b{x, y, x + ballSize, y + ballSize};
        // The ball may rise to 80 pixels above the screen, but must stay within its right and
        // bottom edges. The left edge needs no test, as x starts at 0.
        bool ok = b.x1 <= 1200 && b.y0 >= -80 && b.y1 <= 600;
        for (const Rect& r : boxes) ok = ok && !overlaps(b, r);
        for (const auto* t : slopes) {
          // Slopes are tested with 5 by 5 sample points, 7 pixels apart, which span the ball's
          // whole 28 pixel square. If ballSize changes, the 7.0 must change with it.
          for (int a = 0; ok && a <= 4; ++a) {
            for (int c = 0; ok && c <= 4; ++c) {
              ok = !inSolidHalf(*t, x + a * 7.0, y + c * 7.0);
            }
          }
        }
        free_[j * gridW + i] = ok;
        // Each free position that touches the hole is a starting point at distance 0, so paths end
        // at first contact and not at the hole's centre.
        if (ok && overlaps(b, hole)) {
          dist_[j * gridW + i] = 0;
          queue.push({0, j * gridW + i});
        }
      }
    }
    while (!queue.empty()) {
      auto [d, at] = queue.top();
      queue.pop();
      // A point is pushed again whenever a shorter way to it turns up, and its older entries stay
      // in the queue. They are recognised here by their larger distance and dropped.
      if (d > dist_[at]) continue;
      const int i = at % gridW, j = at / gridW;
      for (int dj = -1; dj <= 1; ++dj) {
        for (int di = -1; di <= 1; ++di) {
          const int ni = i + di, nj = j + dj;
          if ((di == 0 && dj == 0) || ni < 0 || nj < 0 || ni >= gridW ||
              nj >= gridH || !free_[nj * gridW + ni]) {
            continue;
          }
          // A straight step costs 2 pixels, a diagonal one about 2.83.
          const double nd = d + cell * ((di && dj) ? 1.41421356 : 1.0);
          if (nd < dist_[nj * gridW + ni]) {
            dist_[nj * gridW + ni] = nd;
            queue.push({nd, nj * gridW + ni});
          }
        }
      }
    }
  }

  // Distance for a ball at (x, y): the nearest reachable grid point's.
  double at(double x, double y) const {
    // Rounds to the nearest grid point, with y counted from the top row: y = 500 gives row (500 +
    // 100) / 2 = 300.
    const int i0 = static_cast<int>(std::lround(x / cell));
    const int j0 = static_cast<int>(std::lround((y - gridTop) / cell));
    double best = 1e18;
    // A resting ball may round to a blocked point, so the square around it grows to at most 6
    // points, or 12 pixels, each way until it holds a reached one. The way to that point is added:
    // distance 100 one column aside gives 102. If none is found the answer stays 1e18, which sorts
    // the state last.
    for (int r = 0; r <= 6 && best >= 1e17; ++r) {
      for (int dj = -r; dj <= r; ++dj) {
        for (int di = -r; di <= r; ++di) {
          const int i = i0 + di, j = j0 + dj;
          if (i < 0 || j < 0 || i >= gridW || j >= gridH) continue;
          best =
              std::min(best, dist_[j * gridW + i] + cell * std::hypot(di, dj));
        }
      }
    }
    return best;
  }

 private:
  std::vector<bool> free_;
  std::vector<double> dist_;
};

// ---------------------------------------------------------------------------
// The search.

struct Shot {
  int aim = 0;    // Left ticks (negative: Right)
  int power = 0;  // Up ticks (negative: Down)
  int ticks = 0;  // strike tick to rest or win
  // The controller's values once the keys have been held; they only feed the comment written into
  // the script.
  double angle = 0, strength = 0;
  // Where the ball came to rest. Stays 0 for a winning shot, which has no resting place.
  double endX = 0, endY = 0;
};

// A resting state and the shots that led to it from the course start. A lower score is better,
// being the distance left to the hole; inputTicks adds up the cost of the shots so far and settles
// ties.
struct Node {
  GameState state;
  std::vector<Shot> shots;
  double score = 0;
  long long inputTicks = 0;
};

struct Options {
  int course = 1;
  int beam = 12;
  int depth = 6;
  int aimStep = 2;
  int powerStep = 5;
  int cap = 3000;
  std::string out;
};

// parent is an index into the beam the shot was tried from, so that beam must stay as it is until
// pickWin has run.
struct Win {
  std::size_t parent = 0;
  Shot shot;
  long long inputTicks = 0;
  int robustness = 0;
};

// Among the winning shots of one depth, the one whose neighbours (a tick or
// two more or less of aim and of power) win too most often: it does not
// hang on a knife edge. Then the one with the fewest ticks.
std::vector<Shot> pickWin(Driver& game, const std::vector<Node>& beam,
                          std::vector<Win>& wins, const Options& o) {
  // Sorting comes before the cut, so the 400 kept are the shortest. The cut bounds the work below
  // to 400 times 35 shots; the count reported afterwards is the one after the cut.
  std::sort(wins.begin(), wins.end(), [](const Win& a, const Win& b) {
    return a.inputTicks < b.inputTicks;
  });
  if (wins.size() > 400) wins.resize(400);
  for (Win& w : wins) {
    const GameState& from = beam[w.parent].state;
    // Five aims by seven powers, the shot itself among them, make the 35 named in the report.
    // Change that text along with these ranges.
    for (int da = -2; da <= 2; ++da) {
      for (int dp = -3; dp <= 3; ++dp) {
        if (game.shoot(from, w.shot.aim + da, w.shot.power + dp, o.cap).won) {
          ++w.robustness;
        }
      }
    }
  }
  // wins must not be empty, since the result is dereferenced at once; search calls this only after
  // finding a win.
  const Win& best = *std::min_element(wins.begin(), wins.end(),
                                      [](const Win& a, const Win& b) {
                                        if (a.robustness != b.robustness)
                                          return a.robustness > b.robustness;
                                        return a.inputTicks < b.inputTicks;
                                      });
  std::fprintf(report, "%zu winning shots; picked one of robustness %d/35\n",
               wins.size(), best.robustness);
  std::vector<Shot> shots = beam[best.parent].shots;
  shots.push_back(best.shot);
  return shots;
}

// Power in tenths, the unit the search counts power ticks in. Rounding matters: a power stored as
// 4.2999999 gives 43, where a plain cast would give 42.
int powerIndex(double power) {
  return static_cast<int>(std::lround(power * 10));
}

// Goes one shot deeper per round: every beam state is tried with a grid of aims and powers, and
// the best resting places form the next beam. The first round with a win ends the search, so
// longer sequences are not looked at. Returns an empty list when the depth or the resting places
// run out.
std::vector<Shot> search(Driver& game, const Options& o) {
  Node root;
  root.state = game.course(o.course);
  DistanceField field;
  field.build(root.state.lvl);
  const zembrolt::vector2 start = root.state.player.position;
  root.score = field.at(start.X, start.Y);
  std::fprintf(report, "course %d start (%g,%g) distance %.1f\n", o.course,
               start.X, start.Y, root.score);
  std::vector<Node> beam{root};
  for (int depth = 1; depth <= o.depth; ++depth) {
    const auto started = std::chrono::steady_clock::now();
    // One child per 4 pixel square of resting position, so near-identical results do not crowd the
    // list.
    std::map<std::pair<long, long>, Node> children;
    std::vector<Win> wins;
    long long shotsRun = 0;
    for (std::size_t pi = 0; pi < beam.size(); ++pi) {
      const Node& parent = beam[pi];
      const zembrolt::controler& controls = parent.state.player.controls;
      const int p0 = powerIndex(controls.power);
      // The start is shifted so that aim 0 is always tried: a step of 5 runs from -95 to 95. With
      // the default steps, 97 aims by 40 powers make 3880 shots per parent.
      for (int aim = -96 + (96 % o.aimStep); aim <= 96; aim += o.aimStep) {
        for (int target = 200; target >= 5; target -= o.powerStep) {
          // target is an absolute power, while the keys change the parent's current one. From 50,
          // target 200 needs 150 Up ticks and target 5 needs 45 Down ticks.
          const int dp = target - p0;
          ShotResult r = game.shoot(parent.state, aim, dp, o.cap);
          ++shotsRun;
          Shot s;
          s.aim = aim;
          s.power = dp;
          s.ticks = r.ticks;
          Driver::aimResult(controls.angle, controls.power, aim, dp, s.angle,
                            s.strength);
          // Leaves out the release tick and the rest margin of the script. States compared with
          // each other have the same number of shots, so their order is not affected.
          const long long input =
              parent.inputTicks + std::abs(aim) + std::abs(dp) + r.ticks;
          // Must come before any use of r.end, which shoot leaves unfilled on a win.
          if (r.won) {
            wins.push_back(Win{pi, s, input, 0});
            continue;
          }
          // The cap ran out with the ball still moving; the next shot has to start from rest, so
          // the result is dropped.
          if (!r.rested) continue;
          s.endX = r.end.player.position.X;
          s.endY = r.end.player.position.Y;
          // x = 100 and x = 101 both give 25 and share a square, x = 103 gives 26. Within a square
          // the sequence with fewer ticks stays, and on a tie the one found first.
          const std::pair<long, long> key{std::lround(s.endX / 4),
                                          std::lround(s.endY / 4)};
          auto found = children.find(key);
          if (found != children.end() && found->second.inputTicks <= input) {
            continue;
          }
          Node child;
          child.state = r.end;
          child.shots = parent.shots;
          child.shots.push_back(s);
          child.score = field.at(s.endX, s.endY);
          child.inputTicks = input;
          children[key] = std::move(child);
        }
      }
    }
    const double seconds = std::chrono::duration<double>(
                               std::chrono::steady_clock::now() - started)
                               .count();
    std::fprintf(report, "depth %d: %lld shots in %.1f s, %zu resting places\n",
                 depth, shotsRun, seconds, children.size());
    // Has to happen before the beam is rebuilt, because the wins refer to it by index.
    if (!wins.empty()) return pickWin(game, beam, wins, o);
    std::vector<Node> next;
    for (auto& [key, node] : children) next.push_back(std::move(node));
    std::sort(next.begin(), next.end(), [](const Node& a, const Node& b) {
      if (a.score != b.score) return a.score < b.score;
      return a.inputTicks < b.inputTicks;
    });
    // Keep the beam spread out: no two states within 30 pixels.
    beam.clear();
    // States come best first, so the one kept from a cluster is its best. Both axes must be close:
    // (100, 200) and (125, 210) clash, (100, 200) and (135, 200) may both stay.
    for (Node& n : next) {
      bool near = false;
      for (const Node& b : beam) {
        const zembrolt::vector2 a = b.state.player.position;
        const zembrolt::vector2 c = n.state.player.position;
        near = near || (std::fabs(a.X - c.X) < 30 && std::fabs(a.Y - c.Y) < 30);
      }
      if (near) continue;
      beam.push_back(std::move(n));
      if (static_cast<int>(beam.size()) >= o.beam) break;
    }
    for (const Node& n : beam) {
      std::fprintf(report, "  (%.1f,%.1f) distance %.1f after",
                   n.state.player.position.X, n.state.player.position.Y,
                   n.score);
      for (const Shot& s : n.shots) {
        std::fprintf(report, " [%d,%d]", s.aim, s.power);
      }
      std::fprintf(report, "\n");
    }
    std::fflush(report);
    if (beam.empty()) break;
  }
  return {};
}

// ---------------------------------------------------------------------------
// Scripts.

constexpr int restMargin = 10;
// Ticks without input written after the winning one, so a replay runs on past the level change.
constexpr int afterWin = 60;

// One script line, its comment lined up.
std::string line(const std::string& input, const std::string& comment = "") {
  std::string text = input;
  if (!comment.empty()) {
    // Pads to column 25, or by a single space when the input is already that long, so the comment
    // never runs into it.
    text.resize(std::max<std::size_t>(text.size() + 1, 25), ' ');
    text += "# " + comment;
  }
  return text + "\n";
}

// Gets from the program start to the course, one tick per line. Each click takes two ticks at the
// same spot, first with the mouse released and then pressed. Course 1 starts from the play button,
// the others from level select. The fixed coordinates depend on the menu's layout; only the tile's
// centre is computed from it.
std::string menuPrelude(int course) {
  if (course == 1) {
    return line("1 cursor=610,230",
                "main menu built; cursor on the play button, mouse released") +
           line("1 cursor=610,230 mouse", "click: course 1 starts");
  }
  const zembrolt::layout::Area t =
      zembrolt::layout::levelTile(course, zembrolt::courseCount());
  const std::string tile = "cursor=" + std::to_string((t.left + t.right) / 2) +
                           "," + std::to_string((t.top + t.bottom) / 2);
  const std::string k = std::to_string(course);
  return line("1 cursor=1150,30",
              "main menu built; the cursor on the menu button opens the "
              "drop-down menu") +
         line("1 cursor=1090,150", "over option 2 (Levels), mouse released") +
         line("1 cursor=1090,150 mouse", "click: level select") +
         line("1 " + tile, "over tile " + k + ", mouse released") +
         line("1 " + tile + " mouse", "click: course " + k + " starts");
}

// Writes each shot in the order Driver::shoot plays it: aim, power, a tick with Space released,
// the strike, the wait. The two must stay in step, or the replay departs from what the search saw.
std::string writeScript(int course, const std::vector<Shot>& shots) {
  std::ostringstream s;
  char buf[256];
  s << "# Course " << course << ": the ball sinks in " << shots.size()
    << (shots.size() == 1 ? " shot" : " shots")
    << ", from the program start through the menus.\n"
    << "# Found by tools/shotsearch; every shot waits until the ball rests.\n";
  s << menuPrelude(course);
  for (std::size_t i = 0; i < shots.size(); ++i) {
    const Shot& h = shots[i];
    const bool last = i + 1 == shots.size();
    std::snprintf(buf, sizeof buf,
                  "# Shot %zu: aim %+d ticks, power %+d ticks -> angle %.4f "
                  "rad, power %.1f\n",
                  i + 1, h.aim, h.power, h.angle, h.strength);
    s << buf;
    if (h.aim > 0) s << line(std::to_string(h.aim) + " left");
    if (h.aim < 0) s << line(std::to_string(-h.aim) + " right");
    if (h.power > 0) s << line(std::to_string(h.power) + " up");
    if (h.power < 0) s << line(std::to_string(-h.power) + " down");
    s << line("1", "space released") << line("1 space", "strike");
    if (last) {
      // h.ticks includes the strike, which has its own line: 240 ticks leave 239 to wait. A win on
      // the strike tick itself needs no waiting line.
      if (h.ticks > 1) {
        s << line(std::to_string(h.ticks - 1),
                  "in the hole on the last of these ticks");
      }
      s << line(std::to_string(afterWin), "after the win");
    } else {
      std::snprintf(buf, sizeof buf, "rests at (%.1f, %.1f) after %d ticks",
                    h.endX, h.endY, h.ticks - 1);
      // The margin lets the ball lie still a little before the next keys: a shot of 120 ticks
      // waits 119 + 10 = 129.
      s << line(std::to_string(h.ticks - 1 + restMargin), buf);
    }
  }
  return s.str();
}

// Returns false, with text untouched, when the file cannot be opened.
bool readText(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  text = ss.str();
  return true;
}

// Replays a script from the program start and tells what happened.
int check(const std::string& path) {
  std::string text, error;
  if (!readText(path, text)) {
    std::fprintf(report, "%s: cannot read\n", path.c_str());
    return 2;
  }
  std::vector<TickInput> ticks;
  if (!parseScript(text, ticks, error)) {
    std::fprintf(report, "%s: %s\n", path.c_str(), error.c_str());
    return 2;
  }
  std::vector<TickRecord> records;
  bool exited = false;
  replay(ticks, records, exited);
  int lastLevel = -1;
  bool lastMenu = false;
  int lastShots = -2;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const TickRecord& r = records[i];
    // Prints only when the level or the menu flag changes, not on each tick.
    if (r.level != lastLevel || r.menu != lastMenu) {
      std::fprintf(report, "tick %zu: level %d menu %d shots %d", i + 1,
                   r.level, r.menu ? 1 : 0, r.shots);
      // On leaving a course, also shows its last shot count and ball position, taken from the tick
      // before the change.
      if (lastLevel >= 1 && i > 0) {
        std::fprintf(report, " (before: shots %d at (%.1f,%.1f))", lastShots,
                     records[i - 1].x, records[i - 1].y);
      }
      std::fprintf(report, "\n");
    }
    lastLevel = r.level;
    lastMenu = r.menu;
    lastShots = r.shots;
  }
  std::fprintf(report, "%zu of %zu ticks run%s\n", records.size(), ticks.size(),
               exited ? ", then the game ended the process" : "");
  // Status 0 says that the script was read and replayed, not that a course was won; that has to be
  // read from the report.
  return 0;
}

int usage() {
  std::fprintf(report,
               "usage: shotsearch search K [--beam B] [--depth D] [--astep A] "
               "[--pstep P] [--cap T] [--out FILE]\n"
               "       shotsearch check FILE\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  silenceGame();
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 2 && args[0] == "check") return check(args[1]);
  if (args.size() < 2 || args[0] != "search") return usage();
  Options o;
  o.course = std::atoi(args[1].c_str());
  if (o.course < 1 || o.course > zembrolt::courseCount()) return usage();
  for (std::size_t i = 2; i + 1 < args.size(); i += 2) {
    const std::string& name = args[i];
    const std::string& value = args[i + 1];
    if (name == "--beam") {
      o.beam = std::atoi(value.c_str());
    } else if (name == "--depth") {
      o.depth = std::atoi(value.c_str());
    } else if (name == "--astep") {
      o.aimStep = std::atoi(value.c_str());
    } else if (name == "--pstep") {
      o.powerStep = std::atoi(value.c_str());
    } else if (name == "--cap") {
      o.cap = std::atoi(value.c_str());
    } else if (name == "--out") {
      o.out = value;
    } else {
      return usage();
    }
  }
  std::vector<Shot> shots;
  {
    // The search's game is gone before the script is checked; check replays in a fresh one.
    Driver game;
    shots = search(game, o);
  }
  if (shots.empty()) {
    std::fprintf(report, "course %d: no sequence found\n", o.course);
    return 1;
  }
  const std::string script = writeScript(o.course, shots);
  std::fprintf(report, "%s", script.c_str());
  if (!o.out.empty()) {
    {
      // The inner block closes the file, so its whole text is written out before check reads it
      // back.
      std::ofstream out(o.out, std::ios::binary);
      out << script;
    }
    std::fprintf(report, "written to %s\n", o.out.c_str());
    std::fflush(report);
    // The search started from a course built directly, whereas this replay goes through the menus,
    // so it tests the prelude as well as the shots.
    return check(o.out);
  }
  return 0;
}
