// Picture painters. Each returns finished, full-size pictures keyed by their
// path under the asset folder.
#pragma once

#include <map>
#include <string>

#include "canvas.h"
#include "font.h"

namespace ag {

// Every picture is painted on a half-resolution grid and enlarged 2x, so
// all screens share the same chunky pixel size.
constexpr int kPixel = 2;

using ImageSet = std::map<std::string, Image>;

void paintTiles(ImageSet& out);
void paintBackgrounds(ImageSet& out, const Font& font);
// Needs the tiles and backgrounds (the course tiles show the courses).
void paintMenus(ImageSet& out, const Font& font);

// A course drawn as the game shows it: background, boxes, hole and ball.
Image composeCourse(const ImageSet& set, int course, bool shotPreview = true);

// A menu screen as the game shows it: "menu", "levels" or "controls".
Image composeScreen(const ImageSet& set, const std::string& which);

// Contact sheet: every picture on one labelled page.
Image contactSheet(const ImageSet& set, const Font& font);

}  // namespace ag
