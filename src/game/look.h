// What a piece, a ball or a menu picture shows: a picture file, a plain
// rectangle of one colour (the stand-in for a picture that cannot be
// read), or nothing. A plain value: pieces carry it, the draw pass reads it.
#pragma once

#include <cstdint>

#include "game/pictures.h"

namespace zembrolt {

struct Color {
  std::uint8_t r, g, b, a;
  bool operator==(const Color&) const = default;
};

inline constexpr Color white{255, 255, 255, 255};
inline constexpr Color black{0, 0, 0, 255};

struct Look {
  enum class Kind : std::uint8_t { none, picture, solid };
  Kind kind = Kind::none;
  PictureId picture = noPicture;
  // The picture's size in pixels, or the rectangle's.
  int width = 0;
  int height = 0;
  Color color{0, 0, 0, 0};  // of a rectangle
  // Every pixel of the picture is fully opaque or fully clear, so drawing
  // it again through the same transform changes nothing.
  bool opaqueOrClear = false;

  bool shows() const { return kind != Kind::none; }
  bool operator==(const Look&) const = default;
};

// A rectangle of one colour; nothing when it would have no pixels.
inline Look solidLook(int width, int height, Color color) {
  if (width < 1 || height < 1) return Look{};
  return Look{.kind = Look::Kind::solid,
              .width = width,
              .height = height,
              .color = color};
}

}  // namespace zembrolt
