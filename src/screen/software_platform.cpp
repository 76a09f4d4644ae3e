// The software screen and drawing on it: draws are listed per tick and
// drawn when the screen is looked at, redrawing only what changed.
#include "screen/software_platform.h"

#include <cstring>
#include <utility>

#include "screen/png_file.h"

namespace zembrolt {

SoftwarePlatform::SoftwarePlatform() = default;

SoftwarePlatform::~SoftwarePlatform() = default;

void SoftwarePlatform::closeScreen() {
  canvas_.reset();
  retained_.reset();
  pixels_.clear();
  drawer_ = nullptr;
  pending_.clear();
  drawn_.clear();
  pendingDrawn_ = true;
  width_ = height_ = 0;
}

bool SoftwarePlatform::openScreen(int width, int height, std::string& error) {
  closeScreen();
  if (width < 1 || height < 1) {
    error = "bad screen size";
    return false;
  }
  pixels_.assign(static_cast<std::size_t>(width) * height * 4, 0);
  canvas_ = std::make_unique<raster::Canvas>(raster::PixelRows{
      pixels_.data(), width, height, static_cast<std::ptrdiff_t>(width) * 4});
  retained_ = std::make_unique<raster::RetainedFrame>(width, height);
  unshown_.assign(1, raster::Rect{0, 0, width, height});
  width_ = width;
  height_ = height;
  return true;
}

bool SoftwarePlatform::openListedScreen(int width, int height,
                                        ListDrawer drawer, std::string& error) {
  closeScreen();
  if (width < 1 || height < 1) {
    error = "bad screen size";
    return false;
  }
  drawer_ = std::move(drawer);
  width_ = width;
  height_ = height;
  return true;
}

void SoftwarePlatform::clearScreen() {
  pending_.clear();
  pendingDrawn_ = false;
}

void SoftwarePlatform::record(raster::DrawCommand command) {
  pending_.push_back(std::move(command));
  pendingDrawn_ = false;
}

// The listed draws onto the screen, repeats left out.
void SoftwarePlatform::rasteriseScreen() {
  if (pendingDrawn_) return;
  pendingDrawn_ = true;
  raster::withoutRepeatedDraws(pending_, drawn_, repeatScratch_);
  if (canvas_) {
    const auto& changed = retained_->draw(*canvas_, drawn_);
    unshown_.insert(unshown_.end(), changed.begin(), changed.end());
  } else if (drawer_) {
    drawer_(drawn_);
  }
  drawn_.clear();  // scratch: holds no picture between ticks
}

Color SoftwarePlatform::screenPixel(int x, int y) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    return {0, 0, 0, 0};
  }
  rasteriseScreen();
  if (!canvas_) return {0, 0, 0, 0};
  const std::uint8_t* p = canvas_->at(x, y);
  return {p[0], p[1], p[2], p[3]};
}

void SoftwarePlatform::redrawScreenInFull(std::vector<std::uint8_t>& rgba) {
  rgba.clear();
  if (!canvas_) return;
  const int w = width_;
  const int h = height_;
  rgba.assign(static_cast<std::size_t>(w) * h * 4, 0);
  raster::Canvas fresh({rgba.data(), w, h, static_cast<std::ptrdiff_t>(w) * 4});
  for (const raster::DrawCommand& c : pending_) raster::rasterise(fresh, c);
}

bool SoftwarePlatform::readScreen(std::vector<std::uint8_t>& rgba,
                                  std::string& error) {
  rgba.assign(pixels_.size(), 0);
  rasteriseScreen();
  if (!canvas_) {
    rgba.clear();
    error = "no screen is open";
    return false;
  }
  rgba = pixels_;
  return true;
}

void SoftwarePlatform::writeScreen(const std::vector<std::uint8_t>& rgba) {
  const int w = width_;
  const int h = height_;
  if (rgba.size() != static_cast<std::size_t>(w) * h * 4) return;
  // The screen shows these pixels now, not a list: the next list is drawn
  // whole, and the host shows all of it.
  pendingDrawn_ = true;
  if (!canvas_) return;
  retained_->forget();
  unshown_.assign(1, raster::Rect{0, 0, w, h});
  std::memcpy(pixels_.data(), rgba.data(), rgba.size());
}

bool SoftwarePlatform::saveScreenPng(const std::string& path,
                                     std::string& error) {
  std::vector<std::uint8_t> rgba;
  return readScreen(rgba, error) &&
         savePng(rgba, width_, height_, path, error);
}

void SoftwarePlatform::drawDecoded(const DecodedRef& picture,
                                   const GeoM& transform) {
  if (!drawing_ || !picture || picture->width < 1 || picture->height < 1 ||
      picture->rgba.size() <
          static_cast<std::size_t>(picture->width) * picture->height * 4) {
    return;
  }
  record(raster::DrawCommand::image(raster::canonical(transform), picture,
                                    raster::alphaIsBinary(*picture)));
}

void SoftwarePlatform::drawPicture(PictureId picture, const GeoM& transform) {
  if (!drawing_) return;
  const Known& k = known(picture);
  if (!k.picture) return;
  record(raster::DrawCommand::image(raster::canonical(transform), k.picture,
                                    k.info.opaqueOrClear));
}

void SoftwarePlatform::drawSolid(int w, int h, Color color,
                                 const GeoM& transform) {
  if (!drawing_ || color.a == 0) return;
  record(raster::DrawCommand::solid(raster::canonical(transform), w, h, color));
}

void SoftwarePlatform::print(const std::string& text) {
  if (!drawing_) return;
  record(raster::DrawCommand::glyphs(text));
}

}  // namespace zembrolt
