#include "game/collision_detection.h"

#include "game/game_state.h"

namespace zembrolt {

namespace {
void takeRange(const std::array<std::shared_ptr<shape>, maxLevelObjects>& arr,
               std::int64_t from, std::int64_t to, candidateList& out) {
  out.count = 0;
  for (std::int64_t i = from; i < to; ++i)
    out.items[out.count++] = arr[i].get();
}
}  // namespace

// One linear walk cuts off the shapes wholly behind the ball's horizontal
// motion: moving right (or not at all) keeps those reaching past its left
// edge, moving left those starting before its right edge.
void getCandidateCollidersHorizontal(const ball& b, candidateList& out) {
  const std::int64_t n = game.lvl.NumOfShapes;
  std::int64_t collisionCandidateStartIndex = 0;
  if (b.horisonatalSpeed >= 0) {
    for (std::int64_t i = 0; i < n; ++i) {
      if (game.lvl.MaxSortedShapes[i]->getMax().X > b.position.X) {
        collisionCandidateStartIndex = i;
        break;
      }
    }
    takeRange(game.lvl.MaxSortedShapes, collisionCandidateStartIndex, n, out);
    return;
  }
  collisionCandidateStartIndex = n;
  for (std::int64_t i = 0; i < n; ++i) {
    if (game.lvl.MinSortedShapes[i]->getMin().X > b.position.X + b.size) {
      collisionCandidateStartIndex = i;
      break;
    }
  }
  takeRange(game.lvl.MinSortedShapes, 0, collisionCandidateStartIndex, out);
}

// Drops the shapes wholly on the side the ball moves away from.
void filterVertical(const ball& b, candidateList& list) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < list.count; ++i) {
    shape* s = list.items[i];
    const bool behind = b.verticalSpeed > 0
                            ? s->getMin().Y > b.position.Y + b.size
                            : s->getMax().Y < b.position.Y;
    if (!behind) list.items[kept++] = s;
  }
  list.count = kept;
}

std::string ball::checkForBallCollisions() {
  candidateList candidates;
  getCandidateCollidersHorizontal(*this, candidates);
  filterVertical(*this, candidates);
  std::string answer;
  for (std::size_t i = 0; i < candidates.count; ++i) {
    shape* s = candidates.items[i];
    if (s->kind() == ShapeKind::box) {
      answer += static_cast<box*>(s)->Collider.isBoxCollidingWithBall(*this);
    } else {
      answer += static_cast<triangle*>(s)->Collider.isTriangleCollidingWithBall(
          *this);
    }
  }
  return answer;
}

// Which face of the box the ball crosses between now and its ghost; the
// ball is then put flush against that face.
std::string boxCollider::isBoxCollidingWithBall(ball& b) const {
  const double X = b.position.X;
  const double Y = b.position.Y;
  const double s = b.size;
  const double gX = b.collisonGhost->position.X;
  const double gY = b.collisonGhost->position.Y;
  std::string answer;
  if (X + s > Min.X && Max.X > X) {
    if (b.verticalSpeed < 0) {
      if (Min.Y > Y && gY + s > Min.Y) answer = "up";
    } else {
      if (Y + s > Max.Y && Max.Y > gY) answer = "down";
    }
  }
  if (Y + s > Min.Y && Max.Y > Y) {
    if (b.horisonatalSpeed > 0) {
      if (Min.X > X && gX + s > Min.X) answer = "left";
    } else {
      if (X + s > Min.X && Max.X > gX) answer = "right";
    }
  }
  if (answer.empty()) return answer;
  if (answer == "up") {
    b.position.Y = Min.Y - game.player->size;
  } else if (answer == "down") {
    b.position.Y = Max.Y;
  } else if (answer == "left") {
    b.position.X = Min.X - game.player->size;
  } else {
    b.position.X = Max.X;
  }
  b.opts.reset();
  b.opts.translate(game.player->position.X, game.player->position.Y);
  return answer;
}

std::string triangleCollider::isTriangleCollidingWithBall(ball& b) const {
  const double X = b.position.X;
  const double Y = b.position.Y;
  const double s = b.size;
  if (!(X + s > Min.X && Max.X > X && Y + s > Min.Y && Max.Y > Y)) return "";
  if (Missing_part == "top-left") return topLeftTriangleCollision(b);
  if (Missing_part == "top-right") return topRightTriangleCollision(b);
  if (Missing_part == "bottom-left") return bottomLeftTriangleCollision(b);
  if (Missing_part == "bottom-right") return bottomRightTriangleCollision(b);
  return "";
}

}  // namespace zembrolt
