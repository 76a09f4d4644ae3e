// SDL2 binding of the platform.
//
// Two ways to draw the screen:
//  - a window with a GPU draws with SDL textures and SDL_RenderGeometry on a
//    render-target texture, scaled to the window when presented;
//  - everywhere else (zembrolt-sim, the tests, a window without a GPU or
//    with OpenGL rasterised on the CPU, as under Xvfb) the screen is an RGBA
//    surface drawn by our own rasteriser and shown through the window's own
//    surface. SDL's software renderer cannot stand in here: it truncates
//    vertices to whole pixels, maps textures onto one texel less than they
//    have (a quarter-turned sprite loses its last column) and overflows on
//    full-screen triangles.
// Both follow the rules a GPU does: a pixel is drawn when its centre is
// inside the shape (top-left rule on the edges), it takes the texel under
// its centre, and blends source-over; they agree pixel for pixel on
// translations, quarter turns, mirrors and whole scales.
#include "platform/sdl_platform.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/debug_font.h"
#include "platform/frame_pacer.h"
#include "platform/png_decode.h"
#include "platform/png_file.h"
#include "platform/process_exit.h"
#include "platform/window_video.h"

namespace zembrolt {
namespace {

// Sines and cosines of round angles miss their values by an ulp (cos(pi/2)
// is 6e-17, sin(pi/2) rounds to 1 only by luck), and so does everything
// summed from them: a corner meant for x = 200 lands on 199.99999999999997.
// Values that close to a 1/256 step go back onto it, so quarter turns,
// mirrors and half-pixel offsets hit exactly the pixels they mean.
double snapNoise(double v) {
  const double grid = std::round(v * 256.0) / 256.0;
  return std::fabs(v - grid) <= 1e-9 * std::max(1.0, std::fabs(v)) ? grid : v;
}

struct Affine {
  double a, b, c, d, tx, ty;
};

Affine canonical(const GeoM& g) {
  return {snapNoise(g.a), snapNoise(g.b),  snapNoise(g.c),
          snapNoise(g.d), snapNoise(g.tx), snapNoise(g.ty)};
}

// The first pixel whose centre is at or after v, kept within [lo, hi].
int pixelFrom(double v, int lo, int hi) {
  const double p = std::ceil(v - 0.5);
  if (!(p > lo)) return lo;
  if (p > hi) return hi;
  return static_cast<int>(p);
}

// Both ways of drawing sample a hair past the pixel centre, so a centre
// exactly on a texel boundary (half-pixel offsets) takes the texel after it
// however the arithmetic rounds: GPU interpolation lands a hair either side.
constexpr double texelNudge = 1.0 / 1024;

// floor(v) kept within [0, size): truncation is the floor once v > 0.
int clampIndex(double v, int size) {
  if (!(v > 0)) return 0;
  if (v >= size - 1) return size - 1;
  return static_cast<int>(v);
}

// Calls span(y, x0, x1) for each screen row with the pixels [x0, x1) whose
// centres lie in the parallelogram m([0,w] x [0,h]). On an edge through a
// centre the top-left rule decides, as on a GPU: left edges and flat top
// edges draw the pixel, the others do not, so pictures laid edge to edge
// neither overlap nor leave a gap.
template <typename Span>
void forEachSpan(const Affine& m, double w, double h, int screenW, int screenH,
                 Span&& span) {
  const double det = m.a * m.d - m.b * m.c;
  if (!std::isfinite(det) || det == 0) return;
  const double px[4] = {m.tx, m.a * w + m.tx, m.a * w + m.c * h + m.tx,
                        m.c * h + m.tx};
  const double py[4] = {m.ty, m.b * w + m.ty, m.b * w + m.d * h + m.ty,
                        m.d * h + m.ty};
  double minX = px[0], maxX = px[0], minY = py[0], maxY = py[0];
  for (int i = 0; i < 4; ++i) {
    if (!std::isfinite(px[i]) || !std::isfinite(py[i])) return;
    minX = std::min(minX, px[i]);
    maxX = std::max(maxX, px[i]);
    minY = std::min(minY, py[i]);
    maxY = std::max(maxY, py[i]);
  }
  const int y0 = pixelFrom(minY, 0, screenH);
  const int y1 = pixelFrom(maxY, 0, screenH);
  const int xs0 = pixelFrom(minX, 0, screenW);
  const int xs1 = pixelFrom(maxX, 0, screenW);
  if (y0 >= y1 || xs0 >= xs1) return;

  // Inward normals: the corners run clockwise on screen when det > 0.
  struct Edge {
    double ax, ay, nx, ny;
  };
  Edge edges[4];
  for (int i = 0; i < 4; ++i) {
    const int j = (i + 1) % 4;
    const double dx = px[j] - px[i];
    const double dy = py[j] - py[i];
    edges[i] =
        det > 0 ? Edge{px[i], py[i], -dy, dx} : Edge{px[i], py[i], dy, -dx};
  }
  for (int y = y0; y < y1; ++y) {
    const double yc = y + 0.5;
    int lo = xs0;
    int hi = xs1;
    bool empty = false;
    for (const Edge& e : edges) {
      if (e.nx == 0) {
        // Flat edge: the whole row is on one side. Top edges (inside below)
        // keep a row centred on them, bottom edges do not.
        const double side = e.ny * (yc - e.ay);
        if (e.ny > 0 ? side < 0 : side <= 0) {
          empty = true;
          break;
        }
        continue;
      }
      const double cross = e.ax - e.ny * (yc - e.ay) / e.nx;
      if (e.nx > 0) {
        lo = std::max(lo, pixelFrom(cross, xs0, xs1));  // left edge: drawn
      } else {
        hi = std::min(hi, pixelFrom(cross, xs0, xs1));  // right edge: not
      }
    }
    if (!empty && lo < hi) span(y, lo, hi);
  }
}

// Source-over with straight alpha, rounded to nearest: what SDL's BLEND mode
// does on a GPU.
inline void blendPixel(std::uint8_t* d, const std::uint8_t* s) {
  const unsigned a = s[3];
  if (a == 0) return;
  if (a == 255) {
    std::memcpy(d, s, 4);
    return;
  }
  const unsigned k = 255 - a;
  d[0] = static_cast<std::uint8_t>((s[0] * a + d[0] * k + 127) / 255);
  d[1] = static_cast<std::uint8_t>((s[1] * a + d[1] * k + 127) / 255);
  d[2] = static_cast<std::uint8_t>((s[2] * a + d[2] * k + 127) / 255);
  d[3] = static_cast<std::uint8_t>((a * 255 + d[3] * k + 127) / 255);
}

// Source-over of n neighbouring pixels from n neighbouring texels. Opaque
// runs (backgrounds, most of every sprite) are copied whole.
void blendRow(std::uint8_t* d, const std::uint8_t* s, int n) {
  int i = 0;
  while (i < n) {
    int j = i;
    while (j < n && s[j * 4 + 3] == 255) ++j;
    if (j > i) {
      std::memcpy(d + i * 4, s + i * 4, static_cast<std::size_t>(j - i) * 4);
      i = j;
    } else {
      blendPixel(d + i * 4, s + i * 4);
      ++i;
    }
  }
}

// The exact software screen: RGBA bytes in an SDL surface (for PNG saving
// and for showing in a window).
class Canvas {
 public:
  explicit Canvas(SDL_Surface* surface) : surface_(surface) {
    // Shown in a window as it is: copied, not blended.
    SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);
  }
  ~Canvas() { SDL_FreeSurface(surface_); }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  SDL_Surface* surface() const { return surface_; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }

  std::uint8_t* at(int x, int y) const {
    return static_cast<std::uint8_t*>(surface_->pixels) +
           static_cast<std::ptrdiff_t>(y) * surface_->pitch + x * 4;
  }

  void fill(Color c) {
    const std::uint8_t px[4] = {c.r, c.g, c.b, c.a};
    if (c.r == c.g && c.g == c.b && c.b == c.a) {
      // Clearing to transparent before every tick, mostly.
      for (int y = 0; y < height(); ++y) {
        std::memset(at(0, y), c.r, static_cast<std::size_t>(width()) * 4);
      }
      return;
    }
    for (int y = 0; y < height(); ++y) {
      std::uint8_t* row = at(0, y);
      for (int x = 0; x < width(); ++x) std::memcpy(row + x * 4, px, 4);
    }
  }

  void drawSolid(const Affine& m, int w, int h, Color c) {
    const std::uint8_t px[4] = {c.r, c.g, c.b, c.a};
    forEachSpan(m, w, h, width(), height(), [&](int y, int x0, int x1) {
      std::uint8_t* row = at(0, y);
      for (int x = x0; x < x1; ++x) blendPixel(row + x * 4, px);
    });
  }

  void drawImage(const Affine& m, const DecodedPicture& picture) {
    const int w = picture.width;
    const int h = picture.height;
    const double det = m.a * m.d - m.b * m.c;
    const std::uint8_t* texels = picture.rgba.data();
    // The texel under a pixel centre, (ex, ey) from the translation. Every
    // path below evaluates these same expressions, so they agree exactly.
    // A centre on a texel boundary takes the texel after it, and so does one
    // within texelNudge before it, as in drawGeometry.
    auto texelX = [&](double ex, double ey) {
      return clampIndex((m.d * ex - m.c * ey) / det + texelNudge, w);
    };
    auto texelY = [&](double ex, double ey) {
      return clampIndex((m.a * ey - m.b * ex) / det + texelNudge, h);
    };
    // Unturned and quarter-turned pictures (nearly all of them) look up
    // their columns once per draw instead of once per pixel.
    const bool upright = m.b == 0 && m.c == 0;
    const bool turned = m.a == 0 && m.d == 0;
    if (upright || turned) {
      columns_.resize(width());
      for (int x = 0; x < width(); ++x) {
        const double ex = x + 0.5 - m.tx;
        columns_[x] = upright ? texelX(ex, 0) : texelY(ex, 0);
      }
    }
    forEachSpan(m, w, h, width(), height(), [&](int y, int x0, int x1) {
      std::uint8_t* row = at(0, y);
      const double ey = y + 0.5 - m.ty;
      if (upright) {
        const std::uint8_t* line =
            texels + static_cast<std::size_t>(texelY(0, ey)) * w * 4;
        if (columns_[x1 - 1] - columns_[x0] == x1 - 1 - x0) {
          // Texel columns one after another (unscaled, unmirrored).
          blendRow(row + x0 * 4, line + columns_[x0] * 4, x1 - x0);
          return;
        }
        for (int x = x0; x < x1; ++x) {
          blendPixel(row + x * 4, line + columns_[x] * 4);
        }
      } else if (turned) {
        const std::uint8_t* column = texels + texelX(0, ey) * 4;
        for (int x = x0; x < x1; ++x) {
          blendPixel(row + x * 4,
                     column + static_cast<std::size_t>(columns_[x]) * w * 4);
        }
      } else {
        // Any other angle: no exactness to keep, so step along the row with
        // multiplications instead of dividing at every pixel.
        const double uRow = -m.c * ey / det + texelNudge;
        const double vRow = m.a * ey / det + texelNudge;
        const double du = m.d / det;
        const double dv = -m.b / det;
        for (int x = x0; x < x1; ++x) {
          const double ex = x + 0.5 - m.tx;
          const int tx = clampIndex(uRow + du * ex, w);
          const int ty = clampIndex(vRow + dv * ex, h);
          const std::size_t i = static_cast<std::size_t>(ty) * w + tx;
          blendPixel(row + x * 4, texels + i * 4);
        }
      }
    });
  }

  void drawGlyphs(const std::string& text, int dx, int dy, Color c) {
    const std::uint8_t px[4] = {c.r, c.g, c.b, c.a};
    int col = 0;
    int line = 0;
    for (const char ch : text) {
      if (ch == '\n') {
        col = 0;
        ++line;
        continue;
      }
      const int ox = col * debug_font::cellWidth + dx;
      const int oy = line * debug_font::cellHeight + dy;
      ++col;
      for (int y = 0; y < debug_font::cellHeight; ++y) {
        const int sy = oy + y;
        if (sy < 0 || sy >= height()) continue;
        for (int x = 0; x < debug_font::cellWidth; ++x) {
          const int sx = ox + x;
          if (sx < 0 || sx >= width()) continue;
          if (debug_font::glyphPixel(ch, x, y)) blendPixel(at(sx, sy), px);
        }
      }
    }
  }

 private:
  SDL_Surface* surface_;
  std::vector<int> columns_;
};

SDL_Surface* newRgbaSurface(int w, int h) {
  return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
}

// A decoded image shared with every other picture made from it, or a single
// colour (blank and filled pictures). Nothing in it belongs to a renderer, so
// pictures can be made before any screen exists.
class SdlPicture final : public Picture {
 public:
  SdlPicture(int w, int h, DecodedRef decoded)
      : w(w), h(h), decoded(std::move(decoded)) {}
  int width() const override { return w; }
  int height() const override { return h; }

  int w;
  int h;
  DecodedRef decoded;  // when null, the picture is all `color`
  Color color{0, 0, 0, 0};
  bool isScreen = false;
};

constexpr SDL_Scancode keyScancodes[keyCount] = {
    SDL_SCANCODE_LEFT,      SDL_SCANCODE_RIGHT, SDL_SCANCODE_UP,
    SDL_SCANCODE_DOWN,      SDL_SCANCODE_SPACE, SDL_SCANCODE_F,
    SDL_SCANCODE_BACKSLASH, SDL_SCANCODE_1,     SDL_SCANCODE_ESCAPE,
};

// Where the screen goes in a window of this size: as large as fits, aspect
// kept, centred, black bars around.
SDL_FRect letterbox(int outW, int outH, int screenW, int screenH) {
  const double scale = std::min(static_cast<double>(outW) / screenW,
                                static_cast<double>(outH) / screenH);
  const double w = screenW * scale;
  const double h = screenH * scale;
  return {static_cast<float>((outW - w) / 2),
          static_cast<float>((outH - h) / 2), static_cast<float>(w),
          static_cast<float>(h)};
}

// True for SDL's software renderer and for OpenGL that rasterises on the
// CPU (llvmpipe and friends, as under Xvfb or without GPU drivers): both
// would spend far more than our canvas does on the same frame.
bool drawsOnCpu(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  if ((info.flags & SDL_RENDERER_SOFTWARE) != 0) return true;
  if (!info.name || std::strncmp(info.name, "opengl", 6) != 0) return false;
  // The renderer's context is current: ask it who draws.
  using GetString = const unsigned char* (*)(unsigned);
  const auto getString =
      reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!getString) return false;
  constexpr unsigned glRenderer = 0x1F01;
  const unsigned char* raw = getString(glRenderer);
  if (!raw) return false;
  std::string name(reinterpret_cast<const char*>(raw));
  for (char& c : name) c = static_cast<char>(std::tolower(c));
  for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "software"}) {
    if (name.find(cpu) != std::string::npos) return true;
  }
  return false;
}

// While the window lacks focus nothing ticks; the loop just looks at events
// about this often.
constexpr Uint32 unfocusedWaitMs = 16;

}  // namespace

struct SdlPlatform::Impl {
  SdlPicture screen{0, 0, nullptr};

  // Exact software screen (offscreen, or a window without acceleration).
  std::unique_ptr<Canvas> canvas;
  // SDL renderer and what it draws on.
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Surface* rendererSurface = nullptr;  // offscreen renderer's pixels
  SDL_Texture* target = nullptr;           // the screen, when drawn through SDL

  bool videoStarted = false;
  InputState input;
  // Presses seen since the last tick: a tap shorter than a frame (press and
  // release between two samples) still counts as held, until a tick has
  // seen it. Frames without ticks (fast displays) must not swallow it.
  bool keyTapped[keyCount] = {};
  bool mouseTapped = false;
  // A press that came after the cursor moved, in the same frame, waits
  // until a tick has seen the cursor's new place with the button up: the
  // game sees the pointer arrive, then the click, as it happened.
  bool movedThisFrame = false;
  bool pressHeldBack = false;
  bool fullscreenWanted = false;
  int windowW = 0;
  int windowH = 0;

  std::unordered_map<std::string, DecodedRef> decoded;
  DecodedRef fontAtlas;

  // One texture per decoded picture, however many pictures are made of it.
  // The weak pointer tells when the decoded picture is gone (its address may
  // then come back for another one).
  struct CachedTexture {
    std::weak_ptr<const DecodedPicture> owner;
    SDL_Texture* texture = nullptr;
  };
  std::unordered_map<const DecodedPicture*, CachedTexture> textures;
  long long texturesCreated = 0;

  ~Impl() {
    release();
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  bool startVideo(std::string& error) {
    if (videoStarted) return true;
    if (!startWindowVideo(error)) return false;
    videoStarted = true;
    return true;
  }

  void dropTextures() {
    for (auto& [key, entry] : textures) SDL_DestroyTexture(entry.texture);
    textures.clear();
  }

  void dropDeadTextures() {
    for (auto it = textures.begin(); it != textures.end();) {
      if (it->second.owner.expired()) {
        SDL_DestroyTexture(it->second.texture);
        it = textures.erase(it);
      } else {
        ++it;
      }
    }
  }

  // Everything tied to the current screen; the picture and decode caches
  // stay, pictures do not depend on a renderer.
  void release() {
    dropTextures();
    if (target) SDL_DestroyTexture(target);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (rendererSurface) SDL_FreeSurface(rendererSurface);
    target = nullptr;
    renderer = nullptr;
    window = nullptr;
    rendererSurface = nullptr;
    canvas.reset();
    screen.w = screen.h = 0;
  }

  bool makeCanvas(int w, int h, std::string& error) {
    SDL_Surface* surface = newRgbaSurface(w, h);
    if (!surface) {
      error = SDL_GetError();
      return false;
    }
    canvas = std::make_unique<Canvas>(surface);
    canvas->fill({0, 0, 0, 0});
    return true;
  }

  bool makeTarget(int w, int h, std::string& error) {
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
    clear();
    return true;
  }

  void clear() {
    if (canvas) {
      canvas->fill({0, 0, 0, 0});
    } else if (target) {
      SDL_SetRenderTarget(renderer, target);
      SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
      SDL_RenderClear(renderer);
    }
  }

  void fillScreen(Color c) {
    if (canvas) {
      canvas->fill(c);
    } else if (target) {
      SDL_SetRenderTarget(renderer, target);
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
      SDL_RenderFillRect(renderer, nullptr);
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    }
  }

  SDL_Texture* textureFor(const DecodedRef& picture) {
    const auto found = textures.find(picture.get());
    if (found != textures.end()) {
      if (!found->second.owner.expired()) return found->second.texture;
      SDL_DestroyTexture(found->second.texture);
      textures.erase(found);
    }
    dropDeadTextures();
    // One spare column and row repeating the edge: room for drawGeometry's
    // nudge, and what clamping to the edge would show anyway.
    const int w = picture->width;
    const int h = picture->height;
    const std::size_t rowBytes = static_cast<std::size_t>(w + 1) * 4;
    std::vector<std::uint8_t> padded(rowBytes * (h + 1));
    for (int y = 0; y <= h; ++y) {
      const std::uint8_t* from =
          &picture->rgba[static_cast<std::size_t>(std::min(y, h - 1)) * w * 4];
      std::uint8_t* to = &padded[rowBytes * y];
      std::memcpy(to, from, static_cast<std::size_t>(w) * 4);
      std::memcpy(to + static_cast<std::size_t>(w) * 4, from + (w - 1) * 4, 4);
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                          SDL_TEXTUREACCESS_STATIC, w + 1, h + 1);
    if (!texture) return nullptr;  // too large for this renderer: not drawn
    SDL_UpdateTexture(texture, nullptr, padded.data(),
                      static_cast<int>(rowBytes));
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    textures.emplace(picture.get(), CachedTexture{picture, texture});
    ++texturesCreated;
    return texture;
  }

  // The picture's rectangle through the transform, as two triangles.
  void drawGeometry(const Affine& m, int w, int h, SDL_Texture* texture,
                    SDL_Color color) {
    const double cx[4] = {0, static_cast<double>(w), static_cast<double>(w), 0};
    const double cy[4] = {0, 0, static_cast<double>(h), static_cast<double>(h)};
    // The texelNudge, within the [0, 1] SDL insists on thanks to the
    // texture's spare column and row.
    const double nudge = texelNudge;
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
      const double x = snapNoise(m.a * cx[i] + m.c * cy[i] + m.tx);
      const double y = snapNoise(m.b * cx[i] + m.d * cy[i] + m.ty);
      if (!std::isfinite(x) || !std::isfinite(y)) return;
      vertices[i].position = {static_cast<float>(x), static_cast<float>(y)};
      vertices[i].color = color;
      vertices[i].tex_coord = {u[i], v[i]};
    }
    static constexpr int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, texture, vertices, 4, indices, 6);
  }

  void draw(const SdlPicture& src, const Affine& m) {
    if (canvas) {
      if (src.decoded) {
        canvas->drawImage(m, *src.decoded);
      } else {
        canvas->drawSolid(m, src.width(), src.height(), src.color);
      }
      return;
    }
    if (!target) return;
    if (src.decoded) {
      SDL_Texture* texture = textureFor(src.decoded);
      if (texture) {
        drawGeometry(m, src.width(), src.height(), texture,
                     {255, 255, 255, 255});
      }
    } else {
      const Color c = src.color;
      drawGeometry(m, src.width(), src.height(), nullptr, {c.r, c.g, c.b, c.a});
    }
  }

  void drawText(const std::string& text) {
    // Shadows first, all of them, so no shadow covers a glyph.
    if (canvas) {
      canvas->drawGlyphs(text, 1, 1, {0, 0, 0, 255});
      canvas->drawGlyphs(text, 0, 0, {255, 255, 255, 255});
      return;
    }
    if (!target) return;
    if (!fontAtlas) {
      fontAtlas = std::make_shared<const DecodedPicture>(debug_font::atlas());
    }
    SDL_Texture* atlas = textureFor(fontAtlas);
    if (!atlas) return;
    for (const int shade : {0, 255}) {
      const int offset = shade == 0 ? 1 : 0;
      SDL_SetTextureColorMod(atlas, shade, shade, shade);
      int col = 0;
      int line = 0;
      for (const char ch : text) {
        if (ch == '\n') {
          col = 0;
          ++line;
          continue;
        }
        const int code = static_cast<unsigned char>(ch);
        if (code >= debug_font::firstChar && code <= debug_font::lastChar) {
          const SDL_Rect from{
              (code - debug_font::firstChar) * debug_font::cellWidth, 0,
              debug_font::cellWidth, debug_font::cellHeight};
          const SDL_Rect to{col * debug_font::cellWidth + offset,
                            line * debug_font::cellHeight + offset,
                            debug_font::cellWidth, debug_font::cellHeight};
          SDL_RenderCopy(renderer, atlas, &from, &to);
        }
        ++col;
      }
    }
    SDL_SetTextureColorMod(atlas, 255, 255, 255);
  }

  // The screen as RGBA rows (tests, screenshots).
  bool readScreen(std::vector<std::uint8_t>& rgba, std::string& error) {
    const int w = screen.width();
    const int h = screen.height();
    rgba.assign(static_cast<std::size_t>(w) * h * 4, 0);
    if (canvas) {
      for (int y = 0; y < h; ++y) {
        std::memcpy(&rgba[static_cast<std::size_t>(y) * w * 4],
                    canvas->at(0, y), static_cast<std::size_t>(w) * 4);
      }
      return true;
    }
    if (!target) {
      error = "no screen is open";
      return false;
    }
    SDL_SetRenderTarget(renderer, target);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32,
                             rgba.data(), w * 4) != 0) {
      error = SDL_GetError();
      return false;
    }
    return true;
  }

  void notePress(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN) {
      for (int k = 0; k < keyCount; ++k) {
        if (event.key.keysym.scancode == keyScancodes[k]) keyTapped[k] = true;
      }
    } else if (event.type == SDL_MOUSEMOTION) {
      movedThisFrame = true;
    } else if (event.type == SDL_MOUSEBUTTONDOWN &&
               event.button.button == SDL_BUTTON_LEFT) {
      mouseTapped = true;
      if (movedThisFrame && !input.mouse) pressHeldBack = true;
    }
  }

  // After a frame whose ticks saw the input.
  void forgetTaps() {
    for (bool& tapped : keyTapped) tapped = false;
    if (pressHeldBack) {
      pressHeldBack = false;  // the press is next
    } else {
      mouseTapped = false;
    }
  }

  void sampleInput() {
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    for (int k = 0; k < keyCount; ++k) {
      input.keys[k] = keys[keyScancodes[k]] != 0 || keyTapped[k];
    }
    int mx = 0;
    int my = 0;
    const Uint32 buttons = SDL_GetMouseState(&mx, &my);
    input.mouse =
        ((buttons & SDL_BUTTON_LMASK) != 0 || mouseTapped) && !pressHeldBack;
    movedThisFrame = false;
    // Window coordinates to screen pixels, through the letterbox and any
    // difference between window points and drawable pixels.
    int winW = 0;
    int winH = 0;
    int outW = 0;
    int outH = 0;
    SDL_GetWindowSize(window, &winW, &winH);
    outputSize(outW, outH);
    if (winW <= 0 || winH <= 0 || outW <= 0 || outH <= 0) return;
    const SDL_FRect box =
        letterbox(outW, outH, screen.width(), screen.height());
    const double x = (mx + 0.5) * outW / winW;
    const double y = (my + 0.5) * outH / winH;
    input.cursorX =
        static_cast<int>(std::floor((x - box.x) * screen.width() / box.w));
    input.cursorY =
        static_cast<int>(std::floor((y - box.y) * screen.height() / box.h));
  }

  // The window's size in drawable pixels.
  void outputSize(int& w, int& h) {
    w = h = 0;
    if (renderer) {
      SDL_GetRendererOutputSize(renderer, &w, &h);
    } else if (SDL_Surface* out = SDL_GetWindowSurface(window)) {
      w = out->w;
      h = out->h;
    }
  }

  void present() {
    int outW = 0;
    int outH = 0;
    outputSize(outW, outH);
    if (outW <= 0 || outH <= 0) return;
    const SDL_FRect box =
        letterbox(outW, outH, screen.width(), screen.height());
    if (canvas) {
      SDL_Surface* out = SDL_GetWindowSurface(window);
      if (!out) return;
      SDL_Rect to{static_cast<int>(std::lround(box.x)),
                  static_cast<int>(std::lround(box.y)),
                  static_cast<int>(std::lround(box.w)),
                  static_cast<int>(std::lround(box.h))};
      if (to.w != outW || to.h != outH) {
        SDL_FillRect(out, nullptr, SDL_MapRGB(out->format, 0, 0, 0));
      }
      if (to.w == screen.width() && to.h == screen.height()) {
        SDL_BlitSurface(canvas->surface(), nullptr, out, &to);
      } else {
        SDL_BlitScaled(canvas->surface(), nullptr, out, &to);
      }
      SDL_UpdateWindowSurface(window);
      return;
    }
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopyF(renderer, target, nullptr, &box);
    SDL_RenderPresent(renderer);
  }

  // Window and renderer for run(); the error text when they cannot be had.
  bool openWindow(int width, int height, int scale, const std::string& title,
                  bool& vsync, double& refreshHz, std::string& error) {
    if (!startVideo(error)) return false;
    Uint32 flags = SDL_WINDOW_RESIZABLE;
    if (fullscreenWanted) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const int w = windowW > 0 ? windowW : width * scale;
    const int h = windowH > 0 ? windowH : height * scale;
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                              SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window) {
      error = SDL_GetError();
      return false;
    }
    const Uint32 wanted[] = {
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC |
            SDL_RENDERER_TARGETTEXTURE,
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE,
        SDL_RENDERER_SOFTWARE,
    };
    for (const Uint32 f : wanted) {
      renderer = SDL_CreateRenderer(window, -1, f);
      if (renderer) break;
    }
    if (!renderer) {
      error = SDL_GetError();
      return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    refreshHz = 0;
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0) {
      refreshHz = mode.refresh_rate;
    }
    screen.w = width;
    screen.h = height;
    // A renderer named in SDL_RENDER_DRIVER is kept (checking the GPU path
    // under Xvfb), unless it is SDL's software one.
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool keep = chosen && *chosen && std::strcmp(chosen, "software") != 0;
    if (!keep && drawsOnCpu(renderer)) {
      // Without a GPU our canvas is cheaper than any SDL renderer (and
      // exact): show it through the window's own surface instead.
      SDL_DestroyRenderer(renderer);
      renderer = nullptr;
      vsync = false;
      if (!makeCanvas(width, height, error)) return false;
      // Else SDL shows window surfaces through OpenGL again on X11.
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      if (!SDL_GetWindowSurface(window)) {
        error = SDL_GetError();
        return false;
      }
      return true;
    }
    return makeTarget(width, height, error);
  }
};

SdlPlatform::SdlPlatform() : impl_(std::make_unique<Impl>()) {
  impl_->screen.isScreen = true;
}

SdlPlatform::~SdlPlatform() = default;

std::string SdlPlatform::run(const std::function<void(Picture&)>& update,
                             int width, int height, int scale,
                             const std::string& title) {
  Impl& m = *impl_;
  m.release();
  bool vsync = false;
  double refreshHz = 0;
  std::string error;
  if (width < 1 || height < 1 || scale < 1) return "bad screen size";
  if (!m.openWindow(width, height, scale, title, vsync, refreshHz, error)) {
    m.release();
    return error;
  }

  const Uint64 start = SDL_GetPerformanceCounter();
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const auto clock = [start, frequency] {
    return static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
  };
  FramePacer pacer(clock);
  PresentMonitor monitor(vsync, refreshHz);

  // Unfocused, nothing changes on screen: present only when the window
  // system has lost what was shown.
  bool repaint = true;
  for (;;) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) {
        m.release();
        return "";
      }
      m.notePress(event);
      if (event.type != SDL_WINDOWEVENT) continue;
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          m.release();
          return "";
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
          repaint = true;
          break;
        default:
          break;
      }
    }
    const bool focused =
        (SDL_GetWindowFlags(m.window) & SDL_WINDOW_INPUT_FOCUS) != 0;
    const double frameStart = clock();
    m.sampleInput();
    const int ticks = pacer.frame(focused);
    for (int i = 0; i < ticks; ++i) {
      m.dropDeadTextures();
      m.clear();
      update(m.screen);
    }
    if (ticks > 0) m.forgetTaps();
    if (!focused) {
      if (repaint) m.present();
      repaint = false;
      SDL_Delay(unfocusedWaitMs);
      continue;
    }
    m.present();
    monitor.frameTook(clock() - frameStart);
    if (!monitor.displayPaces()) {
      // Nothing waits for the display: sleep until the next tick instead of
      // spinning through empty frames.
      const double wait = std::ceil(pacer.secondsToNextTick() * 1000.0);
      SDL_Delay(static_cast<Uint32>(std::clamp(wait, 1.0, 1000.0)));
    }
  }
}

bool SdlPlatform::openOffscreen(int width, int height, std::string& error) {
  Impl& m = *impl_;
  m.release();
  if (width < 1 || height < 1) {
    error = "bad screen size";
    return false;
  }
  if (!m.makeCanvas(width, height, error)) return false;
  m.screen.w = width;
  m.screen.h = height;
  return true;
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
  m.screen.w = width;
  m.screen.h = height;
  return true;
}

void SdlPlatform::setInput(const InputState& input) { impl_->input = input; }

void SdlPlatform::clearScreen() {
  impl_->dropDeadTextures();
  impl_->clear();
}

Picture& SdlPlatform::screen() { return impl_->screen; }

Color SdlPlatform::screenPixel(int x, int y) {
  Impl& m = *impl_;
  if (x < 0 || y < 0 || x >= m.screen.width() || y >= m.screen.height()) {
    return {0, 0, 0, 0};
  }
  if (m.canvas) {
    const std::uint8_t* p = m.canvas->at(x, y);
    return {p[0], p[1], p[2], p[3]};
  }
  if (!m.target) return {0, 0, 0, 0};
  std::uint8_t p[4] = {0, 0, 0, 0};
  const SDL_Rect one{x, y, 1, 1};
  SDL_SetRenderTarget(m.renderer, m.target);
  SDL_RenderReadPixels(m.renderer, &one, SDL_PIXELFORMAT_RGBA32, p, 4);
  return {p[0], p[1], p[2], p[3]};
}

bool SdlPlatform::saveScreenPng(const std::string& path, std::string& error) {
  Impl& m = *impl_;
  std::vector<std::uint8_t> rgba;
  if (!m.readScreen(rgba, error)) return false;
  const int w = m.screen.width();
  const int h = m.screen.height();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      rgba.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    error = SDL_GetError();
    return false;
  }
  const bool saved = savePng(surface, path, error);
  SDL_FreeSurface(surface);
  return saved;
}

long long SdlPlatform::texturesCreated() const {
  return impl_->texturesCreated;
}

int SdlPlatform::texturesAlive() const {
  return static_cast<int>(impl_->textures.size());
}

DecodedRef SdlPlatform::decodePicture(const std::string& path) {
  if (path.empty()) return nullptr;
  auto& cache = impl_->decoded;
  const auto found = cache.find(path);
  if (found != cache.end()) return found->second;

  // Failures are remembered too: asking again does no file I/O either way.
  std::string reason;
  DecodedRef result = decodePngFile(path, reason);
  cache.emplace(path, result);
  return result;
}

PictureRef SdlPlatform::newPictureFromDecoded(const DecodedRef& decoded) {
  if (!decoded || decoded->width < 1 || decoded->height < 1) return nullptr;
  const std::size_t needed =
      static_cast<std::size_t>(decoded->width) * decoded->height * 4;
  if (decoded->rgba.size() < needed) return nullptr;
  return std::make_shared<SdlPicture>(decoded->width, decoded->height, decoded);
}

PictureRef SdlPlatform::newBlankPicture(int w, int h) {
  if (w < 1 || h < 1) return nullptr;
  return std::make_shared<SdlPicture>(w, h, nullptr);
}

void SdlPlatform::fill(Picture& picture, Color color) {
  auto* p = dynamic_cast<SdlPicture*>(&picture);
  if (!p) return;
  if (p->isScreen) {
    impl_->fillScreen(color);
    return;
  }
  // Filling replaces every pixel: what was decoded is no longer needed.
  p->decoded.reset();
  p->color = color;
}

void SdlPlatform::drawPicture(Picture& /*dst*/, const Picture& src,
                              const DrawImageOptions& opts) {
  // Everything is drawn on the screen: the game draws nowhere else.
  const auto* s = dynamic_cast<const SdlPicture*>(&src);
  if (!s || s->isScreen) return;
  if (!s->decoded && s->color.a == 0) return;
  impl_->draw(*s, canonical(opts.geoM));
}

void SdlPlatform::debugPrint(Picture& /*dst*/, const std::string& text) {
  impl_->drawText(text);
}

bool SdlPlatform::isKeyPressed(Key key) {
  const int k = static_cast<int>(key);
  return k >= 0 && k < keyCount && impl_->input.keys[k];
}

bool SdlPlatform::isMouseButtonPressed(MouseButton button) {
  return button == MouseButton::Left && impl_->input.mouse;
}

void SdlPlatform::cursorPosition(int& x, int& y) {
  x = impl_->input.cursorX;
  y = impl_->input.cursorY;
}

bool SdlPlatform::isFullscreen() {
  if (impl_->window) {
    return (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN) != 0;
  }
  return impl_->fullscreenWanted;
}

void SdlPlatform::setFullscreen(bool on) {
  impl_->fullscreenWanted = on;
  if (impl_->window) {
    SDL_SetWindowFullscreen(impl_->window,
                            on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  }
}

void SdlPlatform::setWindowSize(int width, int height) {
  if (width < 1 || height < 1) return;
  impl_->windowW = width;
  impl_->windowH = height;
  if (impl_->window) SDL_SetWindowSize(impl_->window, width, height);
}

void SdlPlatform::exitProcess(int status) { endProcess(status); }

}  // namespace zembrolt
