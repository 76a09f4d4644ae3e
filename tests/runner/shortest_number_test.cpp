// The trace's number form without std::to_chars (the WebAssembly build's
// standard library has none for double) against the real one, on the
// values a trace holds and on millions of others across the whole range.
#include "trace/shortest_number.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace zembrolt::trace {
namespace {

std::string standardForm(double value) {
  char buf[64];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  return ec == std::errc() ? std::string(buf, end) : std::string("?");
}

// Counts the values whose forms differ, showing the first few.
class Differences {
 public:
  void check(double value) {
    if (!std::isfinite(value)) return;
    ++checked_;
    const std::string want = standardForm(value);
    const std::string got = shortestNumber(value);
    if (got == want) return;
    if (++count_ <= 5) {
      ADD_FAILURE() << "bits " << std::bit_cast<std::uint64_t>(value)
                    << ": std::to_chars " << want << ", ours " << got;
    }
  }
  long count() const { return count_; }
  long checked() const { return checked_; }

 private:
  long count_ = 0;
  long checked_ = 0;
};

TEST(ShortestNumber, SpecialAndEdgeValues) {
  const double values[] = {0.0,
                           -0.0,
                           0.1,
                           0.1 + 0.2,
                           1e-4,
                           1.5e-4,
                           1e-3,
                           123456.0,
                           1e15,
                           1e16,
                           1e21,
                           1e22,
                           1e23,
                           9007199254740992.0,
                           9007199254740993.0,
                           1152921504606846976.0,
                           12300000000000001048576.0,
                           std::numeric_limits<double>::min(),
                           std::numeric_limits<double>::denorm_min(),
                           std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::epsilon(),
                           -1000.0,
                           4.35,
                           0.7071067811865476,
                           9.190388155425097};
  Differences differences;
  for (double v : values) {
    differences.check(v);
    differences.check(-v);
  }
  EXPECT_EQ(differences.count(), 0);
}

// Random bit patterns (every exponent), the game's ranges, whole numbers of
// every size, powers of two and their neighbours (where the spacing of
// doubles changes) and values near the switch between the two notations.
TEST(ShortestNumber, MillionsOfValuesMatchStdToChars) {
  std::mt19937_64 random(20261216);
  std::uniform_real_distribution<double> gameRange(-4000.0, 4000.0);
  Differences differences;
  for (int i = 0; i < 126'000; ++i) {
    differences.check(std::bit_cast<double>(random()));
    const double game = gameRange(random);
    differences.check(game);
    differences.check(std::round(game * 64) / 64);
    differences.check(game * 1e-5);
    differences.check(static_cast<double>(
        static_cast<std::int64_t>(random() >> (random() % 64))));
    const double power =
        std::ldexp(1.0, static_cast<int>(random() % 2098) - 1074);
    differences.check(power);
    differences.check(std::nextafter(power, 0.0));
    differences.check(std::nextafter(power, 1e308));
  }
  EXPECT_EQ(differences.count(), 0) << "of " << differences.checked();
  EXPECT_GE(differences.checked(), 1'000'000);
}

}  // namespace
}  // namespace zembrolt::trace
