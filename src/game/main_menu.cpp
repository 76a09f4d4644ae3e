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
void appendMenuPicture(const std::string& path, const layout::Area& at) {
  game.slots.box_str = path;
  prefetchGraphics();
  game.lvl.add_uninteractable_image(
      newSpecialBox(newV2(at.left, at.top), newV2(at.right, at.bottom)));
}

std::string optionPicture(bool selected, const char* name) {
  const char* folder = selected ? "images/buttons/buttons_selected/"
                                : "images/buttons/buttons_unselected/";
  return std::string(folder) + name;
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
  appendMenuPicture(
      optionPicture(game.menus.is_1_menu_button_sellected, "controls.png"),
      layout::optionPicture(1));
}

void create_second_menu_button() {
  if (!game.menus.is_main_menu || !game.menus.is_menu_oppened) return;
  appendMenuPicture(
      optionPicture(game.menus.is_menu_button_2_sellected, "levels.png"),
      layout::optionPicture(2));
}

void create_third_menu_button() {
  if (!game.menus.is_main_menu || !game.menus.is_menu_oppened) return;
  appendMenuPicture(
      optionPicture(game.menus.is_menu_button_3_sellected, "quit.png"),
      layout::optionPicture(3));
}

}  // namespace zembrolt
