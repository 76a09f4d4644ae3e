// The main menu: build, step, targets. Hover appends the options' pictures
// every tick and the newest shows on top.
#include "game/screens/main_menu.h"

#include "game/graphic_slots.h"
#include "game/level.h"
#include "game/music.h"
#include "game/pointer.h"
#include "game/screens/course.h"
#include "game/screens/endless.h"
#include "game/screens/pages.h"
#include "game/tick.h"

namespace zembrolt {

namespace {
constexpr int optionCount = 4;

// A menu picture goes on top of the decorations; a changed picture is
// appended again rather than replaced, so the newest shows.
void appendMenuPicture(Tick& t, PictureId path, const layout::Area& at) {
  t.state.slots.box_str = path;
  prefetchGraphics(t);
  add_uninteractable_image(
      t.state.lvl,
      newSpecialBox(t, newV2(at.left, at.top), newV2(at.right, at.bottom)));
}

// The drop-down's pictures, by option (1 to 4).
PictureId optionPicture(bool selected, int k) {
  static constexpr PictureId pictures[2][optionCount] = {
      {pictureId("images/buttons/buttons_unselected/controls.png"),
       pictureId("images/buttons/buttons_unselected/levels.png"),
       pictureId("images/buttons/buttons_unselected/quit.png"),
       pictureId("images/buttons/buttons_unselected/endless.png")},
      {pictureId("images/buttons/buttons_selected/controls.png"),
       pictureId("images/buttons/buttons_selected/levels.png"),
       pictureId("images/buttons/buttons_selected/quit.png"),
       pictureId("images/buttons/buttons_selected/endless.png")}};
  return pictures[selected ? 1 : 0][k - 1];
}

void createOption(Tick& t, int k, bool selected) {
  const MainMenuState& m = t.state.mainMenu;
  if (!m.is_main_menu || !m.is_menu_oppened) return;
  appendMenuPicture(t, optionPicture(selected, k), layout::optionPicture(k));
}

bool inDropDownArea(const GameState& s) {
  return cursorIn(s, layout::dropDownArea);
}
bool inOptionColumn(const GameState& s) {
  return cursorIn(s, layout::optionColumn);
}
bool inOption(const GameState& s, int k) {
  return cursorIn(s, layout::optionHit(k));
}
bool optionsShown(const GameState& s) {
  return s.mainMenu.is_main_menu && s.mainMenu.is_menu_oppened;
}
}  // namespace

void set_main_menu(Tick& t) {
  GameState& s = t.state;
  s.screen.level_num = 0;
  Instantiate(t, 100, 100);
  s.mainMenu.is_main_menu = true;
  s.screen.shown = ScreenId::mainMenu;
  setScreenTrack(t, "music_1.mp3");
  if (t.stopped()) return;
  s.slots.backgroung_str = pictureId("images/main_menu/menu_background.png");
  prefetchGraphics(t);
  create_menu_button(t);
  create_play_button(t);
}

void create_menu_button(Tick& t) {
  if (!t.state.mainMenu.is_main_menu) return;
  appendMenuPicture(t, pictureId("images/main_menu/menu.png"),
                    layout::menuButtonPicture);
}

void create_play_button(Tick& t) {
  if (!t.state.mainMenu.is_main_menu) return;
  appendMenuPicture(t, pictureId("images/main_menu/play.png"),
                    layout::playPicture);
}

void create_first_menu_button(Tick& t) {
  createOption(t, 1, t.state.mainMenu.is_1_menu_button_sellected);
}
void create_second_menu_button(Tick& t) {
  createOption(t, 2, t.state.mainMenu.is_menu_button_2_sellected);
}
void create_third_menu_button(Tick& t) {
  createOption(t, 3, t.state.mainMenu.is_menu_button_3_sellected);
}
void create_fourth_menu_button(Tick& t) {
  createOption(t, 4, t.state.mainMenu.is_menu_button_4_sellected);
}

bool is_play_button_area(const GameState& s) {
  const long long dx = s.screen.x_pos - s.mainMenu.x_center_coord;
  const long long dy = s.screen.y_pos - s.mainMenu.y_center_coord;
  const long long r = s.mainMenu.radius_coord;
  return cursorIn(s, layout::playHit) && dx * dx + dy * dy <= r * r;
}

bool is_menu_button_selected(const GameState& s) {
  return cursorIn(s, layout::menuButtonHit) && s.mainMenu.is_main_menu;
}
bool is_first_option_selected(const GameState& s) {
  return inOption(s, 1) && optionsShown(s);
}
bool is_second_option_selected(const GameState& s) {
  return inOption(s, 2) && optionsShown(s);
}
bool is_third_option_selected(const GameState& s) {
  return inOption(s, 3) && optionsShown(s);
}
bool is_fourth_option_selected(const GameState& s) {
  return inOption(s, 4) && optionsShown(s);
}

bool is_not_first_option_selected(const GameState& s) {
  return !s.mainMenu.main_menu_already_set && !inDropDownArea(s) &&
         s.mainMenu.is_main_menu;
}
bool is_not_second_option_selected(const GameState& s) {
  return s.mainMenu.is_menu_oppened && inOptionColumn(s) && !inOption(s, 2) &&
         s.mainMenu.is_main_menu;
}
bool is_not_third_option_selected(const GameState& s) {
  return s.mainMenu.is_menu_oppened && inOptionColumn(s) && !inOption(s, 3) &&
         s.mainMenu.is_main_menu;
}
bool is_not_fourth_option_selected(const GameState& s) {
  return s.mainMenu.is_menu_oppened && inOptionColumn(s) && !inOption(s, 4) &&
         s.mainMenu.is_main_menu;
}

void play_button_is_clicked(Tick& t, const TickInput& input) {
  GameState& s = t.state;
  if (is_play_button_area(s) && s.mainMenu.is_main_menu &&
      mouseButtonDown(s, MouseButton::Left, input)) {
    set_first_level(t);
  }
}

namespace {
// Step 1: the cursor on the menu button opens the drop-down menu; leaving
// the option column closes it, building the main menu again. The column,
// not the drop-down area, so the gap between the button and the first
// option does not close the menu on the cursor's way down to it.
void menuButtonStep(Tick& t) {
  GameState& s = t.state;
  if (is_menu_button_selected(s)) {
    s.mainMenu.is_menu_oppened = true;
    create_first_menu_button(t);
    create_second_menu_button(t);
    create_third_menu_button(t);
    create_fourth_menu_button(t);
    s.mainMenu.main_menu_already_set = false;
  } else if (!s.mainMenu.main_menu_already_set && !inOptionColumn(s) &&
             s.mainMenu.is_main_menu) {
    set_main_menu(t);
    s.mainMenu.is_menu_oppened = false;
    s.mainMenu.main_menu_already_set = true;
  }
}

void firstOptionStep(Tick& t, const TickInput& input) {
  GameState& s = t.state;
  if (is_first_option_selected(s)) {
    s.mainMenu.is_1_menu_button_sellected = true;
    create_first_menu_button(t);
    if (mouseButtonDown(s, MouseButton::Left, input)) {
      s.pages.cont = true;
      s.mainMenu.is_main_menu = false;
      set_first_page(t);
    }
  } else if (is_not_first_option_selected(s)) {
    s.mainMenu.is_1_menu_button_sellected = false;
    create_first_menu_button(t);
  }
}

void secondOptionStep(Tick& t, const TickInput& input) {
  GameState& s = t.state;
  if (is_second_option_selected(s)) {
    s.mainMenu.is_menu_button_2_sellected = true;
    create_second_menu_button(t);
    if (mouseButtonDown(s, MouseButton::Left, input)) {
      s.pages.lev = true;
      s.mainMenu.is_main_menu = false;
      set_second_page(t);
    }
  } else if (is_not_second_option_selected(s)) {
    s.mainMenu.is_menu_button_2_sellected = false;
    create_second_menu_button(t);
  }
}

void thirdOptionStep(Tick& t, const TickInput& input) {
  GameState& s = t.state;
  if (is_third_option_selected(s)) {
    s.mainMenu.is_menu_button_3_sellected = true;
    create_third_menu_button(t);
    if (mouseButtonDown(s, MouseButton::Left, input)) t.end(0);
  } else if (is_not_third_option_selected(s)) {
    s.mainMenu.is_menu_button_3_sellected = false;
    create_third_menu_button(t);
  }
}

void fourthOptionStep(Tick& t, const TickInput& input) {
  GameState& s = t.state;
  if (is_fourth_option_selected(s)) {
    s.mainMenu.is_menu_button_4_sellected = true;
    create_fourth_menu_button(t);
    if (mouseButtonDown(s, MouseButton::Left, input)) {
      s.mainMenu.is_main_menu = false;
      set_endless(t);
    }
  } else if (is_not_fourth_option_selected(s)) {
    s.mainMenu.is_menu_button_4_sellected = false;
    create_fourth_menu_button(t);
  }
}
}  // namespace

void mainMenuClicks(Tick& t, const TickInput& input) {
  play_button_is_clicked(t, input);
  if (t.stopped()) return;
  menuButtonStep(t);
  if (t.stopped()) return;
  firstOptionStep(t, input);
  secondOptionStep(t, input);
  thirdOptionStep(t, input);
  if (t.stopped()) return;
  fourthOptionStep(t, input);
}

void mainMenuTargets(const GameState& s, MenuTargets& out) {
  out.add({layout::playCircleX, layout::playCircleY});
  out.add(centreOf(layout::menuButtonHit));
  if (!s.mainMenu.is_menu_oppened) return;
  for (int k = 1; k <= optionCount; ++k) out.add(centreOf(layout::optionHit(k)));
}

}  // namespace zembrolt
