#include "endless/lab.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "game/game.h"
#include "game/menu_layout.h"

namespace zembrolt::endless {

namespace {

// Inside the menu button and option 4: the centres of their hit areas.
constexpr int centre(int a, int b) { return (a + b) / 2; }
constexpr int menuButtonX =
    centre(layout::menuButtonHit.left, layout::menuButtonHit.right);
constexpr int menuButtonY =
    centre(layout::menuButtonHit.top, layout::menuButtonHit.bottom);
constexpr int endlessX =
    centre(layout::optionHit(4).left, layout::optionHit(4).right);
constexpr int endlessY =
    centre(layout::optionHit(4).top, layout::optionHit(4).bottom);

TickInput cursorAt(int x, int y) {
  TickInput in;
  in.cursorX = x;
  in.cursorY = y;
  return in;
}

TickInput holding(Key key) {
  TickInput in = cursorAt(endlessX, endlessY);
  in.keys[static_cast<int>(key)] = true;
  return in;
}

bool resting(const GameState& s) {
  return s.player.isGrounded && s.player.horisonatalSpeed == 0;
}

}  // namespace

std::vector<HeldFor> openingTicks() {
  TickInput click = cursorAt(endlessX, endlessY);
  click.mouse = true;
  return {{cursorAt(menuButtonX, menuButtonY), 1}, {click, 1}};
}

std::vector<HeldFor> shotPresses(int aim, int power) {
  std::vector<HeldFor> out;
  if (aim != 0) {
    out.push_back({holding(aim > 0 ? Key::Left : Key::Right), std::abs(aim)});
  }
  if (power != 0) {
    out.push_back({holding(power > 0 ? Key::Up : Key::Down), std::abs(power)});
  }
  out.push_back({waitingTick(), 1});
  out.push_back({holding(Key::Space), 1});
  return out;
}

TickInput waitingTick() { return cursorAt(endlessX, endlessY); }

std::optional<PictureInfo> HoleLab::Lookups::picture(PictureId id) const {
  if (id == noPicture) return std::nullopt;
  return PictureInfo{100, 100, true};
}

const EndlessHole* HoleLab::Lookups::endlessHole(int number) const {
  return number == hole_.number ? &hole_ : nullptr;
}

HoleLab::HoleLab(int number, const CourseDesign& candidate)
    : number_(number),
      lookups_(EndlessHole{.number = number,
                           .attempt = 0,
                           .design = candidate,
                           .par = 0,
                           .proof = {}}) {
  tee_.endless.progress = endlessProgressFrom(number);
  startUp(tee_, lookups_);
  for (const HeldFor& h : openingTicks()) {
    for (int i = 0; i < h.ticks; ++i) tick(tee_, h.input);
  }
  if (tee_.screen.shown != ScreenId::endless || !resting(tee_)) {
    throw std::logic_error("the proof's opening did not reach hole " +
                           std::to_string(number));
  }
}

TickOutcome HoleLab::tick(GameState& s, const TickInput& input) const {
  return step(s, input, lookups_);
}

bool HoleLab::sunk(const TickOutcome& o) const {
  return o.waitingForHole == number_ + 1;
}

Outcome<GameState> HoleLab::strike(const GameState& from, int aim, int power,
                                   int cap) const {
  Outcome<GameState> r;
  r.end = from;
  TickOutcome last;
  for (const HeldFor& h : shotPresses(aim, power)) {
    for (int i = 0; i < h.ticks; ++i) last = tick(r.end, h.input);
  }
  for (r.ticks = 1;; ++r.ticks) {
    if (sunk(last)) {
      r.sunk = true;
      return r;
    }
    if (last.end) return r;
    if (resting(r.end)) {
      r.rested = true;
      return r;
    }
    if (r.ticks >= cap) return r;
    last = tick(r.end, waitingTick());
  }
}

int HoleLab::aimOf(const GameState& s) {
  return static_cast<int>(
      std::lround(s.player.controls.angle / detail::aimStep));
}

int HoleLab::powerOf(const GameState& s) {
  return static_cast<int>(std::lround(s.player.controls.power * 10));
}

Spot HoleLab::spot(const GameState& s) {
  return {s.player.position.X, s.player.position.Y};
}

}  // namespace zembrolt::endless
