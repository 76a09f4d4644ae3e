// Input on SDL: taps and clicks latched until a tick has seen them, and
// the held state sampled once per displayed frame.
#include <SDL.h>

#include <cmath>

#include "sdl/sdl_platform_impl.h"

namespace zembrolt {

namespace {
// The key table keeps scancodes as plain numbers; they must be SDL's.
constexpr bool scancodeIs(Key key, SDL_Scancode code) {
  return keyTable[static_cast<int>(key)].sdlScancode == code;
}
static_assert(scancodeIs(Key::Left, SDL_SCANCODE_LEFT));
static_assert(scancodeIs(Key::Right, SDL_SCANCODE_RIGHT));
static_assert(scancodeIs(Key::Up, SDL_SCANCODE_UP));
static_assert(scancodeIs(Key::Down, SDL_SCANCODE_DOWN));
static_assert(scancodeIs(Key::Space, SDL_SCANCODE_SPACE));
static_assert(scancodeIs(Key::F, SDL_SCANCODE_F));
static_assert(scancodeIs(Key::Backslash, SDL_SCANCODE_BACKSLASH));
static_assert(scancodeIs(Key::Digit1, SDL_SCANCODE_1));
static_assert(scancodeIs(Key::Escape, SDL_SCANCODE_ESCAPE));
static_assert(keyCount == 9, "a new key needs its scancode checked here");

SDL_Scancode scancodeOf(int k) {
  return static_cast<SDL_Scancode>(keyTable[k].sdlScancode);
}
}  // namespace

void SdlPlatform::Impl::notePress(const SDL_Event& event) {
  if (gamepads) gamepads->note(event);
  if (event.type == SDL_KEYDOWN) {
    for (int k = 0; k < keyCount; ++k) {
      if (event.key.keysym.scancode == scancodeOf(k)) {
        latch.keyPressed(static_cast<Key>(k));
      }
    }
  } else if (event.type == SDL_MOUSEMOTION) {
    latch.cursorMoved();
  } else if (event.type == SDL_MOUSEBUTTONDOWN &&
             event.button.button == SDL_BUTTON_LEFT) {
    latch.buttonPressed();
  }
}

// After a frame whose ticks saw the input.
void SdlPlatform::Impl::forgetTaps() {
  if (gamepads) gamepads->forgetTaps();
  latch.forgetTaps();
}

void SdlPlatform::Impl::sampleInput() {
  const Uint8* keys = SDL_GetKeyboardState(nullptr);
  TickInput held = input;
  for (int k = 0; k < keyCount; ++k) held.keys[k] = keys[scancodeOf(k)] != 0;
  int mx = 0;
  int my = 0;
  held.mouse = (SDL_GetMouseState(&mx, &my) & SDL_BUTTON_LMASK) != 0;
  input = latch.sample(held);
  // Window coordinates to screen pixels, through the picture's fit and any
  // difference between window points and drawable pixels.
  int winW = 0;
  int winH = 0;
  int outW = 0;
  int outH = 0;
  SDL_GetWindowSize(window, &winW, &winH);
  outputSize(outW, outH);
  if (winW <= 0 || winH <= 0 || outW <= 0 || outH <= 0) return;
  const SoftwarePlatform& screen = software;
  const PictureFit box = pictureFit(outW, outH);
  if (box.w <= 0 || box.h <= 0) return;
  const double x = (mx + 0.5) * outW / winW;
  const double y = (my + 0.5) * outH / winH;
  input.cursorX = static_cast<int>(
      std::floor((x - box.x) * screen.width() / static_cast<double>(box.w)));
  input.cursorY = static_cast<int>(
      std::floor((y - box.y) * screen.height() / static_cast<double>(box.h)));
}

}  // namespace zembrolt
