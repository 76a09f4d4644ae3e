// The window's size: a whole multiple of the game's 1200x600, so its pixel
// art scales by whole factors, held to the screen's usable area.
#pragma once

#include <algorithm>

#include "host/picture_fit.h"

namespace zembrolt {

// The largest whole multiple of the game's size that fits an area (the
// display's usable bounds, a window); 0 when not even 1x does.
constexpr int fittingScale(int areaW, int areaH, int gameW, int gameH) {
  if (gameW < 1 || gameH < 1 || areaW < 0 || areaH < 0) return 0;
  return std::min(areaW / gameW, areaH / gameH);
}

struct OpeningWindow {
  int w = 0, h = 0;
  int scale = 0;  // its whole multiple; 0 when smaller than the game
  // The scale asked for on the command line when it did not fit (then
  // told in one line), else 0.
  int unfitAsked = 0;
  bool operator==(const OpeningWindow&) const = default;
};

// The window as it opens: the scale asked for on the command line, else
// the one remembered, else as large as fits; never larger than fits the
// usable area (areaW x areaH; 0 x 0 when unknown: then nothing is held
// back, and with nothing asked or remembered it is 1x). Where not even 1x
// fits, the largest size of the game's shape that does (the picture scaled
// down into it, host/picture_fit.h).
inline OpeningWindow openingWindow(int asked, int remembered, int areaW,
                                   int areaH, int gameW, int gameH) {
  const int wanted = asked > 0 ? asked : remembered;
  const bool known = areaW > 0 && areaH > 0;
  const int fits = fittingScale(areaW, areaH, gameW, gameH);
  int scale = known ? (wanted > 0 ? std::min(wanted, fits) : fits)
                    : std::max(wanted, 1);
  OpeningWindow window{.w = scale * gameW,
                       .h = scale * gameH,
                       .scale = scale,
                       .unfitAsked = known && asked > fits ? asked : 0};
  if (scale == 0) {
    const PictureFit fit = fitPicture(areaW, areaH, gameW, gameH, false);
    window.w = fit.w;
    window.h = fit.h;
  }
  return window;
}

}  // namespace zembrolt
