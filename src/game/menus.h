// The main menu, its drop-down menu, the two pages and the global keys.
#pragma once

#include "platform/platform.h"

namespace zembrolt {

extern bool is_main_menu;
extern bool is_menu_oppened;
extern bool main_menu_already_set;
extern bool is_1_menu_button_sellected;
extern bool is_menu_button_2_sellected;
extern bool is_menu_button_3_sellected;
extern bool cont;  // the controls page has been opened
extern bool lev;   // the level-select page has been opened
extern bool mouseBtnIsDown;

// The play button's circle.
extern int x_center_coord;
extern int y_center_coord;
extern int radius_coord;

void set_main_menu();
void set_first_page();
void set_second_page();

void create_menu_button();
void create_play_button();
void create_first_menu_button();
void create_second_menu_button();
void create_third_menu_button();

bool mouseButtonDown(MouseButton button);
bool is_menu_button_selected();
bool is_first_option_selected();
bool is_not_first_option_selected();
bool is_second_option_selected();
bool is_not_second_option_selected();
bool is_third_option_selected();
bool is_not_third_option_selected();
bool is_grid_clicked();
bool is_play_button_area();
bool is_level_tile(int k);

void play_button_is_clicked();
void check_button_clicks();
void check_pressed_keys();

void resetMenus();

}  // namespace zembrolt
