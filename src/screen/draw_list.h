// A tick's drawing as a list of draws, kept instead of drawn at once: the
// screen is rasterised only when someone looks at it, and a frame can be
// compared with the one before it.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/look.h"
#include "screen/decoded_picture.h"
#include "screen/raster.h"

namespace zembrolt::raster {

struct DrawCommand {
  enum class Kind : std::uint8_t { Image, Solid, Text };
  Kind kind = Kind::Image;
  // Drawing it twice in a row, or with other draws between, leaves the
  // pixels of drawing it once: every texel's alpha is 0 or 255.
  bool repeatable = false;
  Color color{0, 0, 0, 0};  // Solid
  int w = 0, h = 0;         // Solid
  Affine m{};               // Image, Solid (canonical)
  DecodedRef picture;       // Image
  std::string text;         // Text

  static DrawCommand image(const Affine& m, DecodedRef picture,
                           bool repeatable);
  static DrawCommand solid(const Affine& m, int w, int h, Color c);
  static DrawCommand glyphs(std::string text);
};
using DrawList = std::vector<DrawCommand>;

// The same draw: same kind, picture, colour, size, text and transform to the
// bit, so it gives the same pixels on the same screen.
bool sameDraw(const DrawCommand& a, const DrawCommand& b);

// How many draws the two lists begin with alike.
std::size_t commonPrefix(const DrawList& a, const DrawList& b);

// Every pixel the draw may touch on a screen of this size.
Rect commandBounds(const DrawCommand& c, int screenW, int screenH);

void rasterise(Canvas& canvas, const DrawCommand& c);

// Whether every texel's alpha is 0 or 255.
bool alphaIsBinary(const DecodedPicture& picture);

// `list` without every repeatable draw that a later identical draw repeats:
// the later one gives those pixels again whatever was drawn between. The
// rest keep their order. `latest` is scratch space kept between calls.
void withoutRepeatedDraws(
    const DrawList& list, DrawList& out,
    std::unordered_map<std::uint64_t, std::size_t>& latest);

}  // namespace zembrolt::raster
