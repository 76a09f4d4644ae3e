/*
 * Works out in whole numbers where the picture goes: fitPicture settles the size, by whole
 * multiple or scaled fit, and centred places it.
 */
#include "host/picture_fit.h"

#include <algorithm>

namespace zembrolt {

namespace {

PictureFit centred(int areaW, int areaH, int w, int h) {
  return {.x = (areaW - w) / 2, .y = (areaH - h) / 2, .w = w, .h = h};
}

}  // namespace

PictureFit fitPicture(int areaW, int areaH, int pictureW, int pictureH,
                      bool wholePixelsOnly) {
  if (areaW < 1 || areaH < 1 || pictureW < 1 || pictureH < 1) return {};
  // In 64 bits: an 8K area times a picture's side passes 2^31 easily
  // enough for odd pictures.
  const long long aw = areaW, ah = areaH, pw = pictureW, ph = pictureH;
  const long long k = std::min(aw / pw, ah / ph);
  // For 1200x600 in 1366x768, k is 1 and 4 * 1200 = 4800 reaches 3 * 1366 = 4098: near enough.
  const bool nearFit = 4 * k * pw >= 3 * aw || 4 * k * ph >= 3 * ah;
  if (k >= 1 && (nearFit || wholePixelsOnly)) {
    PictureFit fit = centred(areaW, areaH, static_cast<int>(k * pw),
                             static_cast<int>(k * ph));
    fit.upscale = static_cast<int>(k);
    return fit;
  }
  const bool widthLimits = aw * ph <= ah * pw;
  const long long w = widthLimits ? aw : ah * pw / ph;
  const long long h = widthLimits ? aw * ph / pw : ah;
  // Division can round a side to 0: 1200x600 in 1x100 gives height 1 * 600 / 1200 = 0, raised here
  // to 1.
  PictureFit fit = centred(areaW, areaH, static_cast<int>(std::max(1LL, w)),
                           static_cast<int>(std::max(1LL, h)));
  fit.upscale = static_cast<int>(k + 1);
  fit.smooth = true;
  return fit;
}

}  // namespace zembrolt
