// The screen sharp-scaled for a window that whole multiples would leave
// too empty (host/picture_fit.h, step 4): each pixel enlarged by nearest
// neighbour to n times its size, then the whole smoothly (bilinear) to the
// size that fits, worked out in one pass from the screen's own pixels. Kept
// between frames: only what lies under the screen's changed rectangles is
// made again. No SDL.
#pragma once

#include <cstdint>
#include <vector>

#include "screen/raster.h"

namespace zembrolt {

class SharpScale {
 public:
  // For a screen of screenW x screenH pixels enlarged n times, then shown
  // at w x h. True when that is new: everything must be made again.
  bool setUp(int screenW, int screenH, int n, int w, int h);
  // Makes again what lies under `changed` (screen pixels); answers that
  // part, in this picture's pixels (empty when nothing).
  raster::Rect redraw(const raster::Canvas& screen,
                      const raster::Rect& changed);
  void redrawAll(const raster::Canvas& screen);

  // RGBA rows, width() * 4 bytes each.
  std::uint8_t* pixels() { return rgba_.data(); }
  int width() const { return static_cast<int>(columns_.size()); }
  int height() const { return static_cast<int>(rows_.size()); }

 private:
  // Where one picture pixel takes its colour from, along one axis: two
  // neighbouring screen pixels and the second one's weight, 0..256.
  struct Tap {
    int from = 0;
    int next = 0;
    int weight = 0;
  };
  // The picture pixels that take from each screen pixel: [first, last].
  struct Reach {
    int first = 0;
    int last = -1;
  };
  static void makeTaps(int screenSize, int n, int size, std::vector<Tap>& taps,
                       std::vector<Reach>& reach);
  void redrawPart(const raster::Canvas& screen, const raster::Rect& part);

  int screenW_ = 0, screenH_ = 0, n_ = 0;
  std::vector<Tap> columns_, rows_;
  std::vector<Reach> columnReach_, rowReach_;
  std::vector<std::uint8_t> rgba_;
};

}  // namespace zembrolt
