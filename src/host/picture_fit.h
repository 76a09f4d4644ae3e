// How the game's picture fills a window or a screen: the one rule every
// host follows (the SDL window here; the browser page has the same rule in
// JavaScript, so any change is made in both).
//
// The rule, for a picture of W x H pixels (the game's 1200x600) in an area
// of AW x AH pixels (a window's or screen's drawable pixels):
//
//  1. k = min(floor(AW / W), floor(AH / H)): the largest whole multiple
//     that fits.
//  2. The largest fit of the same shape: F = min(AW / W, AH / H), not
//     rounded; its size is AW x floor(AW * H / W) when the width limits it
//     (AW * H <= AH * W), else floor(AH * W / H) x AH.
//  3. If k >= 1 and the whole multiple reaches at least three quarters of
//     that fit (4 * k >= 3 * F; in integers, 4 * k * W >= 3 * AW or
//     4 * k * H >= 3 * AH), the picture is shown k times its size, k x k
//     screen pixels for each of its pixels (nearest neighbour): whole
//     pixels.
//  4. Else it would leave more than a quarter of the room it could fill
//     unused (or no whole multiple fits at all, k = 0): sharp scaling. The
//     picture is first enlarged by nearest neighbour to n = k + 1 times its
//     size, then smoothly (bilinear) scaled down to the fit's size. Pixel
//     edges stay crisp: each of its pixels becomes a block of n * (fit /
//     (n * W)) screen pixels, with at most one blended screen pixel at its
//     edge. As 4 * k < 3 * F < 3 * (k + 1) there, sharp scaling only ever
//     happens below 3x (k is 0, 1 or 2, n at most 3).
//  5. With "whole pixels only" (the player's setting) step 4 is skipped
//     when k >= 1: k times, whatever room is left. Where not even 1x fits
//     (k = 0) the picture is scaled down as in step 4 all the same.
//
// The picture is centred: x = floor((AW - w) / 2), y = floor((AH - h) / 2).
// Examples (W x H = 1200x600): 1920x1080 gives sharp 1920x960 (1x would
// leave 37 % of the width); 2560x1440 gives 2x, 2400x1200; 3840x2160 gives
// 3x; 7680x4320 gives 6x; 1366x768 gives 1x; 800x600 gives sharp 800x400.
#pragma once

namespace zembrolt {

struct PictureFit {
  int x = 0, y = 0;  // where the picture's top left corner goes
  int w = 0, h = 0;  // its size on the screen
  // Nearest-neighbour enlargement first: the whole multiple (1 when none
  // fits). When `smooth`, the result is then scaled smoothly to w x h.
  int upscale = 1;
  bool smooth = false;
  bool operator==(const PictureFit&) const = default;
};

// The rule above. An empty area (or picture) gives an empty fit at 0, 0.
PictureFit fitPicture(int areaW, int areaH, int pictureW, int pictureH,
                      bool wholePixelsOnly);

}  // namespace zembrolt
