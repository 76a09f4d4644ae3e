// The main menu: the play button and the drop-down menu (controls, levels,
// quit, endless). Its flags decide its pictures and hit areas.
#pragma once

#include "game/input.h"
#include "game/menu_layout.h"
#include "game/outcome.h"

namespace zembrolt {

struct Tick;
struct GameState;

struct MainMenuState {
  bool is_main_menu = false;
  bool is_menu_oppened = false;
  bool main_menu_already_set = false;
  bool is_1_menu_button_sellected = false;
  bool is_menu_button_2_sellected = false;
  bool is_menu_button_3_sellected = false;
  bool is_menu_button_4_sellected = false;
  // The play button's circle.
  int x_center_coord = layout::playCircleX;
  int y_center_coord = layout::playCircleY;
  int radius_coord = layout::playCircleRadius;
  bool operator==(const MainMenuState&) const = default;
};

// Build.
void set_main_menu(Tick& t);
void create_menu_button(Tick& t);
void create_play_button(Tick& t);
void create_first_menu_button(Tick& t);
void create_second_menu_button(Tick& t);
void create_third_menu_button(Tick& t);
void create_fourth_menu_button(Tick& t);

// Hit areas.
bool is_play_button_area(const GameState& s);
bool is_menu_button_selected(const GameState& s);
bool is_first_option_selected(const GameState& s);
bool is_not_first_option_selected(const GameState& s);
bool is_second_option_selected(const GameState& s);
bool is_not_second_option_selected(const GameState& s);
bool is_third_option_selected(const GameState& s);
bool is_not_third_option_selected(const GameState& s);
bool is_fourth_option_selected(const GameState& s);
bool is_not_fourth_option_selected(const GameState& s);

// Step: the menu's part of the tick's clicks (play, the drop-down button,
// options 1 to 4). Acts only while the main menu shows.
void play_button_is_clicked(Tick& t, const TickInput& input);
void mainMenuClicks(Tick& t, const TickInput& input);

// Targets: play, the menu button, then the options while they show.
void mainMenuTargets(const GameState& s, MenuTargets& out);

}  // namespace zembrolt
