#include "game/collision_detection.h"

#include "game/tick.h"
#include "game/triangle_collision_handlers.h"

namespace zembrolt {

const char* wordText(Word w) {
  switch (w) {
    case Word::up:
      return "up";
    case Word::down:
      return "down";
    case Word::left:
      return "left";
    case Word::right:
      return "right";
    case Word::angled:
      return "angled";
    case Word::none:
      break;
  }
  return "";
}

void CollisionAnswer::add(Word w) {
  up = up || w == Word::up;
  down = down || w == Word::down;
  left = left || w == Word::left;
  right = right || w == Word::right;
  angled = angled || w == Word::angled;
}

namespace {
void takeRange(const std::vector<std::int16_t>& arr, std::int64_t from,
               std::int64_t to, candidateList& out) {
  out.count = 0;
  for (std::int64_t i = from; i < to; ++i) out.items[out.count++] = arr[i];
}
}  // namespace

// One linear walk cuts off the shapes wholly behind the ball's horizontal
// motion: moving right (or not at all) keeps those reaching past its left
// edge, moving left those starting before its right edge.
void getCandidateCollidersHorizontal(const level& l, const ball& b,
                                     candidateList& out) {
  const std::int64_t n = l.NumOfShapes();
  std::int64_t collisionCandidateStartIndex = 0;
  if (b.horisonatalSpeed >= 0) {
    for (std::int64_t i = 0; i < n; ++i) {
      if (getMax(l.maxSorted(i)).X > b.position.X) {
        collisionCandidateStartIndex = i;
        break;
      }
    }
    takeRange(l.MaxSortedShapes, collisionCandidateStartIndex, n, out);
    return;
  }
  collisionCandidateStartIndex = n;
  for (std::int64_t i = 0; i < n; ++i) {
    if (getMin(l.minSorted(i)).X > b.position.X + b.size) {
      collisionCandidateStartIndex = i;
      break;
    }
  }
  takeRange(l.MinSortedShapes, 0, collisionCandidateStartIndex, out);
}

// Drops the shapes wholly on the side the ball moves away from.
void filterVertical(const level& l, const ball& b, candidateList& list) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < list.count; ++i) {
    const shape& s = l.pieces[static_cast<std::size_t>(list.items[i])];
    const bool behind = b.verticalSpeed > 0
                            ? getMin(s).Y > b.position.Y + b.size
                            : getMax(s).Y < b.position.Y;
    if (!behind) list.items[kept++] = list.items[i];
  }
  list.count = kept;
}

// The tests run in candidate order, each on the ball as the ones before
// it left it.
CollisionAnswer checkForBallCollisions(Tick& t, playerBall& b) {
  const level& l = t.state.lvl;
  candidateList candidates;
  getCandidateCollidersHorizontal(l, b, candidates);
  filterVertical(l, b, candidates);
  CollisionAnswer answer;
  for (std::size_t i = 0; i < candidates.count; ++i) {
    const shape& s = l.pieces[static_cast<std::size_t>(candidates.items[i])];
    if (const box* bx = std::get_if<box>(&s)) {
      answer.add(isBoxCollidingWithBall(bx->Collider, b));
    } else {
      answer.add(isTriangleCollidingWithBall(
          t, std::get<triangle>(s).Collider, b));
    }
  }
  return answer;
}

Word isBoxCollidingWithBall(const boxCollider& c, playerBall& b) {
  const double X = b.position.X;
  const double Y = b.position.Y;
  const double s = b.size;
  const double gX = b.collisonGhost.position.X;
  const double gY = b.collisonGhost.position.Y;
  Word answer = Word::none;
  if (X + s > c.Min.X && c.Max.X > X) {
    if (b.verticalSpeed < 0) {
      if (c.Min.Y > Y && gY + s > c.Min.Y) answer = Word::up;
    } else {
      if (Y + s > c.Max.Y && c.Max.Y > gY) answer = Word::down;
    }
  }
  if (Y + s > c.Min.Y && c.Max.Y > Y) {
    if (b.horisonatalSpeed > 0) {
      if (c.Min.X > X && gX + s > c.Min.X) answer = Word::left;
    } else {
      if (X + s > c.Min.X && c.Max.X > gX) answer = Word::right;
    }
  }
  switch (answer) {
    case Word::up:
      b.position.Y = c.Min.Y - b.size;
      break;
    case Word::down:
      b.position.Y = c.Max.Y;
      break;
    case Word::left:
      b.position.X = c.Min.X - b.size;
      break;
    case Word::right:
      b.position.X = c.Max.X;
      break;
    default:
      return answer;
  }
  b.opts.reset();
  b.opts.translate(b.position.X, b.position.Y);
  return answer;
}

MoveDirection getMoveDirection(const ball& b) {
  if (b.verticalSpeed > 0) {
    return b.horisonatalSpeed > 0 ? MoveDirection::upright
                                  : MoveDirection::upleft;
  }
  return b.horisonatalSpeed > 0 ? MoveDirection::downright
                                : MoveDirection::downleft;
}

}  // namespace zembrolt
