// Graphic slots: the four path variables, the reload and the pictures that
// the constructors and the background take from the slots.
#include "game/graphic_slots.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "game/screens/course.h"
#include "game/screens/main_menu.h"
#include "game/screens/pages.h"
#include "support/screen_fixture.h"

namespace zembrolt::testing {
namespace {

class GraphicSlotsTest : public ScreenTest {
 protected:
  // The picture files looked up in the catalogue, but the balls': every new
  // ball looks at its picture.
  std::vector<std::string> slotLookups() const {
    std::vector<std::string> out;
    for (const std::string& path : catalogue.looked) {
      if (path != golfBallPicture && path != tennisBallPicture) {
        out.push_back(path);
      }
    }
    return out;
  }
};

constexpr const char* menuBackground = "images/main_menu/menu_background.png";

void expectIdentity(const GeoM& m) {
  EXPECT_EQ(m.a, 1);
  EXPECT_EQ(m.b, 0);
  EXPECT_EQ(m.c, 0);
  EXPECT_EQ(m.d, 1);
  EXPECT_EQ(m.tx, 0);
  EXPECT_EQ(m.ty, 0);
}

TEST_F(GraphicSlotsTest, ReloadLooksAtTriangleBoxBoxBackgroundHoleInOrder) {
  prefetchGraphics(t);
  EXPECT_EQ(catalogue.looked,
            (std::vector<std::string>{
                "images/main_menu/test.png", "images/main_menu/play.png",
                "images/main_menu/play.png", menuBackground, goalPicture}));

  game.slots.triangle_str = pictureId("images/level_4/triangle.png");
  game.slots.box_str = pictureId("images/level_3/city_box_2.png");
  game.slots.backgroung_str = pictureId("images/main_menu/purple.png");
  catalogue.looked.clear();
  prefetchGraphics(t);
  EXPECT_EQ(catalogue.looked,
            (std::vector<std::string>{
                "images/level_4/triangle.png", "images/level_3/city_box_2.png",
                "images/level_3/city_box_2.png", "images/main_menu/purple.png",
                goalPicture}));
}

TEST_F(GraphicSlotsTest, StartUpPicturesAreTheFilesAFreshReloadLooksAt) {
  prefetchGraphics(t);
  const std::set<std::string> looked(catalogue.looked.begin(),
                                     catalogue.looked.end());
  const std::vector<std::string> ahead = startUpPictures();
  EXPECT_EQ(std::set<std::string>(ahead.begin(), ahead.end()), looked);
  EXPECT_EQ(ahead.size(), looked.size());
}

TEST_F(GraphicSlotsTest, EmptyBoxPathEmptiesBothBoxSlotsSilently) {
  prefetchGraphics(t);
  ASSERT_TRUE(game.slots.boxGraphic.shows());
  game.slots.box_str = noPicture;
  prefetchGraphics(t);
  EXPECT_EQ(setUp, TickOutcome{});
  EXPECT_EQ(game.slots.boxGraphic, Look{});
  EXPECT_EQ(game.slots.special_box_graphic, Look{});
}

struct BoxPathCase {
  const char* name;
  PictureId path;
  bool readable;
};

void PrintTo(const BoxPathCase& c, std::ostream* os) { *os << c.name; }

// wood1.png is made unreadable for these cases.
const BoxPathCase boxPathCases[] = {
    {"Readable", pictureId("images/level_2/rock.png"), true},
    {"Unreadable", pictureId("images/level_2/wood1.png"), false},
    {"Empty", noPicture, false},
};

class BoxSlotsTest : public GraphicSlotsTest,
                     public ::testing::WithParamInterface<BoxPathCase> {};

TEST_P(BoxSlotsTest, BothBoxSlotsHoldTheSameFile) {
  const BoxPathCase& c = GetParam();
  catalogue.sizes["images/level_2/rock.png"] = {37, 41};
  catalogue.missing.insert("images/level_2/wood1.png");
  game.slots.box_str = c.path;
  prefetchGraphics(t);

  if (!c.readable) {
    EXPECT_EQ(game.slots.boxGraphic, Look{});
    EXPECT_EQ(game.slots.special_box_graphic, Look{});
    return;
  }
  const Look expected{.kind = Look::Kind::picture,
                      .picture = c.path,
                      .width = 37,
                      .height = 41};
  EXPECT_EQ(game.slots.boxGraphic, expected);
  EXPECT_EQ(game.slots.special_box_graphic, expected);
  EXPECT_EQ(newBox(t, newV2(0, 0), newV2(10, 10))->Graphic, expected);
  EXPECT_EQ(newSpecialBox(t, newV2(0, 0), newV2(10, 10)).Graphic, expected);
}

INSTANTIATE_TEST_SUITE_P(Paths, BoxSlotsTest, ::testing::ValuesIn(boxPathCases),
                         [](const ::testing::TestParamInfo<BoxPathCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(GraphicSlotsTest, NewBoxPathTakesEffectOnlyAtTheNextReload) {
  game.slots.box_str = pictureId("images/level_2/rock.png");
  prefetchGraphics(t);
  game.slots.box_str = pictureId("images/level_2/wood1.png");
  catalogue.looked.clear();

  EXPECT_EQ(pictureSource(newBox(t, newV2(0, 0), newV2(100, 100))->Graphic),
            "images/level_2/rock.png");
  EXPECT_EQ(
      pictureSource(newSpecialBox(t, newV2(0, 0), newV2(100, 100)).Graphic),
      "images/level_2/rock.png");
  // The pieces take the slot's picture as it is: they look at no file.
  EXPECT_TRUE(catalogue.looked.empty());
}

// A hovered menu makes the same picture at the same place every tick. A
// decoration is a value of its picture and place: made again there, even
// after a reload of the slot, it is the same value (so the one drawn last
// can stand for the others); elsewhere only the place differs.
struct MadeAgainCase {
  const char* name;
  bool reload;    // the slot reloaded in between
  double otherX;  // where the second one goes
  bool same;
};

void PrintTo(const MadeAgainCase& c, std::ostream* os) { *os << c.name; }

const MadeAgainCase madeAgainCases[] = {
    {"SamePictureSamePlaceIsTheSame", false, 20, true},
    {"SamePictureOtherPlaceDiffers", false, 21, false},
    {"ReloadedSlotIsTheSame", true, 20, true},
};

class MadeAgainTest : public GraphicSlotsTest,
                      public ::testing::WithParamInterface<MadeAgainCase> {};

TEST_P(MadeAgainTest, SpecialBoxIsAValueOfItsPictureAndPlace) {
  const MadeAgainCase& c = GetParam();
  game.slots.box_str = pictureId("images/level_2/rock.png");
  prefetchGraphics(t);
  const uninteractableImage first = newSpecialBox(t, {20, 30}, {40, 50});
  if (c.reload) prefetchGraphics(t);
  const uninteractableImage second =
      newSpecialBox(t, {c.otherX, 30}, {c.otherX + 20, 50});

  ASSERT_TRUE(first.Graphic.shows() && second.Graphic.shows() && second.Opts);
  EXPECT_EQ(first == second, c.same);
  EXPECT_EQ(first.Graphic, second.Graphic);
  EXPECT_EQ(pictureSource(second.Graphic), "images/level_2/rock.png");
  EXPECT_EQ(second.Opts->geoM.tx, c.otherX);
  EXPECT_EQ(second.Opts->geoM.ty, 30);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MadeAgainTest, ::testing::ValuesIn(madeAgainCases),
    [](const ::testing::TestParamInfo<MadeAgainCase>& info) {
      return std::string(info.param.name);
    });

// Every screen builder, and what the hole slot reloads from while it runs.
struct ScreenCase {
  const char* name;
  void (*build)(Tick&);
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

const ScreenCase screenCases[] = {
    {"Course1", set_first_level},     {"Course2", set_second_level},
    {"Course3", set_third_level},     {"Course4", set_forth_level},
    {"Course5", set_fifth_level},     {"MainMenu", set_main_menu},
    {"ControlsPage", set_first_page}, {"LevelSelect", set_second_page},
};

class HoleSlotTest : public GraphicSlotsTest,
                     public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(HoleSlotTest, HoleSlotAlwaysReloadsTheGoalPicture) {
  startAtMenu();
  catalogue.looked.clear();
  GetParam().build(t);

  // Each reload looks at five files, the hole's last.
  const std::vector<std::string> looked = slotLookups();
  ASSERT_FALSE(looked.empty());
  ASSERT_EQ(looked.size() % 5, 0u);
  for (std::size_t i = 4; i < looked.size(); i += 5) {
    EXPECT_EQ(looked[i], goalPicture) << "lookup " << i;
  }
  EXPECT_EQ(game.slots.hole_str, pictureId(goalPicture));
  EXPECT_EQ(pictureSource(game.slots.holeGraphic), goalPicture);
  if (game.screen.level_num != 0) {
    ASSERT_TRUE(game.lvl.hole);
    EXPECT_EQ(game.lvl.hole->Graphic, game.slots.holeGraphic);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, HoleSlotTest,
                         ::testing::ValuesIn(screenCases),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(GraphicSlotsTest, UnreadableBackgroundKeepsTheOneShown) {
  constexpr const char* unreadable =
      "images/level_5/fifth_level_background.png";
  startAtMenu();
  const Look shown = game.slots.backgroundImage.Graphic;
  ASSERT_EQ(pictureSource(shown), menuBackground);
  catalogue.missing.insert(unreadable);
  game.slots.backgroung_str = pictureId(unreadable);
  prefetchGraphics(t);

  EXPECT_EQ(game.slots.backgroundImage.Graphic, shown);
  ASSERT_TRUE(game.slots.backgroundImage.Opts);
  expectIdentity(game.slots.backgroundImage.Opts->geoM);
  forgetRecords();
  tick();
  ASSERT_FALSE(screen.draws.empty());
  EXPECT_EQ(screen.draws.front().source, menuBackground);
}

TEST_F(GraphicSlotsTest, UnreadableFirstBackgroundIsPlainBlackScreen) {
  catalogue.missing.insert(menuBackground);
  prefetchGraphics(t);

  EXPECT_EQ(game.slots.backgroundImage.Graphic, solidLook(1200, 600, black));
  ASSERT_TRUE(game.slots.backgroundImage.Opts);
  expectIdentity(game.slots.backgroundImage.Opts->geoM);
  // The first tick draws it: a black rectangle over the whole screen.
  startAtMenu();
  ASSERT_FALSE(screen.draws.empty());
  const DrawCall& first = screen.draws.front();
  EXPECT_EQ(first.source, "solid");
  EXPECT_EQ(first.width, 1200);
  EXPECT_EQ(first.height, 600);
  EXPECT_EQ(first.color, black);
  expectIdentity(first.geoM);
}

TEST_F(GraphicSlotsTest, BackgroundIsDrawnFirstAtItsOwnSizeFromTheCorner) {
  startAtMenu();
  catalogue.sizes["images/level_3/third_level_background.png"] = {1200, 600};
  set_third_level(t);
  forgetRecords();
  tick();
  ASSERT_FALSE(screen.draws.empty());
  const DrawCall& first = screen.draws.front();
  EXPECT_EQ(first.source, "images/level_3/third_level_background.png");
  EXPECT_EQ(first.width, 1200);
  EXPECT_EQ(first.height, 600);
  expectIdentity(first.geoM);
}

}  // namespace
}  // namespace zembrolt::testing
