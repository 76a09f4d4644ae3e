/*
 * Turns UTF-8 strings into hard-edged masks through stb_truetype and paints them into an Image.
 * Rendering decodes the text, measures it, then thresholds each glyph's coverage into one shared
 * mask; width queries read the result of that same path. Drawing layers masks from back to front,
 * shadow, outline, then fill, with the grown mask supplying the outlined silhouette.
 */
#include "font.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace ag {

namespace {

// The lead byte's high bits give the sequence length, and each following byte adds six bits. For
// example C3 A9 starts as 3 and becomes (3 << 6) | 0x29 = 233, U+00E9.
std::u32string decodeUtf8(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    char32_t cp = 0;
    int n = 0;
    if (c < 0x80) {
      cp = c;
      n = 1;
    } else if ((c >> 5) == 6) {
      cp = c & 0x1F;
      n = 2;
    } else if ((c >> 4) == 14) {
      cp = c & 0x0F;
      n = 3;
    } else {
      cp = c & 0x07;
      n = 4;
    }
    for (int k = 1; k < n && i + k < s.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += size_t(n);
  }
  return out;
}

}  // namespace

Font::Font(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) throw std::runtime_error("cannot open font " + path);
  // stb_truetype keeps a pointer into this buffer, so data_ must stay unchanged for as long as
  // info_ is used.
  data_.assign(std::istreambuf_iterator<char>(f), {});
  auto* info = new stbtt_fontinfo;
  if (!stbtt_InitFont(info, data_.data(), 0)) {
    // The destructor does not run when a constructor throws, so the struct is released here.
    delete info;
    throw std::runtime_error("bad font " + path);
  }
  info_ = info;
}

Font::~Font() { delete static_cast<stbtt_fontinfo*>(info_); }

// Rasterises the whole text to measure it, so the result equals the width drawText returns.
int Font::textWidth(const std::string& utf8, double px, int spacing) const {
  return render(utf8, px, spacing).w;
}

Mask Font::render(const std::string& utf8, double px, int spacing) const {
  auto* info = static_cast<stbtt_fontinfo*>(info_);
  const float scale = stbtt_ScaleForPixelHeight(info, float(px));
  int ascent, descent, gap;
  stbtt_GetFontVMetrics(info, &ascent, &descent, &gap);
  // The descent is negative below the baseline, so ascent - descent is the full height. A size of
  // 12 gives 13 rows, with the baseline at row base.
  const int base = int(std::lround(ascent * scale));
  const int height = int(std::lround((ascent - descent) * scale)) + 1;
  const std::u32string text = decodeUtf8(utf8);

  // First pass: measure with kerning at whole-pixel pen positions.
  std::vector<int> pens;
  double pen = 0;
  int minX = 0, maxX = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const int cp = int(text[i]);
    int adv, lsb;
    stbtt_GetCodepointHMetrics(info, cp, &adv, &lsb);
    // Only the drawn position is rounded; pen keeps its fraction, so rounding errors do not add up
    // along the line.
    const int p = int(std::lround(pen));
    pens.push_back(p);
    int x0, y0, x1, y1;
    stbtt_GetCodepointBitmapBox(info, cp, scale, scale, &x0, &y0, &x1, &y1);
    minX = std::min(minX, p + x0);
    maxX = std::max(maxX, p + x1);
    pen += adv * scale + spacing;
    if (i + 1 < text.size())
      pen += stbtt_GetCodepointKernAdvance(info, cp, int(text[i + 1])) * scale;
  }
  Mask m;
  m.w = std::max(1, maxX - minX);
  m.h = height;
  m.a.assign(size_t(m.w) * m.h, 0);
  for (size_t i = 0; i < text.size(); ++i) {
    const int cp = int(text[i]);
    int gw, gh, xo, yo;
    unsigned char* bmp =
        stbtt_GetCodepointBitmap(info, scale, scale, cp, &gw, &gh, &xo, &yo);
    for (int y = 0; y < gh; ++y)
      for (int x = 0; x < gw; ++x) {
        // Subtracting minX moves a glyph that reaches left of the origin back to column 0.
        const int tx = pens[i] + xo + x - minX, ty = base + yo + y;
        if (tx < 0 || ty < 0 || tx >= m.w || ty >= m.h) continue;
        // Hard threshold keeps the strokes pixel-crisp.
        if (bmp[y * gw + x] >= 110) m.a[size_t(ty) * m.w + tx] = 255;
      }
    stbtt_FreeBitmap(bmp, nullptr);
  }
  return m;
}

// The result is r pixels larger on each side, so callers must paint it at (x - r, y - r) to keep
// it aligned.
Mask dilate(const Mask& m, int r, bool round) {
  Mask o;
  o.w = m.w + 2 * r;
  o.h = m.h + 2 * r;
  o.a.assign(size_t(o.w) * o.h, 0);
  for (int y = 0; y < o.h; ++y)
    for (int x = 0; x < o.w; ++x) {
      uint8_t best = 0;
      for (int dy = -r; dy <= r && best < 255; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
          // For r = 2 the limit is 5: offset (2, 1) counts, (2, 2) does not.
          if (round && dx * dx + dy * dy > r * r + r / 2) continue;
          best = std::max(best, m.get(x - r + dx, y - r + dy));
        }
      o.a[size_t(y) * o.w + x] = best;
    }
  return o;
}

void paintMask(Image& img, const Mask& m, int x, int y,
               const std::function<RGBA(int, int)>& colour) {
  for (int j = 0; j < m.h; ++j)
    for (int i = 0; i < m.w; ++i) {
      const uint8_t a = m.get(i, j);
      if (!a) continue;
      RGBA c = colour(i, j);
      c.a = uint8_t(c.a * a / 255);
      img.blend(x + i, y + j, c);
    }
}

void paintMask(Image& img, const Mask& m, int x, int y, RGBA c) {
  paintMask(img, m, x, y, [c](int, int) { return c; });
}

int drawText(Image& img, const Font& font, const std::string& text, int x,
             int y, const TextStyle& st) {
  const Mask glyphs = font.render(text, st.size, st.spacing);
  // Vertical extent of the inked rows so the fill ramp spans the letters.
  int top = glyphs.h, bottom = 0;
  for (int j = 0; j < glyphs.h; ++j)
    for (int i = 0; i < glyphs.w; ++i)
      if (glyphs.get(i, j)) {
        top = std::min(top, j);
        bottom = std::max(bottom, j);
      }
  // A transparent outline forces width 0, and the shadow is then cast from the bare glyphs.
  const int ow = st.outline.a ? st.outlineWidth : 0;
  if (ow > 0) {
    const Mask ol = dilate(glyphs, ow);
    if (st.shadow.a)
      paintMask(img, ol, x - ow + st.shadowDx, y - ow + st.shadowDy, st.shadow);
    paintMask(img, ol, x - ow, y - ow, st.outline);
  } else if (st.shadow.a) {
    paintMask(img, glyphs, x + st.shadowDx, y + st.shadowDy, st.shadow);
  }
  const auto fill =
      st.fill.empty() ? std::vector<RGBA>{hex(0xffffff)} : st.fill;
  paintMask(img, glyphs, x, y, [&](int i, int j) {
    const double t = bottom > top ? double(j - top) / (bottom - top) : 0.0;
    // Banded (not dithered) ramp reads as classic pixel lettering.
    const size_t k = std::min(fill.size() - 1, size_t(t * double(fill.size())));
    (void)i;
    return fill[k];
  });
  return glyphs.w;
}

int drawTextCentred(Image& img, const Font& font, const std::string& text,
                    int cx, int y, const TextStyle& st) {
  const int w = font.textWidth(text, st.size, st.spacing);
  return drawText(img, font, text, cx - w / 2, y, st);
}

}  // namespace ag
