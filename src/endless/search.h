// The proof that an endless hole can be sunk: a search for at most a few
// shots (aim presses, power presses, strike, then waiting until the ball
// rests) run through the game's own step. Everything here is the search's
// logic: which aims and powers it tries, in what order, and its limits,
// counted in simulated ticks so every machine keeps and drops the same
// holes. The order and the limits are part of every hole's definition:
// changing either changes which candidates are kept, and so the holes
// every player meets. The game is reached only through a Lab (lab.h):
//
//   struct Lab {
//     using State = ...;  // a ball at rest and what it carries into a shot
//     State tee();        // the ball on the tee of the hole built
//     // Presses at rest, the strike, then ticks until the ball rests or
//     // sinks, `cap` ticks at most (the strike tick counts).
//     Outcome<State> strike(const State&, int aim, int power, int cap);
//     static int aimOf(const State&);    // angle, in aim presses from 0
//     static int powerOf(const State&);  // power, in power presses (0.1)
//     static Spot spot(const State&);    // the ball's top-left corner
//   };
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "game/courses.h"
#include "game/exact_trig.h"

namespace zembrolt::endless {

// Counted in simulated ticks from a strike to the ball's rest (the presses
// before it are not counted), never in time.
struct Limits {
  int maxShots = 3;
  int shotTicks = 1500;  // a shot still moving after this many is given up
  std::int64_t ticks = 200000;  // all the shots tried on one candidate
  int beam = 6;                 // resting places a next shot is tried from
  // Elevations tried from those places: the first of the order. From the
  // tee all are tried, so the par is one whenever any is found.
  int laterElevations = 12;
};

// One shot of a proof.
struct Shot {
  int aim = 0;    // Left presses (negative: Right)
  int power = 0;  // Up presses (negative: Down)
  int ticks = 0;  // from the strike tick to the tick the ball rests or sinks
};

struct Proof {
  bool sunk = false;
  std::vector<Shot> shots;  // their count is the hole's par
  std::int64_t ticksUsed = 0;
  int shotsTried = 0;
};

struct Spot {
  double x = 0, y = 0;
};

template <class State>
struct Outcome {
  bool sunk = false;
  bool rested = false;
  int ticks = 0;
  State end;
};

namespace detail {

// The controller's steps: an aim press turns by pi/96, a power press adds
// 0.1; a ball struck with power p at angle a leaves at p per tick.
constexpr double aimStep = 3.141592653589793 / 96;
constexpr int straightUp = 48;  // aim presses from aiming right
constexpr int lowestPower = 5;
constexpr int highestPower = 200;
constexpr double ballSize = 28;

// Elevations (aim presses above the horizontal, toward the hole) in the
// order they are tried: the ones that sink most holes first.
constexpr int elevations[] = {16, 24, 10, 32, 20, 28, 6,  38, 13, 36, 3,
                              42, 0,  46, 18, 26, 8,  34, 22, 30, 40, 44};

}  // namespace detail

template <class Lab>
class Prover {
 public:
  using State = typename Lab::State;

  Prover(Lab& lab, const CourseDesign& hole, const Limits& limits)
      : lab_(lab), hole_(hole), limits_(limits) {}

  Proof run() {
    std::vector<Node> from{Node{lab_.tee(), {}}};
    for (int depth = 1; depth <= limits_.maxShots && !from.empty(); ++depth) {
      rests_.clear();
      for (const Node& n : from) {
        const int all = static_cast<int>(std::size(detail::elevations));
        const int aims =
            depth == 1 ? all : std::min(all, limits_.laterElevations);
        if (tryFrom(n, aims)) return proof_;
      }
      from = nextBeam();
    }
    return proof_;
  }

 private:
  struct Node {
    State state;
    std::vector<Shot> shots;
  };
  struct Rest {
    Node node;
    double distance;
  };

  double holeCentre() const { return (hole_.hole.minX + hole_.hole.maxX) / 2; }

  bool outOfTicks() const { return proof_.ticksUsed >= limits_.ticks; }

  // The ball's distance to the hole, its height counting double: the next
  // shot is tried from the nearest places.
  double distance(const Spot& s) const {
    return std::fabs(s.x + detail::ballSize / 2 - holeCentre()) +
           2 * std::fabs(s.y + detail::ballSize - hole_.hole.minY);
  }

  // +1 when the hole lies to the right of the ball.
  int towardHole(const State& s) const {
    return Lab::spot(s).x + detail::ballSize / 2 <= holeCentre() ? 1 : -1;
  }

  // The power (in presses) that lands a ball struck at `elevation` on the
  // hole over flat, airless ground; 0 when it cannot.
  int estimatePower(const State& s, int elevation) const {
    const Spot at = Lab::spot(s);
    const double dx = std::fabs(holeCentre() - detail::ballSize / 2 - at.x);
    const double rise = at.y - (hole_.hole.minY - detail::ballSize);
    // The game's own sine and cosine, so the search tries the same shots
    // on every machine (the C library's may differ in the last bit).
    const double a = elevation * detail::aimStep;
    const double c = exactCos(a);
    double p2;
    if (elevation == 0) {
      // Struck flat it rolls: ground friction takes that much a tick.
      p2 = 2 * hole_.groundFriction * dx;
    } else {
      const double lift = dx * exactSin(a) / c - rise;
      if (lift <= 0) return 0;
      p2 = hole_.gravity * dx * dx / (2 * c * c * lift);
    }
    const int presses = static_cast<int>(std::lround(std::sqrt(p2) * 10));
    return std::clamp(presses, detail::lowestPower, detail::highestPower);
  }

  // One strike at the absolute aim and power (in presses) from `n`; a ball
  // that rests elsewhere is kept as a place to go on from.
  Outcome<State> strike(const Node& n, int aim, int power, Shot& shot) {
    shot.aim = aim - Lab::aimOf(n.state);
    shot.power = power - Lab::powerOf(n.state);
    Outcome<State> o =
        lab_.strike(n.state, shot.aim, shot.power, limits_.shotTicks);
    shot.ticks = o.ticks;
    proof_.ticksUsed += o.ticks;
    ++proof_.shotsTried;
    if (o.sunk) {
      proof_.sunk = true;
      proof_.shots = n.shots;
      proof_.shots.push_back(shot);
    } else if (o.rested) {
      Node next{o.end, n.shots};
      next.shots.push_back(shot);
      rests_.push_back(Rest{next, distance(Lab::spot(o.end))});
    }
    return o;
  }

  // How far past the hole a shot rested, toward where it was aimed:
  // negative when short.
  double overshoot(const Outcome<State>& o, int toward) const {
    const Spot at = Lab::spot(o.end);
    return toward * (at.x + detail::ballSize / 2 - holeCentre());
  }

  // One aim: from the estimated power, widen until one shot rests short of
  // the hole and one past it, then halve the gap between them.
  bool tryAim(const Node& n, int elevation) {
    const int toward = towardHole(n.state);
    const int aim = toward > 0 ? elevation : 2 * detail::straightUp - elevation;
    int power = estimatePower(n.state, elevation);
    if (power == 0) return false;
    int shortOf = 0, pastIt = 0;
    for (int widen = 6; !outOfTicks(); widen *= 2) {
      Shot shot;
      const Outcome<State> o = strike(n, aim, power, shot);
      if (o.sunk) return true;
      if (!o.rested) return false;
      if (overshoot(o, toward) < 0) {
        shortOf = power;
      } else {
        pastIt = power;
      }
      if (shortOf && pastIt) break;
      power = shortOf ? power + widen : power - widen;
      if (power < detail::lowestPower || power > detail::highestPower) {
        return false;
      }
    }
    while (std::abs(pastIt - shortOf) > 1 && !outOfTicks()) {
      const int mid = (shortOf + pastIt) / 2;
      Shot shot;
      const Outcome<State> o = strike(n, aim, mid, shot);
      if (o.sunk) return true;
      if (!o.rested) return false;
      (overshoot(o, toward) < 0 ? shortOf : pastIt) = mid;
    }
    return false;
  }

  // The first `aims` elevations of the order from a resting place.
  bool tryFrom(const Node& n, int aims) {
    for (int i = 0; i < aims && !outOfTicks(); ++i) {
      if (tryAim(n, detail::elevations[i])) return true;
    }
    return false;
  }

  // The nearest resting places of this depth, no two within 30 pixels.
  std::vector<Node> nextBeam() {
    std::stable_sort(
        rests_.begin(), rests_.end(),
        [](const Rest& a, const Rest& b) { return a.distance < b.distance; });
    std::vector<Node> beam;
    for (const Rest& r : rests_) {
      const Spot s = Lab::spot(r.node.state);
      bool near = false;
      for (const Node& b : beam) {
        const Spot t = Lab::spot(b.state);
        near = near || (std::fabs(s.x - t.x) < 30 && std::fabs(s.y - t.y) < 30);
      }
      if (near) continue;
      beam.push_back(r.node);
      if (static_cast<int>(beam.size()) >= limits_.beam) break;
    }
    return beam;
  }

  Lab& lab_;
  const CourseDesign& hole_;
  Limits limits_;
  Proof proof_;
  std::vector<Rest> rests_;
};

template <class Lab>
Proof prove(Lab& lab, const CourseDesign& hole,
            const Limits& limits) {
  return Prover<Lab>(lab, hole, limits).run();
}

}  // namespace zembrolt::endless
