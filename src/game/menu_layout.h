// Where the menus put their pictures and hit areas, in window pixels. The
// game and the asset generator's screen previews both place from here.
#pragma once

namespace zembrolt::layout {

struct Area {
  int left, top, right, bottom;

  bool operator==(const Area&) const = default;
};

// Main menu: the play button and the drop-down menu's button.
inline constexpr Area playPicture{565, 190, 650, 250};
inline constexpr Area playHit{500, 200, 720, 260};  // and inside the circle
inline constexpr int playCircleX = 610;
inline constexpr int playCircleY = 230;
inline constexpr int playCircleRadius = 110;
inline constexpr Area menuButtonPicture{1140, 10, 1200, 100};
inline constexpr Area menuButtonHit{1140, 10, 1170, 50};

// The drop-down menu: options 1..4 (controls, levels, quit, endless)
// stacked down.
inline constexpr int optionLeft = 1000;
inline constexpr int optionPictureRight = 1180;
inline constexpr int optionHitRight = 1190;
inline constexpr int optionHeight = 60;
inline constexpr int optionTop(int k) { return optionHeight * k; }
inline constexpr Area optionPicture(int k) {
  return {optionLeft, optionTop(k), optionPictureRight,
          optionTop(k) + optionHeight};
}
inline constexpr Area optionHit(int k) {
  return {optionLeft, optionTop(k), optionHitRight,
          optionTop(k) + optionHeight};
}
// Leaving this area closes the drop-down menu.
inline constexpr Area dropDownArea{1000, 60, 1190, 300};
inline constexpr Area optionColumn{1000, 10, 1190, 300};

// Both pages: the back button, picture and hit area alike.
inline constexpr Area backButton{1150, 20, 1180, 50};

// The level-select page: one strip picture with a tile per course, side
// by side and centred across the window. The strip's box reaches 40 pixels
// below the tiles.
inline constexpr int windowWidth = 1200;
inline constexpr int tileWidth = 220;
inline constexpr int tileHeight = 160;
inline constexpr int tileStripTop = 200;
inline constexpr int tileStripBoxHeight = 200;
inline constexpr Area tileStrip(int courses) {
  const int width = tileWidth * courses;
  const int left = (windowWidth - width) / 2;
  return {left, tileStripTop, left + width, tileStripTop + tileStripBoxHeight};
}
// Tile k of 1..courses.
inline constexpr Area levelTile(int k, int courses) {
  const int left = tileStrip(courses).left + tileWidth * (k - 1);
  return {left, tileStripTop, left + tileWidth, tileStripTop + tileHeight};
}

}  // namespace zembrolt::layout
