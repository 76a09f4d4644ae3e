// The window: opening it with the best renderer it has, presenting the
// screen as host/picture_fit.h fits it, and the frame loop.
#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "host/frame_step.h"
#include "sdl/sdl_platform_impl.h"
#include "sdl/startup_clock.h"
#include "sdl/window_size.h"
#include "sdl/window_video.h"

namespace zembrolt {

namespace {

// True when the current OpenGL context rasterises on the CPU (llvmpipe and
// friends, as under Xvfb or without GPU drivers).
bool glDrawsOnCpu() {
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

// True for SDL's software renderer and for OpenGL that rasterises on the
// CPU: both would spend far more than our canvas does on the same frame.
bool drawsOnCpu(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  if ((info.flags & SDL_RENDERER_SOFTWARE) != 0) return true;
  if (!info.name || std::strncmp(info.name, "opengl", 6) != 0) return false;
  // The renderer's context is current.
  return glDrawsOnCpu();
}

// Whether the window's OpenGL draws on the CPU, asked of a context of its
// own: then no renderer is made at all (making one compiles its shaders,
// and dropping it takes time too).
bool windowGlDrawsOnCpu(SDL_Window* window) {
  if ((SDL_GetWindowFlags(window) & SDL_WINDOW_OPENGL) == 0) return false;
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) return false;
  const bool cpu = glDrawsOnCpu();
  SDL_GL_DeleteContext(context);
  return cpu;
}

// The refresh rate of the display the window is on; 0 when unknown.
double displayRefreshHz(SDL_Window* window) {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window);
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0) {
    return mode.refresh_rate;
  }
  return 0;
}

// While the window lacks focus nothing ticks; the loop just looks at events
// about this often.
constexpr Uint32 unfocusedWaitMs = 16;

}  // namespace

bool SdlPlatform::Impl::startVideo(std::string& error) {
  if (videoStarted) return true;
  if (!startWindowVideo(error)) return false;
  videoStarted = true;
  return true;
}

// The window's size in drawable pixels.
void SdlPlatform::Impl::outputSize(int& w, int& h) {
  w = h = 0;
  if (renderer) {
    SDL_GetRendererOutputSize(renderer, &w, &h);
  } else if (SDL_Surface* out = SDL_GetWindowSurface(window)) {
    w = out->w;
    h = out->h;
  }
}

PictureFit SdlPlatform::Impl::pictureFit(int outW, int outH) {
  const SoftwarePlatform& screen = software;
  return fitPicture(outW, outH, screen.width(), screen.height(),
                    wholePixelsOnly);
}

void SdlPlatform::Impl::present(bool everything) {
  int outW = 0;
  int outH = 0;
  outputSize(outW, outH);
  if (outW <= 0 || outH <= 0) return;
  if (canvasSurface) {
    presentCanvas(outW, outH, everything);
    return;
  }
  software.rasteriseScreen();
  const PictureFit fit = pictureFit(outW, outH);
  SDL_Texture* shown = fit.smooth ? sharpTexture(fit) : target;
  const SDL_Rect box{fit.x, fit.y, fit.w, fit.h};
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, shown, nullptr, &box);
  SDL_RenderPresent(renderer);
}

// The target enlarged by whole pixels for sharp scaling, to be drawn
// smoothly; the target itself when that texture cannot be had.
SDL_Texture* SdlPlatform::Impl::sharpTexture(const PictureFit& fit) {
  const int w = screenW * fit.upscale;
  const int h = screenH * fit.upscale;
  int haveW = 0;
  int haveH = 0;
  if (sharpTarget)
    SDL_QueryTexture(sharpTarget, nullptr, nullptr, &haveW, &haveH);
  if (haveW != w || haveH != h) {
    if (sharpTarget) SDL_DestroyTexture(sharpTarget);
    sharpTarget = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                    SDL_TEXTUREACCESS_TARGET, w, h);
    if (!sharpTarget) return target;
    SDL_SetTextureScaleMode(sharpTarget, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(sharpTarget, SDL_BLENDMODE_NONE);
  }
  SDL_SetRenderTarget(renderer, sharpTarget);
  SDL_RenderCopy(renderer, target, nullptr, nullptr);  // nearest neighbour
  return sharpTarget;
}

// For a sharp-scaled canvas: the scaled picture's pixels, kept from frame
// to frame. True when they are new and must all be made.
bool SdlPlatform::Impl::setUpSharp(const PictureFit& fit) {
  if (!fit.smooth) {
    if (sharpSurface) SDL_FreeSurface(sharpSurface);
    sharpSurface = nullptr;
    sharp = SharpScale{};
    return false;
  }
  if (!sharp.setUp(screenW, screenH, fit.upscale, fit.w, fit.h) &&
      sharpSurface) {
    return false;
  }
  if (sharpSurface) SDL_FreeSurface(sharpSurface);
  sharpSurface = SDL_CreateRGBSurfaceWithFormatFrom(
      sharp.pixels(), fit.w, fit.h, 32, fit.w * 4, SDL_PIXELFORMAT_RGBA32);
  if (sharpSurface) SDL_SetSurfaceBlendMode(sharpSurface, SDL_BLENDMODE_NONE);
  return true;
}

// The software screen through the window's own surface: only the parts
// drawn anew since the last present, nothing when none changed, all of it
// when the window lost what it showed or its fit changed.
void SdlPlatform::Impl::presentCanvas(int outW, int outH, bool everything) {
  software.rasteriseScreen();
  SDL_Surface* out = SDL_GetWindowSurface(window);
  if (!out) return;
  const PictureFit fit = pictureFit(outW, outH);
  everything = setUpSharp(fit) || everything || fit != shownFit;
  shownFit = fit;
  std::vector<raster::Rect>& unshown = software.unshown();
  if (!everything && unshown.empty()) return;
  if (everything) {
    if (fit.w != outW || fit.h != outH) {
      SDL_FillRect(out, nullptr, SDL_MapRGB(out->format, 0, 0, 0));
    }
    unshown.assign(1, raster::Rect{0, 0, screenW, screenH});
  }
  std::vector<SDL_Rect> rects;
  for (const raster::Rect& r : unshown) {
    const SDL_Rect at = showPart(out, fit, r);
    if (at.w > 0 && at.h > 0) rects.push_back(at);
  }
  unshown.clear();
  if (everything) {
    SDL_UpdateWindowSurface(window);
  } else if (!rects.empty()) {
    SDL_UpdateWindowSurfaceRects(window, rects.data(),
                                 static_cast<int>(rects.size()));
  }
}

// Draws what the window shows of one changed part of the screen; answers
// where in the window.
SDL_Rect SdlPlatform::Impl::showPart(SDL_Surface* out, const PictureFit& fit,
                                     const raster::Rect& part) {
  if (fit.smooth && sharpSurface) {
    const raster::Rect r = sharp.redraw(*software.canvas(), part);
    SDL_Rect from{r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0};
    SDL_Rect at{fit.x + r.x0, fit.y + r.y0, from.w, from.h};
    if (!r.empty()) SDL_BlitSurface(sharpSurface, &from, out, &at);
    return at;
  }
  // Whole pixels: k x k window pixels for each screen pixel (a plain copy
  // at 1x).
  const int k = fit.upscale;
  SDL_Rect from{part.x0, part.y0, part.x1 - part.x0, part.y1 - part.y0};
  const SDL_Rect at{fit.x + k * part.x0, fit.y + k * part.y0, k * from.w,
                    k * from.h};
  SDL_Rect to = at;
  SDL_BlitScaled(canvasSurface, &from, out, &to);
  return at;
}

// The usable area of the display the window opens on (without taskbars
// and docks); false when SDL cannot tell.
bool SdlPlatform::Impl::usableArea(int& w, int& h) {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return false;
  w = usable.w;
  h = usable.h;
  return true;
}

void SdlPlatform::Impl::windowedSize(int& w, int& h) {
  int areaW = 0;
  int areaH = 0;
  usableArea(areaW, areaH);
  const SoftwarePlatform& screen = software;
  const OpeningWindow size = openingWindow(0, windowScale, areaW, areaH,
                                           screen.width(), screen.height());
  w = size.w;
  h = size.h;
}

// Once shown, the window manager tells what its frame (title bar, borders)
// adds: a window that opened as large as the usable area allows shrinks
// until its frame fits too. False while the frame is not known yet.
bool SdlPlatform::Impl::keepFrameOnScreen(const WindowOptions& options) {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
  int areaW = 0;
  int areaH = 0;
  if (fullscreenWanted || windowW > 0 || !usableArea(areaW, areaH)) {
    return true;
  }
  if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0 ||
      top + left + bottom + right == 0) {
    return false;
  }
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window, &w, &h);
  if (w + left + right <= areaW && h + top + bottom <= areaH) return true;
  const OpeningWindow inside = openingWindow(
      options.scale, options.rememberedScale, areaW - left - right,
      areaH - top - bottom, screenW, screenH);
  windowScale = inside.scale;
  SDL_SetWindowSize(window, inside.w, inside.h);
  return true;
}

// After the window's size changed: the whole multiple it now holds, when
// the player sized it (not fullscreen).
void SdlPlatform::Impl::noteWindowSize() {
  if (!fullscreenWanted) {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window, &w, &h);
    // At least 1 where the screen holds 1x: a window sized down to less
    // opens at 1x again, not as large as fits.
    int areaW = 0;
    int areaH = 0;
    const bool holds1x = !usableArea(areaW, areaH) ||
                         fittingScale(areaW, areaH, screenW, screenH) > 0;
    windowScale =
        std::max(fittingScale(w, h, screenW, screenH), holds1x ? 1 : 0);
  }
  if (windowChanged) windowChanged(windowScale, fullscreenWanted);
}

// The title says when the sound is muted: nothing else on the desktop
// shows it.
std::string SdlPlatform::Impl::windowTitle() const {
  return muted ? title + " (muted)" : title;
}

// M or the pad's mute button: music and effects silenced or back.
void SdlPlatform::Impl::toggleMute() {
  muted = !muted;
  if (window) SDL_SetWindowTitle(window, windowTitle().c_str());
  if (muteChanged) muteChanged(muted);
}

// Window, and renderer if any, for run(); the error text when they cannot
// be had.
bool SdlPlatform::Impl::openWindow(const WindowOptions& options, bool& vsync,
                                   double& refreshHz, std::string& error) {
  const int width = options.width;
  const int height = options.height;
  if (!startVideo(error)) return false;
  // Hidden until the renderer is settled: making an OpenGL renderer may
  // recreate the window, and an unmap and map in quick succession can leave
  // SDL waiting for ever on a window manager's MapNotify. Drawable pixels
  // may outnumber window points (HiDPI): the screen is scaled to the
  // drawable, the cursor mapped back.
  Uint32 flags =
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI;
  fullscreenWanted = fullscreenWanted || options.fullscreen;
  if (fullscreenWanted) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  wholePixelsOnly = options.wholePixels;
  muted = options.muted;
  title = options.title;
  windowChanged = options.changed;
  muteChanged = options.muteChanged;
  int areaW = 0;
  int areaH = 0;
  usableArea(areaW, areaH);
  const OpeningWindow opening = openingWindow(
      options.scale, options.rememberedScale, areaW, areaH, width, height);
  if (opening.unfitAsked > 0) {
    std::fprintf(stderr,
                 "zembrolt: --scale %d is larger than the screen (%dx%d "
                 "usable): the window opens at %dx%d\n",
                 opening.unfitAsked, areaW, areaH, opening.w, opening.h);
  }
  windowScale = opening.scale;
  const int w = windowW > 0 ? windowW : opening.w;
  const int h = windowH > 0 ? windowH : opening.h;
  // OpenGL from the start (a renderer would make the window again for it),
  // unless the display has none.
  for (const Uint32 gl : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
    window = SDL_CreateWindow(windowTitle().c_str(), SDL_WINDOWPOS_CENTERED,
                              SDL_WINDOWPOS_CENTERED, w, h, flags | gl);
    if (window) break;
  }
  if (!window) {
    error = SDL_GetError();
    return false;
  }
  screenW = width;
  screenH = height;
  // Not sooner: on two cores under Xvfb, a thread more while SDL starts its
  // video and loads OpenGL slowed the first frame more than it saved. From
  // here on the window mostly waits for the X server.
  if (!picturesAhead.empty()) {
    software.decodeAhead(std::exchange(picturesAhead, {}));
  }
  refreshHz = displayRefreshHz(window);
  return chooseScreen(vsync, error);
}

// How the screen is shown: our canvas when the window's OpenGL draws on
// the CPU, else through SDL's best renderer, unless that is SDL's software
// one or such OpenGL after all.
bool SdlPlatform::Impl::chooseScreen(bool& vsync, std::string& error) {
  // A renderer named in SDL_RENDER_DRIVER is kept (checking the GPU path
  // under Xvfb), unless it is SDL's software one.
  const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const bool keep = chosen && *chosen && std::strcmp(chosen, "software") != 0;
  vsync = false;
  canvasWanted = !keep && windowGlDrawsOnCpu(window);
  if (canvasWanted) return true;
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
  canvasWanted = !keep && drawsOnCpu(renderer);
  if (canvasWanted) vsync = false;
  return true;
}

// A black first frame, the way the screen is shown: the player sees the
// window while the game starts.
void SdlPlatform::Impl::showBlank() {
  if (canvasSurface) {
    SDL_Surface* out = SDL_GetWindowSurface(window);
    if (!out) return;
    SDL_FillRect(out, nullptr, SDL_MapRGB(out->format, 0, 0, 0));
    SDL_UpdateWindowSurface(window);
    return;
  }
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
}

// The screen for the frames to come: a render target, or, without a GPU,
// our canvas through the window's own surface (cheaper than any SDL
// renderer there, and exact).
bool SdlPlatform::Impl::settleScreen(std::string& error) {
  if (!canvasWanted) return makeTarget(screenW, screenH, error);
  if (renderer) SDL_DestroyRenderer(renderer);
  renderer = nullptr;
  if (!makeCanvas(screenW, screenH, error)) return false;
  // Else SDL shows window surfaces through OpenGL again on X11.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (!SDL_GetWindowSurface(window)) {
    error = SDL_GetError();
    return false;
  }
  return true;
}

namespace {
// The menu's targets as the pads take them.
std::vector<MenuTarget> targetList(const MenuTargets& targets) {
  return {targets.begin(), targets.end()};
}
}  // namespace

std::string SdlPlatform::run(WindowGame& game, const WindowOptions& options) {
  Impl& m = *impl_;
  m.release();
  bool vsync = false;
  double refreshHz = 0;
  std::string error;
  if (options.width < 1 || options.height < 1 || options.scale < 0 ||
      options.rememberedScale < 0) {
    return "bad screen size";
  }
  if (!m.openWindow(options, vsync, refreshHz, error)) {
    m.release();
    return error;
  }
  // Settled while hidden: no OpenGL frame is ever shown when the canvas
  // takes over.
  if (!m.settleScreen(error)) {
    m.release();
    return error;
  }
  SDL_ShowWindow(m.window);
  // The window shows at once; the pictures and sounds come while it does.
  m.showBlank();
  tellStartupMoment("first frame");
  if (!game.start()) {
    m.release();
    return "";
  }

  const Uint64 start = SDL_GetPerformanceCounter();
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const auto clock = [start, frequency] {
    return static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
  };
  // The window's side of the frame step: a tick on the input sampled for
  // the frame, and the present. Unfocused, nothing changes on screen: it
  // presents only when the window system has lost what was shown.
  class WindowFrames final : public FrameHost {
   public:
    WindowFrames(Impl& m, WindowGame& game) : m_(m), game_(game) {}
    bool tick() override {
      m_.dropDeadTextures();
      ++ticks_;
      if (!game_.tick(m_.input)) return false;
      struck_ = struck_ || game_.outcome().struck;
      holed_ = holed_ || game_.outcome().holed;
      return true;
    }
    void present() override {
      const bool ticked = ticks_ > 0;
      if (ticked) m_.forgetTaps();
      ticks_ = 0;
      if (focused || repaint) m_.present(repaint);
      if (ticked) {
        tellStartupMoment("first game frame");
        // Pads come after the first frame the game drew: those present
        // now announce themselves as added.
        m_.startGamepads();
      }
      if (ticked && m_.gamepads) m_.gamepads->rumbleAfter(struck_, holed_);
      struck_ = holed_ = false;
      repaint = false;
    }
    bool focused = false;
    bool repaint = true;

   private:
    Impl& m_;
    WindowGame& game_;
    int ticks_ = 0;
    bool struck_ = false;
    bool holed_ = false;
  };
  WindowFrames frames(m, game);
  FrameStep step(frames, clock);
  // The window manager tells the frame around the window soon after it
  // shows, or never (no frame).
  constexpr double frameKnownWithin = 5;
  bool frameKept = false;
  // The game's first frame is drawn as soon as the window has focus.
  step.firstTickAtOnce();
  PresentMonitor monitor(vsync, refreshHz);

  for (;;) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) {
        m.release();
        return "";
      }
      m.notePress(event);
      if (event.type == SDL_KEYDOWN && !event.key.repeat &&
          event.key.keysym.scancode == SDL_SCANCODE_M) {
        m.toggleMute();
      }
      if (event.type != SDL_WINDOWEVENT) continue;
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          m.release();
          return "";
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          m.noteWindowSize();
          frames.repaint = true;
          break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
          frames.repaint = true;
          break;
        default:
          break;
      }
    }
    if (!frameKept) {
      frameKept = m.keepFrameOnScreen(options) || clock() > frameKnownWithin;
    }
    frames.focused =
        (SDL_GetWindowFlags(m.window) & SDL_WINDOW_INPUT_FOCUS) != 0;
    const double frameStart = clock();
    m.sampleInput();
    if (m.gamepads) {
      m.gamepads->apply(m.input, targetList(game.outcome().targets));
      for (int n = m.gamepads->takeMutePresses(); n > 0; --n) m.toggleMute();
    }
    if (!step.frame(clock(), frames.focused)) {
      m.release();
      return "";
    }
    if (!frames.focused) {
      SDL_Delay(unfocusedWaitMs);
      continue;
    }
    monitor.frameTook(clock() - frameStart);
    if (!monitor.displayPaces()) {
      // Nothing waits for the display: sleep until the next tick instead of
      // spinning through empty frames.
      const double wait = std::ceil(step.secondsToNextTick() * 1000.0);
      SDL_Delay(static_cast<Uint32>(std::clamp(wait, 1.0, 1000.0)));
    }
  }
}

// Without the subsystem there are simply no pads; it is tried once.
void SdlPlatform::Impl::startGamepads() {
  if (gamepadsTried) return;
  gamepadsTried = true;
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
    gamepads = std::make_unique<Gamepads>();
  }
}

bool SdlPlatform::isFullscreen() { return impl_->fullscreenWanted; }

void SdlPlatform::setFullscreen(bool on) {
  impl_->fullscreenWanted = on;
  if (impl_->window) {
    SDL_SetWindowFullscreen(impl_->window,
                            on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  }
  if (impl_->windowChanged) impl_->windowChanged(impl_->windowScale, on);
}

void SdlPlatform::setWindowSize(int width, int height) {
  if (width < 1 || height < 1) return;
  impl_->windowW = width;
  impl_->windowH = height;
  if (impl_->window) SDL_SetWindowSize(impl_->window, width, height);
}

void SdlPlatform::toggleFullscreen() {
  if (isFullscreen()) {
    setFullscreen(false);
    // Back to the whole multiple the window had before.
    int w = 0;
    int h = 0;
    impl_->windowedSize(w, h);
    setWindowSize(w, h);
  } else {
    setFullscreen(true);
  }
}

}  // namespace zembrolt
