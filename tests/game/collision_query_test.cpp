// The per-tick collision query: candidates from the two sorted arrays, the
// vertical filter, the movement key, and the joined answer of the tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/collision_detection.h"
#include "support/collision_ball.h"

namespace zembrolt::testing {
namespace {

// The course used by the selection tests: the boundary boxes, a block and
// a slope. Right edges: wallLeft 0, block 400, slope 600, ceiling 1199,
// ground 1200, wallRight 1290. Left edges: ground, ceiling, wallLeft 0,
// block 300, slope 500, wallRight 1200.
class CandidateTest : public CollisionTest {
 protected:
  void SetUp() override {
    CollisionTest::SetUp();
    buildBareCourse(100, 100);
    names[game.lvl.MinSortedShapes[0]] = "ground";
    names[game.lvl.MinSortedShapes[1]] = "ceiling";
    names[game.lvl.MinSortedShapes[2]] = "wallLeft";
    names[game.lvl.MinSortedShapes[3]] = "wallRight";
    names[nextPiece()] = "block";
    addBox(game.lvl, newBox(t, newV2(300, 400), newV2(400, 500)));
    names[nextPiece()] = "slope";
    addTriangle(game.lvl,
                newTriangle(t, newV2(500, 300), newV2(600, 400), "top-left"));
  }

  // The number the next piece added to the store gets.
  std::int16_t nextPiece() const {
    return static_cast<std::int16_t>(game.lvl.pieces.size());
  }

  std::vector<std::string> namesOf(const candidateList& list) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < list.count; ++i) {
      auto found = names.find(list.items[i]);
      out.push_back(found == names.end() ? "?" : found->second);
    }
    return out;
  }

  std::map<std::int16_t, std::string> names;
};

struct SelectionRow {
  std::string name;
  vector2 at;
  double vx, vy;
  std::vector<std::string> horizontal;  // getCandidateCollidersHorizontal
  std::vector<std::string> filtered;    // then filterVertical
};

void PrintTo(const SelectionRow& r, std::ostream* os) {
  *os << r.name << ": ball " << r.at << " vx " << r.vx << " vy " << r.vy;
}

class CandidateSelection : public CandidateTest,
                           public ::testing::WithParamInterface<SelectionRow> {
};

TEST_P(CandidateSelection, KeepsTheShapesTheMotionCanReachInArrayOrder) {
  const SelectionRow& r = GetParam();
  poseExisting({r.at, r.at, r.vx, r.vy});
  candidateList list;
  getCandidateCollidersHorizontal(game.lvl, game.player, list);
  EXPECT_EQ(namesOf(list), r.horizontal);
  filterVertical(game.lvl, game.player, list);
  EXPECT_EQ(namesOf(list), r.filtered);
}

const std::vector<SelectionRow> selectionRows = {
    // Moving right, or not horizontally: from the first shape whose right
    // edge lies past the ball's left edge, in right-edge order.
    {"RightwardTakesShapesReachingPastTheLeftEdge",
     {399.5, 100},
     3,
     -1,
     {"block", "slope", "ceiling", "ground", "wallRight"},
     {"block", "slope", "ground", "wallRight"}},
    {"RightwardSkipsAShapeEndingAtTheLeftEdge",
     {400, 100},
     3,
     -1,
     {"slope", "ceiling", "ground", "wallRight"},
     {"slope", "ground", "wallRight"}},
    {"StationarySkipsAShapeEndingAtTheLeftEdge",
     {400, 100},
     0,
     -1,
     {"slope", "ceiling", "ground", "wallRight"},
     {"slope", "ground", "wallRight"}},
    {"StationaryRisingUsesRightEdges",
     {450, 280},
     0,
     2,
     {"slope", "ceiling", "ground", "wallRight"},
     {"slope", "ceiling", "wallRight"}},
    {"RightwardPastEveryShapeTakesThemAll",
     {1300, 100},
     3,
     -1,
     {"wallLeft", "block", "slope", "ceiling", "ground", "wallRight"},
     {"wallLeft", "block", "slope", "ground", "wallRight"}},

    // Moving left: up to the first shape whose left edge lies past the
    // ball's right edge, in left-edge order.
    {"LeftwardTakesAShapeStartingAtTheRightEdge",
     {272, 100},
     -3,
     -1,
     {"ground", "ceiling", "wallLeft", "block"},
     {"ground", "wallLeft", "block"}},
    {"LeftwardStopsBeforeAShapeStartingPastTheRightEdge",
     {271.5, 100},
     -3,
     -1,
     {"ground", "ceiling", "wallLeft"},
     {"ground", "wallLeft"}},
    {"LeftwardFlushAgainstTheRightWallTakesEveryShape",
     {1172, 100},
     -3,
     -1,
     {"ground", "ceiling", "wallLeft", "block", "slope", "wallRight"},
     {"ground", "wallLeft", "block", "slope", "wallRight"}},
    {"LeftwardLeftOfEveryShapeTakesNone", {-100, 100}, -3, -1, {}, {}},

    // The vertical filter drops what lies wholly behind the vertical motion.
    {"RisingDropsShapesStartingBelowTheBottomEdge",
     {1300, 371.5},
     3,
     1,
     {"wallLeft", "block", "slope", "ceiling", "ground", "wallRight"},
     {"wallLeft", "slope", "ceiling", "wallRight"}},
    {"RisingKeepsAShapeStartingAtTheBottomEdge",
     {1300, 372},
     3,
     1,
     {"wallLeft", "block", "slope", "ceiling", "ground", "wallRight"},
     {"wallLeft", "block", "slope", "ceiling", "wallRight"}},
    {"NoVerticalSpeedDropsShapesEndingAboveTheTopEdge",
     {1300, 500},
     3,
     0,
     {"wallLeft", "block", "slope", "ceiling", "ground", "wallRight"},
     {"wallLeft", "block", "ground", "wallRight"}},
    {"FallingDropsShapesEndingAboveTheTopEdge",
     {1300, 500.5},
     3,
     -1,
     {"wallLeft", "block", "slope", "ceiling", "ground", "wallRight"},
     {"wallLeft", "ground", "wallRight"}},
    {"FallingFromAboveTheCeilingKeepsEveryCandidate",
     {600, -100},
     -3,
     -1,
     {"ground", "ceiling", "wallLeft", "block", "slope"},
     {"ground", "ceiling", "wallLeft", "block", "slope"}},
};

INSTANTIATE_TEST_SUITE_P(Query, CandidateSelection,
                         ::testing::ValuesIn(selectionRows),
                         [](const auto& info) { return info.param.name; });

struct KeyRow {
  double vx, vy;
  MoveDirection key;
};

const char* keyName(MoveDirection d) {
  switch (d) {
    case MoveDirection::upright:
      return "upright";
    case MoveDirection::upleft:
      return "upleft";
    case MoveDirection::downright:
      return "downright";
    case MoveDirection::downleft:
      return "downleft";
  }
  return "?";
}

void PrintTo(const KeyRow& r, std::ostream* os) {
  *os << "vx " << r.vx << " vy " << r.vy << " -> " << keyName(r.key);
}

class MovementKey : public CollisionTest,
                    public ::testing::WithParamInterface<KeyRow> {};

TEST_P(MovementKey, NamesTheVerticalThenTheHorizontalDirection) {
  const KeyRow& r = GetParam();
  const ball& b = posePlayer({{100, 100}, {100, 100}, r.vx, r.vy});
  const MoveDirection key = getMoveDirection(b);
  EXPECT_EQ(key, r.key) << "vx " << r.vx << " vy " << r.vy << ": "
                        << keyName(key);
}

INSTANTIATE_TEST_SUITE_P(
    Query, MovementKey,
    ::testing::Values(KeyRow{1, 1, MoveDirection::upright},
                      KeyRow{-1, 1, MoveDirection::upleft},
                      KeyRow{1, -1, MoveDirection::downright},
                      KeyRow{-1, -1, MoveDirection::downleft},
                      KeyRow{1, 0, MoveDirection::downright},
                      KeyRow{0, 1, MoveDirection::upleft},
                      KeyRow{0, -1, MoveDirection::downleft},
                      KeyRow{-1, 0, MoveDirection::downleft},
                      KeyRow{0, 0, MoveDirection::downleft}));

// The answer of one query on a course built for it: every word its tests
// gave. The tests run in candidate order, each on the ball as the ones
// before it left it, which shows in where the ball ends.
struct Piece {
  bool isTriangle;
  vector2 min, max;
  std::string missing;  // triangles only
};

struct AnswerRow {
  std::string name;
  std::vector<Piece> pieces;  // added after the boundary boxes, in order
  BallPose pose;
  CollisionAnswer answer;
  vector2 after;
  int angledBounces;  // lines "surfece:" printed
  bool risingRightAfter;
};

void PrintTo(const AnswerRow& r, std::ostream* os) {
  *os << r.name << ": " << r.pose << " -> " << r.answer;
}

class QueryAnswer : public CollisionTest,
                    public ::testing::WithParamInterface<AnswerRow> {};

int countOf(const std::string& text, const std::string& word) {
  int n = 0;
  for (auto at = text.find(word); at != std::string::npos;
       at = text.find(word, at + 1)) {
    ++n;
  }
  return n;
}

TEST_P(QueryAnswer, GathersTheWordsOfEveryCandidateInOrder) {
  const AnswerRow& r = GetParam();
  buildBareCourse(100, 100);
  for (const Piece& p : r.pieces) {
    if (p.isTriangle) {
      ASSERT_TRUE(
          addTriangle(game.lvl, newTriangle(t, p.min, p.max, p.missing)));
    } else {
      ASSERT_TRUE(addBox(game.lvl, newBox(t, p.min, p.max)));
    }
  }
  poseExisting(r.pose);
  const playerBall posed = game.player;
  setUp = TickOutcome{};

  const CollisionAnswer answer = checkForBallCollisions(t, game.player);
  const std::string& printed = setUp.printed;

  EXPECT_EQ(answer, r.answer);
  EXPECT_EQ(game.player.position.X, r.after.X);
  EXPECT_EQ(game.player.position.Y, r.after.Y);
  EXPECT_EQ(countOf(printed, "surfece:"), r.angledBounces) << printed;
  if (r.risingRightAfter) {
    EXPECT_GT(game.player.verticalSpeed, 0);
    EXPECT_GT(game.player.horisonatalSpeed, 0);
  } else if (r.angledBounces == 0) {
    EXPECT_EQ(game.player.verticalSpeed, r.pose.vy);
    EXPECT_EQ(game.player.horisonatalSpeed, r.pose.vx);
  }
  expectGhostAsPosed(r.pose);
  expectOnlyMotionChanged(posed);
}

const Piece floorLeft{false, {100, 400}, {300, 500}, ""};
const Piece floorRight{false, {300, 400}, {500, 500}, ""};

const std::vector<AnswerRow> answerRows = {
    {"OpenSpaceOnABareCourse",
     {},
     {{500, 300}, {503, 302}, 3, -2},
     {},
     {500, 300},
     0,
     false},
    // Lands on a floor (right edge 300) while running into a wall (right
    // edge 400): the floor comes first.
    {"FloorThenWallJoinUpAndLeft",
     {floorLeft, {false, {320, 200}, {400, 500}, ""}},
     {{290, 370}, {295, 375}, 5, -5},
     {.up = true, .left = true},
     {292, 372},
     0,
     false},
    // Falls onto the seam of two floors. The second floor sees the ball
    // already standing on the first one, so it is not run into sideways.
    {"SeamOfTwoFloorsAnswersOnlyUpAndSnapsOnce",
     {floorLeft, floorRight},
     {{286, 380}, {290, 384}, 4, -4},
     {.up = true},
     {286, 372},
     0,
     false},
    // Lands on a floor and, in the same move, its corner crosses a slope
    // standing right of the floor.
    {"FloorThenSlopeJoinUpAndAngled",
     {floorLeft, {true, {300, 300}, {400, 400}, "top-left"}},
     {{280, 370}, {284, 373}, 4, -3},
     {.up = true, .angled = true},
     {280, 372},
     1,
     false},
    // The first slope throws the ball up and to the right; the second one
    // is then met rising, so its bottom edge wins over its left edge.
    {"FirstSlopeSetsTheKeyOfTheSecond",
     {{true, {100, 300}, {200, 400}, "top-left"},
      {true, {190, 200}, {290, 290}, "top-right"}},
     {{170, 280}, {173, 281}, 3, -1},
     {.down = true, .angled = true},
     {170, 280},
     1,
     true},
};

INSTANTIATE_TEST_SUITE_P(Query, QueryAnswer, ::testing::ValuesIn(answerRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zembrolt::testing
