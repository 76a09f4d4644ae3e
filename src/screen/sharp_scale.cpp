#include "screen/sharp_scale.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zembrolt {

namespace {

// a's and b's channels mixed, b weighing `weight` of 256.
inline std::uint32_t mix(const std::uint8_t* a, const std::uint8_t* b,
                         int weight, int channel) {
  return (a[channel] * (256 - weight) + b[channel] * weight + 128) >> 8;
}

}  // namespace

// The bilinear sample of each picture pixel's centre, in the enlarged
// screen's pixels, taken back to the screen pixels it falls between.
void SharpScale::makeTaps(int screenSize, int n, int size,
                          std::vector<Tap>& taps, std::vector<Reach>& reach) {
  const int enlarged = screenSize * n;
  taps.assign(static_cast<std::size_t>(size), Tap{});
  reach.assign(static_cast<std::size_t>(screenSize), Reach{});
  for (int i = 0; i < size; ++i) {
    const double u = (i + 0.5) * enlarged / size - 0.5;
    const int below =
        std::clamp(static_cast<int>(std::floor(u)), 0, enlarged - 1);
    const int above = std::min(below + 1, enlarged - 1);
    Tap& tap = taps[static_cast<std::size_t>(i)];
    tap.from = below / n;
    tap.next = above / n;
    const double t = std::clamp(u - below, 0.0, 1.0);
    tap.weight =
        tap.from == tap.next ? 0 : static_cast<int>(std::lround(t * 256));
    for (const int s : {tap.from, tap.next}) {
      Reach& r = reach[static_cast<std::size_t>(s)];
      if (r.last < r.first) r.first = i;
      r.last = i;
    }
  }
  // Scaled down, some screen pixels are nobody's: theirs is the reach of
  // the pixels on either side, so a rectangle's reach is still its first
  // pixel's first and its last pixel's last.
  std::vector<bool> taken(reach.size());
  for (std::size_t s = 0; s < reach.size(); ++s) {
    taken[s] = reach[s].last >= reach[s].first;
  }
  int last = -1;
  for (std::size_t s = 0; s < reach.size(); ++s) {
    if (!taken[s]) reach[s].last = last;
    last = reach[s].last;
  }
  int first = size;
  for (std::size_t s = reach.size(); s-- > 0;) {
    if (!taken[s]) reach[s].first = first;
    first = reach[s].first;
  }
}

bool SharpScale::setUp(int screenW, int screenH, int n, int w, int h) {
  if (screenW == screenW_ && screenH == screenH_ && n == n_ && w == width() &&
      h == height()) {
    return false;
  }
  screenW_ = screenW;
  screenH_ = screenH;
  n_ = n;
  makeTaps(screenW, n, w, columns_, columnReach_);
  makeTaps(screenH, n, h, rows_, rowReach_);
  rgba_.assign(static_cast<std::size_t>(w) * h * 4, 0);
  return true;
}

raster::Rect SharpScale::redraw(const raster::Canvas& screen,
                                const raster::Rect& changed) {
  const raster::Rect r{std::max(changed.x0, 0), std::max(changed.y0, 0),
                       std::min(changed.x1, screenW_),
                       std::min(changed.y1, screenH_)};
  if (r.empty()) return {};
  // Reach grows with the screen pixel: the first and last pixels tell.
  const raster::Rect part{
      columnReach_[static_cast<std::size_t>(r.x0)].first,
      rowReach_[static_cast<std::size_t>(r.y0)].first,
      columnReach_[static_cast<std::size_t>(r.x1 - 1)].last + 1,
      rowReach_[static_cast<std::size_t>(r.y1 - 1)].last + 1};
  redrawPart(screen, part);
  return part;
}

void SharpScale::redrawAll(const raster::Canvas& screen) {
  redrawPart(screen, {0, 0, width(), height()});
}

void SharpScale::redrawPart(const raster::Canvas& screen,
                            const raster::Rect& part) {
  for (int y = part.y0; y < part.y1; ++y) {
    const Tap& row = rows_[static_cast<std::size_t>(y)];
    std::uint8_t* out = rgba_.data() + (static_cast<std::size_t>(y) * width() +
                                        static_cast<std::size_t>(part.x0)) *
                                           4;
    for (int x = part.x0; x < part.x1; ++x, out += 4) {
      const Tap& column = columns_[static_cast<std::size_t>(x)];
      const std::uint8_t* a = screen.at(column.from, row.from);
      if (column.weight == 0 && row.weight == 0) {
        std::memcpy(out, a, 4);  // inside one screen pixel's block
        continue;
      }
      const std::uint8_t* b = screen.at(column.next, row.from);
      const std::uint8_t* c = screen.at(column.from, row.next);
      const std::uint8_t* d = screen.at(column.next, row.next);
      for (int ch = 0; ch < 4; ++ch) {
        const std::uint32_t top = mix(a, b, column.weight, ch);
        const std::uint32_t bottom = mix(c, d, column.weight, ch);
        out[ch] = static_cast<std::uint8_t>(
            (top * (256 - row.weight) + bottom * row.weight + 128) >> 8);
      }
    }
  }
}

}  // namespace zembrolt
