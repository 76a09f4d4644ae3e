// Course composites (for the level-select tiles and for checking the look)
// and the contact sheet.
#include <algorithm>
#include <cmath>

#include "art.h"
#include "game/courses.h"
#include "game/menu_layout.h"
#include "palette.h"

namespace ag {

namespace layout = zembrolt::layout;

namespace {

// How far the game turns the slope picture (empty corner top-right) to
// empty the named corner.
int quarterTurnsFor(const std::string& missing) {
  // Turns count anticlockwise from top-right: one empties the top-left corner, two the
  // bottom-left, three the bottom-right. Every other name, "top-right" and misspellings included,
  // yields 0 and leaves the picture as drawn.
  if (missing == "top-left") return 1;
  if (missing == "bottom-left") return 2;
  if (missing == "bottom-right") return 3;
  return 0;
}

void place(Image& out, const Image& picture, const layout::Area& at) {
  out.blit(picture, at.left, at.top);
}

// A picture the game names by number, by its file.
const Image& picture(const ImageSet& set, zembrolt::PictureId id) {
  return set.at(std::string(zembrolt::picturePath(id)));
}

}  // namespace

// The course as the game builds it, read from the game's course table.
Image composeCourse(const ImageSet& set, int course, bool shotPreview) {
  const zembrolt::CourseDesign& k = zembrolt::courseDesign(course);
  // Work on a copy of the background so the set stays unchanged. Later draws cover earlier ones,
  // so groups and their pieces stack in table order, with the goal and then the ball on top.
  Image out = picture(set, k.background);
  for (const zembrolt::PieceGroup& g : k.groups) {
    for (const zembrolt::PiecePlace& p : g.pieces) {
      // A null missing marks a plain box, which takes the group's own picture. Otherwise the
      // course's slope picture is turned to suit, for example two quarter turns for "bottom-left".
      const Image piece =
          p.missing ? picture(set, k.slopePicture)
                          .rotatedQuarter(quarterTurnsFor(p.missing))
                    : picture(set, g.boxPicture);
      // The cast cuts coordinates towards zero, so a piece at 120.7 is drawn at 120.
      out.blit(piece, int(p.at.minX), int(p.at.minY));
    }
  }
  out.blit(set.at("images/level_5/goal.png"), int(k.hole.minX),
           int(k.hole.minY));
  const int ballX = int(k.start.x), ballY = int(k.start.y);
  out.blit(set.at("images/main_menu/golf-ball.png"), ballX, ballY);
  // The two extra balls hint at a shot going up and to the right: from a start of (100, 200) they
  // land at (160, 180) and (210, 170).
  if (shotPreview) {
    out.blit(set.at("balls/tennis-ball.png"), ballX + 60, ballY - 20);
    out.blit(set.at("balls/tennis-ball.png"), ballX + 110, ballY - 30);
  }
  return out;
}

// Only "menu" and "levels" are matched by name; any other value falls through to the controls
// screen.
Image composeScreen(const ImageSet& set, const std::string& which) {
  if (which == "menu") {
    Image out = set.at("images/main_menu/menu_background.png");
    place(out, set.at("images/main_menu/play.png"), layout::playPicture);
    place(out, set.at("images/main_menu/menu.png"), layout::menuButtonPicture);
    place(out, set.at("images/buttons/buttons_unselected/controls.png"),
          layout::optionPicture(1));
    place(out, set.at("images/buttons/buttons_selected/levels.png"),
          layout::optionPicture(2));
    place(out, set.at("images/buttons/buttons_unselected/quit.png"),
          layout::optionPicture(3));
    place(out, set.at("images/buttons/buttons_unselected/endless.png"),
          layout::optionPicture(4));
    return out;
  }
  if (which == "levels") {
    Image out = set.at("images/main_menu/purple.png");
    place(out, set.at("images/balls/nivoi.png"),
          layout::tileStrip(zembrolt::courseCount()));
    place(out, set.at("images/main_menu/grid.png"), layout::backButton);
    return out;
  }
  Image out = set.at("images/main_menu/controls_blue.png");
  place(out, set.at("images/main_menu/grid.png"), layout::backButton);
  return out;
}

Image contactSheet(const ImageSet& set, const Font& font) {
  // Big pictures at half size in two columns, small ones at full size in
  // rows underneath, each on a checkerboard so transparency shows.
  const int W = 1240;
  // Pictures at least 1000 wide are halved, so 1200 by 600 becomes 600 by 300. Two of those fit a
  // row, since 10 + 600 + 10 + 600 + 10 is 1230, within W.
  std::vector<std::pair<std::string, Image>> big, small;
  for (const auto& [path, img] : set) {
    if (img.w() >= 1000)
      big.push_back({path, img.resized(img.w() / 2, img.h() / 2)});
    else
      small.push_back({path, img});
  }
  TextStyle label;
  label.size = 13;
  label.fill = {pal::snow};
  const int pad = 10, labelH = 18;
  // Lay out first to know the height.
  struct Slot {
    int x, y;
    // Indexes big or small depending on isBig, so neither list may be reordered once slots are
    // filled.
    size_t idx;
    bool isBig;
  };
  std::vector<Slot> slots;
  int x = pad, y = pad + 40, rowH = 0;
  auto labelOf = [](const std::string& path, bool isBig) {
    if (isBig) return path;
    std::string name = path;
    // The longer prefix has to be tried first. "images/buttons/buttons_selected/quit.png" becomes
    // "selected/quit.png"; stripping "images/" first would stop the longer one from matching.
    for (const char* prefix : {"images/buttons/buttons_", "images/"})
      if (name.rfind(prefix, 0) == 0)
        name = name.substr(std::string(prefix).size());
    return name;
  };
  // Hides the file-level place inside this function. It only records a position; nothing is drawn
  // until the height is known.
  auto place = [&](const Image& img, size_t idx, bool isBig) {
    const std::string name =
        labelOf(isBig ? big[idx].first : small[idx].first, isBig);
    const int slotW = std::max(img.w(), font.textWidth(name, label.size));
    // The wrap uses the wider of picture and label, so long names don't run into the next slot. A
    // new row starts below the tallest picture of the last one plus its label.
    if (x + slotW + pad > W) {
      x = pad;
      y += rowH + labelH + pad;
      rowH = 0;
    }
    slots.push_back({x, y, idx, isBig});
    x += slotW + pad;
    rowH = std::max(rowH, img.h());
  };
  for (size_t i = 0; i < big.size(); ++i) place(big[i].second, i, true);
  x = W;  // new row
  for (size_t i = 0; i < small.size(); ++i) place(small[i].second, i, false);
  // The last row was never added to y, so its height, label and padding are added here.
  const int H = y + rowH + labelH + pad;
  Image sheet(W, H, pal::night);
  TextStyle title;
  title.size = 24;
  title.fill = {pal::yellow, pal::gold};
  title.outline = pal::ink;
  drawText(sheet, font, "Zembrolt - generated pictures", pad, 8, title);
  for (const Slot& s : slots) {
    const auto& [path, img] = s.isBig ? big[s.idx] : small[s.idx];
    for (int j = 0; j < img.h(); ++j)
      for (int i = 0; i < img.w(); ++i)
        sheet.set(s.x + i, s.y + j,
                  ((i / 8 + j / 8) % 2) ? pal::steel : pal::mist);
    sheet.blit(img, s.x, s.y);
    const std::string name = labelOf(path, s.isBig);
    drawText(sheet, font, name, s.x, s.y + img.h() + 2, label);
  }
  return sheet;
}

}  // namespace ag
