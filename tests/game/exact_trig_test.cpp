// The game's sin, cos and atan against MPFR, which rounds correctly by
// construction. ZEMBROLT_TRIG_INPUTS sets the number of sampled inputs per
// function (default 30000); a maintainer's long run:
//   ZEMBROLT_TRIG_INPUTS=100000000 build/tests/zembrolt_game_tests
//       --gtest_filter='ExactTrig*'
#include "game/exact_trig.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <random>
#include <span>
#include <vector>

#include "published_trig_cases.h"

namespace zembrolt {
namespace {

using MpfrFunction = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

struct Function {
  const char* name;
  double (*ours)(double);
  MpfrFunction exact;
};

const Function kSin{"sin", exactSin, mpfr_sin};
const Function kCos{"cos", exactCos, mpfr_cos};
const Function kAtan{"atan", exactAtan, mpfr_atan};

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kAimStep = 0.03272492347489368;

// MPFR's correctly rounded result, subnormals included.
double reference(MpfrFunction f, double x) {
  mpfr_t in, out;
  mpfr_init2(in, 53);
  mpfr_init2(out, 53);
  mpfr_set_d(in, x, MPFR_RNDN);
  const int ternary = f(out, in, MPFR_RNDN);
  mpfr_subnormalize(out, ternary, MPFR_RNDN);
  const double r = mpfr_get_d(out, MPFR_RNDN);
  mpfr_clear(in);
  mpfr_clear(out);
  return r;
}

bool sameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b) ||
         (std::isnan(a) && std::isnan(b));
}

long inputsPerFunction() {
  const char* v = std::getenv("ZEMBROLT_TRIG_INPUTS");
  return v ? std::atol(v) : 30000;
}

// Misrounded results of one function over one family of inputs.
struct Tally {
  const Function& f;
  const char* family;
  double (*ours)(double) = f.ours;
  long inputs = 0;
  long misrounded = 0;

  void check(double x) {
    ++inputs;
    const double want = reference(f.exact, x);
    const double got = ours(x);
    if (sameBits(got, want)) return;
    if (++misrounded <= 5)
      ADD_FAILURE() << f.name << "(" << std::hexfloat << x << ") gave " << got
                    << ", the correctly rounded value is " << want;
  }
  ~Tally() {
    std::printf("%s, %s: %ld misrounded of %ld\n", f.name, family, misrounded,
                inputs);
    EXPECT_EQ(misrounded, 0) << f.name << ", " << family;
  }
};

// A double with a random significand and sign, its exponent uniform over
// the whole range (subnormals included).
double anyMagnitude(std::mt19937_64& g) {
  const std::uint64_t bits = g();
  const std::uint64_t exponent = (bits >> 52) % 2047;  // 0 .. 2046
  return std::bit_cast<double>((bits & 0x800fffffffffffffull) |
                               (exponent << 52));
}

double uniform(std::mt19937_64& g, double lo, double hi) {
  return std::uniform_real_distribution<double>(lo, hi)(g);
}

// The angles the aim reaches by holding Left or Right for 1 to 192 steps,
// as the game adds them up, and the multiples k * step.
std::vector<double> aimAngles() {
  std::vector<double> angles;
  for (double dir : {1.0, -1.0}) {
    double angle = 0;
    for (int step = 1; step <= 192; ++step) {
      angle += dir * kAimStep;
      if (angle > 6.283185307179586 || angle < -6.283185307179586)
        angle = std::fabs(angle) - 6.283185307179586;
      angles.push_back(angle);
    }
  }
  for (int k = -192; k <= 192; ++k) angles.push_back(k * kAimStep);
  return angles;
}

struct Special {
  const Function* f;
  double x;
  double want;
};

TEST(ExactTrig, SpecialValuesKeepSignsAndIeeeAnswers) {
  const double halfPi = 1.5707963267948966;
  const Special cases[] = {
      {&kSin, 0.0, 0.0},
      {&kSin, -0.0, -0.0},
      {&kSin, kInf, kNaN},
      {&kSin, -kInf, kNaN},
      {&kSin, kNaN, kNaN},
      {&kSin, 0x1p-1074, 0x1p-1074},
      {&kSin, -0x1p-1022, -0x1p-1022},
      {&kCos, 0.0, 1.0},
      {&kCos, -0.0, 1.0},
      {&kCos, kInf, kNaN},
      {&kCos, -kInf, kNaN},
      {&kCos, kNaN, kNaN},
      {&kCos, 0x1p-1074, 1.0},
      {&kAtan, 0.0, 0.0},
      {&kAtan, -0.0, -0.0},
      {&kAtan, kInf, halfPi},
      {&kAtan, -kInf, -halfPi},
      {&kAtan, kNaN, kNaN},
      {&kAtan, 0x1p-1074, 0x1p-1074},
      {&kAtan, 1.0, 0.7853981633974483},
      {&kAtan, -1.0, -0.7853981633974483},
      {&kAtan, 0x1.fffffffffffffp1023, halfPi},
  };
  for (const Special& c : cases) {
    EXPECT_TRUE(sameBits(c.f->ours(c.x), c.want))
        << c.f->name << "(" << c.x << ") gave " << c.f->ours(c.x);
    EXPECT_TRUE(sameBits(c.f->ours(c.x), reference(c.f->exact, c.x)))
        << c.f->name << "(" << c.x << ") differs from MPFR";
  }
}

TEST(ExactTrig, EveryAimAngle) {
  for (const Function* f : {&kSin, &kCos}) {
    Tally t{*f, "aim angles"};
    for (double a : aimAngles()) t.check(a);
  }
}

// Inputs whose true result lies close to a midpoint between two doubles
// (found with MPFR among millions of angles and ratios: within 2^-16 to
// 2^-26 ulp), the angles where the C library's cos misrounds in play, and
// values next to multiples of pi/4 and pi/2 where the reduction cancels
// most bits.
TEST(ExactTrig, HardCases) {
  const double sinCases[] = {
      0x1.403be05621fp+3,   0x1.490887dd00c44p+1, 0x1.8706829e2ab06p+3,
      0x1.6aa3352079dbep+2, 0x1.32c3ca7e265eep+3, 0x1.697c79d3ba3f8p+3,
  };
  const double cosCases[] = {
      0x1.bb68ec5b6d85cp+2, 0x1.00a19c8ebeefcp+3, 0x1.6bc7ea5565d0cp+1,
      0x1.0ae3f7b4b7438p+1, 0x1.038541c7926f8p+1, 0x1.78e7720eddcfdp+2,
      5.170537909033217,    4.123340357836636,
  };
  const double atanCases[] = {
      0x1.2d40ab0120202p+5, 0x1.a5c3659f79a8dp+6, 0x1.31566a1dc606bp+4,
      0x1.bba5a24dd0041p+1, 0x1.4517f18d511p-3,   0x1.fa09c81ceafd4p-2,
  };
  {
    Tally t{kSin, "hard cases"};
    for (double x : sinCases) t.check(x), t.check(-x);
  }
  {
    Tally t{kCos, "hard cases"};
    for (double x : cosCases) t.check(x), t.check(-x);
  }
  {
    Tally t{kAtan, "hard cases"};
    for (double x : atanCases) t.check(x), t.check(-x);
  }
  for (const Function* f : {&kSin, &kCos}) {
    Tally t{*f, "next to multiples of pi/4"};
    for (int k = -64; k <= 64; ++k) {
      double x = k * 0.7853981633974483;
      for (int i = 0; i < 4; ++i) {
        t.check(x);
        t.check(std::nextafter(x, -kInf));
        x = std::nextafter(x, kInf);
      }
    }
    // 6381956970095103 * 2^797 is the double nearest a multiple of pi/2.
    t.check(0x1.6ac5b262ca1ffp+849);
    t.check(-0x1.6ac5b262ca1ffp+849);
  }
}

// Where the fast paths pass from one table point to the next: halfway
// between the points i/256 (within a few ulps either side) in every quadrant
// for sin and cos, and between the points j/256 for atan, below 1 and in
// its reciprocals above. And angles below 2^20 within 2^-20 of large
// multiples of pi/2, whose reduction leaves the largest low parts.
TEST(ExactTrig, TableCellEdges) {
  const double halfPi = 1.5707963267948966;
  auto around = [](Tally& t, double x) {
    for (int ulps = 0; ulps < 3; ++ulps) {
      t.check(x), t.check(-x);
      x = std::nextafter(x, kInf);
    }
  };
  for (const Function* f : {&kSin, &kCos}) {
    Tally t{*f, "table cell edges"};
    for (int k = 0; k < 4; ++k)
      for (int i = 0; i <= 201; ++i)
        for (double side : {1.0, -1.0})
          around(t, std::nextafter(k * halfPi + side * (i + 0.5) / 256, 0));
  }
  {
    Tally t{kAtan, "table cell edges"};
    for (int j = 0; j < 256; ++j) {
      const double z = std::nextafter((j + 0.5) / 256, 0);
      around(t, z);
      around(t, std::nextafter(1 / z, 0));
    }
  }
  std::mt19937_64 g(2029);
  for (const Function* f : {&kSin, &kCos}) {
    Tally t{*f, "next to large multiples of pi/2"};
    for (int n = 0; n < 2000; ++n) {
      const double k = double(g() % 660000);
      t.check(k * halfPi + std::ldexp(uniform(g, -1, 1), -20 - int(g() % 11)));
    }
  }
}

TEST(ExactTrig, SampledSinAndCos) {
  std::mt19937_64 g(2026);
  const long n = inputsPerFunction();
  for (const Function* f : {&kSin, &kCos}) {
    {
      Tally t{*f, "angles within 4 pi"};
      for (long i = 0; i < n / 2; ++i) t.check(uniform(g, -12.57, 12.57));
    }
    {
      Tally t{*f, "whole range by exponent"};
      for (long i = 0; i < n / 4; ++i) t.check(anyMagnitude(g));
    }
    {
      Tally t{*f, "up to 2^20"};
      for (long i = 0; i < n / 4; ++i)
        t.check(std::ldexp(uniform(g, -1, 1), int(g() % 21)));
    }
  }
}

TEST(ExactTrig, SampledAtan) {
  std::mt19937_64 g(2027);
  const long n = inputsPerFunction();
  {
    Tally t{kAtan, "ratios of speeds"};
    for (long i = 0; i < n / 4; ++i)
      t.check(uniform(g, -40, 40) / uniform(g, -40, 40));
  }
  {
    Tally t{kAtan, "slopes"};
    for (long i = 0; i < n / 4; ++i)
      t.check(double(1 + g() % 2000) / double(1 + g() % 2000));
  }
  {
    Tally t{kAtan, "within 4"};
    for (long i = 0; i < n / 4; ++i) t.check(uniform(g, -4, 4));
  }
  {
    Tally t{kAtan, "whole range by exponent"};
    for (long i = 0; i < n / 4; ++i) t.check(anyMagnitude(g));
  }
}

// How far f(x) lies from the nearest midpoint or double, in ulps of the
// result, from 0 (on one) to 0.25 (halfway between the two).
double distanceToBoundary(MpfrFunction f, double x) {
  mpfr_t in, out, d;
  mpfr_inits2(256, in, out, d, static_cast<mpfr_ptr>(nullptr));
  mpfr_set_d(in, x, MPFR_RNDN);
  f(out, in, MPFR_RNDN);
  const double nearest = mpfr_get_d(out, MPFR_RNDN);
  int exponent;
  std::frexp(nearest, &exponent);
  // (f(x) - nearest) / ulp, doubled: an integer on a boundary.
  mpfr_sub_d(d, out, nearest, MPFR_RNDN);
  mpfr_mul_2si(d, d, 53 - exponent + 1, MPFR_RNDN);
  const double twice = mpfr_get_d(d, MPFR_RNDN);
  mpfr_clears(in, out, d, static_cast<mpfr_ptr>(nullptr));
  return std::fabs(twice - std::nearbyint(twice)) / 2;
}

TEST(ExactTrig, PublishedHardestCases) {
  struct Family {
    const Function& f;
    double (*slow)(double);
    std::span<const double> inputs;
  };
  namespace cases = published_trig_cases;
  const Family families[] = {
      {kSin, exact_trig_detail::slowSin, cases::kSin},
      {kCos, exact_trig_detail::slowCos, cases::kCos},
      {kAtan, exact_trig_detail::slowAtan, cases::kAtan},
  };
  for (const Family& family : families) {
    Tally fast{family.f, "published hardest cases"};
    Tally slow{family.f, "published hardest cases, slow path"};
    slow.ours = family.slow;
    for (const double x : family.inputs) {
      // Each is hard indeed: within 2^-40 ulp of a boundary (a misread
      // digit would give a value that is not).
      EXPECT_LT(distanceToBoundary(family.f.exact, x), 0x1p-40)
          << family.f.name << "(" << std::hexfloat << x << ")";
      for (double v : {x, -x}) {
        fast.check(v);
        slow.check(v);
      }
    }
  }
}

// The slow paths are rarely taken; check them on their own.
TEST(ExactTrig, SlowPathsAlone) {
  std::mt19937_64 g(2028);
  const long n = inputsPerFunction() / 30 + 100;
  const Function slow[] = {
      {"slow sin", exact_trig_detail::slowSin, mpfr_sin},
      {"slow cos", exact_trig_detail::slowCos, mpfr_cos},
      {"slow atan", exact_trig_detail::slowAtan, mpfr_atan}};
  for (const Function& f : slow) {
    Tally t{f, "in game ranges and beyond"};
    for (long i = 0; i < n; ++i) {
      const double x = std::ldexp(uniform(g, 0.5, 1), int(g() % 80) - 26);
      if (f.exact == mpfr_atan && x > 0x1p53) continue;
      t.check(g() % 2 ? x : -x);
    }
  }
}

}  // namespace
}  // namespace zembrolt
