// The software screen: pictures decoded to RGBA (each file once), the
// tick's draws kept as a list, and the exact screen they are drawn on when
// someone looks at it (shown, saved, read). Headless hosts use it as it is;
// a window host either shows its screen or, drawing with a GPU, takes the
// list and draws it itself. It is the game's screen and answers the
// catalogue's questions about pictures.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/catalogue.h"
#include "game/screen.h"
#include "screen/decoded_picture.h"
#include "screen/draw_list.h"
#include "screen/pictures_ahead.h"
#include "screen/raster.h"
#include "screen/retained_frame.h"

namespace zembrolt {

class SoftwarePlatform final : public Screen, public PictureCatalogue {
 public:
  // Draws a tick's list, repeats left out, for a host that draws it itself.
  // It may take the list's draws.
  using ListDrawer = std::function<void(raster::DrawList& list)>;

  SoftwarePlatform();
  ~SoftwarePlatform() override;
  SoftwarePlatform(const SoftwarePlatform&) = delete;
  SoftwarePlatform& operator=(const SoftwarePlatform&) = delete;

  // An exact screen of this size in memory, cleared to transparent.
  bool openScreen(int width, int height, std::string& error);
  // A screen of this size without pixels here: `drawer` draws its lists.
  bool openListedScreen(int width, int height, ListDrawer drawer,
                        std::string& error);
  // No screen any more; decoded files stay.
  void closeScreen();
  int width() const { return width_; }
  int height() const { return height_; }
  // The screen's pixels, or nullptr for a listed screen or none.
  raster::Canvas* canvas() { return canvas_.get(); }
  // Rectangles drawn anew since the host last showed them; the host clears
  // it once shown.
  std::vector<raster::Rect>& unshown() { return unshown_; }

  // Off: drawing and debug text do nothing (long logic-only runs).
  void setDrawing(bool on) { drawing_ = on; }
  // Clears the screen to fully transparent, as before every tick.
  void clearScreen();
  // Draws the tick's list now (else that waits until the screen is shown,
  // saved or read).
  void rasteriseScreen();
  // This tick's draws so far.
  const raster::DrawList& pendingDraws() const { return pending_; }

  // RGBA of one screen pixel; transparent off the screen (tests).
  Color screenPixel(int x, int y);
  // RGBA rows of the screen as this tick's draws give it drawn one by one
  // on a cleared screen, nothing kept or left out (tests).
  void redrawScreenInFull(std::vector<std::uint8_t>& rgba);
  // RGBA rows of the screen as it is shown.
  bool readScreen(std::vector<std::uint8_t>& rgba, std::string& error);
  // Puts back pixels readScreen gave, exactly: copied, not blended. On a
  // listed screen only marks the list drawn; the host puts the pixels back.
  void writeScreen(const std::vector<std::uint8_t>& rgba);
  bool saveScreenPng(const std::string& path, std::string& error);

  // Pixels kept for decoded pictures, all paths together, at most: ten
  // times what the game's own pictures take. A picture that would pass it
  // is not decoded (it counts as unreadable, as a damaged file does).
  static constexpr std::size_t pictureMemoryBudget = std::size_t{256} << 20;
  std::size_t decodedPictureBytes() const { return decodedBytes_; }

  // Starts decoding these files on a thread of their own (a window's first
  // pictures, while it opens); decodePicture takes them from there, the
  // same pictures it would have decoded itself.
  void decodeAhead(std::vector<std::string> paths);
  // nullptr when the file cannot be read or decoded (the empty path
  // included). Each path is decoded once; failures are remembered too.
  const DecodedRef& decodePicture(const std::string& path) const;
  const DecodedRef& decodePicture(PictureId id) const;

  // The catalogue's pictures.
  std::optional<PictureInfo> picture(PictureId id) const override;

  // A decoded picture through the transform, as drawPicture draws a
  // file's (tests of the rasteriser draw their own pictures).
  void drawDecoded(const DecodedRef& picture, const GeoM& transform);

  // The game's screen.
  void drawPicture(PictureId picture, const GeoM& transform) override;
  void drawSolid(int w, int h, Color color, const GeoM& transform) override;
  void print(const std::string& text) override;

 private:
  void record(raster::DrawCommand command);

  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
  std::unique_ptr<raster::Canvas> canvas_;
  std::unique_ptr<raster::RetainedFrame> retained_;
  ListDrawer drawer_;
  raster::DrawList pending_;           // this tick's draws so far
  raster::DrawList drawn_;             // the same, repeats left out
  bool pendingDrawn_ = true;           // the screen shows `pending_`
  std::vector<raster::Rect> unshown_;  // changed since the host showed it
  std::unordered_map<std::uint64_t, std::size_t> repeatScratch_;
  bool drawing_ = true;

  // Decoded files, by path; the game's own pictures also by number, with
  // what the catalogue tells of them.
  struct Known {
    bool looked = false;
    DecodedRef picture;
    PictureInfo info;
  };
  mutable std::unordered_map<std::string, DecodedRef> decoded_;
  mutable std::array<Known, pictureFiles.size()> byNumber_{};
  mutable std::size_t decodedBytes_ = 0;  // pixels of `decoded_`
  mutable std::unique_ptr<PicturesAhead> ahead_;

  const Known& known(PictureId id) const;
};

}  // namespace zembrolt
