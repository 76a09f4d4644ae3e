#include "trace/shortest_number.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace zembrolt::trace {

namespace {

// A decimal value: `digits` (no leading zero) times 10^(exponent - count + 1),
// that is d.ddd x 10^exponent.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

double readBack(const Decimal& d) {
  const std::string text =
      d.digits + "e" +
      std::to_string(d.exponent - static_cast<int>(d.digits.size()) + 1);
  return std::strtod(text.c_str(), nullptr);
}

// value (positive) correctly rounded to `count` significant digits.
Decimal rounded(double value, int count) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", count - 1, value);
  Decimal d;
  const char* p = buf;
  for (; *p != 'e'; ++p) {
    if (*p != '.') d.digits += *p;
  }
  d.exponent = std::atoi(p + 1);
  return d;
}

// The next decimal of the same length up (+1) or down (-1) in the last digit.
Decimal neighbour(Decimal d, int step) {
  int i = static_cast<int>(d.digits.size()) - 1;
  if (step > 0) {
    for (; i >= 0 && d.digits[i] == '9'; --i) d.digits[i] = '0';
    if (i < 0) {
      d.digits.insert(d.digits.begin(), '1');
      d.digits.pop_back();
      ++d.exponent;
    } else {
      ++d.digits[i];
    }
  } else {
    for (; i >= 0 && d.digits[i] == '0'; --i) d.digits[i] = '9';
    --d.digits[i];  // the first digit is never 0
    if (d.digits[0] == '0') {
      d.digits.erase(d.digits.begin());
      d.digits += '9';
      --d.exponent;
    }
  }
  return d;
}

// The decimal of `count` digits nearest to value that reads back as value,
// if there is one. The nearest decimal may fall just outside the values
// that round to value while the nearest on the other side falls inside.
bool fits(double value, int count, Decimal& out) {
  Decimal d = rounded(value, count);
  const double back = readBack(d);
  if (back == value) {
    out = d;
    return true;
  }
  Decimal other = neighbour(d, back < value ? 1 : -1);
  if (other.digits.size() != static_cast<std::size_t>(count) ||
      readBack(other) != value) {
    return false;
  }
  out = other;
  return true;
}

// Whenever some decimal of n digits reads back, one of n + 1 does too, so
// the shortest length is found by bisection.
Decimal shortestDigits(double value) {
  int low = 1;
  int high = 17;  // 17 significant digits always read back
  Decimal best;
  fits(value, high, best);
  while (low < high) {
    const int middle = (low + high) / 2;
    Decimal d;
    if (fits(value, middle, d)) {
      high = middle;
      best = d;
    } else {
      low = middle + 1;
    }
  }
  // Trailing zeros can come only from the 17-digit answer.
  while (best.digits.size() > 1 && best.digits.back() == '0') {
    best.digits.pop_back();
  }
  return best;
}

std::string scientific(const Decimal& d) {
  std::string out(1, d.digits[0]);
  // Appended piece by piece: "." + substr() trips GCC 12's -Wrestrict
  // (a false alarm, GCC bug 105651) in the Windows build.
  if (d.digits.size() > 1) {
    out += '.';
    out.append(d.digits, 1);
  }
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "e%c%02d",
                d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
  return out + exponent;
}

// Fixed notation of the same digits; a whole number is written exactly,
// every digit of the double's value, as printf("%.0f") writes it.
std::string fixed(double value, const Decimal& d) {
  const int count = static_cast<int>(d.digits.size());
  if (d.exponent >= count - 1) {
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.0f", value);
    return buf;
  }
  if (d.exponent >= 0) {
    return d.digits.substr(0, d.exponent + 1) + "." +
           d.digits.substr(d.exponent + 1);
  }
  return "0." + std::string(-d.exponent - 1, '0') + d.digits;
}

}  // namespace

std::string shortestNumber(double value) {
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  const std::string sign = value < 0 ? "-" : "";
  const double magnitude = std::fabs(value);
  const Decimal d = shortestDigits(magnitude);
  const std::string sci = scientific(d);
  // The length of the fixed form, without writing a long one out.
  const int count = static_cast<int>(d.digits.size());
  std::size_t fixedLength;
  if (d.exponent >= count - 1) {
    fixedLength = d.exponent + 1;
  } else if (d.exponent >= 0) {
    fixedLength = count + 1;
  } else {
    fixedLength = count + 1 - d.exponent;
  }
  return sign + (fixedLength <= sci.size() ? fixed(magnitude, d) : sci);
}

}  // namespace zembrolt::trace
