// Draw lists; see draw_list.h.
#include "screen/draw_list.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace zembrolt::raster {
namespace {

bool sameBits(const Affine& a, const Affine& b) {
  return std::memcmp(&a, &b, sizeof(Affine)) == 0;
}

bool sameColor(Color a, Color b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  return h;
}

// Equal draws hash alike; unequal ones rarely do (and are then compared).
std::uint64_t hashDraw(const DrawCommand& c) {
  std::uint64_t h = static_cast<std::uint64_t>(c.kind);
  h = mix(h, reinterpret_cast<std::uintptr_t>(c.picture.get()));
  const double* entries = &c.m.a;
  for (int i = 0; i < 6; ++i) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, entries + i, sizeof bits);
    h = mix(h, bits);
  }
  std::uint32_t color = 0;
  std::memcpy(&color, &c.color, sizeof color);
  return mix(mix(h, color), static_cast<std::uint64_t>(c.w) << 32 |
                                static_cast<std::uint32_t>(c.h));
}

}  // namespace

DrawCommand DrawCommand::image(const Affine& m, DecodedRef picture,
                               bool repeatable) {
  DrawCommand c;
  c.kind = Kind::Image;
  c.m = m;
  c.picture = std::move(picture);
  c.repeatable = repeatable;
  return c;
}

DrawCommand DrawCommand::solid(const Affine& m, int w, int h, Color color) {
  DrawCommand c;
  c.kind = Kind::Solid;
  c.m = m;
  c.w = w;
  c.h = h;
  c.color = color;
  c.repeatable = color.a == 255;
  return c;
}

DrawCommand DrawCommand::glyphs(std::string text) {
  DrawCommand c;
  c.kind = Kind::Text;
  c.text = std::move(text);
  return c;
}

bool sameDraw(const DrawCommand& a, const DrawCommand& b) {
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case DrawCommand::Kind::Image:
      return a.picture == b.picture && sameBits(a.m, b.m);
    case DrawCommand::Kind::Solid:
      return a.w == b.w && a.h == b.h && sameColor(a.color, b.color) &&
             sameBits(a.m, b.m);
    case DrawCommand::Kind::Text:
      return a.text == b.text;
  }
  return false;
}

std::size_t commonPrefix(const DrawList& a, const DrawList& b) {
  const std::size_t n = std::min(a.size(), b.size());
  std::size_t i = 0;
  while (i < n && sameDraw(a[i], b[i])) ++i;
  return i;
}

Rect commandBounds(const DrawCommand& c, int screenW, int screenH) {
  switch (c.kind) {
    case DrawCommand::Kind::Image:
      return drawBounds(c.m, c.picture->width, c.picture->height, screenW,
                        screenH);
    case DrawCommand::Kind::Solid:
      return drawBounds(c.m, c.w, c.h, screenW, screenH);
    case DrawCommand::Kind::Text:
      // The shadow sits one pixel right of and below the glyphs.
      return unite(glyphBounds(c.text, 0, 0, screenW, screenH),
                   glyphBounds(c.text, 1, 1, screenW, screenH));
  }
  return {};
}

void rasterise(Canvas& canvas, const DrawCommand& c) {
  switch (c.kind) {
    case DrawCommand::Kind::Image:
      canvas.drawImage(c.m, *c.picture);
      break;
    case DrawCommand::Kind::Solid:
      canvas.drawSolid(c.m, c.w, c.h, c.color);
      break;
    case DrawCommand::Kind::Text:
      // Shadows first, all of them, so no shadow covers a glyph.
      canvas.drawGlyphs(c.text, 1, 1, {0, 0, 0, 255});
      canvas.drawGlyphs(c.text, 0, 0, {255, 255, 255, 255});
      break;
  }
}

bool alphaIsBinary(const DecodedPicture& picture) {
  const std::size_t n = static_cast<std::size_t>(picture.width) *
                        static_cast<std::size_t>(picture.height);
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint8_t a = picture.rgba[i * 4 + 3];
    if (a != 0 && a != 255) return false;
  }
  return true;
}

void withoutRepeatedDraws(
    const DrawList& list, DrawList& out,
    std::unordered_map<std::uint64_t, std::size_t>& latest) {
  latest.clear();
  std::vector<bool> repeated(list.size(), false);
  for (std::size_t i = list.size(); i-- > 0;) {
    if (!list[i].repeatable) continue;
    const auto [it, fresh] = latest.try_emplace(hashDraw(list[i]), i);
    if (!fresh && sameDraw(list[it->second], list[i])) repeated[i] = true;
  }
  out.clear();
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!repeated[i]) out.push_back(list[i]);
  }
}

}  // namespace zembrolt::raster
