// Course composites (for the level-select tiles and for checking the look)
// and the contact sheet.
#include <algorithm>
#include <cmath>

#include "art.h"
#include "palette.h"

namespace ag {

namespace {

struct Place {
  const char* picture;
  int x, y;
  int quarterTurnsCcw = 0;
};

struct Course {
  const char* background;
  std::vector<Place> boxes;
  double holeX, holeY;
  int ballX, ballY;
};

std::vector<Course> courses() {
  std::vector<Course> c(5);
  {
    Course& k = c[0];
    k.background = "images/level_1/first_level_background.png";
    const char* ice = "images/level_1/ice.png";
    const char* tri = "images/level_1/triangle.png";
    for (int i = 0; i <= 10; ++i) k.boxes.push_back({ice, 100 * i, 100});
    k.boxes.push_back({tri, 1100, 300, 1});
    for (int i = 2; i <= 11; ++i)
      if (i != 7) k.boxes.push_back({ice, 100 * i, 400});
    for (int i = 0; i <= 11; ++i) k.boxes.push_back({ice, 100 * i, 500});
    k.boxes.push_back({tri, 1100, 0, 2});
    k.holeX = 112.5;
    k.holeY = 490;
    k.ballX = 100;
    k.ballY = 72;
  }
  {
    Course& k = c[1];
    k.background = "images/level_2/second_level_background.png";
    const char* rock = "images/level_2/rock.png";
    const char* wood = "images/level_2/wood1.png";
    const char* top = "images/level_2/top_pipe.png";
    const char* bottom = "images/level_2/bottom_pipe.png";
    for (auto [x, y] : {std::pair{500, 500}, {600, 500}, {600, 400}, {0, 400}})
      k.boxes.push_back({rock, x, y});
    k.boxes.push_back({bottom, 350, 200});
    k.boxes.push_back({top, 350, 100});
    k.boxes.push_back({top, 350, 0});
    k.boxes.push_back({bottom, 500, 100});
    k.boxes.push_back({top, 500, 0});
    for (auto [x, y] : {std::pair{0, 500},
                        {100, 500},
                        {200, 500},
                        {700, 500},
                        {800, 500},
                        {900, 500},
                        {1100, 300},
                        {1100, 400},
                        {1100, 500},
                        {800, 300},
                        {750, 400},
                        {850, 400}})
      k.boxes.push_back({wood, x, y});
    k.holeX = 1030;
    k.holeY = 590;
    k.ballX = 120;
    k.ballY = 472;
  }
  {
    Course& k = c[2];
    k.background = "images/level_3/third_level_background.png";
    const char* b1 = "images/level_3/city_bucket_1.png";
    const char* b4 = "images/level_3/city_bucket_4.png";
    const char* bx2 = "images/level_3/city_box_2.png";
    const char* bx3 = "images/level_3/city_box_3.png";
    for (int y : {500, 400, 300, 200}) k.boxes.push_back({b1, 400, y});
    for (int y : {500, 400}) k.boxes.push_back({b4, 700, y});
    for (int x : {0, 100, 200}) k.boxes.push_back({bx3, x, 330});
    for (auto [x, y] :
         {std::pair{800, 50}, {900, 50}, {900, 150}, {700, 0}, {1000, 100}})
      k.boxes.push_back({bx2, x, y});
    k.holeX = 1030;
    k.holeY = 590;
    k.ballX = 60;
    k.ballY = 302;
  }
  {
    Course& k = c[3];
    k.background = "images/level_4/forth_level_background.png";
    const char* moon = "images/level_4/moon_box_1.png";
    const char* tri = "images/level_4/triangle.png";
    for (auto [x, y] :
         {std::pair{100, 500}, {200, 400}, {300, 300}, {400, 200}, {500, 100}})
      k.boxes.push_back({tri, x, y, 1});
    for (auto [x, y] : {std::pair{200, 500},
                        {300, 500},
                        {400, 400},
                        {400, 300},
                        {500, 500},
                        {500, 200},
                        {650, 350},
                        {850, 550},
                        {1050, 450},
                        {925, 175}})
      k.boxes.push_back({moon, x, y});
    k.holeX = 530;
    k.holeY = 497.5;
    k.ballX = 30;
    k.ballY = 572;
  }
  {
    Course& k = c[4];
    k.background = "images/level_5/fifth_level_background.png";
    const char* d1 = "images/level_5/desert_box_1.png";
    const char* d1r = "images/level_5/desert_box_1_rotate.png";
    const char* d2 = "images/level_5/desert_box_2.png";
    for (auto [x, y] :
         {std::pair{500, 500}, {600, 500}, {600, 400}, {950, 450}})
      k.boxes.push_back({d1, x, y});
    for (auto [x, y] : {std::pair{200, 0}, {200, 100}, {200, 200}, {200, 400}})
      k.boxes.push_back({d1r, x, y});
    for (auto [x, y] : {std::pair{0, 500},
                        {100, 500},
                        {200, 500},
                        {700, 500},
                        {1100, 300},
                        {1100, 400},
                        {1100, 500},
                        {800, 300},
                        {750, 400},
                        {900, 0},
                        {1000, 100},
                        {500, 0},
                        {600, 100}})
      k.boxes.push_back({d2, x, y});
    k.holeX = 980;
    k.holeY = 445;
    k.ballX = 60;
    k.ballY = 472;
  }
  return c;
}

}  // namespace

Image composeCourse(const ImageSet& set, int course, bool shotPreview) {
  const Course k = courses().at(size_t(course - 1));
  Image out = set.at(k.background);
  for (const Place& p : k.boxes)
    out.blit(set.at(p.picture).rotatedQuarter(p.quarterTurnsCcw), p.x, p.y);
  out.blit(set.at("images/level_5/goal.png"), int(k.holeX), int(k.holeY));
  out.blit(set.at("images/main_menu/golf-ball.png"), k.ballX, k.ballY);
  if (shotPreview) {
    out.blit(set.at("balls/tennis-ball.png"), k.ballX + 60, k.ballY - 20);
    out.blit(set.at("balls/tennis-ball.png"), k.ballX + 110, k.ballY - 30);
  }
  return out;
}

Image composeScreen(const ImageSet& set, const std::string& which) {
  if (which == "menu") {
    Image out = set.at("images/main_menu/menu_background.png");
    out.blit(set.at("images/main_menu/play.png"), 565, 190);
    out.blit(set.at("images/main_menu/menu.png"), 1140, 10);
    out.blit(set.at("images/buttons/buttons_unselected/controls.png"), 1000,
             60);
    out.blit(set.at("images/buttons/buttons_selected/levels.png"), 1000, 120);
    out.blit(set.at("images/buttons/buttons_unselected/quit.png"), 1000, 180);
    return out;
  }
  if (which == "levels") {
    Image out = set.at("images/main_menu/purple.png");
    out.blit(set.at("images/balls/nivoi.png"), 50, 200);
    out.blit(set.at("images/main_menu/grid.png"), 1150, 20);
    return out;
  }
  Image out = set.at("images/main_menu/controls_blue.png");
  out.blit(set.at("images/main_menu/grid.png"), 1150, 20);
  return out;
}

Image contactSheet(const ImageSet& set, const Font& font) {
  // Big pictures at half size in two columns, small ones at full size in
  // rows underneath, each on a checkerboard so transparency shows.
  const int W = 1240;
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
    size_t idx;
    bool isBig;
  };
  std::vector<Slot> slots;
  int x = pad, y = pad + 40, rowH = 0;
  auto labelOf = [](const std::string& path, bool isBig) {
    if (isBig) return path;
    std::string name = path;
    for (const char* prefix : {"images/buttons/buttons_", "images/"})
      if (name.rfind(prefix, 0) == 0)
        name = name.substr(std::string(prefix).size());
    return name;
  };
  auto place = [&](const Image& img, size_t idx, bool isBig) {
    const std::string name =
        labelOf(isBig ? big[idx].first : small[idx].first, isBig);
    const int slotW = std::max(img.w(), font.textWidth(name, label.size));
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
