// The one palette every picture draws from, grouped in ramps from dark to
// light, so all screens share the same look.
#pragma once

#include "canvas.h"

namespace ag::pal {

// Neutral ink and greys (outlines, shadows, lettering).
constexpr RGBA ink = hex(0x161627);
constexpr RGBA night = hex(0x232242);
constexpr RGBA slate = hex(0x3a3f63);
constexpr RGBA steel = hex(0x5d6a8c);
constexpr RGBA mist = hex(0x93a6c0);
constexpr RGBA cloud = hex(0xc8d6e5);
constexpr RGBA snow = hex(0xf2f6fa);
constexpr RGBA white = hex(0xffffff);

// Ice and cold blues.
constexpr RGBA ice0 = hex(0x1d4a7a);
constexpr RGBA ice1 = hex(0x2f78b4);
constexpr RGBA ice2 = hex(0x5aaee0);
constexpr RGBA ice3 = hex(0x96d8f2);
constexpr RGBA ice4 = hex(0xd2f2fb);

// Twilight skies.
constexpr RGBA sky0 = hex(0x151a3d);
constexpr RGBA sky1 = hex(0x1f3463);
constexpr RGBA sky2 = hex(0x2f5789);
constexpr RGBA sky3 = hex(0x4a82b0);
constexpr RGBA sky4 = hex(0x7fb4d4);

// Greens (grass, pipes, aurora).
constexpr RGBA green0 = hex(0x173b33);
constexpr RGBA green1 = hex(0x1f6143);
constexpr RGBA green2 = hex(0x2f8f4e);
constexpr RGBA green3 = hex(0x5cbf5a);
constexpr RGBA green4 = hex(0xa6e26b);

// Stone greys with a warm cast.
constexpr RGBA rock0 = hex(0x2e2a36);
constexpr RGBA rock1 = hex(0x4b4652);
constexpr RGBA rock2 = hex(0x6e6874);
constexpr RGBA rock3 = hex(0x958e96);
constexpr RGBA rock4 = hex(0xbdb5b8);

// Wood and earth browns.
constexpr RGBA wood0 = hex(0x3b2226);
constexpr RGBA wood1 = hex(0x643a2f);
constexpr RGBA wood2 = hex(0x935639);
constexpr RGBA wood3 = hex(0xbf7d48);
constexpr RGBA wood4 = hex(0xe0a868);

// Brick reds and warm accents.
constexpr RGBA red0 = hex(0x4a1a2c);
constexpr RGBA red1 = hex(0x7e2638);
constexpr RGBA red2 = hex(0xb33a3a);
constexpr RGBA red3 = hex(0xe0613f);
constexpr RGBA orange = hex(0xf08a3c);
constexpr RGBA gold = hex(0xf7b944);
constexpr RGBA yellow = hex(0xfce37c);
constexpr RGBA cream = hex(0xfff4c9);

// Sand and desert stone.
constexpr RGBA sand0 = hex(0x7a4a32);
constexpr RGBA sand1 = hex(0xa86b40);
constexpr RGBA sand2 = hex(0xd39a59);
constexpr RGBA sand3 = hex(0xebc47e);
constexpr RGBA sand4 = hex(0xf8e2a8);

// Purples (moon, menus, dusk).
constexpr RGBA plum0 = hex(0x1b1230);
constexpr RGBA plum1 = hex(0x33214f);
constexpr RGBA plum2 = hex(0x553573);
constexpr RGBA plum3 = hex(0x82529a);
constexpr RGBA plum4 = hex(0xb886c0);
constexpr RGBA pink = hex(0xe58aa0);

// Teals (city bins, accents).
constexpr RGBA teal0 = hex(0x13393f);
constexpr RGBA teal1 = hex(0x1d6168);
constexpr RGBA teal2 = hex(0x2c9196);
constexpr RGBA teal3 = hex(0x5cc5bd);

}  // namespace ag::pal
