// SDL2 binding of the platform: the screen and drawing on it. Pictures and
// the tick's draw list are the software screen's (src/screen).
//
// Two ways to draw the screen:
//  - a window with a GPU draws the list with SDL textures and
//    SDL_RenderGeometry on a render-target texture, scaled to the window
//    when presented;
//  - everywhere else (the tests, a window without a GPU or with OpenGL
//    rasterised on the CPU, as under Xvfb) the software screen draws it with
//    our own rasteriser, shown through the window's own surface. SDL's software
//    renderer cannot stand in here: it truncates vertices to whole pixels, maps
//    textures onto one texel less than they have (a quarter-turned sprite loses
//    its last column) and overflows on full-screen triangles.
// Both follow the rules a GPU does: a pixel is drawn when its centre is
// inside the shape (top-left rule on the edges), it takes the texel under
// its centre, and blends source-over; they agree pixel for pixel on
// translations, quarter turns, mirrors and whole scales.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "screen/debug_font.h"
#include "screen/png_file.h"
#include "sdl/sdl_platform_impl.h"

namespace zembrolt {

namespace sdl {

SDL_Surface* newRgbaSurface(int w, int h) {
  return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
}

}  // namespace sdl

using sdl::newRgbaSurface;

SdlPlatform::Impl::~Impl() {
  release();
  if (gamepads) {
    gamepads.reset();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }
  if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Everything tied to the current screen; the picture and decode caches
// stay, pictures do not depend on a renderer.
void SdlPlatform::Impl::release() {
  dropTextures();
  if (target) SDL_DestroyTexture(target);
  if (sharpTarget) SDL_DestroyTexture(sharpTarget);
  if (renderer) SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
  if (rendererSurface) SDL_FreeSurface(rendererSurface);
  if (canvasSurface) SDL_FreeSurface(canvasSurface);
  if (sharpSurface) SDL_FreeSurface(sharpSurface);
  target = nullptr;
  sharpTarget = nullptr;
  sharpSurface = nullptr;
  sharp = SharpScale{};
  shownFit = PictureFit{};
  renderer = nullptr;
  window = nullptr;
  rendererSurface = nullptr;
  canvasSurface = nullptr;
  software.closeScreen();
  onTarget.clear();
}

// The exact software screen, its pixels shown in a window as they are:
// copied, not blended.
bool SdlPlatform::Impl::makeCanvas(int w, int h, std::string& error) {
  if (!software.openScreen(w, h, error)) return false;
  canvasSurface = SDL_CreateRGBSurfaceWithFormatFrom(
      software.canvas()->at(0, 0), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
  if (!canvasSurface) {
    error = SDL_GetError();
    software.closeScreen();
    return false;
  }
  SDL_SetSurfaceBlendMode(canvasSurface, SDL_BLENDMODE_NONE);
  return true;
}

bool SdlPlatform::Impl::makeTarget(int w, int h, std::string& error) {
  if (!software.openListedScreen(
          w, h, [this](raster::DrawList& drawn) { drawTarget(drawn); },
          error)) {
    return false;
  }
  target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                             SDL_TEXTUREACCESS_TARGET, w, h);
  if (!target) {
    error = SDL_GetError();
    return false;
  }
  SDL_SetTextureScaleMode(target, SDL_ScaleModeNearest);
  // Presented as is: the bars and the clear are black, and what was drawn
  // on transparent already holds its colour times its alpha.
  SDL_SetTextureBlendMode(target, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  clearTarget();
  return true;
}

// A picture that only the target's list still holds is gone for the game:
// let it go, with its texture; the target is drawn anew next time.
void SdlPlatform::Impl::forgetLonePictures() {
  for (const raster::DrawCommand& c : onTarget) {
    if (c.picture && c.picture.use_count() == 1) {
      onTarget.clear();
      targetStale = true;
      return;
    }
  }
}

void SdlPlatform::Impl::clearTarget() {
  SDL_SetRenderTarget(renderer, target);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  SDL_RenderClear(renderer);
  onTarget.clear();
  targetStale = false;
}

// The listed draws through SDL, unless the target already shows them.
void SdlPlatform::Impl::drawTarget(raster::DrawList& drawn) {
  if (!targetStale && drawn.size() == onTarget.size() &&
      raster::commonPrefix(drawn, onTarget) == drawn.size()) {
    return;
  }
  clearTarget();
  for (const raster::DrawCommand& c : drawn) {
    switch (c.kind) {
      case raster::DrawCommand::Kind::Image:
        if (SDL_Texture* texture = textureFor(c.picture)) {
          drawGeometry(c.m, c.picture->width, c.picture->height, texture,
                       {255, 255, 255, 255});
        }
        break;
      case raster::DrawCommand::Kind::Solid:
        drawGeometry(c.m, c.w, c.h, nullptr,
                     {c.color.r, c.color.g, c.color.b, c.color.a});
        break;
      case raster::DrawCommand::Kind::Text:
        drawText(c.text);
        break;
    }
  }
  onTarget.swap(drawn);
}

// The picture's rectangle through the transform, as two triangles.
void SdlPlatform::Impl::drawGeometry(const raster::Affine& m, int w, int h,
                                     SDL_Texture* texture, SDL_Color color) {
  const double cx[4] = {0, static_cast<double>(w), static_cast<double>(w), 0};
  const double cy[4] = {0, 0, static_cast<double>(h), static_cast<double>(h)};
  // The raster::texelNudge, within the [0, 1] SDL insists on thanks to the
  // texture's spare column and row.
  const double nudge = raster::texelNudge;
  const double tw = w + 1;
  const double th = h + 1;
  const float u0 = static_cast<float>(nudge / tw);
  const float u1 = static_cast<float>((w + nudge) / tw);
  const float v0 = static_cast<float>(nudge / th);
  const float v1 = static_cast<float>((h + nudge) / th);
  const float u[4] = {u0, u1, u1, u0};
  const float v[4] = {v0, v0, v1, v1};
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) {
    const double x = raster::snapNoise(m.a * cx[i] + m.c * cy[i] + m.tx);
    const double y = raster::snapNoise(m.b * cx[i] + m.d * cy[i] + m.ty);
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    vertices[i].position = {static_cast<float>(x), static_cast<float>(y)};
    vertices[i].color = color;
    vertices[i].tex_coord = {u[i], v[i]};
  }
  static constexpr int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer, texture, vertices, 4, indices, 6);
}

// The debug font's text on the render target.
void SdlPlatform::Impl::drawText(const std::string& text) {
  // Shadows first, all of them, so no shadow covers a glyph.
  if (!fontAtlas) {
    fontAtlas = std::make_shared<const DecodedPicture>(debug_font::atlas());
  }
  SDL_Texture* atlas = textureFor(fontAtlas);
  if (!atlas) return;
  for (const int shade : {0, 255}) {
    const int offset = shade == 0 ? 1 : 0;
    SDL_SetTextureColorMod(atlas, shade, shade, shade);
    debug_font::forEachCell(text, [&](char ch, int col, int line) {
      const int code = static_cast<unsigned char>(ch);
      if (code < debug_font::firstChar || code > debug_font::lastChar) return;
      const SDL_Rect from{
          (code - debug_font::firstChar) * debug_font::cellWidth, 0,
          debug_font::cellWidth, debug_font::cellHeight};
      const SDL_Rect to{col * debug_font::cellWidth + offset,
                        line * debug_font::cellHeight + offset,
                        debug_font::cellWidth, debug_font::cellHeight};
      SDL_RenderCopy(renderer, atlas, &from, &to);
    });
  }
  SDL_SetTextureColorMod(atlas, 255, 255, 255);
}

// The screen as RGBA rows (tests, screenshots).
bool SdlPlatform::Impl::readScreen(std::vector<std::uint8_t>& rgba,
                                   std::string& error) {
  if (!target) return software.readScreen(rgba, error);
  const int w = software.width();
  const int h = software.height();
  rgba.assign(static_cast<std::size_t>(w) * h * 4, 0);
  software.rasteriseScreen();
  SDL_SetRenderTarget(renderer, target);
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32,
                           rgba.data(), w * 4) != 0) {
    error = SDL_GetError();
    return false;
  }
  return true;
}

// Puts back pixels readScreen gave, exactly: copied, not blended.
void SdlPlatform::Impl::writeScreen(const std::vector<std::uint8_t>& rgba) {
  const int w = software.width();
  const int h = software.height();
  if (rgba.size() != static_cast<std::size_t>(w) * h * 4) return;
  software.writeScreen(rgba);
  if (!target) return;
  onTarget.clear();
  targetStale = true;
  SDL_Texture* copy = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                        SDL_TEXTUREACCESS_STATIC, w, h);
  if (!copy) return;
  SDL_UpdateTexture(copy, nullptr, rgba.data(), w * 4);
  SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_NONE);
  SDL_SetRenderTarget(renderer, target);
  SDL_RenderCopy(renderer, copy, nullptr, nullptr);
  SDL_DestroyTexture(copy);
}

SdlPlatform::SdlPlatform() : impl_(std::make_unique<Impl>()) {}

SdlPlatform::~SdlPlatform() = default;

bool SdlPlatform::openOffscreen(int width, int height, std::string& error) {
  impl_->release();
  return impl_->software.openScreen(width, height, error);
}

bool SdlPlatform::openOffscreenRenderer(int width, int height,
                                        std::string& error) {
  Impl& m = *impl_;
  m.release();
  if (width < 1 || height < 1) {
    error = "bad screen size";
    return false;
  }
  m.rendererSurface = newRgbaSurface(width, height);
  if (m.rendererSurface) {
    m.renderer = SDL_CreateSoftwareRenderer(m.rendererSurface);
  }
  if (!m.renderer || !m.makeTarget(width, height, error)) {
    if (error.empty()) error = SDL_GetError();
    m.release();
    return false;
  }
  return true;
}

int SdlPlatform::width() const { return impl_->software.width(); }
int SdlPlatform::height() const { return impl_->software.height(); }

void SdlPlatform::setDrawing(bool on) { impl_->software.setDrawing(on); }

void SdlPlatform::clearScreen() {
  impl_->software.clearScreen();
  impl_->forgetLonePictures();
  impl_->dropDeadTextures();
}

void SdlPlatform::rasteriseScreen() { impl_->software.rasteriseScreen(); }

void SdlPlatform::keepScreen() {
  std::string ignored;
  if (!impl_->readScreen(impl_->keptScreen, ignored)) impl_->keptScreen.clear();
}

void SdlPlatform::restoreKeptScreen() { impl_->writeScreen(impl_->keptScreen); }

void SdlPlatform::clearWindowScreen() { impl_->software.clearScreen(); }

Color SdlPlatform::screenPixel(int x, int y) {
  Impl& m = *impl_;
  if (!m.target) return m.software.screenPixel(x, y);
  if (x < 0 || y < 0 || x >= m.software.width() ||
      y >= m.software.height()) {
    return {0, 0, 0, 0};
  }
  m.software.rasteriseScreen();
  std::uint8_t p[4] = {0, 0, 0, 0};
  const SDL_Rect one{x, y, 1, 1};
  SDL_SetRenderTarget(m.renderer, m.target);
  SDL_RenderReadPixels(m.renderer, &one, SDL_PIXELFORMAT_RGBA32, p, 4);
  return {p[0], p[1], p[2], p[3]};
}

void SdlPlatform::redrawScreenInFull(std::vector<std::uint8_t>& rgba) {
  impl_->software.redrawScreenInFull(rgba);
}

bool SdlPlatform::readScreen(std::vector<std::uint8_t>& rgba,
                             std::string& error) {
  return impl_->readScreen(rgba, error);
}

bool SdlPlatform::saveScreenPng(const std::string& path, std::string& error) {
  std::vector<std::uint8_t> rgba;
  if (!impl_->readScreen(rgba, error)) return false;
  return savePng(rgba, impl_->software.width(), impl_->software.height(), path,
                 error);
}

void SdlPlatform::decodeAhead(std::vector<std::string> paths) {
  impl_->picturesAhead = std::move(paths);
}

const DecodedRef& SdlPlatform::decodePicture(const std::string& path) {
  return impl_->software.decodePicture(path);
}

std::optional<PictureInfo> SdlPlatform::picture(PictureId id) const {
  return impl_->software.picture(id);
}

std::size_t SdlPlatform::decodedPictureBytes() const {
  return impl_->software.decodedPictureBytes();
}

void SdlPlatform::drawDecoded(const DecodedRef& picture,
                              const GeoM& transform) {
  impl_->software.drawDecoded(picture, transform);
}

void SdlPlatform::drawPicture(PictureId picture, const GeoM& transform) {
  impl_->software.drawPicture(picture, transform);
}

void SdlPlatform::drawSolid(int w, int h, Color color, const GeoM& transform) {
  impl_->software.drawSolid(w, h, color, transform);
}

void SdlPlatform::print(const std::string& text) {
  impl_->software.print(text);
}

}  // namespace zembrolt
