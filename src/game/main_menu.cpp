#include <string>

#include "game/game_state.h"
#include "game/graphic_slots.h"
#include "game/level.h"
#include "game/menu_layout.h"
#include "game/menus.h"
#include "game/music.h"
#include "game/state.h"

namespace zembrolt {

namespace {
// A menu picture goes on top of the decorations; a changed picture is
// appended again rather than replaced, so the newest shows.
void appendMenuPicture(const char* path, const layout::Area& at) {
  game.slots.box_str = path;
  prefetchGraphics();
  game.lvl.add_uninteractable_image(
      newSpecialBox(newV2(at.left, at.top), newV2(at.right, at.bottom)));
}

// The drop-down's pictures, by option (1 to 3); whole paths, as a hovered
// menu appends them every tick.
const char* optionPicture(bool selected, int k) {
  static constexpr const char* pictures[2][3] = {
      {"images/buttons/buttons_unselected/controls.png",
       "images/buttons/buttons_unselected/levels.png",
       "images/buttons/buttons_unselected/quit.png"},
      {"images/buttons/buttons_selected/controls.png",
       "images/buttons/buttons_selected/levels.png",
       "images/buttons/buttons_selected/quit.png"}};
  return pictures[selected ? 1 : 0][k - 1];
}
}  // namespace

void set_main_menu() {
  game.screen.level_num = 0;
  game.lvl.Instantiate(100, 100);
  game.menus.is_main_menu = true;
  setScreenTrack("music_1.mp3");
  game.slots.backgroung_str = "images/main_menu/menu_background.png";
  prefetchGraphics();
  create_menu_button();
  create_play_button();
}

void create_menu_button() {
  if (!game.menus.is_main_menu) return;
  appendMenuPicture("images/main_menu/menu.png", layout::menuButtonPicture);
}

void create_play_button() {
  if (!game.menus.is_main_menu) return;
  appendMenuPicture("images/main_menu/play.png", layout::playPicture);
}

void create_first_menu_button() {
  if (!game.menus.is_main_menu || !game.menus.is_menu_oppened) return;
  appendMenuPicture(optionPicture(game.menus.is_1_menu_button_sellected, 1),
                    layout::optionPicture(1));
}

void create_second_menu_button() {
  if (!game.menus.is_main_menu || !game.menus.is_menu_oppened) return;
  appendMenuPicture(optionPicture(game.menus.is_menu_button_2_sellected, 2),
                    layout::optionPicture(2));
}

void create_third_menu_button() {
  if (!game.menus.is_main_menu || !game.menus.is_menu_oppened) return;
  appendMenuPicture(optionPicture(game.menus.is_menu_button_3_sellected, 3),
                    layout::optionPicture(3));
}

}  // namespace zembrolt
