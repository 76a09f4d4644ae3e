// Menu screens, buttons and the course-select strip.
#include <algorithm>
#include <array>
#include <cmath>

#include "art.h"
#include "game/courses.h"
#include "game/menu_layout.h"
#include "palette.h"
#include "scenery.h"

namespace ag {

namespace {

// Paints the menu art on a coarse logical grid; paintMenus scales the results up by kPixel and
// files them in an ImageSet under their paths. Screens are built back to front, later shapes
// covering earlier ones, so the order of draw calls decides what stays visible. Small helpers
// (panel, keyCap, centredLabel and the like) draw into an image passed by reference, while the
// page and button functions return a finished one. The course strip differs from the rest: it
// takes its size and tile colours from the game's own tables and its thumbnails from the set being
// filled.
constexpr int W = kSceneW, H = kSceneH;

// Heading style: a six-colour fill with a thick outline and a drop shadow. Callers choose just the
// size, 76 for the game's title and 40 for page headings.
TextStyle titleStyle(double size) {
  TextStyle st;
  st.size = size;
  st.fill = {pal::cream, pal::yellow, pal::gold,
             pal::gold,  pal::orange, pal::red3};
  st.outline = pal::ink;
  st.outlineWidth = 2;
  st.shadow = pal::plum0;
  st.shadowDx = 2;
  st.shadowDy = 3;
  return st;
}

TextStyle bodyStyle(double size, RGBA fill = pal::snow) {
  TextStyle st;
  st.size = size;
  st.fill = {fill};
  st.outline = pal::ink;
  st.outlineWidth = 1;
  return st;
}

// Raised panel: ink outline, lighter rim on top, darker base.
void panel(Image& img, int x, int y, int w, int h, int r, RGBA face,
           RGBA rimLight, RGBA rimDark) {
  // Four nested shapes, each covering the middle of the one before, so the order matters. The
  // heights shrink faster than the insets, which leaves the dark base at the bottom. With h = 30,
  // row 0 is ink, row 1 light, rows 2 to 26 face, row 27 light, row 28 dark and row 29 ink. Radii
  // drop by one per layer and stop at zero for nearly square panels.
  img.fillRoundRect(x, y, w, h, r, pal::ink);
  img.fillRoundRect(x + 1, y + 1, w - 2, h - 2, std::max(0, r - 1), rimDark);
  img.fillRoundRect(x + 1, y + 1, w - 2, h - 3, std::max(0, r - 1), rimLight);
  img.fillRoundRect(x + 2, y + 2, w - 4, h - 5, std::max(0, r - 2), face);
}

// Small golf flag on a pole; base at (x, y).
void flag(Image& img, int x, int y, int h, RGBA cloth) {
  for (int j = 0; j < h; ++j) img.set(x, y - j, pal::snow);
  // Integer division tapers the pennant unevenly: rows 0 to 4 are 8, 7, 5, 4 and 2 pixels long.
  // The last pixel of a row and the whole bottom row take the darker red as shading.
  for (int r = 0; r < 5; ++r)
    for (int i = 1; i <= 8 - r * 3 / 2; ++i)
      img.set(x + i, y - h + r,
              r == 4 || i == 8 - r * 3 / 2 ? pal::red1 : cloth);
}

// Rolling fairway hills with mown stripes.
void fairway(Image& img, uint32_t seed, double baseY, double amp, RGBA a,
             RGBA b, RGBA rim) {
  for (int x = 0; x < W; ++x) {
    // The second noise coordinate is fixed, so this is a one-dimensional slice. Dividing x by 80
    // keeps neighbouring columns close in height, giving long, smooth hills.
    const double n = fbm(x / 80.0, 0.3, seed, 2);
    // Rows count downwards, so subtracting lifts the hill: noise 0 puts the surface at baseY, and
    // larger values raise it by up to amp times the noise.
    const int top = int(std::lround(baseY - amp * n));
    for (int y = top; y < H; ++y) {
      // Bands 26 pixels wide that slant two columns per row. Measuring from top instead of row 0
      // makes them follow the hill. In column 0, rows 0 to 12 below the surface give 0 to 24, so
      // band 0; row 13 gives 26 and starts band 1.
      const bool stripe = ((x + (y - top) * 2) / 26) % 2;
      img.set(x, y, y == top ? rim : (stripe ? a : b));
    }
  }
}

// ------------------------------------------------------------- main menu
Image mainMenu(const Font& font) {
  Image img(W, H);
  skyGradient(
      img,
      {pal::sky0, pal::sky1, pal::plum2, pal::plum3, pal::pink, pal::orange}, 0,
      235);
  stars(img, 701, 120, 0, 90, {pal::sky3, pal::plum4, pal::cloud}, 8);
  glow(img, 300, 240, 150, pal::gold, 0.45);
  cloud(img, 702, 90, 150, 14, pal::plum4, pal::plum3);
  cloud(img, 703, 520, 170, 12, pal::plum4, pal::plum3);
  cloud(img, 708, 230, 200, 10, pal::pink, pal::plum4);
  cloud(img, 709, 400, 215, 15, pal::pink, pal::plum4);
  // A crescent moon in the evening sky.
  glow(img, 66, 44, 30, pal::plum4, 0.3);
  for (int y = 26; y < 54; ++y)
    for (int x = 56; x < 84; ++x) {
      // The crescent is a disc of radius 13 around (70, 40) minus one of radius 12 around (76,
      // 36). Pixel (60, 44) is about 10.5 from the first centre and 17.7 from the second, so it is
      // drawn; (80, 34) is about 4.7 from the second, so the sky shows there.
      const double a = std::hypot(x + 0.5 - 70, y + 0.5 - 40);
      const double b = std::hypot(x + 0.5 - 76, y + 0.5 - 36);
      if (a <= 13 && b > 12) img.set(x, y, a > 11.5 ? pal::yellow : pal::cream);
    }
  // Far hills, tree line and the fairway.
  ridge(img, 704, 238, 30, 90, pal::plum2, pal::plum3, 2);
  Rng rng(705);
  auto hills = ridge(img, 706, 255, 22, 70, pal::green0, pal::green1, 2);
  // hills holds a surface row per column, which plants the trees on the ridge they stand on. The
  // random step sets the spacing, and the smaller, lighter circle up and to the left gives each
  // crown a lit side.
  for (int x = 4; x < W; x += rng.range(9, 22)) {
    const int r = rng.range(5, 9);
    img.fillCircle(x, hills[size_t(x)] - r / 2, r, pal::green0);
    img.fillCircle(x - 1, hills[size_t(x)] - r / 2 - 1, r - 2, pal::green1);
  }
  // Has to follow the hills and trees: it fills from its own surface to the bottom of the image
  // and hides whatever reaches below that line.
  fairway(img, 707, 278, 14, pal::green2, pal::green3, pal::green4);
  // Putting green with the flag on the right, a ball on the left.
  img.fillEllipse(470, 268, 60, 7, pal::green4);
  img.fillEllipse(470, 268, 58, 6, pal::green3);
  // The cup, drawn before the flag so that the pole at column 490 stands in front of it.
  img.fillEllipse(488, 268, 5, 1.6, pal::ink);
  flag(img, 490, 267, 30, pal::red3);
  // The ball is a slate disc under a slightly smaller white one that sits half a pixel higher, so
  // the dark edge is thicker underneath.
  img.fillCircle(118, 282, 4, pal::slate);
  img.fillCircle(118, 281.5, 3.4, pal::snow);
  img.set(117, 280, pal::white);

  // Title.
  drawTextCentred(img, font, "Zembrolt", W / 2, 4, titleStyle(76));
  TextStyle tag = bodyStyle(12, pal::cream);
  tag.spacing = 2;
  drawTextCentred(img, font, "MINI GOLF", W / 2, 80, tag);

  // The play button's plate: a pill exactly over the clickable band.
  const int px = 250, py = 100, pw = 110, ph = 30;
  // Soft shadow, offset right and down. It must come before the panel, which covers all but the
  // part sticking out at the lower right.
  img.fillRoundRect(px + 1, py + 2, pw, ph, 15, withAlpha(pal::plum0, 160));
  panel(img, px, py, pw, ph, 15, pal::plum1, pal::gold, pal::orange);
  img.fillRoundRect(px + 3, py + 3, pw - 6, 5, 3, pal::plum2);
  // "PLAY" on the left end and chevrons on the right end of the plate.
  TextStyle play = bodyStyle(11, pal::cream);
  play.outline = RGBA();
  play.shadow = pal::plum0;
  drawText(img, font, "PLAY", px + 7, py + 8, play);
  for (int k = 0; k < 3; ++k) {
    const int cx = 332 + k * 7, cy = py + 15;
    const RGBA c = k == 0 ? pal::orange : (k == 1 ? pal::gold : pal::yellow);
    // Two mirrored diagonals, two pixels thick, run from four rows above and below cy and meet at
    // cx + 4 when d is 4, forming a right-pointing chevron. With starts 7 columns apart, the three
    // occupy columns 332 to 351.
    for (int d = 0; d < 5; ++d) {
      img.set(cx + d, cy - 4 + d, c);
      img.set(cx + d + 1, cy - 4 + d, c);
      img.set(cx + d, cy + 4 - d, c);
      img.set(cx + d + 1, cy + 4 - d, c);
    }
  }
  return img;
}

Image playIcon() {
  Image img(45, 40);
  const double cx = 22.5, cy = 19.5, r = 18.5;
  // The shadow's centre is at row 21, so with radius 18.5 it ends at 39.5, just inside the 40-row
  // image. A larger radius or offset would be cut off.
  img.fillCircle(cx + 0.5, cy + 1.5, r, withAlpha(pal::plum0, 150));
  img.fillCircle(cx, cy, r, pal::ink);
  img.fillCircle(cx, cy, r - 1, pal::green1);
  img.fillCircle(cx, cy - 0.6, r - 1.6, pal::green2);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 45; ++x) {
      const RGBA c = img.get(x, y);
      // Shading is limited to pixels still holding the face colour, which protects the outline,
      // the darker rim and the shadow. Changing the face colour above means changing this test
      // too.
      if (c != pal::green2) continue;
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      // Light from above and a little to the left: about 1 at the top of the disc, 0.5 at the left
      // edge, 0 in the centre and negative below.
      const double l = (-dx * 0.5 - dy) / r;
      if (l > 0.35)
        img.set(x, y, dither(pal::green2, pal::green3, (l - 0.35) * 4, x, y));
      // Meets the dither without a seam: at l = 0.6 its blend is (0.6 - 0.35) * 4 = 1, already the
      // full lighter green.
      if (l > 0.6) img.set(x, y, pal::green3);
      // The distance test confines the brightest green to the outer four pixels, so the highlight
      // is a thin arc and not a cap.
      if (l > 0.86 && std::hypot(dx, dy) > r - 4) img.set(x, y, pal::green4);
    }
  // Play triangle, nudged right so it looks centred.
  const double tx = cx + 2.5;
  // The same triangle one row lower in dark green, painted first so that it shows as a shadow
  // beneath the white one.
  img.fillPolygon(
      {{tx - 7, cy - 10 + 1}, {tx + 10, cy + 1}, {tx - 7, cy + 10 + 1}},
      pal::green0);
  img.fillPolygon({{tx - 7, cy - 10}, {tx + 10, cy}, {tx - 7, cy + 10}},
                  pal::snow);
  // A sliver along the upper edge, from the top-left corner to the tip, that catches the light.
  img.fillPolygon({{tx - 7, cy - 10}, {tx + 10, cy}, {tx - 5, cy - 7}},
                  pal::white);
  return img;
}

Image hamburger() {
  Image img(15, 20);
  panel(img, 0, 0, 15, 20, 3, pal::plum1, pal::plum3, pal::plum0);
  // Bars start at rows 5, 9 and 13. The gold fill repaints the lower of a bar's two rows, leaving
  // cream above gold.
  for (int k = 0; k < 3; ++k) {
    img.fillRect(3, 5 + k * 4, 9, 2, pal::cream);
    img.fillRect(3, 6 + k * 4, 9, 1, pal::gold);
  }
  return img;
}

Image backButton() {
  Image img(15, 15);
  panel(img, 0, 0, 15, 15, 3, pal::plum1, pal::plum3, pal::plum0);
  // Left-pointing arrow.
  img.fillRect(5, 6, 6, 2, pal::cream);
  // The head is built from columns 2, 4, 6 and 8 pixels tall at x = 3 to 6. They share the centre
  // line of the two-row shaft, so the point and the shaft line up.
  for (int d = 0; d < 4; ++d) {
    img.fillRect(3 + d, 6 - d, 1, 2 + 2 * d, pal::cream);
  }
  img.fillRect(5, 8, 6, 1, pal::gold);
  return img;
}

// ---------------------------------------------------------- drop-down
enum class Icon { Controls, Levels, Quit, Endless };

// Draws with (x, y) as the top-left corner, in a space about 14 wide and 12 high. Holes are
// painted in bg, not made transparent, so bg has to be close to whatever lies behind the icon.
void icon(Image& img, Icon which, int x, int y, RGBA fg, RGBA bg) {
  switch (which) {
    case Icon::Controls:
      // A little game pad.
      img.fillRoundRect(x, y + 2, 14, 8, 3, fg);
      img.fillRect(x + 3, y + 4, 1, 4, bg);
      img.fillRect(x + 2, y + 5, 3, 1, bg);
      img.fillRect(x + 2, y + 6, 3, 1, bg);
      img.set(x + 10, y + 4, bg);
      img.set(x + 9, y + 6, bg);
      img.set(x + 11, y + 6, bg);
      break;
    case Icon::Levels:
      for (int j = 0; j < 12; ++j) img.set(x + 3, y + j, fg);
      // The pennant loses one pixel per row, from 8 down to 4, beside a pole at x + 3.
      for (int r = 0; r < 5; ++r)
        for (int i = 0; i < 8 - r; ++i) img.set(x + 4 + i, y + r, fg);
      img.fillRect(x, y + 11, 8, 1, fg);
      break;
    case Icon::Quit:
      // Door ajar with an arrow leaving it.
      img.fillRect(x, y, 8, 12, fg);
      // The cut-out runs down to the last row, so the frame has two posts and a lintel but no
      // sill. The next fill puts back three columns as the open door, and the single bg pixel is
      // its knob.
      img.fillRect(x + 1, y + 1, 6, 11, bg);
      img.fillRect(x + 1, y + 1, 3, 11, fg);
      img.set(x + 3, y + 6, bg);
      // The arrow comes after the door because its shaft crosses the right-hand post.
      img.fillRect(x + 6, y + 5, 7, 2, fg);
      img.fillRect(x + 11, y + 3, 1, 6, fg);
      img.fillRect(x + 12, y + 4, 1, 4, fg);
      break;
    case Icon::Endless:
      // Two rings side by side: a loop without end.
      for (double cx : {x + 3.5, x + 10.5}) img.fillCircle(cx, y + 6, 3.4, fg);
      // The centres are 7 apart and the radii 3.4, so the rings nearly touch without overlapping.
      // The smaller disc leaves walls about 1.3 pixels thick.
      for (double cx : {x + 3.5, x + 10.5}) img.fillCircle(cx, y + 6, 2.1, bg);
      break;
  }
}

Image option(const Font& font, const std::string& label, Icon which,
             bool selected) {
  // The selected and plain versions share size and layout and differ in colours, the label's
  // shadow and the edge marker, so one can replace the other without anything shifting.
  Image img(90, 30);
  if (selected) {
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 90; ++x)
        img.set(x, y,
                ramp({pal::yellow, pal::gold, pal::orange}, y / 29.0, x, y));
    img.fillRect(0, 1, 90, 1, pal::cream);
    img.fillRect(0, 28, 90, 1, pal::red3);
  } else {
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 90; ++x)
        img.set(x, y,
                ramp({pal::plum2, pal::plum1, pal::plum1}, y / 29.0, x, y));
    img.fillRect(0, 1, 90, 1, pal::plum3);
    img.fillRect(0, 28, 90, 1, pal::plum0);
  }
  // Frame: the options stack into one drop-down panel.
  for (int x = 0; x < 90; ++x) {
    // Painted over the gradient last, which is why the light and dark lines above sit on rows 1
    // and 28 instead of the outermost rows.
    img.set(x, 0, pal::ink);
    img.set(x, 29, pal::ink);
  }
  for (int y = 0; y < 30; ++y) {
    img.set(0, y, pal::ink);
    img.set(89, y, pal::ink);
  }
  const RGBA fg = selected ? pal::ink : pal::cream;
  // The middle colour of the selected gradient. The icon covers about rows 9 to 20 of 30, the
  // central part of the ramp, so its flat cut-outs blend in reasonably well.
  const RGBA bg = selected ? pal::gold : pal::plum1;
  icon(img, which, 8, 9, selected ? pal::red1 : pal::gold, bg);
  TextStyle st;
  st.size = 13;
  st.fill = {fg};
  if (!selected) st.shadow = pal::plum0;
  drawText(img, font, label, 26, 7, st);
  // The marker's columns, 82 to 86, are 10, 8, 6, 4 and 2 pixels tall, a triangle pointing right
  // that stops short of the frame at column 89.
  if (selected) {
    // Arrow marker on the right edge.
    for (int d = 0; d < 5; ++d)
      img.fillRect(82 + d, 10 + d, 1, 10 - 2 * d, pal::red1);
  }
  return img;
}

// ------------------------------------------------------------ controls
// `label` in ink, centred on the box (x, y, w, h) by its drawn pixels.
void centredLabel(Image& img, const Font& font, const std::string& label, int x,
                  int y, int w, int h, double size, RGBA colour) {
  TextStyle st;
  st.size = size;
  st.fill = {colour};
  // Rendered once just for measuring. A mask can have blank rows above and below the glyphs, so
  // centring on its full height would leave labels looking too high or too low.
  const Mask m = font.render(label, size);
  // Starts inverted, so the first drawn pixel found sets both limits.
  int top = m.h, bottom = 0;
  for (int j = 0; j < m.h; ++j)
    for (int i = 0; i < m.w; ++i)
      if (m.get(i, j)) {
        top = std::min(top, j);
        bottom = std::max(bottom, j);
      }
  // Subtracting top cancels the blank rows over the glyph. For a 16-row box with ink in mask rows
  // 3 to 10, the offset is (16 - 8) / 2 - 3 = 1, so the ink lands on rows 4 to 11 with four free
  // on either side. Horizontally the full mask width is centred, blank columns included.
  const int ty = y + (h - (bottom - top + 1)) / 2 - top;
  drawText(img, font, label, x + (w - m.w) / 2, ty, st);
}

void keyCap(Image& img, const Font& font, int x, int y, int w,
            const std::string& label, double size = 11) {
  const int h = 23;
  img.fillRoundRect(x, y, w, h, 3, pal::ink);
  img.fillRoundRect(x + 1, y + 1, w - 2, h - 2, 2, pal::mist);
  // Stops three rows short of the layer below it, and that strip reads as the front edge of the
  // key. The label is centred on the 16-row top face alone, not on the full 23 rows.
  img.fillRoundRect(x + 1, y + 1, w - 2, h - 5, 2, pal::snow);
  img.fillRoundRect(x + 2, y + 2, w - 4, h - 7, 2, pal::cloud);
  centredLabel(img, font, label, x, y + 2, w, h - 7, size, pal::ink);
}

// Takes 17 x 24 pixels from (x, y), plus a cable that rises four rows above y, so the caller must
// leave room there.
void mouseIcon(Image& img, int x, int y) {
  // Body, split buttons (left one lit) and cable.
  img.fillRect(x + 8, y - 4, 1, 4, pal::cloud);
  img.fillRoundRect(x, y, 17, 24, 7, pal::ink);
  img.fillRoundRect(x + 1, y + 1, 15, 22, 6, pal::mist);
  img.fillRoundRect(x + 1, y + 1, 15, 20, 6, pal::snow);
  img.fillRoundRect(x + 2, y + 2, 6, 8, 4, pal::gold);
  // The dividing lines come after the gold button so that its rounded edge does not cover them.
  img.fillRect(x + 1, y + 10, 15, 1, pal::steel);
  img.fillRect(x + 8, y + 1, 1, 10, pal::steel);
}

// The pad's D-pad, 23 x 23, its arms lit where `lit` says (left, right,
// up, down).
void dPad(Image& img, int x, int y, const std::array<bool, 4>& lit) {
  // Two crossed ink bars, then the same bars one pixel smaller in steel. The arms do not reach the
  // middle, so the steel stays visible as the hub.
  img.fillRoundRect(x + 7, y, 9, 23, 2, pal::ink);
  img.fillRoundRect(x, y + 7, 23, 9, 2, pal::ink);
  img.fillRect(x + 8, y + 1, 7, 21, pal::steel);
  img.fillRect(x + 1, y + 8, 21, 7, pal::steel);
  const struct {
    int x, y, w, h;
  } arms[4] = {{1, 8, 6, 7}, {16, 8, 6, 7}, {8, 1, 7, 6}, {8, 16, 7, 6}};
  // The arms table is in the same order as lit: left, right, up, down. Reordering one without the
  // other would light the wrong arm.
  for (int k = 0; k < 4; ++k) {
    const auto& a = arms[k];
    img.fillRect(x + a.x, y + a.y, a.w, a.h, lit[k] ? pal::gold : pal::mist);
  }
  img.fillRect(x + 10, y + 10, 3, 3, pal::slate);
}

// The left stick from above, 23 x 23: its well and a cap marked L.
void stick(Image& img, const Font& font, int x, int y) {
  img.fillCircle(x + 11.5, y + 11.5, 11.5, pal::ink);
  img.fillCircle(x + 11.5, y + 11.5, 10.5, pal::slate);
  img.fillCircle(x + 11.5, y + 11.5, 8.5, pal::ink);
  // Offsetting the two cap discs by half a pixel up and down leaves a darker crescent at the
  // bottom, which makes the cap look raised.
  img.fillCircle(x + 11.5, y + 12, 7.5, pal::steel);
  img.fillCircle(x + 11.5, y + 11, 6.5, pal::mist);
  centredLabel(img, font, "L", x, y, 23, 22, 11, pal::ink);
}

// A face button, 23 across, in its usual colour.
void faceButton(Image& img, const Font& font, int x, int y,
                const std::string& letter, RGBA colour) {
  img.fillCircle(x + 11.5, y + 11.5, 11.5, pal::ink);
  img.fillCircle(x + 11.5, y + 12, 10.5, mix(colour, pal::ink, 0.35));
  img.fillCircle(x + 11.5, y + 11, 9.5, colour);
  // Centring in 22 rows instead of 23 puts the middle at 11, matching the raised face rather than
  // the whole button.
  centredLabel(img, font, letter, x, y, 23, 22, 13, pal::ink);
}

// A small pill-shaped button (Start, Back), 23 high; returns its width.
int pillButton(Image& img, const Font& font, int x, int y,
               const std::string& label) {
  // Five spare pixels on either side of the text. The 15-row pill starts at y + 4, leaving four
  // rows above and below, so it lines up with the 23-high controls in its row.
  const int w = font.textWidth(label, 10) + 10, h = 15, top = y + 4;
  img.fillRoundRect(x, top, w, h, 7, pal::ink);
  img.fillRoundRect(x + 1, top + 1, w - 2, h - 2, 6, pal::steel);
  img.fillRoundRect(x + 1, top + 1, w - 2, h - 3, 6, pal::mist);
  centredLabel(img, font, label, x, top + 1, w, h - 3, 10, pal::ink);
  return w;
}

Image controlsPage(const Font& font) {
  Image img(W, H);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      RGBA c = ramp({pal::sky1, pal::sky2, pal::sky3}, y / 299.0, x, y);
      // Faint diagonal stripes give the page some texture.
      if (((x + y) / 14) % 2 == 0) c = mix(c, pal::sky0, 0.18);
      img.set(x, y, c);
    }
  drawTextCentred(img, font, "Controls", W / 2, 6, titleStyle(40));

  const int px = 16, py = 58, pw = 568, ph = 232;
  img.fillRoundRect(px + 2, py + 3, pw, ph, 8, withAlpha(pal::sky0, 150));
  panel(img, px, py, pw, ph, 8, pal::sky0, pal::sky3, pal::sky1);

  const TextStyle head = bodyStyle(13, pal::gold);
  const TextStyle text = bodyStyle(13, pal::snow);
  // Each half: its keys, then the pad's buttons, then what they do.
  const int c1 = 30, c2 = 314, pad = 64, say1 = 124, say2 = 134;
  drawText(img, font, "On the course", c1, py + 10, head);
  drawText(img, font, "Any time", c2, py + 10, head);
  // The rule breaks off between columns 294 and 306, leaving a gap around the vertical divider at
  // column 300.
  for (int x = px + 12; x < px + pw - 12; ++x)
    if (x < c2 - 20 || x > c2 - 8) img.set(x, py + 30, pal::sky2);
  // Ends at the row where the full-width rule above the footnotes is drawn, so changing one 38
  // means changing the other.
  for (int y = py + 12; y < py + ph - 38; ++y) img.set(c2 - 14, y, pal::sky2);

  // Rows are 40 apart and most controls 23 high, leaving 17 free. The last row starts at 218, so
  // its 23-high controls end before the footnote rule at 252.
  const int rowY[4] = {py + 40, py + 80, py + 120, py + 160};
  const int tx1 = c1 + say1, tx2 = c2 + say2;
  // Left half: playing the hole.
  keyCap(img, font, c1, rowY[0], 26, "\u2190", 17);
  keyCap(img, font, c1 + 30, rowY[0], 26, "\u2192", 17);
  dPad(img, c1 + pad, rowY[0], {true, true, false, false});
  stick(img, font, c1 + pad + 27, rowY[0]);
  drawText(img, font, "Aim", tx1, rowY[0] + 4, text);
  keyCap(img, font, c1, rowY[1], 26, "\u2191", 17);
  keyCap(img, font, c1 + 30, rowY[1], 26, "\u2193", 17);
  dPad(img, c1 + pad, rowY[1], {false, false, true, true});
  stick(img, font, c1 + pad + 27, rowY[1]);
  drawText(img, font, "Shot power", tx1, rowY[1] + 4, text);
  // As wide as the pair of arrow keys above it, 26 + 4 + 26, so the left column keeps an even
  // edge.
  keyCap(img, font, c1, rowY[2], 56, "Space", 12);
  faceButton(img, font, c1 + pad, rowY[2], "A", pal::green3);
  drawText(img, font, "Strike", tx1, rowY[2] + 4, text);
  keyCap(img, font, c1, rowY[3], 26, "\\", 14);
  faceButton(img, font, c1 + pad, rowY[3], "Y", pal::gold);
  drawText(img, font, "Next music track", tx1, rowY[3] + 4, text);
  // Right half: anywhere.
  keyCap(img, font, c2, rowY[0], 26, "F", 13);
  pillButton(img, font, c2 + pad, rowY[0], "Back");
  drawText(img, font, "Fullscreen", tx2, rowY[0] + 4, text);
  keyCap(img, font, c2, rowY[1], 26, "1", 13);
  faceButton(img, font, c2 + pad, rowY[1], "B", pal::red3);
  pillButton(img, font, c2 + pad + 26, rowY[1], "Start");
  drawText(img, font, "Main menu", tx2, rowY[1] + 4, text);
  keyCap(img, font, c2, rowY[2], 38, "Esc", 12);
  drawText(img, font, "Quit", tx2, rowY[2] + 4, text);
  mouseIcon(img, c2 + 5, rowY[3]);
  dPad(img, c2 + pad, rowY[3], {true, true, true, true});
  faceButton(img, font, c2 + pad + 27, rowY[3], "A", pal::green3);
  drawText(img, font, "Menus", tx2, rowY[3] + 4, text);
  // The pad on the menus, and the way out without a keyboard.
  for (int x = px + 12; x < px + pw - 12; ++x)
    img.set(x, py + ph - 38, pal::sky2);
  drawTextCentred(img, font,
                  "Pad on menus: D-pad or stick moves between buttons, A "
                  "clicks. Quit is in the menu.",
                  W / 2, py + ph - 34, bodyStyle(11, pal::cream));
  drawTextCentred(img, font,
                  "Endless (in the menu): hole after hole, each one proven "
                  "sinkable, par from the proof.",
                  W / 2, py + ph - 18, bodyStyle(11, pal::gold));
  return img;
}

// ---------------------------------------------------------- level page
Image levelPage(const Font& font) {
  Image img(W, H);
  skyGradient(img, {pal::plum0, pal::plum1, pal::plum2, pal::plum3}, 0, 300);
  stars(img, 801, 90, 0, 120, {pal::plum3, pal::plum4, pal::pink}, 6);
  drawTextCentred(img, font, "Choose a course", W / 2, 14, titleStyle(40));
  // Shelf behind the course tiles, a little larger than their strip.
  const zembrolt::layout::Area strip =
      zembrolt::layout::tileStrip(zembrolt::courseCount());
  // The layout works in screen pixels, so it is divided by kPixel to get back to this grid. The
  // margins are 5 at the sides and 6 above and below, which is why the sizes below add 10 and 12.
  // The shelf widens with the number of courses.
  const int sx = strip.left / kPixel - 5, sy = strip.top / kPixel - 6;
  const int sw = (strip.right - strip.left) / kPixel + 10;
  const int sh = zembrolt::layout::tileHeight / kPixel + 12;
  img.fillRoundRect(sx + 2, sy + 3, sw, sh - 2, 6, withAlpha(pal::plum0, 150));
  panel(img, sx, sy, sw, sh, 6, pal::plum0, pal::plum3, pal::plum1);
  TextStyle hint = bodyStyle(13, pal::cream);
  drawTextCentred(img, font, "Click a course to play", W / 2, 196, hint);
  // Hills along the bottom with a flag.
  auto top = ridge(img, 802, 262, 20, 90, pal::plum1, pal::plum2, 2);
  fairway(img, 803, 285, 10, pal::green1, pal::green2, pal::green3);
  // Uses the ridge's surface row at column 520, so the flag stands on the hill whatever shape the
  // noise gives it; the extra row sinks the pole's foot into the ground.
  flag(img, 520, top[520] + 1, 26, pal::gold);
  return img;
}

// One tile of the course-select strip (logical 110 x 80), in the name and
// colours the course table gives it.
Image courseTile(const ImageSet& set, const Font& font, int course) {
  // Courses are numbered from 1 here; courseStrip adds one to its zero-based index.
  const zembrolt::CourseDesign& design = zembrolt::courseDesign(course);
  const zembrolt::TileLook& look = design.tileLook;
  Image img(110, 80);
  panel(img, 0, 0, 110, 80, 3, hex(look.face), hex(look.light),
        hex(look.shade));
  const Image thumb = composeCourse(set, course, false)
                          .averaged(6 * kPixel)
                          .cropped(0, 0, 100, 50);
  // One pixel larger on each side than the 100 x 50 thumbnail, so what remains visible is a thin
  // ink frame.
  img.fillRect(4, 4, 102, 52, pal::ink);
  img.blit(thumb, 5, 5);
  // Number badge and name.
  img.fillCircle(15, 67, 9, pal::ink);
  img.fillCircle(15, 67, 8, pal::gold);
  img.fillCircle(15, 66.4, 7, pal::yellow);
  TextStyle num;
  num.size = 15;
  num.fill = {pal::ink};
  const std::string digit = std::to_string(course);
  const int dw = font.textWidth(digit, 15);
  // Half the measured width is taken off the badge's centre column, so wider numbers stay centred
  // too; the added 1 is a small nudge to the right.
  drawText(img, font, digit, 15 - dw / 2 + 1, 59, num);
  drawText(img, font, design.name, 30, 59, bodyStyle(14, pal::snow));
  return img;
}

Image courseStrip(const ImageSet& set, const Font& font) {
  namespace layout = zembrolt::layout;
  const int count = zembrolt::courseCount();
  Image strip(layout::tileWidth * count, layout::tileHeight);
  for (int i = 0; i < count; ++i) {
    // Each tile fills its click area exactly but for a one-pixel edge, so
    // the gaps between tiles stay transparent.
    const Image tile =
        courseTile(set, font, i + 1)
            .upscaled(kPixel)
            .cropped(1, 1, layout::tileWidth - 1, layout::tileHeight - 1);
    // The tile lands at the same offset it was cropped from, so its art stays aligned with its
    // slot and the slot's first column and row stay empty.
    strip.blit(tile, layout::tileWidth * i + 1, 1);
  }
  return strip;
}

}  // namespace

// Adds the menu images to out, replacing any already stored under the same paths. Call it once the
// set holds whatever course art composeCourse needs for the thumbnails.
void paintMenus(ImageSet& out, const Font& font) {
  out["images/main_menu/menu_background.png"] = mainMenu(font).upscaled(kPixel);
  out["images/main_menu/play.png"] = playIcon().upscaled(kPixel);
  out["images/main_menu/menu.png"] = hamburger().upscaled(kPixel);
  // The paths do not describe the pictures: grid.png is the back arrow, purple.png below is the
  // course page and nivoi.png is the course strip. Go by the function called, not by the file
  // name.
  out["images/main_menu/grid.png"] = backButton().upscaled(kPixel);
  out["images/main_menu/controls_blue.png"] =
      controlsPage(font).upscaled(kPixel);
  out["images/main_menu/purple.png"] = levelPage(font).upscaled(kPixel);
  const struct {
    const char* file;
    const char* label;
    Icon icon;
  } options[] = {{"controls.png", "Controls", Icon::Controls},
                 {"levels.png", "Levels", Icon::Levels},
                 {"quit.png", "Quit", Icon::Quit},
                 {"endless.png", "Endless", Icon::Endless}};
  // Writes the same file name into two folders, so an entry added to the table gets both its plain
  // and its selected button.
  for (const auto& o : options) {
    out[std::string("images/buttons/buttons_unselected/") + o.file] =
        option(font, o.label, o.icon, false).upscaled(kPixel);
    out[std::string("images/buttons/buttons_selected/") + o.file] =
        option(font, o.label, o.icon, true).upscaled(kPixel);
  }
  out["images/balls/nivoi.png"] = courseStrip(out, font);
}

}  // namespace ag
