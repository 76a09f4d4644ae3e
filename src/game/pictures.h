// Every picture file the game shows, by number. The state names a piece's
// picture by its number, never by a live picture, so it copies and
// compares as plain values; the screen decodes each file once, by number.
// The asset generator and the asset test read the same list.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace zembrolt {

using PictureId = std::uint8_t;

// Number 0 is the empty path: no file, never decodes.
inline constexpr std::array<std::string_view, 40> pictureFiles = {
    "",
    // The graphic slots' first paths, the balls, the main menu and pages.
    "images/main_menu/test.png",
    "images/main_menu/play.png",
    "images/main_menu/menu_background.png",
    "images/level_5/goal.png",
    "images/main_menu/golf-ball.png",
    "balls/tennis-ball.png",
    "images/main_menu/menu.png",
    "images/main_menu/grid.png",
    "images/main_menu/controls_blue.png",
    "images/main_menu/purple.png",
    "images/balls/nivoi.png",
    "images/buttons/buttons_unselected/controls.png",
    "images/buttons/buttons_unselected/levels.png",
    "images/buttons/buttons_unselected/quit.png",
    "images/buttons/buttons_unselected/endless.png",
    "images/buttons/buttons_selected/controls.png",
    "images/buttons/buttons_selected/levels.png",
    "images/buttons/buttons_selected/quit.png",
    "images/buttons/buttons_selected/endless.png",
    // The courses.
    "images/level_1/first_level_background.png",
    "images/level_1/ice.png",
    "images/level_1/triangle.png",
    "images/level_2/second_level_background.png",
    "images/level_2/rock.png",
    "images/level_2/bottom_pipe.png",
    "images/level_2/top_pipe.png",
    "images/level_2/wood1.png",
    "images/level_3/third_level_background.png",
    "images/level_3/city_bucket_1.png",
    "images/level_3/city_bucket_4.png",
    "images/level_3/city_box_3.png",
    "images/level_3/city_box_2.png",
    "images/level_4/forth_level_background.png",
    "images/level_4/moon_box_1.png",
    "images/level_4/triangle.png",
    "images/level_5/fifth_level_background.png",
    "images/level_5/desert_box_1.png",
    "images/level_5/desert_box_1_rotate.png",
    "images/level_5/desert_box_2.png",
};

inline constexpr PictureId noPicture = 0;

// The number of a picture file, found while compiling: a path not in the
// list does not compile.
consteval PictureId pictureId(std::string_view path) {
  for (std::size_t i = 0; i < pictureFiles.size(); ++i) {
    if (pictureFiles[i] == path) return static_cast<PictureId>(i);
  }
  throw std::invalid_argument("not one of the game's picture files");
}

constexpr std::string_view picturePath(PictureId id) {
  return id < pictureFiles.size() ? pictureFiles[id] : std::string_view();
}

}  // namespace zembrolt
