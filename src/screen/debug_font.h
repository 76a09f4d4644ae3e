// The bitmap font of debugPrint: printable ASCII in 6x16 cells, 5x8 glyphs
// with every row doubled, white on transparent.
#pragma once

#include <string>

#include "game/look.h"
#include "screen/decoded_picture.h"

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

// Calls visit(c, col, line) for every character of `text` but the line
// breaks, with the column and line of its cell.
template <typename Visit>
void forEachCell(const std::string& text, Visit visit) {
  int col = 0;
  int line = 0;
  for (const char c : text) {
    if (c == '\n') {
      col = 0;
      ++line;
      continue;
    }
    visit(c, col, line);
    ++col;
  }
}

}  // namespace zembrolt::debug_font
