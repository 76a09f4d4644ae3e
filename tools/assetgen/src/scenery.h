// Shared scenery brushes for the full-screen pictures (skies, ridges,
// stars, clouds, glows), painted on the half-resolution grid.
#pragma once

#include <vector>

#include "canvas.h"

namespace ag {

constexpr int kSceneW = 600, kSceneH = 300;

// Vertical dithered gradient through the stops between rows y0 and y1.
void skyGradient(Image& img, const std::vector<RGBA>& stops, int y0, int y1);

// Fill everything below a noisy horizon. Returns the ridge heights.
std::vector<int> ridge(Image& img, uint32_t seed, double baseY, double amp,
                       double scale, RGBA colour, RGBA rimColour = RGBA(),
                       int octaves = 3);

// Jagged mountain range with snow (or light) on its upper slopes.
std::vector<int> mountains(Image& img, uint32_t seed, double baseY, double amp,
                           double period, RGBA body, RGBA shade, RGBA cap,
                           double capDepth);

void stars(Image& img, uint32_t seed, int count, int y0, int y1,
           const std::vector<RGBA>& colours, int sparkles = 0);

// Puffy pixel cloud made of overlapping circles, shaded underneath.
void cloud(Image& img, uint32_t seed, double cx, double cy, double size,
           RGBA light, RGBA shade);

// Soft round glow as dithered rings of a colour over what is there.
void glow(Image& img, double cx, double cy, double r, RGBA c, double strength);

}  // namespace ag
