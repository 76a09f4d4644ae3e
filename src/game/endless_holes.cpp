#include "game/endless_holes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

namespace zembrolt {

namespace {

// ---------------------------------------------------------------- dice
// Every hole's dice start from this seed. Changing it changes every hole.
constexpr std::uint64_t endlessSeed = 0x7a3bc1d2e5f60819;

// splitmix64's finaliser (Steele, Lea and Flood): fixed by this code alone,
// unlike the standard library's distributions.
std::uint64_t scramble(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

// splitmix64 started from the seed, the hole and the attempt.
class Dice {
 public:
  Dice(int hole, int attempt)
      : state_(
            scramble(scramble(endlessSeed ^ static_cast<std::uint64_t>(hole)) ^
                     static_cast<std::uint64_t>(attempt))) {}

  // 0 to n - 1, for n >= 1.
  int below(int n) {
    state_ += 0x9e3779b97f4a7c15;
    return static_cast<int>(scramble(state_) % static_cast<std::uint64_t>(n));
  }
  int between(int low, int high) { return low + below(high - low + 1); }
  bool percent(int p) { return below(100) < p; }

 private:
  std::uint64_t state_;
};

// ---------------------------------------------------------------- layout
// The window as 12 columns of 100 pixels; ground heights count half cells
// of 50 pixels above the floor, so every corner is a whole pixel.
constexpr int columns = 12;
constexpr int cell = 100;
constexpr int halfCell = 50;
constexpr int floorY = 600;
constexpr int highestGround = 8;  // a top at y 200
constexpr int ballSize = 28;
// Holes at the same difficulty, and the last difficulty.
constexpr int holesPerLevel = 15;
constexpr int hardestLevel = 8;

// A slope on top of a column climbs or falls two half cells (one cell)
// across it, left to right.
enum class Slope { none, rising, falling };

struct Column {
  int ground = 0;  // its boxes' top, in half cells above the floor
  Slope slope = Slope::none;
  bool wall = false;  // stands above its neighbours: drawn as a block
  int hanging = 0;    // cells hanging from the ceiling above it
  int ledge = 0;      // the top of a block in the air above it; 0: none
};

struct Layout {
  std::array<Column, columns> byColumn{};
  int tee = 0;
  int hole = columns - 1;

  Column& at(int i) { return byColumn[static_cast<std::size_t>(i)]; }
  const Column& at(int i) const {
    return byColumn[static_cast<std::size_t>(i)];
  }
};

int topY(int ground) { return floorY - halfCell * ground; }

// The highest point of a column: a slope rises a cell above its ground.
int peakY(const Column& c) {
  return topY(c.ground) - (c.slope == Slope::none ? 0 : cell);
}

int difficulty(int hole) {
  return std::min(hardestLevel, (hole - 1) / holesPerLevel);
}

// The walk from the tee to the hole: each feature fills columns from `at`
// and leaves `ground` where the next one starts; none goes past `end`.
struct Walk {
  Layout& layout;
  Dice& dice;
  int level;
  int at;
  int end;
  int ground;

  int room() const { return end - at; }
  void put(int g, Slope s = Slope::none, bool wall = false) {
    layout.at(at) = Column{g, s, wall};
    ++at;
  }
};

void flat(Walk& w) {
  const int width = w.dice.between(1, std::min(3, w.room()));
  for (int i = 0; i < width; ++i) w.put(w.ground);
}

// Up or down by one half cell, or by a whole cell from level 2.
void step(Walk& w) {
  const int most = w.level >= 2 ? 2 : 1;
  const int size = w.dice.between(1, most);
  int to = w.dice.percent(50) ? w.ground + size : w.ground - size;
  if (to > highestGround || to < 1) to = 2 * w.ground - to;
  w.ground = std::clamp(to, 1, highestGround);
  w.put(w.ground);
}

// A slope either way, when the ground leaves room for it.
void slope(Walk& w) {
  const bool canRise = w.ground + 2 <= highestGround;
  const bool canFall = w.ground - 2 >= 1;
  const bool rise = canRise && (!canFall || w.dice.percent(50));
  if (rise) {
    w.put(w.ground, Slope::rising);
    w.ground += 2;
  } else {
    w.ground -= 2;
    w.put(w.ground, Slope::falling);
  }
}

// One or two columns lower, down to the floor itself at higher levels.
void pit(Walk& w) {
  const int width = w.dice.between(1, std::min(2, w.room()));
  const int deepest = std::min(w.ground, 2 + w.level / 2);
  const int depth = w.dice.between(std::min(1, deepest), deepest);
  for (int i = 0; i < width; ++i) w.put(w.ground - depth);
}

// A column standing above the ground, to be lofted over.
void wall(Walk& w) {
  const int tallest = std::min(highestGround - w.ground, 2 + w.level / 2);
  if (tallest < 2) {
    pit(w);
    return;
  }
  w.put(w.ground + w.dice.between(2, tallest), Slope::none, true);
}

// Picks the next feature; the hardest ones grow likelier with the level.
void feature(Walk& w) {
  const int weights[] = {std::max(10, 30 - 3 * w.level), 25, 20,
                         10 + 2 * w.level, w.level >= 2 ? 4 + 2 * w.level : 0};
  void (*const kinds[])(Walk&) = {flat, step, slope, pit, wall};
  int total = 0;
  for (int weight : weights) total += weight;
  int roll = w.dice.below(total);
  for (std::size_t k = 0; k < std::size(kinds); ++k) {
    if (roll < weights[k]) {
      kinds[k](w);
      return;
    }
    roll -= weights[k];
  }
}

// The hole's column and what lies behind it: at first a pocket with a
// backstop, later also flat or raised ground with a drop behind.
void holeEnd(Walk& w) {
  Layout& l = w.layout;
  const int pocketChance = std::max(20, 70 - 6 * w.level);
  int holeGround = w.ground;
  int behind = w.ground + w.dice.between(0, 2);
  if (w.dice.percent(pocketChance) && w.ground >= 2) {
    holeGround = std::max(1, w.ground - w.dice.between(1, 2));
  } else if (w.level >= 3 && w.dice.percent(40)) {
    holeGround = std::min(highestGround, w.ground + w.dice.between(1, 2));
    behind = std::max(1, holeGround - w.dice.between(0, 3));
  }
  l.at(l.hole) = Column{holeGround};
  behind = std::clamp(behind, 1, highestGround);
  for (int i = l.hole + 1; i < columns; ++i) {
    l.at(i) = Column{behind};
  }
}

// The lowest point of the ground under and beside column `c`.
int clearUnder(const Layout& l, int c) {
  int lowest = floorY;
  for (int i = std::max(0, c - 1); i <= std::min(columns - 1, c + 1); ++i) {
    lowest = std::min(lowest, peakY(l.at(i)));
  }
  return lowest;
}

// Boxes hanging from the ceiling over the fairway, from level 2, leaving at
// least two cells (one and a half from level 6) above the ground beneath
// and beside them.
void hangers(Layout& l, Dice& dice, int level) {
  if (level < 2) return;
  const int gap = level >= 6 ? 3 * halfCell : 2 * cell;
  const int count = dice.below(2 + level / 3);
  for (int k = 0; k < count; ++k) {
    const int c = dice.between(l.tee + 2, l.hole - 1);
    const int most = std::min(3, (clearUnder(l, c) - gap) / cell);
    if (most >= 1) {
      l.at(c).hanging = dice.between(1, most);
    }
  }
}

// A block in the air over the fairway, from level 1: to fly over, roll
// under or land on. It keeps a cell free under it, and one under anything
// hanging above it.
void ledges(Layout& l, Dice& dice, int level) {
  if (level < 1) return;
  const int count = dice.below(2 + level / 4);
  for (int k = 0; k < count; ++k) {
    const int c = dice.between(l.tee + 1, l.hole - 1);
    Column& col = l.at(c);
    const int highest = (col.hanging + 1) * cell;
    const int lowest = peakY(col) - 2 * cell;
    if (col.ledge || lowest < highest) continue;
    col.ledge =
        highest + halfCell * dice.below((lowest - highest) / halfCell + 1);
  }
}

// From level 4, now and then, a roof over the hole: the ball comes in
// under it, low. It leaves a cell and a half over the ground beside it.
void roof(Layout& l, Dice& dice, int level) {
  if (level < 4 || !dice.percent(10 + 5 * level)) return;
  const int cells = (clearUnder(l, l.hole) - 3 * halfCell) / cell;
  l.at(l.hole).hanging = std::max(0, cells);
}

Layout makeLayout(Dice& dice, int hole) {
  const int level = difficulty(hole);
  Layout l;
  l.hole = columns - 1 - dice.below(3);
  Walk w{l, dice, level, 0, l.hole, dice.between(2, 5)};
  w.put(w.ground);
  while (w.room() > 0) feature(w);
  holeEnd(w);
  hangers(l, dice, level);
  ledges(l, dice, level);
  roof(l, dice, level);
  return l;
}

// ---------------------------------------------------------------- looks
// Which of a course's box pictures (by its group in the course table) each
// part of a hole wears, and a slope picture for the courses that have none.
struct Look {
  int course;
  int ground, wall, hangingUpper, hangingEnd;  // groups of the course
};

constexpr Look looks[] = {
    {1, 0, 0, 0, 0},  // ice
    {2, 0, 6, 2, 1},  // rock, wooden walls, pipes from the ceiling
    {3, 3, 0, 3, 3},  // brick, bucket walls
    {4, 0, 0, 0, 0},  // moon
    {5, 2, 0, 1, 1},  // carved stone, sand walls, the turned sand blocks
};

// The plain stone slope, for the looks whose course has no slope of its
// own.
constexpr PictureId stoneSlope = pictureId("images/main_menu/test.png");

const Look& lookOf(int hole) {
  if (hole < 1) throw std::out_of_range("no hole " + std::to_string(hole));
  return looks[static_cast<std::size_t>((hole - 1) / 10) % std::size(looks)];
}

PictureId groupPicture(const CourseDesign& c, int group) {
  return c.groups.at(static_cast<std::size_t>(group)).boxPicture;
}

// The group that loads `picture`: the last one if it does already,
// otherwise a new one.
PieceGroup& groupFor(CourseDesign& d, PictureId picture) {
  if (d.groups.empty() || d.groups.back().boxPicture != picture) {
    d.groups.push_back(PieceGroup{picture, {}});
  }
  return d.groups.back();
}

PiecePlace boxAt(int minX, int minY) {
  return {
      {double(minX), double(minY), double(minX + cell), double(minY + cell)}};
}

// ---------------------------------------------------------------- pieces
void addGround(CourseDesign& d, const Layout& l, const Look& look,
               const CourseDesign& from) {
  PieceGroup& g = groupFor(d, groupPicture(from, look.ground));
  for (int i = 0; i < columns; ++i) {
    const Column& c = l.at(i);
    const int x = i * cell;
    if (!c.wall) {
      for (int y = topY(c.ground); y < floorY; y += cell) {
        g.pieces.push_back(boxAt(x, y));
      }
    }
    if (c.slope != Slope::none) {
      const int top = topY(c.ground) - cell;
      g.pieces.push_back(
          {{double(x), double(top), double(x + cell), double(top + cell)},
           c.slope == Slope::rising ? "top-left" : "top-right"});
    }
  }
}

// Walls and blocks in the air.
void addBlocks(CourseDesign& d, const Layout& l, const Look& look,
               const CourseDesign& from) {
  for (int i = 0; i < columns; ++i) {
    const Column& c = l.at(i);
    if (!c.wall && !c.ledge) continue;
    PieceGroup& g = groupFor(d, groupPicture(from, look.wall));
    if (c.ledge) g.pieces.push_back(boxAt(i * cell, c.ledge));
    if (!c.wall) continue;
    for (int y = topY(c.ground); y < floorY; y += cell) {
      g.pieces.push_back(boxAt(i * cell, y));
    }
  }
}

void addHanging(CourseDesign& d, const Layout& l, const Look& look,
                const CourseDesign& from) {
  for (int i = 0; i < columns; ++i) {
    const int cells = l.at(i).hanging;
    for (int k = 0; k < cells; ++k) {
      const int group = k + 1 < cells ? look.hangingUpper : look.hangingEnd;
      groupFor(d, groupPicture(from, group))
          .pieces.push_back(boxAt(i * cell, k * cell));
    }
  }
}

}  // namespace

int endlessLook(int hole) { return lookOf(hole).course; }

CourseDesign endlessCandidate(int hole, int attempt) {
  if (attempt < 0) {
    throw std::out_of_range("no attempt " + std::to_string(attempt));
  }
  const Look& look = lookOf(hole);
  const CourseDesign& from = courseDesign(look.course);
  Dice dice(hole, attempt);
  const Layout l = makeLayout(dice, hole);
  const Column& tee = l.at(l.tee);
  const Column& end = l.at(l.hole);
  const int holeX = l.hole * cell + (cell - halfCell) / 2;
  const int holeY = topY(end.ground);
  CourseDesign d{
      .number = endlessLevelNumber,
      .name = "Endless",
      .start = {double(l.tee * cell + (cell - ballSize) / 2),
                double(topY(tee.ground) - ballSize)},
      .track = from.track,
      .gravity = from.gravity,
      .airFriction = from.airFriction,
      .groundFriction = from.groundFriction,
      .background = from.background,
      .slopePicture =
          from.slopePicture != noPicture ? from.slopePicture : stoneSlope,
      .groups = {},
      .hole = {double(holeX), double(holeY - 5), double(holeX + halfCell),
               double(holeY + halfCell)},
      .tileLook = from.tileLook};
  addGround(d, l, look, from);
  addBlocks(d, l, look, from);
  addHanging(d, l, look, from);
  return d;
}

}  // namespace zembrolt
