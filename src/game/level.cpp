#include "game/level.h"

#include <cstring>

#include "game/ball.h"
#include "game/graphic_slots.h"
#include "game/tick.h"

namespace zembrolt {

namespace {

void clear(level& l) {
  l.pieces.clear();
  l.MaxSortedShapes.clear();
  l.MinSortedShapes.clear();
  l.uninteractable_image_array.clear();
  l.decorationsShown.clear();
}

// Index at which a shape with this key goes: after every equal key.
template <typename KeyOf>
std::size_t insertionIndex(const level& l,
                           const std::vector<std::int16_t>& sorted,
                           double key, KeyOf keyOf) {
  std::size_t i = 0;
  while (i < sorted.size() &&
         key >= keyOf(l.pieces[static_cast<std::size_t>(sorted[i])])) {
    ++i;
  }
  return i;
}

bool addShape(level& l, const shape& s) {
  if (l.NumOfShapes() >= maxLevelObjects) return false;
  const auto rightEdge = [](const shape& e) { return getMax(e).X; };
  const auto leftEdge = [](const shape& e) { return getMin(e).X; };
  const std::size_t right =
      insertionIndex(l, l.MaxSortedShapes, rightEdge(s), rightEdge);
  const std::size_t left =
      insertionIndex(l, l.MinSortedShapes, leftEdge(s), leftEdge);
  const auto number = static_cast<std::int16_t>(l.pieces.size());
  l.pieces.push_back(s);
  l.MaxSortedShapes.insert(
      l.MaxSortedShapes.begin() + static_cast<std::ptrdiff_t>(right), number);
  l.MinSortedShapes.insert(
      l.MinSortedShapes.begin() + static_cast<std::ptrdiff_t>(left), number);
  l.ShapeTypes.clear();
  for (std::int64_t i = 0; i < l.NumOfShapes(); ++i) {
    l.ShapeTypes += kindOf(l.maxSorted(i)) == ShapeKind::box ? 'B' : 'T';
  }
  return true;
}

// To the bit, as the screen compares transforms.
bool sameBits(const GeoM& a, const GeoM& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Drawing it again changes nothing: the same opaque-or-clear picture at the
// same place gives the same pixels whatever was drawn between.
bool repeats(const uninteractableImage& newer,
             const uninteractableImage& older) {
  const Look& n = newer.Graphic;
  return n.kind == Look::Kind::picture && n.opaqueOrClear && newer.Opts &&
         older.Opts && older.Graphic == n &&
         sameBits(newer.Opts->geoM, older.Opts->geoM);
}

// Notes decoration `index`, newer than every one noted: an older one it
// repeats is no longer drawn.
void noteShown(level& l, std::int32_t index) {
  const uninteractableImage& u =
      l.uninteractable_image_array[static_cast<std::size_t>(index)];
  auto& shown = l.decorationsShown;
  for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
    if (repeats(u, l.uninteractable_image_array[static_cast<std::size_t>(*it)])) {
      shown.erase(std::next(it).base());
      break;
    }
  }
  shown.push_back(index);
}

// Two decorations stand at the same place when they are drawn through the
// same transform; the newer covers the older when it is at least as large.
bool covers(const uninteractableImage& newer,
            const uninteractableImage& older) {
  if (!newer.Opts || !older.Opts || !newer.Graphic.shows()) return false;
  if (!(newer.Opts->geoM == older.Opts->geoM)) return false;
  if (!older.Graphic.shows()) return true;
  return newer.Graphic.width >= older.Graphic.width &&
         newer.Graphic.height >= older.Graphic.height;
}

// Hovering on the menu appends pictures every tick, so a long stay fills the
// list. Entries that a newer one at the same place hides can go: the screen
// looks the same without them.
void dropCoveredDecorations(level& l) {
  auto& all = l.uninteractable_image_array;
  const std::size_t n = all.size();
  std::vector<bool> hidden(n, false);
  std::vector<std::size_t> newest;
  for (std::size_t i = n; i-- > 0;) {
    for (std::size_t j : newest) {
      if (covers(all[j], all[i])) {
        hidden[i] = true;
        break;
      }
    }
    if (!hidden[i]) newest.push_back(i);
  }
  std::size_t out = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (!hidden[i]) all[out++] = all[i];
  }
  all.resize(out);
  l.decorationsShown.clear();
  for (std::size_t i = 0; i < out; ++i) {
    noteShown(l, static_cast<std::int32_t>(i));
  }
}

}  // namespace

void Instantiate(Tick& t, double ballx, double bally) {
  GameState& s = t.state;
  s.lvl.ShapeTypes.clear();
  if (s.screen.levelIsInstantiating || s.screen.level_num == 0) {
    s.screen.shotsTaken = -1;
    s.player = makePlayer(t, -1000, -1000, str_2);
  } else {
    s.screen.shotsTaken = 0;
    s.player = makePlayer(t, ballx, bally, str_2);
  }
  clear(s.lvl);
  s.slots.box_str = noPicture;
  prefetchGraphics(t);
  auto ground = newBox(t, newV2(0, 600), newV2(1200, 690));
  auto ceiling = newBox(t, newV2(0, -80), newV2(1199, 0));
  auto wallLeft = newBox(t, newV2(0, -80), newV2(0, 600));
  auto wallRight = newBox(t, newV2(1200, 0), newV2(1290, 600));
  addBox(s.lvl, ground);
  addBox(s.lvl, ceiling);
  addBox(s.lvl, wallLeft);
  addBox(s.lvl, wallRight);
  s.lvl.hole.reset();
}

bool addBox(level& l, const std::optional<box>& b) {
  return b && addShape(l, *b);
}

bool addTriangle(level& l, const std::optional<triangle>& t) {
  return t && addShape(l, *t);
}

bool add_uninteractable_image(level& l, const uninteractableImage& u) {
  if (l.num_of_uninteractable_image() >= maxLevelObjects) {
    dropCoveredDecorations(l);
  }
  if (l.num_of_uninteractable_image() >= maxLevelObjects) return false;
  l.uninteractable_image_array.push_back(u);
  noteShown(l, static_cast<std::int32_t>(l.num_of_uninteractable_image() - 1));
  return true;
}

}  // namespace zembrolt
