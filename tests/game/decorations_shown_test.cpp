// The decorations a tick draws (the level store's decorationsShown): all of
// them but those that a newer one repeats (the same opaque-or-clear picture
// through the same transform).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "game/graphic_slots.h"
#include "game/level.h"
#include "support/ball_helpers.h"

namespace zembrolt::testing {
namespace {

// Pictures whose files are opaque or clear in every pixel, so a repeat of
// one changes nothing, and one that is not.
constexpr const char* opaqueAFile = "images/main_menu/menu.png";
constexpr const char* opaqueBFile = "images/main_menu/play.png";
constexpr const char* seeThroughFile = "images/main_menu/grid.png";
constexpr PictureId opaqueA = pictureId(opaqueAFile);
constexpr PictureId opaqueB = pictureId(opaqueBFile);
constexpr PictureId seeThrough = pictureId(seeThroughFile);

class DecorationsShownTest : public BareCourseTest {
 protected:
  void SetUp() override {
    BareCourseTest::SetUp();
    catalogue.opaque = {opaqueAFile, opaqueBFile};
    startBareCourse(300, 300);
  }

  // A decoration as the menus make them: the picture `id` at `at`.
  void add(PictureId id, vector2 at) {
    game.slots.box_str = id;
    prefetchGraphics(t);
    add_uninteractable_image(
        game.lvl, newSpecialBox(t, at, vector2{at.X + 10, at.Y + 10}));
  }

  std::vector<std::int32_t> shownIndices() const {
    return game.lvl.decorationsShown;
  }

  // What the rule says, worked out from the whole store, newest first.
  std::vector<std::int32_t> expectedIndices() const {
    const auto& all = game.lvl.uninteractable_image_array;
    std::vector<std::int32_t> out;
    std::vector<const uninteractableImage*> newer;  // that may repeat others
    for (auto i = static_cast<std::int32_t>(all.size()); i-- > 0;) {
      const bool repeated =
          std::any_of(newer.begin(), newer.end(),
                      [&](const auto* u) { return repeats(*u, all[i]); });
      if (repeated) continue;
      out.insert(out.begin(), i);
      if (repeatable(all[i])) newer.push_back(&all[i]);
    }
    return out;
  }

  static bool repeatable(const uninteractableImage& u) {
    return u.Graphic.kind == Look::Kind::picture && u.Graphic.opaqueOrClear &&
           u.Opts;
  }

  static bool repeats(const uninteractableImage& newer,
                      const uninteractableImage& older) {
    return repeatable(newer) && repeatable(older) &&
           newer.Graphic.picture == older.Graphic.picture &&
           std::memcmp(&newer.Opts->geoM, &older.Opts->geoM, sizeof(GeoM)) == 0;
  }

  // The decorations as the tick draws them, in order: "A@20" is opaqueA
  // drawn at x 20.
  std::vector<std::string> drawnDecorations() {
    screen.forget();
    tick();
    const std::map<std::string, std::string> letters = {
        {opaqueAFile, "A"}, {opaqueBFile, "B"}, {seeThroughFile, "S"}};
    std::vector<std::string> out;
    for (const DrawCall& d : screen.draws) {
      const auto letter = letters.find(d.source);
      if (letter != letters.end()) {
        out.push_back(letter->second + "@" + std::to_string(int(d.geoM.tx)));
      }
    }
    return out;
  }
};

struct Added {
  PictureId picture;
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
     {"B@40", "A@20"}},
    {"EveryRepeatButTheNewestLeftOut",
     {{opaqueA, 20}, {opaqueA, 20}, {opaqueB, 20}, {opaqueA, 20}},
     {"B@20", "A@20"}},
    {"SeeThroughPictureIsDrawnEveryTime",
     {{seeThrough, 20}, {opaqueA, 40}, {seeThrough, 20}},
     {"S@20", "A@40", "S@20"}},
    {"SamePictureElsewhereIsKept",
     {{opaqueA, 20}, {opaqueA, 21}},
     {"A@20", "A@21"}},
    {"OtherPictureAtTheSamePlaceIsKept",
     {{opaqueA, 20}, {opaqueB, 20}},
     {"A@20", "B@20"}},
};

class ShownCaseTest : public DecorationsShownTest,
                      public ::testing::WithParamInterface<ShownCase> {};

TEST_P(ShownCaseTest, DrawsAllButTheRepeatedOnesInOrder) {
  for (const Added& a : GetParam().added) add(a.picture, {a.x, 30});
  EXPECT_EQ(drawnDecorations(), GetParam().drawn);
  EXPECT_EQ(game.lvl.num_of_uninteractable_image(),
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
  const PictureId pictures[] = {opaqueA, opaqueB, seeThrough};
  const double places[] = {20, 40, 60};
  int compared = 0;
  for (int step = 0; step < 7000; ++step) {
    add(pictures[random() % 3], {places[random() % 3], 30});
    if (step == 4500) Instantiate(t, 300, 300);
    if (step % 13 == 0 || game.lvl.num_of_uninteractable_image() < 40) {
      ASSERT_EQ(shownIndices(), expectedIndices()) << "step " << step;
      ++compared;
    }
  }
  EXPECT_GT(compared, 500);
}

// A new screen empties the store, and the list with it.
TEST_F(DecorationsShownTest, EmptiedStoreDrawsNoDecoration) {
  add(opaqueA, {20, 30});
  add(seeThrough, {40, 30});
  Instantiate(t, 300, 300);
  EXPECT_TRUE(shownIndices().empty());
  EXPECT_TRUE(drawnDecorations().empty());
}

}  // namespace
}  // namespace zembrolt::testing
