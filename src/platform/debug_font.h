// The bitmap font of debugPrint: printable ASCII in 6x16 cells, 5x8 glyphs
// with every row doubled, white on transparent.
#pragma once

#include "platform/platform.h"

namespace zembrolt::debug_font {

constexpr int cellWidth = 6;
constexpr int cellHeight = 16;
constexpr int firstChar = 32;
constexpr int lastChar = 126;
constexpr int glyphCount = lastChar - firstChar + 1;

// True where the glyph of c sets the pixel (x, y) of its cell. Characters
// outside the font have no pixels.
bool glyphPixel(char c, int x, int y);

// Every glyph side by side, in character order: (glyphCount * cellWidth) x
// cellHeight, white where glyphPixel, transparent elsewhere.
DecodedPicture atlas();

}  // namespace zembrolt::debug_font
