// Lettering from a bundled TrueType font, rasterised with stb_truetype and
// then hardened into pixel-art coverage (no soft anti-aliasing).
#pragma once

#include <string>
#include <vector>

#include "canvas.h"

namespace ag {

// A coverage mask: 0 = empty, 255 = full.
struct Mask {
  int w = 0, h = 0;
  std::vector<uint8_t> a;
  uint8_t get(int x, int y) const {
    return (x < 0 || y < 0 || x >= w || y >= h) ? 0 : a[size_t(y) * w + x];
  }
};

class Font {
 public:
  explicit Font(const std::string& ttfPath);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // Render UTF-8 text with the given pixel height (ascent to descent).
  // Coverage is snapped to 0 or 255 so the letters stay crisp when enlarged.
  Mask render(const std::string& utf8, double pixelHeight,
              int letterSpacing = 0) const;
  int textWidth(const std::string& utf8, double pixelHeight,
                int letterSpacing = 0) const;

 private:
  std::vector<unsigned char> data_;
  void* info_ = nullptr;
};

// Grow a mask by r pixels (square or round neighbourhood).
Mask dilate(const Mask& m, int r, bool round = true);
// Paint a mask with a per-pixel colour function at (x, y).
void paintMask(Image& img, const Mask& m, int x, int y,
               const std::function<RGBA(int, int)>& colour);
void paintMask(Image& img, const Mask& m, int x, int y, RGBA c);

struct TextStyle {
  double size = 12;
  std::vector<RGBA> fill;  // vertical ramp from top to bottom of the glyphs
  RGBA outline = RGBA();   // alpha 0 = none
  int outlineWidth = 1;
  RGBA shadow = RGBA();  // alpha 0 = none
  int shadowDx = 1, shadowDy = 1;
  int spacing = 0;
};

// Draw text; (x, y) is the top-left of the text box. Returns its width.
int drawText(Image& img, const Font& font, const std::string& text, int x,
             int y, const TextStyle& st);
// Same, horizontally centred on cx.
int drawTextCentred(Image& img, const Font& font, const std::string& text,
                    int cx, int y, const TextStyle& st);

}  // namespace ag
