// The endless holes: the same for everyone, whole pieces inside the world,
// a tee and a hole a ball can rest at, looks that change every ten holes
// and terrain that grows harder.
#include "game/endless_holes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/courses.h"

namespace zembrolt::testing {
namespace {

constexpr int holesChecked = 300;
constexpr double ballSize = 28;
constexpr double floorY = 600;

struct Placed {
  Bounds at;
  bool slope;
};

std::vector<Placed> piecesOf(const CourseDesign& d) {
  std::vector<Placed> out;
  for (const PieceGroup& g : d.groups) {
    for (const PiecePlace& p : g.pieces)
      out.push_back({p.at, p.missing != nullptr});
  }
  return out;
}

std::string text(const Bounds& b) {
  char s[96];
  std::snprintf(s, sizeof s, "(%.1f,%.1f)-(%.1f,%.1f)", b.minX, b.minY, b.maxX,
                b.maxY);
  return s;
}

std::string path(PictureId id) { return std::string(picturePath(id)); }

// Everything a hole is made of, as one line of text.
std::string describe(const CourseDesign& d) {
  char s[160];
  std::snprintf(s, sizeof s, "%d %.1f,%.1f %s %.3f %.3f %.3f %s %s ", d.number,
                d.start.x, d.start.y, d.track, d.gravity, d.airFriction,
                d.groundFriction, path(d.background).c_str(),
                path(d.slopePicture).c_str());
  std::string out = s + text(d.hole);
  for (const PieceGroup& g : d.groups) {
    out += " [" + path(g.boxPicture);
    for (const PiecePlace& p : g.pieces) {
      out += " " + text(p.at) + (p.missing ? p.missing : "");
    }
    out += "]";
  }
  return out;
}

// FNV-1a, fixed by this code on every machine.
std::uint64_t fnv1a(const std::string& s, std::uint64_t h) {
  for (unsigned char c : s) h = (h ^ c) * 0x100000001b3;
  return h;
}

bool overlap(const Bounds& a, const Bounds& b) {
  return a.minX < b.maxX && b.minX < a.maxX && a.minY < b.maxY &&
         b.minY < a.maxY;
}

bool anyPieceIn(const CourseDesign& d, const Bounds& area) {
  for (const Placed& p : piecesOf(d)) {
    if (overlap(p.at, area)) return true;
  }
  return false;
}

// Ground whose top is at `y` under the whole span: a box, or the floor.
bool groundUnder(const CourseDesign& d, double left, double right, double y) {
  if (y == floorY) return true;
  for (const Placed& p : piecesOf(d)) {
    if (!p.slope && p.at.minY == y && p.at.minX <= left && p.at.maxX >= right)
      return true;
  }
  return false;
}

// Calls `check` on the first three candidates of every hole checked.
template <class Check>
void forEachCandidate(Check check) {
  for (int hole = 1; hole <= holesChecked; ++hole) {
    for (int attempt = 0; attempt < 3; ++attempt) {
      SCOPED_TRACE("hole " + std::to_string(hole) + " attempt " +
                   std::to_string(attempt));
      check(hole, endlessCandidate(hole, attempt));
    }
  }
}

TEST(EndlessHoles, TheSameHoleAndAttemptGiveTheSameDesign) {
  for (int hole : {1, 2, 57, 300}) {
    for (int attempt : {0, 3}) {
      EXPECT_EQ(describe(endlessCandidate(hole, attempt)),
                describe(endlessCandidate(hole, attempt)))
          << hole << " " << attempt;
    }
  }
}

// Every player meets these holes: an edit that changes any of them shows
// here (and changes the holes of everyone's saved progress).
TEST(EndlessHoles, TheFirstHundredHolesStayAsTheyAre) {
  std::uint64_t h = 0xcbf29ce484222325;
  for (int hole = 1; hole <= 100; ++hole) {
    h = fnv1a(describe(endlessCandidate(hole, 0)) + "\n", h);
  }
  EXPECT_EQ(h, std::uint64_t{4123747631226280146u});
}

TEST(EndlessHoles, HolesAndAttemptsDiffer) {
  std::set<std::string> seen;
  for (int hole = 1; hole <= holesChecked; ++hole) {
    for (int attempt = 0; attempt < 2; ++attempt) {
      seen.insert(describe(endlessCandidate(hole, attempt)));
    }
  }
  EXPECT_EQ(seen.size(), 2u * holesChecked);
}

TEST(EndlessHoles, PiecesAreWholeCellsInsideTheWorldApart) {
  forEachCandidate([](int, const CourseDesign& d) {
    const std::vector<Placed> pieces = piecesOf(d);
    ASSERT_FALSE(d.groups.empty());
    for (const PieceGroup& g : d.groups) EXPECT_FALSE(g.pieces.empty());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      const Bounds& b = pieces[i].at;
      SCOPED_TRACE(text(b));
      EXPECT_EQ(b.maxX - b.minX, 100);
      EXPECT_EQ(b.maxY - b.minY, 100);
      for (double v : {b.minX, b.minY}) EXPECT_EQ(v, std::floor(v));
      EXPECT_GE(b.minX, 0);
      EXPECT_LE(b.maxX, 1200);
      EXPECT_GE(b.minY, 0);
      // Like course 4's boxes, a ground box may reach half a cell below the
      // window.
      EXPECT_LE(b.maxY, floorY + 50);
      for (std::size_t j = 0; j < i; ++j) {
        EXPECT_FALSE(overlap(b, pieces[j].at)) << text(pieces[j].at);
      }
    }
    for (const PieceGroup& g : d.groups) {
      for (const PiecePlace& p : g.pieces) {
        if (p.missing) {
          EXPECT_TRUE(std::string(p.missing) == "top-left" ||
                      std::string(p.missing) == "top-right")
              << p.missing;
        }
      }
    }
  });
}

TEST(EndlessHoles, TheTeeAndTheHoleLieOnGroundWithRoomAbove) {
  forEachCandidate([](int, const CourseDesign& d) {
    const Point tee = d.start;
    const Bounds ball{tee.x, tee.y, tee.x + ballSize, tee.y + ballSize};
    EXPECT_LE(ball.maxX, 200) << "the tee lies on the left";
    EXPECT_FALSE(anyPieceIn(d, ball));
    EXPECT_TRUE(groundUnder(d, ball.minX, ball.maxX, ball.maxY));
    // The hole's picture rim stands 5 pixels above the ground it sits in.
    const Bounds& h = d.hole;
    const double ground = h.minY + 5;
    EXPECT_GE(h.minX, 800) << "the hole lies on the right";
    EXPECT_EQ(h.maxX - h.minX, 50);
    EXPECT_EQ(h.maxY, ground + 50);
    EXPECT_TRUE(groundUnder(d, h.minX, h.maxX, ground));
    EXPECT_FALSE(
        anyPieceIn(d, Bounds{h.minX, ground - 3 * ballSize, h.maxX, ground}));
  });
}

TEST(EndlessHoles, LooksChangeEveryTenHolesAndComeRound) {
  for (int hole = 1; hole <= holesChecked; ++hole) {
    EXPECT_EQ(endlessLook(hole), (hole - 1) / 10 % courseCount() + 1) << hole;
  }
}

TEST(EndlessHoles, EachHoleWearsItsCoursesLook) {
  forEachCandidate([](int hole, const CourseDesign& d) {
    const CourseDesign& look = courseDesign(endlessLook(hole));
    EXPECT_EQ(d.number, endlessLevelNumber);
    EXPECT_EQ(d.background, look.background);
    EXPECT_STREQ(d.track, look.track);
    EXPECT_EQ(d.gravity, look.gravity);
    EXPECT_EQ(d.airFriction, look.airFriction);
    EXPECT_EQ(d.groundFriction, look.groundFriction);
    EXPECT_EQ(d.slopePicture, look.slopePicture != noPicture
                                  ? look.slopePicture
                                  : pictureId("images/main_menu/test.png"));
    std::set<PictureId> pictures;
    for (const PieceGroup& g : look.groups) pictures.insert(g.boxPicture);
    for (const PieceGroup& g : d.groups) {
      EXPECT_TRUE(pictures.count(g.boxPicture)) << path(g.boxPicture);
    }
  });
}

// Boxes with nothing under them above the floor: the lowest of each
// column hanging from the ceiling, and blocks in the air.
int piecesAloft(const CourseDesign& d) {
  int n = 0;
  for (const Placed& p : piecesOf(d)) {
    const Bounds under{p.at.minX, p.at.maxY, p.at.maxX, p.at.maxY + 1};
    n += !p.slope && p.at.maxY < floorY && !anyPieceIn(d, under);
  }
  return n;
}

TEST(EndlessHoles, GrowHarderWithTheHoleNumber) {
  int firstPieces = 0, laterPieces = 0, laterAloft = 0;
  for (int hole = 1; hole <= 15; ++hole) {
    const CourseDesign d = endlessCandidate(hole, 0);
    EXPECT_EQ(piecesAloft(d), 0) << hole;
    firstPieces += static_cast<int>(piecesOf(d).size());
  }
  for (int hole = 151; hole <= 165; ++hole) {
    const CourseDesign d = endlessCandidate(hole, 0);
    laterAloft += piecesAloft(d);
    laterPieces += static_cast<int>(piecesOf(d).size());
  }
  EXPECT_GT(laterPieces, firstPieces);
  EXPECT_GE(laterAloft, 10);
}

TEST(EndlessHoles, StartAtHoleOneAndAttemptZero) {
  EXPECT_THROW(endlessCandidate(0, 0), std::out_of_range);
  EXPECT_THROW(endlessCandidate(1, -1), std::out_of_range);
  EXPECT_THROW(endlessLook(0), std::out_of_range);
}

}  // namespace
}  // namespace zembrolt::testing
