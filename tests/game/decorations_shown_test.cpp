// The decorations a tick draws: all of them but those that a newer one
// repeats (the same opaque-or-clear picture through the same transform).
#include "game/decorations_shown.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "game/graphic_slots.h"
#include "game/level.h"
#include "support/ball_helpers.h"

namespace zembrolt::testing {
namespace {

// Pictures whose files promise repeats, and one that does not.
const char* const opaqueA = "images/a.png";
const char* const opaqueB = "images/b.png";
const char* const seeThrough = "images/soft.png";

class DecorationsShownTest : public BareCourseTest {
 protected:
  void SetUp() override {
    BareCourseTest::SetUp();
    platform.opaque = {opaqueA, opaqueB};
    startBareCourse(300, 300);
  }

  // A decoration as the menus make them: the picture of `path` at `at`.
  static void add(const std::string& path, vector2 at) {
    game.slots.box_str = path;
    prefetchGraphics();
    game.lvl.add_uninteractable_image(
        newSpecialBox(at, vector2{at.X + 10, at.Y + 10}));
  }

  static std::vector<std::int64_t> shownIndices() {
    std::vector<std::int64_t> out;
    game.lvl.decorationsShown().forEach(
        [&](std::int64_t i) { out.push_back(i); });
    return out;
  }

  // What the rule says, worked out from the whole store, newest first.
  static std::vector<std::int64_t> expectedIndices() {
    const auto& all = game.lvl.uninteractable_image_array;
    std::vector<std::int64_t> out;
    std::vector<const uninteractableImage*> newer;  // that may repeat others
    for (std::int64_t i = game.lvl.num_of_uninteractable_image; i-- > 0;) {
      const bool repeated =
          std::any_of(newer.begin(), newer.end(),
                      [&](const auto* u) { return repeats(*u, all[i]); });
      if (repeated) continue;
      out.insert(out.begin(), i);
      if (all[i].Graphic && all[i].Graphic->repeatKey() != 0) {
        newer.push_back(&all[i]);
      }
    }
    return out;
  }

  static bool repeats(const uninteractableImage& newer,
                      const uninteractableImage& older) {
    if (!newer.Graphic || !older.Graphic || !newer.Opts || !older.Opts) {
      return false;
    }
    const std::uintptr_t key = older.Graphic->repeatKey();
    return key != 0 && newer.Graphic->repeatKey() == key &&
           std::memcmp(&newer.Opts->geoM, &older.Opts->geoM, sizeof(GeoM)) == 0;
  }

  // The decorations' pictures as the tick draws them, in order.
  std::vector<std::string> drawnDecorations() {
    platform.draws.clear();
    tick();
    const std::set<std::string> decorations = {opaqueA, opaqueB, seeThrough};
    std::vector<std::string> out;
    for (const DrawCall& d : platform.draws) {
      if (decorations.count(d.source)) {
        out.push_back(d.source + "@" + std::to_string(int(d.geoM.tx)));
      }
    }
    return out;
  }
};

struct Added {
  const char* path;
  double x;
};

struct ShownCase {
  const char* name;
  std::vector<Added> added;
  std::vector<std::string> drawn;
};

void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.name; }

const ShownCase shownCases[] = {
    {"RepeatAtTheSamePlaceLeavesTheOlderOut",
     {{opaqueA, 20}, {opaqueB, 40}, {opaqueA, 20}},
     {"images/b.png@40", "images/a.png@20"}},
    {"EveryRepeatButTheNewestLeftOut",
     {{opaqueA, 20}, {opaqueA, 20}, {opaqueB, 20}, {opaqueA, 20}},
     {"images/b.png@20", "images/a.png@20"}},
    {"SeeThroughPictureIsDrawnEveryTime",
     {{seeThrough, 20}, {opaqueA, 40}, {seeThrough, 20}},
     {"images/soft.png@20", "images/a.png@40", "images/soft.png@20"}},
    {"SamePictureElsewhereIsKept",
     {{opaqueA, 20}, {opaqueA, 21}},
     {"images/a.png@20", "images/a.png@21"}},
    {"OtherPictureAtTheSamePlaceIsKept",
     {{opaqueA, 20}, {opaqueB, 20}},
     {"images/a.png@20", "images/b.png@20"}},
};

class ShownCaseTest : public DecorationsShownTest,
                      public ::testing::WithParamInterface<ShownCase> {};

TEST_P(ShownCaseTest, DrawsAllButTheRepeatedOnesInOrder) {
  for (const Added& a : GetParam().added) add(a.path, {a.x, 30});
  EXPECT_EQ(drawnDecorations(), GetParam().drawn);
  EXPECT_EQ(game.lvl.num_of_uninteractable_image,
            static_cast<std::int64_t>(GetParam().added.size()));
}

INSTANTIATE_TEST_SUITE_P(Cases, ShownCaseTest, ::testing::ValuesIn(shownCases),
                         [](const ::testing::TestParamInfo<ShownCase>& info) {
                           return std::string(info.param.name);
                         });

// A long hover: the store fills to its cap, drops the covered entries and
// fills again; what is drawn follows the rule at every step.
TEST_F(DecorationsShownTest, FollowsTheStoreThroughCapsAndResets) {
  std::mt19937 random(14);
  const char* const pictures[] = {opaqueA, opaqueB, seeThrough};
  const double places[] = {20, 40, 60};
  int compared = 0;
  for (int step = 0; step < 7000; ++step) {
    add(pictures[random() % 3], {places[random() % 3], 30});
    if (step == 4500) game.lvl.Instantiate(300, 300);
    if (step % 13 == 0 || game.lvl.num_of_uninteractable_image < 40) {
      ASSERT_EQ(shownIndices(), expectedIndices()) << "step " << step;
      ++compared;
    }
  }
  EXPECT_GT(compared, 500);
}

TEST_F(DecorationsShownTest, EmptyStoreDrawsNoDecoration) {
  add(opaqueA, {20, 30});
  game.lvl.reset();
  EXPECT_TRUE(shownIndices().empty());
}

}  // namespace
}  // namespace zembrolt::testing
