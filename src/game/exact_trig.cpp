#include "game/exact_trig.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>

// A fast path in double-double arithmetic whose error is bounded well below
// half an ulp; when its result lies too near a rounding boundary (Ziv's
// test), or the argument is huge, a slow path in multi-word fixed point
// recomputes it with 256 and then 512 bits. Tables hold values of sin, cos
// and atan at simple points, rounded to double-double, and the bits of 2/pi
// and pi/2.

namespace zembrolt {
namespace {

// ---- double-double helpers -------------------------------------------------

// The fast paths are chains of these few operations; calls would cost more
// than the arithmetic, so they are always inlined, and so are the fast paths
// themselves (the operations and their order stay the same).
#define ZEMBROLT_INLINE [[gnu::always_inline]] inline

struct DD {
  double hi;
  double lo;
};

// |v| by clearing the sign bit: no branch on the sign.
ZEMBROLT_INLINE double magnitude(double v) { return std::fabs(v); }

ZEMBROLT_INLINE DD twoSum(double a, double b) {
  const double s = a + b;
  const double bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

// Needs |a| >= |b| (or a == 0).
ZEMBROLT_INLINE DD fastTwoSum(double a, double b) {
  const double s = a + b;
  return {s, b - (s - a)};
}

ZEMBROLT_INLINE void split(double a, double& hi, double& lo) {
  const double c = 134217729.0 * a;  // 2^27 + 1
  hi = c - (c - a);
  lo = a - hi;
}

// a * b exactly, without fused multiply-add (Dekker).
ZEMBROLT_INLINE DD twoProd(double a, double b) {
  const double p = a * b;
  double ah, al, bh, bl;
  split(a, ah, al);
  split(b, bh, bl);
  return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

// a * b exactly when b has at most 26 significant bits: twoProd with b split
// as (b, 0), which is how split() would cut it.
ZEMBROLT_INLINE DD productBySmall(double a, double b) {
  const double p = a * b;
  double ah, al;
  split(a, ah, al);
  return {p, (ah * b - p) + al * b};
}

// 2^p for a normal exponent p.
ZEMBROLT_INLINE double powerOfTwo(int p) {
  return std::bit_cast<double>(static_cast<std::uint64_t>(p + 1023) << 52);
}

// Ziv's test: y.hi + y.lo (|y.lo| <= 2^-53 |y.hi|) lies within err of the
// true value, and err >= 2^-100 |y.hi|. Gives true and the rounded result
// when both ends of that interval round to the same double (rounding is
// monotonic, so everything between does too). The ends are taken 2 err away,
// which covers the roundings of err and of the ends themselves.
ZEMBROLT_INLINE bool roundsSafely(DD y, double err, double& out) {
  const double above = y.hi + (y.lo + 2 * err);
  const double below = y.hi + (y.lo - 2 * err);
  out = above;
  return above == below;
}

// ---- multi-word fixed point (the slow path) --------------------------------

// An unsigned number of n 32-bit words, least significant first; the last
// word is the integer part, the others the fraction.
constexpr int kMaxWords = 17;
struct Fixed {
  int n = 0;
  std::uint32_t w[kMaxWords] = {};
};

Fixed zero(int n) {
  Fixed f;
  f.n = n;
  return f;
}

Fixed integer(int n, std::uint32_t v) {
  Fixed f = zero(n);
  f.w[n - 1] = v;
  return f;
}

bool isZero(const Fixed& a) {
  for (int i = 0; i < a.n; ++i)
    if (a.w[i] != 0) return false;
  return true;
}

bool less(const Fixed& a, const Fixed& b) {
  for (int i = a.n - 1; i >= 0; --i)
    if (a.w[i] != b.w[i]) return a.w[i] < b.w[i];
  return false;
}

Fixed add(const Fixed& a, const Fixed& b) {
  Fixed r = zero(a.n);
  std::uint64_t carry = 0;
  for (int i = 0; i < a.n; ++i) {
    carry += std::uint64_t{a.w[i]} + b.w[i];
    r.w[i] = static_cast<std::uint32_t>(carry);
    carry >>= 32;
  }
  return r;
}

// a - b for a >= b.
Fixed sub(const Fixed& a, const Fixed& b) {
  Fixed r = zero(a.n);
  std::int64_t borrow = 0;
  for (int i = 0; i < a.n; ++i) {
    std::int64_t d = std::int64_t{a.w[i]} - b.w[i] - borrow;
    borrow = d < 0 ? 1 : 0;
    r.w[i] = static_cast<std::uint32_t>(d + (borrow << 32));
  }
  return r;
}

// |a - b|, and whether a < b.
Fixed distance(const Fixed& a, const Fixed& b, bool& negative) {
  negative = less(a, b);
  return negative ? sub(b, a) : sub(a, b);
}

// a * b, truncated (error below one unit of the last word).
Fixed mul(const Fixed& a, const Fixed& b) {
  const int n = a.n;
  std::uint32_t p[2 * kMaxWords] = {};
  for (int i = 0; i < n; ++i) {
    std::uint64_t carry = 0;
    for (int j = 0; j < n; ++j) {
      carry += std::uint64_t{a.w[i]} * b.w[j] + p[i + j];
      p[i + j] = static_cast<std::uint32_t>(carry);
      carry >>= 32;
    }
    p[i + n] = static_cast<std::uint32_t>(carry);
  }
  Fixed r = zero(n);
  for (int i = 0; i < n; ++i) r.w[i] = p[i + n - 1];
  return r;
}

Fixed mulSmall(const Fixed& a, std::uint32_t m) {
  Fixed r = zero(a.n);
  std::uint64_t carry = 0;
  for (int i = 0; i < a.n; ++i) {
    carry += std::uint64_t{a.w[i]} * m;
    r.w[i] = static_cast<std::uint32_t>(carry);
    carry >>= 32;
  }
  return r;
}

// a / d, truncated.
Fixed divSmall(const Fixed& a, std::uint32_t d) {
  Fixed r = zero(a.n);
  std::uint64_t rest = 0;
  for (int i = a.n - 1; i >= 0; --i) {
    rest = (rest << 32) | a.w[i];
    r.w[i] = static_cast<std::uint32_t>(rest / d);
    rest %= d;
  }
  return r;
}

// Significand and exponent of a finite positive double: v = m * 2^e.
void decompose(double v, std::uint64_t& m, int& e) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(v);
  const int biased = static_cast<int>((bits >> 52) & 0x7ff);
  m = bits & ((std::uint64_t{1} << 52) - 1);
  if (biased == 0) {
    e = -1074;
  } else {
    m |= std::uint64_t{1} << 52;
    e = biased - 1075;
  }
}

// Bit b of a (bit 0 the lowest of w[0]); 0 outside.
int bitAt(const std::uint32_t* w, int words, int b) {
  if (b < 0 || b >= 32 * words) return 0;
  return (w[b / 32] >> (b % 32)) & 1;
}

// 32 bits of w starting at bit b.
std::uint32_t wordAt(const std::uint32_t* w, int words, int b) {
  std::uint32_t r = 0;
  for (int i = 31; i >= 0; --i)
    r = (r << 1) | static_cast<std::uint32_t>(bitAt(w, words, b + i));
  return r;
}

// v (0 <= v < 2^32) as a fixed-point number, truncated.
Fixed fromDouble(double v, int n) {
  std::uint64_t m;
  int e;
  decompose(v, m, e);
  const std::uint32_t mw[2] = {static_cast<std::uint32_t>(m),
                               static_cast<std::uint32_t>(m >> 32)};
  // Word i of the result holds bits [32 i, 32 i + 32) of m * 2^(e + s).
  const int s = 32 * (n - 1);
  Fixed r = zero(n);
  for (int i = 0; i < n; ++i) r.w[i] = wordAt(mw, 2, 32 * i - e - s);
  return r;
}

// The double nearest a (ties to even); a is not zero.
double toDouble(const Fixed& a) {
  int top = 32 * a.n - 1;
  while (!bitAt(a.w, a.n, top)) --top;
  std::uint64_t m = 0;
  for (int b = top; b > top - 53; --b)
    m = (m << 1) | static_cast<std::uint64_t>(bitAt(a.w, a.n, b));
  const int roundBit = bitAt(a.w, a.n, top - 53);
  bool sticky = false;
  for (int b = top - 54; b >= 0 && !sticky; --b) sticky = bitAt(a.w, a.n, b);
  if (roundBit && (sticky || (m & 1))) ++m;
  return static_cast<double>(m) * powerOfTwo(top - 52 - 32 * (a.n - 1));
}

// Gives true and the rounded value when a - err and a + err (err in units
// of the last word) round to the same double.
bool roundsSafely(const Fixed& a, std::uint32_t err, double& out) {
  const Fixed e = [&] {
    Fixed f = zero(a.n);
    f.w[0] = err;
    return f;
  }();
  if (less(a, e) || less(sub(a, e), e)) return false;
  const double low = toDouble(sub(a, e));
  if (low != toDouble(add(a, e))) return false;
  out = low;
  return true;
}

// ---- constants -------------------------------------------------------------

// The fraction bits of 2/pi, 32 at a time, most significant first.
constexpr std::uint32_t kTwoOverPiWords[] = {
    0xa2f9836e, 0x4e441529, 0xfc2757d1, 0xf534ddc0, 0xdb629599, 0x3c439041,
    0xfe5163ab, 0xdebbc561, 0xb7246e3a, 0x424dd2e0, 0x06492eea, 0x09d1921c,
    0xfe1deb1c, 0xb129a73e, 0xe88235f5, 0x2ebb4484, 0xe99c7026, 0xb45f7e41,
    0x3991d639, 0x835339f4, 0x9c845f8b, 0xbdf9283b, 0x1ff897ff, 0xde05980f,
    0xef2f118b, 0x5a0a6d1f, 0x6d367ecf, 0x27cb09b7, 0x4f463f66, 0x9e5fea2d,
    0x7527bac7, 0xebe5f17b, 0x3d0739f7, 0x8a5292ea, 0x6bfb5fb1, 0x1f8d5d08,
    0x56033046, 0xfc7b6bab, 0xf0cfbc20, 0x9af4361d, 0xa9e39161, 0x5ee61b08,
    0x6599855f, 0x14a06840, 0x8dffd880, 0x4d732731, 0x06061556, 0xca73a8c9,
    0x60e27bc0, 0x8c6b47c4, 0x19c367cd, 0xdce8092a, 0x8359c476, 0x8b961ca6,
    0xddaf44d1, 0x5719053e, 0xa5ff0705, 0x3f7e33e8, 0x32c2de4f, 0x98327dbb,
};
constexpr int kTwoOverPiCount =
    static_cast<int>(sizeof kTwoOverPiWords / sizeof kTwoOverPiWords[0]);

// pi/2, integer word first, then its fraction 32 bits at a time.
constexpr std::uint32_t kHalfPiWords[] = {
    0x00000001, 0x921fb544, 0x42d18469, 0x898cc517, 0x01b839a2,
    0x52049c11, 0x14cf98e8, 0x04177d4c, 0x76273644, 0xa29410f3,
    0x1c6809bb, 0xdf2a3367, 0x9a748636, 0x605614db, 0xe4be286e,
    0x9fc26ada, 0xdaa3848b, 0xc90b6aec, 0xc4bcfd8d, 0xe89885d3,
};

// pi/2 as four doubles of 33, 33, 33 and 53 bits: k * kHalfPi1, k * kHalfPi2
// and k * kHalfPi3 are exact for |k| < 2^20, and the four fall short of pi/2
// by less than 2^-156.
constexpr double kHalfPi1 = 0x1.921fb544p+0;
constexpr double kHalfPi2 = 0x1.0b4611a6p-34;
constexpr double kHalfPi3 = 0x1.3198a2ep-69;
constexpr double kHalfPi4 = 0x1.b839a252049c1p-104;
constexpr DD kHalfPi = {0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54};
constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;

// sin(i/256) and cos(i/256) as double-doubles: {sin hi, lo, cos hi, lo}.
constexpr double kSinCos[202][4] = {
    {0x0p+0, 0x0p+0, 0x1p+0, 0x0p+0},
    {0x1.ffffaaaaaeeefp-9, -0x1.2b12b0ce9b237p-65, 0x1.ffff000015555p-1,
     0x1.27d27df7df7bbp-55},
    {0x1.fffeaaaaeeeefp-8, -0x1.e45e2ec67b77cp-62, 0x1.fffc000155552p-1,
     0x1.f4a01a0196daep-55},
    {0x1.7ffdc0010333p-7, -0x1.15efa2be503dbp-61, 0x1.fff70006bffep-1,
     -0x1.9984c57e6cfb8p-55},
    {0x1.fffaaaaeeeed5p-7, -0x1.2ab639a9f0776p-63, 0x1.fff000155549fp-1,
     0x1.28a28a03a5ef3p-55},
    {0x1.3ffacab12d517p-6, 0x1.519b3218acccfp-60, 0x1.ffe700341529fp-1,
     -0x1.b3bc25e3e4cb3p-57},
    {0x1.7ff7001033255p-6, 0x1.efe2b51527336p-64, 0x1.ffdc006bff7e6p-1,
     0x1.ae6dae86977bdp-55},
    {0x1.bff1b57858e83p-6, 0x1.df20c232a4f03p-60, 0x1.ffcf00c8140e9p-1,
     -0x1.c3e3e857e2d3p-55},
    {0x1.ffeaaaeeee86fp-6, -0x1.cd406fb224ae2p-60, 0x1.ffc00155527d3p-1,
     -0x1.3b54492d89b5bp-55},
    {0x1.1ff0d03d81efcp-5, 0x1.b74e4aa1f4c7fp-59, 0x1.ffaf0222ba3bdp-1,
     -0x1.426013ff0feb7p-57},
    {0x1.3feb2b12d45d5p-5, 0x1.4ec54203d1c11p-60, 0x1.ff9c03414a7bap-1,
     0x1.991f4be6c59bfp-57},
    {0x1.5fe445fd1660fp-5, 0x1.d7a6e37a23793p-59, 0x1.ff8704c4021c8p-1,
     -0x1.d80c59264b631p-57},
    {0x1.7fdc01032fba9p-5, -0x1.599bdf46e997ap-59, 0x1.ff7006bfdf99fp-1,
     -0x1.8b3b560648d5fp-56},
    {0x1.9fd23c2d680dfp-5, -0x1.70b1a2ba5f59p-60, 0x1.ff57094be0f62p-1,
     0x1.780a6d6b9aac9p-55},
    {0x1.bfc6d78586dacp-5, 0x1.8e4fd03dbf236p-62, 0x1.ff3c0c8103a31p-1,
     0x1.4856dbddc0e66p-56},
    {0x1.dfb9b316f372ap-5, -0x1.b3adb2cd8fe77p-61, 0x1.ff1f107a44695p-1,
     0x1.2552d1d5613d6p-58},
    {0x1.ffaaaeeed4edbp-5, -0x1.2d16d32684b69p-59, 0x1.ff0015549f4d3p-1,
     0x1.328387b99426fp-55},
    {0x1.0fccd58e190ecp-4, -0x1.ef54e5b79b73cp-58, 0x1.fedf1b2f0f71dp-1,
     -0x1.358030423989ep-58},
    {0x1.1fc343d808befp-4, -0x1.f3d32e6f3be4fp-58, 0x1.febc222a8ef9fp-1,
     0x1.7934934f54c77p-58},
    {0x1.2fb8925ecc92p-4, -0x1.1aceeb6944bb7p-60, 0x1.fe972a6a16e73p-1,
     -0x1.9b4127ab3d548p-58},
    {0x1.3facb12d1755bp-4, -0x1.921915299468bp-58, 0x1.fe7034129ef6fp-1,
     -0x1.cbf4337c96f97p-57},
    {0x1.4f9f904ecb8ffp-4, 0x1.6fdd8bf8cda76p-58, 0x1.fe473f4b1d7d6p-1,
     0x1.a001dd2227ed4p-55},
    {0x1.5f911fd10b737p-4, -0x1.0184f02be9102p-58, 0x1.fe1c4c3c873ebp-1,
     -0x1.5a9c9057c4a02p-60},
    {0x1.6f814fc248d1fp-4, -0x1.1e7a14e279b6ap-59, 0x1.fdef5b11cf45dp-1,
     -0x1.e833a0863483p-56},
    {0x1.7f701032550e4p-4, 0x1.afc2d1800501ap-60, 0x1.fdc06bf7e6b9bp-1,
     0x1.31902b535f8dbp-55},
    {0x1.8f5d5132710c4p-4, 0x1.ae29046de7c88p-61, 0x1.fd8f7f1dbcb07p-1,
     -0x1.c752ecfaa985bp-55},
    {0x1.9f4902d55d1f9p-4, 0x1.2696d7eac1dc1p-58, 0x1.fd5c94b43ep-1,
     -0x1.2e768cb4f92f9p-57},
    {0x1.af33152f68f8fp-4, 0x1.3f7698bdd23f1p-58, 0x1.fd27acee550dbp-1,
     0x1.c3f64be936b41p-55},
    {0x1.bf1b78568391dp-4, 0x1.e91841dea4cc8p-58, 0x1.fcf0c800e99b1p-1,
     0x1.ea3d786d186acp-57},
    {0x1.cf021c624b168p-4, -0x1.f6aedf73fb13fp-62, 0x1.fcb7e622e090ep-1,
     0x1.efee620ded043p-55},
    {0x1.dee6f16c1cce6p-4, -0x1.50f8e2fb71673p-59, 0x1.fc7d078d1bc88p-1,
     0x1.075d2447db685p-55},
    {0x1.eec9e78f2502bp-4, 0x1.3535175887f66p-60, 0x1.fc402c7a79d2cp-1,
     0x1.f515d61e3b7d1p-56},
    {0x1.feaaeee86ee36p-4, -0x1.afcb2bcc6f03bp-59, 0x1.fc015527d5bd3p-1,
     0x1.b68f35094efb8p-55},
    {0x1.0744fbcb7a34fp-3, -0x1.35f080b446e47p-57, 0x1.fbc081d406d54p-1,
     0x1.19ca5c619c114p-55},
    {0x1.0f3378ddd71d1p-3, 0x1.d8468724f0f9ep-57, 0x1.fb7db2bfe0695p-1,
     0x1.21dadf4f65ab1p-55},
    {0x1.1720e6bcd1c11p-3, -0x1.370a768c28cc9p-57, 0x1.fb38e82e3188p-1,
     -0x1.cd45c28dde5cfp-56},
    {0x1.1f0d3d7afceafp-3, -0x1.6ef95099769a5p-57, 0x1.faf22263c4bd3p-1,
     -0x1.52ace133a2769p-58},
    {0x1.26f8752c02859p-3, 0x1.99d3f99560e16p-60, 0x1.faa961a75fcd7p-1,
     0x1.154aedc530b9p-55},
    {0x1.2ee285e4ab88fp-3, -0x1.e4d0f05dee058p-57, 0x1.fa5ea641c36f2p-1,
     0x1.04da6ed17cc7cp-59},
    {0x1.36cb67bae7e52p-3, -0x1.2b58c9385fe0dp-59, 0x1.fa11f07dab019p-1,
     0x1.4c36f0cfac1a2p-55},
    {0x1.3eb312c5d66cbp-3, 0x1.47d666b66cb91p-57, 0x1.f9c340a7cc428p-1,
     0x1.c5b6b063b7462p-55},
    {0x1.46997f1dccbd6p-3, 0x1.5772779edaa4cp-61, 0x1.f972970ed7014p-1,
     0x1.82d46ff943b09p-55},
    {0x1.4e7ea4dc5f27bp-3, 0x1.949db2ac072fcp-58, 0x1.f91ff40374d01p-1,
     -0x1.7d03f4d3a9e4cp-57},
    {0x1.56627c1c68959p-3, -0x1.c1a626f9f35f9p-57, 0x1.f8cb57d848b36p-1,
     -0x1.e28ca6524cc98p-60},
    {0x1.5e44fcfa126f3p-3, -0x1.6f443063f89b6p-57, 0x1.f874c2e1eecf6p-1,
     -0x1.c6514e1332b16p-55},
    {0x1.66261f92dc7f2p-3, 0x1.4732388b03388p-58, 0x1.f81c3576fc132p-1,
     -0x1.a210f729d0428p-56},
    {0x1.6e05dc05a4d4cp-3, -0x1.32c5c8b81c919p-66, 0x1.f7c1afeffde24p-1,
     -0x1.8f55bc47540b1p-56},
    {0x1.75e42a72afa53p-3, 0x1.25101dbbe3de1p-57, 0x1.f76532a779bc3p-1,
     -0x1.cc2b661f73e17p-56},
    {0x1.7dc102fbaf2b5p-3, 0x1.5ab50e23c97c3p-59, 0x1.f706bdf9ece1cp-1,
     -0x1.698c80c36dcb4p-55},
    {0x1.859c5dc3cb85dp-3, 0x1.bdacb1bb1532ap-58, 0x1.f6a65245cbf89p-1,
     0x1.21006d1ee0324p-55},
    {0x1.8d7632efaa944p-3, -0x1.20fa262cbb953p-57, 0x1.f643efeb82acdp-1,
     0x1.6b00ac1fe28acp-56},
    {0x1.954e7aa577d22p-3, 0x1.add11e2b03481p-57, 0x1.f5df974d73509p-1,
     -0x1.1041b91c41e29p-55},
    {0x1.9d252d0cec312p-3, 0x1.9c43d80b1137dp-58, 0x1.f57948cff6797p-1,
     0x1.e3a0d3e03b1d4p-57},
    {0x1.a4fa424f55f0fp-3, 0x1.88fc2611aa255p-57, 0x1.f51104d95a9c8p-1,
     -0x1.1bc67d424373p-55},
    {0x1.accdb297a0765p-3, -0x1.9883b57d6cdeap-58, 0x1.f4a6cbd1e3a79p-1,
     0x1.13df0edaebb57p-55},
    {0x1.b49f76125c1fdp-3, 0x1.697d0c986b191p-60, 0x1.f43a9e23ca996p-1,
     -0x1.c057991f742e7p-55},
    {0x1.bc6f84edc6199p-3, 0x1.9c1a56a7b0cabp-57, 0x1.f3cc7c3b3d16ep-1,
     -0x1.21a3ad28a3494p-57},
    {0x1.c43dd759d02eep-3, -0x1.5bcc2e3046626p-63, 0x1.f35c66865cff8p-1,
     0x1.7cda41f3feef8p-55},
    {0x1.cc0a6588289a3p-3, -0x1.868d09bc87c6bp-57, 0x1.f2ea5d753ffedp-1,
     0x1.cc4215f56d583p-55},
    {0x1.d3d527ac41d38p-3, -0x1.6fa59a447a134p-58, 0x1.f2766179ef1c7p-1,
     -0x1.2932f8987bcb6p-57},
    {0x1.db9e15fb5a5dp-3, -0x1.32e20d6cc6fc2p-57, 0x1.f20073086649fp-1,
     0x1.b940416c1984bp-56},
    {0x1.e36528ac848dap-3, -0x1.240b73f3963fep-60, 0x1.f188929693ef2p-1,
     -0x1.81f656ea94ccfp-55},
    {0x1.eb2a57f8ae5a3p-3, -0x1.0be06af572cebp-57, 0x1.f10ec09c5873bp-1,
     0x1.d9072762c1283p-55},
    {0x1.f2ed9c1aa91c4p-3, -0x1.6142de810c2b7p-57, 0x1.f092fd9385c7ep-1,
     0x1.750563a9bed86p-59},
    {0x1.faaeed4f31577p-3, -0x1.15d88508e32b8p-57, 0x1.f01549f7deea1p-1,
     0x1.d3c1e99e5cafdp-55},
    {0x1.013721ea7b3e5p-2, 0x1.10fa1d5106315p-56, 0x1.ef95a647176b9p-1,
     -0x1.a2aefc066f251p-55},
    {0x1.0515cbf65155cp-2, -0x1.9b8c29dfd8ec7p-56, 0x1.ef141300d2f26p-1,
     -0x1.2aa1b08ded372p-55},
    {0x1.08f370ec7138ap-2, -0x1.183d7d425e7ecp-57, 0x1.ee9090a6a4bap-1,
     0x1.48d59a9171632p-55},
    {0x1.0cd00cef36436p-2, -0x1.9fb0a0c93e2b4p-56, 0x1.ee0b1fbc0f11cp-1,
     -0x1.bfd2380bbc3b1p-59},
    {0x1.10ab9c2204c59p-2, -0x1.843c6295a07bfp-56, 0x1.ed83c0c682d9p-1,
     0x1.8605a9115beaep-57},
    {0x1.14861aa94ddebp-2, -0x1.be881b5b615a4p-57, 0x1.ecfa744d5efa1p-1,
     -0x1.56d0a4af541dp-58},
    {0x1.185f84aa9359bp-2, -0x1.5486ede74dbb2p-57, 0x1.ec6f3ad9efe2ap-1,
     -0x1.0bc0bfbb6aeaap-55},
    {0x1.1c37d64c6b876p-2, 0x1.46076fe0dcff4p-56, 0x1.ebe214f76efa8p-1,
     -0x1.02f9f12ba543ep-55},
    {0x1.200f0bb68518p-2, 0x1.31bdc968ef588p-57, 0x1.eb53033302187p-1,
     -0x1.40e3e817e1641p-56},
    {0x1.23e52111aaf36p-2, -0x1.4f080334eff18p-56, 0x1.eac2061bbaf4fp-1,
     0x1.2c1d53e94658dp-57},
    {0x1.27ba1287c8102p-2, -0x1.0fb418a5581bp-59, 0x1.ea2f1e42969b4p-1,
     -0x1.bd66b6627d017p-55},
    {0x1.2b8ddc43eb49fp-2, 0x1.1553899f2d807p-57, 0x1.e99a4c3a7cd83p-1,
     -0x1.2264b1bc53ce8p-55},
    {0x1.2f607a724b365p-2, 0x1.70f6b47bd3fc4p-56, 0x1.e90390983fa78p-1,
     -0x1.28954c7f8dd8fp-55},
    {0x1.3331e94049f87p-2, 0x1.e0cb6b40c302cp-56, 0x1.e86aebf29a9edp-1,
     0x1.9397afdbb58a7p-55},
    {0x1.370224dc7913dp-2, -0x1.badca2c0c47dp-57, 0x1.e7d05ee232573p-1,
     -0x1.c4621b65d22fbp-55},
    {0x1.3ad129769d3d8p-2, 0x1.03d550487839ap-63, 0x1.e733ea0193d4p-1,
     -0x1.6428b3546ce13p-55},
    {0x1.3e9ef33fb22cbp-2, -0x1.cd85ab33f11b4p-58, 0x1.e6958ded33e8ep-1,
     -0x1.a2d4a62b00c99p-59},
    {0x1.426b7e69ee697p-2, -0x1.f09c75705c59fp-56, 0x1.e5f54b436e9dp-1,
     0x1.7eb0fd02fc8bcp-55},
    {0x1.4636c728c71a8p-2, -0x1.3e9c8df9261a7p-57, 0x1.e55322a4868cep-1,
     -0x1.ff59bf4b08084p-55},
    {0x1.4a00c9b0f3d2p-2, 0x1.823ba6bb08eadp-56, 0x1.e4af14b2a449cp-1,
     -0x1.68ca02e8a6833p-55},
    {0x1.4dc982387258bp-2, -0x1.57b6fc37e14d8p-56, 0x1.e4092211d5b7ep-1,
     0x1.bc7573acc79e9p-56},
    {0x1.5190ecf68a77ap-2, 0x1.b357155eef0f3p-56, 0x1.e3614b680d6a5p-1,
     -0x1.27793aa015237p-56},
    {0x1.55570623d1c18p-2, 0x1.4cdaa70975dbep-59, 0x1.e2b7915d21fccp-1,
     0x1.3149be81a8fd3p-55},
    {0x1.591bc9fa2f597p-2, 0x1.7c74bac3fe0cbp-57, 0x1.e20bf49acd6c1p-1,
     -0x1.660aec7ef636bp-58},
    {0x1.5cdf34b4dfb98p-2, 0x1.7458b493a1d2p-56, 0x1.e15e75ccac6c3p-1,
     0x1.3261811c2a8d6p-55},
    {0x1.60a1429078775p-2, 0x1.b1fd80ba89133p-58, 0x1.e0af15a03dbcep-1,
     0x1.fe8e702771ae6p-58},
    {0x1.6461efcaec077p-2, -0x1.94dc7178bd734p-56, 0x1.dffdd4c4e17bep-1,
     0x1.51415af290396p-55},
    {0x1.682138a38d7f7p-2, -0x1.d889202444aadp-56, 0x1.df4ab3ebd875ep-1,
     -0x1.e2d8a7e6736c4p-55},
    {0x1.6bdf195b1456ap-2, -0x1.1c05d4d4179b8p-57, 0x1.de95b3c84374dp-1,
     0x1.8b4bf71c7de42p-55},
    {0x1.6f9b8e33a0255p-2, 0x1.42bc14ee9da0dp-56, 0x1.ddded50f228d6p-1,
     -0x1.e80c8d42ba2bfp-57},
    {0x1.73569370bc62bp-2, 0x1.bf3442bdd527ep-56, 0x1.dd26187754695p-1,
     0x1.f16517d83bbcap-56},
    {0x1.7710255764214p-2, -0x1.6ead7314bb6cep-57, 0x1.dc6b7eb995912p-1,
     0x1.4b364776dcd35p-58},
    {0x1.7ac8402e05c9bp-2, 0x1.a39e39ea9f25cp-56, 0x1.dbaf08907fb2fp-1,
     0x1.9a5395924f2ffp-55},
    {0x1.7e7ee03c86d4ep-2, -0x1.b63bcdabf5af2p-56, 0x1.daf0b6b888e83p-1,
     0x1.a249e2b5e5ceap-55},
    {0x1.823401cc47836p-2, -0x1.08091b8d964c7p-56, 0x1.da3089f002f9p-1,
     -0x1.15b9a62d60141p-55},
    {0x1.85e7a12826949p-2, 0x1.8a40e9b5facep-56, 0x1.d96e82f71a9dcp-1,
     0x1.ff61bd5d2039dp-55},
    {0x1.8999ba9c84fbap-2, 0x1.c1fef1753c7bfp-59, 0x1.d8aaa28fd6bf6p-1,
     -0x1.d74eb5f28a765p-55},
    {0x1.8d4a4a774992fp-2, 0x1.44a02ea766326p-56, 0x1.d7e4e97e17b4ap-1,
     -0x1.3b770352bed94p-57},
    {0x1.90f94d07e4ce8p-2, 0x1.32c8fb2f2ea25p-56, 0x1.d71d5887967eep-1,
     -0x1.516e003d9dd64p-58},
    {0x1.94a6be9f546c5p-2, -0x1.69ce13e683f58p-56, 0x1.d653f073e404p-1,
     -0x1.76236434bec37p-55},
    {0x1.98529b9027235p-2, -0x1.70c0c231d4808p-56, 0x1.d588b20c6846ep-1,
     -0x1.bef54b0f32a77p-55},
    {0x1.9bfce02e8051p-2, 0x1.09e39a320b0a4p-56, 0x1.d4bb9e1c619ep-1,
     0x1.f34bb77858f61p-55},
    {0x1.9fa588d01ba55p-2, -0x1.6aa35ae5de16ap-59, 0x1.d3ecb570e3e87p-1,
     0x1.8b4d9843b2bf5p-55},
    {0x1.a34c91cc50ccap-2, -0x1.a310e3b50cecdp-58, 0x1.d31bf8d8d7c06p-1,
     0x1.e60dd3089cbddp-56},
    {0x1.a6f1f77c1718ap-2, 0x1.e7b0a3486494fp-56, 0x1.d2496924f9ac7p-1,
     0x1.f17673d6927ffp-55},
    {0x1.aa95b63a09277p-2, -0x1.6293eb13c0381p-57, 0x1.d1750727d94fp-1,
     0x1.0d52b1ec1a48ep-55},
    {0x1.ae37ca626888ap-2, 0x1.2d294cf918262p-57, 0x1.d09ed3b5d8937p-1,
     0x1.a8d847bc2c5bbp-55},
    {0x1.b1d8305321617p-2, -0x1.ae242cb99f519p-56, 0x1.cfc6cfa52ad9fp-1,
     0x1.8b5b5508f2a0dp-55},
    {0x1.b576e46bce0e6p-2, 0x1.beb8a2f9cde89p-56, 0x1.ceecfbcdd4213p-1,
     0x1.b682a76d7e904p-60},
    {0x1.b913e30dbac43p-2, -0x1.e38ad2f6c3ff1p-56, 0x1.ce115909a82e5p-1,
     0x1.1f139bb31109ap-55},
    {0x1.bcaf289be92ddp-2, 0x1.8b06e5fb8daacp-56, 0x1.cd33e83449b34p-1,
     0x1.61068cd16da9fp-57},
    {0x1.c048b17b140a3p-2, 0x1.19fe6757e9fa7p-57, 0x1.cc54aa2b2972ep-1,
     0x1.4ee162ba83a98p-57},
    {0x1.c3e07a11b2c6ep-2, -0x1.76c26153de447p-57, 0x1.cb739fcd8563cp-1,
     -0x1.7e793b55ea6a2p-55},
    {0x1.c7767ec7fd19ep-2, -0x1.eb14d1a3d5826p-58, 0x1.ca90c9fc67d0bp-1,
     -0x1.46a81485e3462p-57},
    {0x1.cb0abc07ee997p-2, -0x1.2d6ebfce7c05p-56, 0x1.c9ac299aa677fp-1,
     0x1.7560844703578p-55},
    {0x1.ce9d2e3d4a51fp-2, -0x1.2fc8a12dae298p-57, 0x1.c8c5bf8ce1a84p-1,
     0x1.ab3d1a1590123p-56},
    {0x1.d22dd1d59e5a4p-2, -0x1.3a439e78d544p-57, 0x1.c7dd8cb9835c3p-1,
     -0x1.dd23c3aa785f7p-55},
    {0x1.d5bca34047661p-2, 0x1.28a44a75fc29cp-56, 0x1.c6f39208be53bp-1,
     -0x1.741dbfbaadb42p-55},
    {0x1.d9499eee7456bp-2, 0x1.40792a7dee83dp-59, 0x1.c607d0648d2c1p-1,
     -0x1.2169fa0e8ce47p-56},
    {0x1.dcd4c15329c9ap-2, 0x1.0d4c6e171fd9ap-56, 0x1.c51a48b8b175ep-1,
     -0x1.1bbb43b9aa88p-57},
    {0x1.e05e06e345a5dp-2, 0x1.0f838535e3a93p-57, 0x1.c42afbf2b2c93p-1,
     -0x1.f2a77b07f14e6p-57},
    {0x1.e3e56c1582a69p-2, -0x1.0a4821099f88fp-58, 0x1.c339eb01ddd81p-1,
     -0x1.caaf5ee82c5cp-55},
    {0x1.e76aed627be4ep-2, 0x1.8937d7fe3f57fp-56, 0x1.c24716d7437f3p-1,
     -0x1.4874850e5d927p-56},
    {0x1.eaee8744b05fp-2, -0x1.789b43c9b027dp-58, 0x1.c1528065b7d5p-1,
     -0x1.892111312e828p-55},
    {0x1.ee703638867dap-2, -0x1.3872f1aaf5cbdp-56, 0x1.c05c28a1d1369p-1,
     0x1.f9a1ac93aee95p-55},
    {0x1.f1eff6bc4f97bp-2, 0x1.17212f8a7525cp-56, 0x1.bf641081e7536p-1,
     0x1.b7bd71628a9a1p-55},
    {0x1.f56dc5504b742p-2, 0x1.a18434fc65e81p-56, 0x1.be6a38fe1236ap-1,
     0x1.fdab7587b02acp-56},
    {0x1.f8e99e76abc97p-2, 0x1.9d950af2d00a3p-58, 0x1.bd6ea310294f5p-1,
     0x1.31bbcc88c109dp-56},
    {0x1.fc637eb397bb8p-2, 0x1.d8f507b2ea243p-56, 0x1.bc714fb3c2766p-1,
     0x1.eb19c8a06c31p-56},
    {0x1.ffdb628d2f57ap-2, 0x1.f4a992e905b6ap-57, 0x1.bb723fe630f32p-1,
     0x1.72bd2452d0a39p-56},
    {0x1.01a8a345c7871p-1, 0x1.a6deb08435eep-55, 0x1.ba7174a6847dep-1,
     -0x1.defb28953f677p-60},
    {0x1.0362939c69955p-1, -0x1.2d8cd78397b01p-55, 0x1.b96eeef58840ep-1,
     0x1.45a3cc78fadep-58},
    {0x1.051b80908da4ap-1, 0x1.f7686b96f8f0ep-57, 0x1.b86aafd5c1d79p-1,
     0x1.a6cc07549db15p-55},
    {0x1.06d3686946e5bp-1, 0x1.3f5ae4538ff1bp-55, 0x1.b764b84b704c2p-1,
     -0x1.f5848c21b389bp-55},
    {0x1.088a496eada47p-1, 0x1.e07780127666dp-56, 0x1.b65d095c8b12ep-1,
     0x1.1d33cb4db26bdp-56},
    {0x1.0a4021e9e1001p-1, -0x1.6f643a13914f6p-55, 0x1.b553a410c104ep-1,
     0x1.8ff7947027a15p-58},
    {0x1.0bf4f02508a1cp-1, 0x1.da0ced695fe43p-57, 0x1.b44889717757cp-1,
     0x1.b17c0070c2815p-61},
    {0x1.0da8b26b5672ep-1, -0x1.a58def0bee909p-55, 0x1.b33bba89c8948p-1,
     0x1.ea6a51d1f6ca9p-55},
    {0x1.0f5b670908515p-1, 0x1.a7ed13e5fbb05p-56, 0x1.b22d3866838c8p-1,
     -0x1.6e9a5f4ff5b7dp-59},
    {0x1.110d0c4b69c3bp-1, 0x1.d918998809981p-55, 0x1.b11d04162a4c6p-1,
     0x1.1dd561efbc0c2p-56},
    {0x1.12bda080d5abcp-1, 0x1.d3a97fee7e959p-55, 0x1.b00b1ea8f10dep-1,
     -0x1.958d71955fb3fp-55},
    {0x1.146d21f8b7f82p-1, 0x1.bf9535e2739a8p-56, 0x1.aef78930bd275p-1,
     -0x1.f836279746f94p-56},
    {0x1.161b8f038f54ep-1, -0x1.c5ee5cde48178p-58, 0x1.ade244c123f9fp-1,
     0x1.8d3fc4dfa0f9cp-55},
    {0x1.17c8e5f2eedbp-1, 0x1.35e57102e2488p-57, 0x1.accb526f69de5p-1,
     0x1.8fb6a8dd6b6ccp-55},
    {0x1.197525197fbefp-1, 0x1.810a2d8e3468ap-57, 0x1.abb2b352810eep-1,
     0x1.db59f6f843f91p-55},
    {0x1.1b204acb02fddp-1, -0x1.f190c70cbb5fep-58, 0x1.aa98688308913p-1,
     -0x1.b83d607cd5072p-63},
    {0x1.1cca555c5309bp-1, -0x1.fc53db3120a83p-58, 0x1.a97c731b4b1d2p-1,
     0x1.1245d6144e0cdp-56},
    {0x1.1e7343236574cp-1, 0x1.22a3fa4f41d5ap-56, 0x1.a85ed4373e02dp-1,
     0x1.9be06385ec792p-57},
    {0x1.201b12774c9b6p-1, -0x1.d31fe293d1034p-59, 0x1.a73f8cf4800e8p-1,
     -0x1.c372ed4bdefbfp-57},
    {0x1.21c1c1b0394cfp-1, 0x1.e5b324b23aa31p-58, 0x1.a61e9e72586afp-1,
     0x1.58330e2fd453fp-55},
    {0x1.23674f277c73cp-1, 0x1.87167f61285ffp-56, 0x1.a4fc09d1b5825p-1,
     -0x1.4cce741fb33a5p-55},
    {0x1.250bb93788bbbp-1, 0x1.ea3d02457bccep-56, 0x1.a3d7d0352bdcfp-1,
     -0x1.68dbaeca19669p-55},
    {0x1.26aefe3bf437cp-1, -0x1.657b40100c3a6p-60, 0x1.a2b1f2c0f4ffp-1,
     0x1.c9fe748eedc9cp-56},
    {0x1.28511c917a067p-1, -0x1.01df1d9a16b7p-55, 0x1.a18a729aee445p-1,
     0x1.95e25736c0357p-60},
    {0x1.29f21295fbf51p-1, -0x1.6bd333b0b0cbbp-55, 0x1.a06150ea97ba3p-1,
     0x1.bc4a6cdcbf214p-55},
    {0x1.2b91dea88421ep-1, -0x1.fa371db216abp-55, 0x1.9f368ed912f85p-1,
     -0x1.1d200c5791606p-55},
    {0x1.2d307f29469cfp-1, 0x1.ba5fe5f921e0bp-56, 0x1.9e0a2d9121f73p-1,
     -0x1.5e7ba2bd64f0ap-56},
    {0x1.2ecdf279a3082p-1, 0x1.d3557e0e7e37ep-55, 0x1.9cdc2e3f25e5cp-1,
     0x1.3f99112993f62p-55},
    {0x1.306a36fc26359p-1, -0x1.21305ba6473abp-55, 0x1.9bac92111dfcep-1,
     0x1.0ce9c6f353e9ap-55},
    {0x1.32054b148bc4fp-1, 0x1.f6b42095a135bp-55, 0x1.9a7b5a36a6514p-1,
     0x1.722cfcc9fa7a9p-55},
    {0x1.339f2d27bfc05p-1, -0x1.ddf4717254e6fp-55, 0x1.994887e0f6a3fp-1,
     0x1.0be6cea471d02p-56},
    {0x1.3537db9be0367p-1, 0x1.b327e7af040fp-57, 0x1.98141c42e131p-1,
     0x1.d1ff80488f08dp-55},
    {0x1.36cf54d83ed56p-1, 0x1.6e1f20c8b5b7dp-57, 0x1.96de1890d17cep-1,
     0x1.caa25dc8e6991p-55},
    {0x1.386597456282bp-1, -0x1.10fada93b07a8p-56, 0x1.95a67e00cb1fdp-1,
     -0x1.0befda21f862dp-55},
    {0x1.39faa14d08f31p-1, -0x1.cd164b88ce902p-57, 0x1.946d4dca688fcp-1,
     0x1.02c6f2978af1dp-55},
    {0x1.3b8e715a2840ap-1, -0x1.97653a7d2f07ap-56, 0x1.93328926d9e92p-1,
     -0x1.bb77003600cdap-55},
    {0x1.3d2105d8f07fep-1, 0x1.1602a42d4b3d4p-57, 0x1.91f63150e3b52p-1,
     -0x1.80bd33fb3df2ep-57},
    {0x1.3eb25d36cd53ap-1, -0x1.be570e1570fcp-58, 0x1.90b84784ddaf7p-1,
     -0x1.0feb10ab93b87p-56},
    {0x1.404275e2677f7p-1, -0x1.f859aade89fd2p-56, 0x1.8f78cd00b1899p-1,
     -0x1.d5d3da9ac3dd3p-58},
    {0x1.41d14e4ba679p-1, 0x1.4608fd287ecf5p-55, 0x1.8e37c303d9ad1p-1,
     -0x1.463a4b53d4bf8p-57},
    {0x1.435ee4e3b1f86p-1, 0x1.fd05667361565p-55, 0x1.8cf52acf5ffcp-1,
     0x1.eb45b71ac7cc5p-56},
    {0x1.44eb381cf386bp-1, -0x1.3ed6c1e6a5505p-55, 0x1.8bb105a5dc9p-1,
     0x1.863e03e9474c1p-55},
    {0x1.4676466b180b9p-1, 0x1.d4f2a623cabd3p-56, 0x1.8a6b54cb74779p-1,
     0x1.754938eccac38p-55},
    {0x1.48000e431159fp-1, -0x1.b194a7463ed1p-55, 0x1.89241985d871fp-1,
     0x1.c48d9c413ed84p-55},
    {0x1.49888e1b17ba8p-1, 0x1.85f236b9ef692p-56, 0x1.87db551c43a98p-1,
     0x1.cc790421e159ap-58},
    {0x1.4b0fc46aab761p-1, 0x1.0da05738cc59cp-61, 0x1.869108d77a6c6p-1,
     0x1.338ffe2bfe9ddp-56},
    {0x1.4c95afaa965d9p-1, 0x1.99f87b905eef7p-55, 0x1.85453601c8e3ep-1,
     -0x1.8826853e7560ap-57},
    {0x1.4e1a4e54ed51bp-1, -0x1.a492f89b7c76ap-55, 0x1.83f7dde701cap-1,
     -0x1.152cf609bc6e8p-59},
    {0x1.4f9d9ee511c85p-1, 0x1.2ed6c74c625f7p-55, 0x1.82a901d47d1dcp-1,
     0x1.7cbb4128c4c1ep-55},
    {0x1.511f9fd7b351cp-1, -0x1.5c0e861c48831p-55, 0x1.8158a31916d5dp-1,
     -0x1.de8b90b8228dep-57},
    {0x1.52a04faad11b6p-1, 0x1.07d7bd78bcb9cp-55, 0x1.8006c3052d917p-1,
     0x1.aa8fb560a8d95p-55},
    {0x1.541facddbb724p-1, 0x1.232c28520d391p-56, 0x1.7eb362eaa1488p-1,
     0x1.a1d65a4a5959fp-58},
    {0x1.559db5f115436p-1, -0x1.7229f7edd605p-56, 0x1.7d5e841cd1f93p-1,
     0x1.ba5492fa6d189p-58},
    {0x1.571a6966d59b3p-1, 0x1.c843b4d0fb197p-58, 0x1.7c0827f09e54fp-1,
     -0x1.c73d6d72aee68p-57},
    {0x1.5895c5c24923bp-1, 0x1.b97f22c957c4fp-55, 0x1.7ab04fbc626b6p-1,
     0x1.36a41f9c8150ap-55},
    {0x1.5a0fc98813a12p-1, -0x1.d82e2b7d4227bp-55, 0x1.7956fcd7f6543p-1,
     -0x1.ab276e9d45ae4p-55},
    {0x1.5b88733e316d1p-1, -0x1.077c33cd5e751p-55, 0x1.77fc309cacd6ep-1,
     0x1.a61550088db65p-58},
    {0x1.5cffc16bf8f0dp-1, 0x1.96cb370eb578ap-55, 0x1.769fec655211fp-1,
     -0x1.827d5cf8c68c5p-57},
    {0x1.5e75b29a1c1dfp-1, 0x1.c266e6544ba29p-55, 0x1.7542318e2a1fap-1,
     0x1.da5b28e9eb3b9p-55},
    {0x1.5fea4552a9e57p-1, 0x1.0b6cef7ee20b7p-55, 0x1.73e30174efba1p-1,
     -0x1.5d3ae3d94ad5fp-57},
    {0x1.615d78210faddp-1, -0x1.e3827d0c03315p-56, 0x1.72825d78d2dd2p-1,
     -0x1.5c7ee90b400a9p-55},
    {0x1.62cf49921ac79p-1, -0x1.edd9855b6241ap-55, 0x1.712046fa77678p-1,
     0x1.425b0a5029c81p-55},
    {0x1.643fb833f9e07p-1, -0x1.4a1c5cd0442cdp-57, 0x1.6fbcbf5bf3ba2p-1,
     0x1.eaec3811b3b5dp-55},
    {0x1.65aec2963e755p-1, 0x1.126f96b71053cp-55, 0x1.6e57c800cf55ep-1,
     0x1.60286dedbd0a6p-55},
    {0x1.671c6749de429p-1, -0x1.57b95de1e1fdfp-55, 0x1.6cf1624e01782p-1,
     0x1.d2f32a51e82e8p-56},
    {0x1.6888a4e134b2fp-1, -0x1.6b7d37644d5e6p-55, 0x1.6b898fa9efb5dp-1,
     0x1.15ac786ccf4b2p-56},
    {0x1.69f379f0044d7p-1, 0x1.d89d29f8584f8p-55, 0x1.6a20517c6c95p-1,
     0x1.a6fd059b9724cp-55},
};

// atan(j/256) and pi/2 - atan(j/256) as double-doubles.
constexpr double kAtan[257][4] = {
    {0x0p+0, 0x0p+0, 0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54},
    {0x1.ffff5555bbbb7p-9, 0x1.4bb12afb6b6d5p-64, 0x1.911fb59997f3ap+0,
     0x1.ac0f76e686e59p-54},
    {0x1.fffd555bbba97p-8, 0x1.68062351fbbe6p-63, 0x1.901fb7eee715ep+0,
     -0x1.42519fe0633d7p-54},
    {0x1.7ffb80184c30ap-7, -0x1.725017508234bp-61, 0x1.8f1fbe4412392p+0,
     0x1.9a8e06bfcd89bp-55},
    {0x1.fff555bbb729bp-7, -0x1.220c39d4dff5p-61, 0x1.8e1fca98cb633p+0,
     0x1.1299ee93be016p-56},
    {0x1.3ff595f18a7p-6, -0x1.213eac36cfb2cp-60, 0x1.8d1fdeec7ca7cp+0,
     0x1.1ee75de220ff4p-54},
    {0x1.7fee0184a5c36p-6, -0x1.43189fc0a354bp-60, 0x1.8c1ffd3e303a7p+0,
     0x1.bf6ec5b0484dcp-54},
    {0x1.bfe36df291712p-6, -0x1.e1bec7756100ep-61, 0x1.8b20278c788bcp+0,
     -0x1.da1f3fcf7d902p-62},
    {0x1.ffd55bba97625p-6, -0x1.5ec431444912cp-60, 0x1.8a205fd55874p+0,
     -0x1.30228c09a91b4p-54},
    {0x1.1fe1a5c2ec497p-5, 0x1.886091e8fc4cbp-59, 0x1.8920a8162b6f4p+0,
     -0x1.d1e0a15e0221fp-54},
    {0x1.3fd65f169c9d9p-5, 0x1.7230a716461b5p-61, 0x1.8821024b8dec9p+0,
     0x1.f77e01e319343p-54},
    {0x1.5fc89a5fa3b2dp-5, 0x1.2bb73bf4e7f99p-59, 0x1.8721707145b3fp+0,
     -0x1.1df6ad5cc2fecp-55},
    {0x1.7fb818430da2ap-5, -0x1.86ef8f794f105p-63, 0x1.8621f4822a647p+0,
     -0x1.26d12837ecc05p-57},
    {0x1.9fa49986984dfp-5, 0x1.322907af0abc2p-59, 0x1.852290780e0f1p+0,
     0x1.30d11af3cd6a9p-54},
    {0x1.bf8ddf139c444p-5, -0x1.89fe34b2a7fa8p-59, 0x1.8423464ba5ef6p+0,
     0x1.4d64a9adb6008p-55},
    {0x1.df73a9f9f1882p-5, -0x1.251b5c410bcb4p-62, 0x1.832417f473454p+0,
     0x1.b70efd1b0d987p-55},
    {0x1.ff55bb72cfdeap-5, -0x1.c934d86d23f1dp-60, 0x1.82250768ac529p+0,
     -0x1.e78c96d05afcbp-58},
    {0x1.0f99ea71d52a7p-4, -0x1.2069feec3624fp-61, 0x1.8126169d257eep+0,
     -0x1.46b991a1c3a69p-55},
    {0x1.1f86dbf082d59p-4, -0x1.095dc7732ef81p-59, 0x1.802747853aa43p+0,
     -0x1.1d52ae9320c7dp-54},
    {0x1.2f719318a4a9ap-4, 0x1.3fd1779b9801fp-63, 0x1.7f289c12b886fp+0,
     -0x1.663d858a880b9p-54},
    {0x1.3f59f0e7c559dp-4, 0x1.ac4ce285df847p-58, 0x1.7e2a1635c67bep+0,
     0x1.bf9d9508e7c82p-54},
    {0x1.4f3fd677292fbp-4, 0x1.008d36264979ep-59, 0x1.7d2bb7dcd03e9p+0,
     -0x1.ada2067fec8b6p-54},
    {0x1.5f2324fd2d7b2p-4, 0x1.8a8da4401318ep-58, 0x1.7c2d82f46ff9dp+0,
     0x1.037311da891dcp-55},
    {0x1.6f03bdcea4b0dp-4, -0x1.3f00e512fa17dp-60, 0x1.7b2f796758867p+0,
     0x1.df5e66c591a8dp-54},
    {0x1.7ee182602f10fp-4, -0x1.cfb654c0c3d98p-58, 0x1.7a319d1e3fe07p+0,
     0x1.775dc87d51fep-54},
    {0x1.8ebc54478fb28p-4, 0x1.732880cad24ccp-59, 0x1.7933efffc9d66p+0,
     -0x1.e26dc1aa21a3fp-55},
    {0x1.9e94153cfdcf1p-4, 0x1.a332e1d69c47ep-58, 0x1.783673f072f49p+0,
     0x1.805e6a27b7f7ep-55},
    {0x1.ae68a71c722b8p-4, 0x1.c014e6910b9dbp-59, 0x1.77392ad27baedp+0,
     -0x1.e73c88068539p-55},
    {0x1.be39ebe6f07c3p-4, 0x1.f7b8f29a05987p-58, 0x1.763c1685d3c9cp+0,
     0x1.d736a03d2b373p-57},
    {0x1.ce07c5c3cca32p-4, 0x1.138e6425918a7p-59, 0x1.753f38e806075p+0,
     0x1.238be02032683p-55},
    {0x1.ddd21701eba6ep-4, 0x1.94effcd76fe58p-58, 0x1.744293d424171p+0,
     0x1.81136363cec21p-54},
    {0x1.ed98c2190043bp-4, -0x1.3a598592c7b13p-61, 0x1.73462922b2cd5p+0,
     -0x1.a328e9c394b03p-54},
    {0x1.fd5ba9aac2f6ep-4, -0x1.cd37686760c17p-59, 0x1.7249faa996a21p+0,
     0x1.a8cc1e7480c68p-54},
    {0x1.068d584212b3ep-3, -0x1.9e2d283019bfdp-57, 0x1.714e0a3c007b1p+0,
     -0x1.b1d7f7c8b7079p-54},
    {0x1.0e6adccf40882p-3, -0x1.d71a31bb98d0dp-57, 0x1.705259aa5ac08p+0,
     0x1.5516a5a2e36a2p-56},
    {0x1.164654106085p-3, 0x1.6bcee8ae7ea92p-57, 0x1.6f56eac236c0ep+0,
     0x1.d9d10c36ebd69p-55},
    {0x1.1e1fafb043727p-3, -0x1.b485914dacf8cp-59, 0x1.6e5bbf4e3a633p+0,
     0x1.a8068fbbb3283p-54},
    {0x1.25f6e171a535cp-3, 0x1.7c6d7bde1a31p-57, 0x1.6d60d9160e2adp+0,
     -0x1.152b4c4a7d85bp-54},
    {0x1.2dcbdb2fba1ffp-3, 0x1.8f28705561534p-58, 0x1.6c6639de4b8d8p+0,
     0x1.816fdc2befab4p-54},
    {0x1.359e8edeb99a4p-3, -0x1.a5fd74e4604c6p-57, 0x1.6b6be3686b9e4p+0,
     -0x1.61bbdc645c6c1p-55},
    {0x1.3d6eee8c6626cp-3, 0x1.61a3b0ce9281bp-57, 0x1.6a71d772b60cbp+0,
     -0x1.11d212e88c8fdp-54},
    {0x1.453cec6092a9ep-3, 0x1.1f653b3a5a78bp-57, 0x1.697817b8307c4p+0,
     0x1.f675bbc9fa715p-54},
    {0x1.4d087a9da4f17p-3, 0x1.1f323f1adf158p-57, 0x1.687ea5f08e335p+0,
     0x1.767c1b4de9ddcp-54},
    {0x1.54d18ba11570ap-3, 0x1.18282f2884073p-57, 0x1.678583d020237p+0,
     -0x1.14545679580f2p-59},
    {0x1.5c9811e3ec26ap-3, -0x1.054ab2c010f3dp-58, 0x1.668cb307c54cbp+0,
     0x1.55b872ea367d6p-57},
    {0x1.645bfffb3aa74p-3, -0x1.f536b677c2cb4p-60, 0x1.65943544db7cap+0,
     -0x1.bb9183e9b668dp-55},
    {0x1.6c1d4898933d9p-3, -0x1.2954a7603c427p-58, 0x1.649c0c313069dp+0,
     0x1.59ef5b4e93093p-55},
    {0x1.73dbde8a7d202p-3, -0x1.5ad0f6d4a665dp-58, 0x1.63a43972f32d8p+0,
     0x1.807b94f481365p-57},
    {0x1.7b97b4bce5b02p-3, 0x1.347b0b4f881cap-58, 0x1.62acbeaca61b8p+0,
     0x1.c6ac9f134fa91p-60},
    {0x1.8350be398ebc8p-3, -0x1.5a91332b9c90dp-58, 0x1.61b59d7d10f9fp+0,
     0x1.300b7663ff898p-54},
    {0x1.8b06ee2879c29p-3, -0x1.118cd30308c4fp-57, 0x1.60bed77f33993p+0,
     0x1.7927fb234db22p-55},
    {0x1.92ba37d050272p-3, -0x1.0d3ded0ff4764p-57, 0x1.5fc86e4a38ccap+0,
     0x1.e051069a2279bp-57},
    {0x1.9a6a8e96c8626p-3, 0x1.cf601e7b4348ep-59, 0x1.5ed2637169c54p+0,
     -0x1.f4189dc29459ep-54},
    {0x1.a217e601081a6p-3, -0x1.0def8a60af374p-57, 0x1.5ddcb88421ce4p+0,
     -0x1.c3dfab82a458bp-54},
    {0x1.a9c231b403279p-3, 0x1.0e8bbe89cca85p-57, 0x1.5ce76f0dc26c9p+0,
     0x1.e243ad8030ad9p-56},
    {0x1.b1696574d780cp-3, -0x1.85ab8fc15a673p-58, 0x1.5bf28895a7e17p+0,
     -0x1.9a85c7a549324p-55},
    {0x1.b90d7529260a2p-3, 0x1.17b10d2e0e5abp-61, 0x1.5afe069f1e104p+0,
     0x1.8330116e9a3b9p-58},
    {0x1.c0ae54d768467p-3, -0x1.04cdbf55f26dcp-57, 0x1.5a09eaa955c8bp+0,
     0x1.bafc1b1c040e2p-54},
    {0x1.c84bf8a742e6ep-3, -0x1.95bdd0682ea26p-58, 0x1.5916362f5a74bp+0,
     -0x1.cc41bfc837557p-54},
    {0x1.cfe654e1d5395p-3, 0x1.47b9a3f71eafbp-57, 0x1.5822eaa8082a6p+0,
     -0x1.8e94d14d9e159p-54},
    {0x1.d77d5df205736p-3, 0x1.c648d1534597ep-57, 0x1.5730098602231p+0,
     0x1.e1994906dd0d7p-54},
    {0x1.df110864c9d9ep-3, -0x1.5818b53bf4781p-60, 0x1.563d9437a9965p+0,
     -0x1.e03d39f9ca6dbp-54},
    {0x1.e6a148e96ec4dp-3, 0x1.866b22029f765p-57, 0x1.554b8c2714f8fp+0,
     -0x1.966b010f0e2e6p-54},
    {0x1.ee2e1451d980dp-3, -0x1.9a7708c46ba91p-58, 0x1.5459f2ba07a17p+0,
     -0x1.4bf62c427385p-54},
    {0x1.f5b75f92c80ddp-3, 0x1.8ab6e3cf7afbdp-57, 0x1.5368c951e9cfdp+0,
     -0x1.96f47948a99f1p-54},
    {0x1.fd3d1fc40dbe4p-3, 0x1.37146f3a1c5eap-59, 0x1.5278114bc119cp+0,
     -0x1.deac809116451p-55},
    {0x1.025fa510665b6p-2, -0x1.672df6832fa48p-56, 0x1.5187cc00293abp+0,
     -0x1.17a43e5bdcacep-55},
    {0x1.061eea03d6291p-2, -0x1.5f760db154301p-59, 0x1.5097fac34d474p+0,
     0x1.2af09cf6830f7p-57},
    {0x1.09dc597d86362p-2, 0x1.62e47390cb865p-56, 0x1.4fa89ee4e144p+0,
     -0x1.3e56b9b2ed212p-54},
    {0x1.0d97ee509acb3p-2, 0x1.47c317bd5a3ebp-56, 0x1.4eb9b9b01c1ebp+0,
     0x1.c8719d41ef30cp-54},
    {0x1.1151a362431cap-2, -0x1.4dc8dc9077b9fp-56, 0x1.4dcb4c6bb20a6p+0,
     -0x1.2456cb5538a23p-55},
    {0x1.150973a9ce547p-2, -0x1.796ba7f9ca328p-56, 0x1.4cdd5859cf3c7p+0,
     -0x1.8742b2d047b2fp-54},
    {0x1.18bf5a30bf178p-2, 0x1.30ca4748b1bf9p-57, 0x1.4befdeb8130bap+0,
     0x1.e89234905f11p-55},
    {0x1.1c735212dd884p-2, -0x1.7d9ac78cb2f2ep-57, 0x1.4b02e0bf8b6f7p+0,
     0x1.4a15bc22dc1edp-54},
    {0x1.2025567e47c96p-2, -0x1.1832328f4290ep-57, 0x1.4a165fa4b0df3p+0,
     -0x1.852eacf9a3dafp-55},
    {0x1.23d562b381042p-2, -0x1.c531716200088p-58, 0x1.492a5c9762908p+0,
     -0x1.92950b71347e1p-55},
    {0x1.278372057ef46p-2, -0x1.077cdd36dfc81p-56, 0x1.483ed8c2e3147p+0,
     -0x1.477ccb02049b2p-55},
    {0x1.2b2f7fd9b5fe2p-2, 0x1.423cfc1c2d443p-61, 0x1.4753d54dd552p+0,
     -0x1.d0442d8de5343p-55},
    {0x1.2ed987a823cfep-2, 0x1.b91258ea012cap-57, 0x1.4669535a39dd9p+0,
     -0x1.1cbfe7ebfa652p-54},
    {0x1.328184fb58952p-2, -0x1.a95f0a9939f2fp-56, 0x1.457f54056cac4p+0,
     -0x1.ed1768a1af0b5p-56},
    {0x1.362773707ebccp-2, -0x1.963a544b672d8p-57, 0x1.4495d86823225p+0,
     0x1.4d29adbab2a62p-54},
    {0x1.39cb4eb76157cp-2, -0x1.2f4da5a214713p-56, 0x1.43ace1966a7b9p+0,
     0x1.6635cc99cadccp-54},
    {0x1.3d6d129271134p-2, 0x1.137ca41cc958ap-56, 0x1.42c4709fa68cbp+0,
     0x1.ab06745426d49p-55},
    {0x1.410cbad6c7d33p-2, -0x1.b0c8bae13b512p-56, 0x1.41dc868e90dccp+0,
     -0x1.796b6e166b6b5p-54},
    {0x1.44aa436c2af0ap-2, -0x1.5d5e43c55b3bap-56, 0x1.40f5246938156p+0,
     -0x1.1c8c17bac6e15p-55},
    {0x1.4845a84d0c21bp-2, 0x1.1e28a7563c6a6p-56, 0x1.400e4b30ffc91p+0,
     0x1.d2d8395bb6a5dp-54},
    {0x1.4bdee586890e7p-2, -0x1.e4dc77c22a757p-57, 0x1.3f27fbe2a08dfp+0,
     -0x1.a9020dd674f0ep-54},
    {0x1.4f75f73869979p-2, -0x1.95a1cf7ff1108p-58, 0x1.3e423776286bap+0,
     0x1.9de4014a268bbp-57},
    {0x1.530ad9951cd4ap-2, -0x1.2566480884082p-57, 0x1.3d5cfedefb9c6p+0,
     -0x1.81e1a79b537d2p-55},
    {0x1.569d88e1b4cd8p-2, -0x1.fec61e713cfe2p-57, 0x1.3c78530bd59e2p+0,
     0x1.5a3b26ff6d603p-54},
    {0x1.5a2e0175e0f4ep-2, 0x1.13b7a8f82e457p-56, 0x1.3b9434e6ca945p+0,
     -0x1.2a8b870cc5d0fp-54},
    {0x1.5dbc3fbbe768dp-2, 0x1.ea0ec1b76f7dap-57, 0x1.3ab0a55548f75p+0,
     -0x1.16fba82d417a3p-57},
    {0x1.614840309cfe2p-2, -0x1.a725715711fp-56, 0x1.39cda5381b92p+0,
     -0x1.ef5101e3d70e5p-56},
    {0x1.64d1ff635c1c6p-2, -0x1.fa403e7c0fdbep-56, 0x1.38eb356b6bca7p+0,
     -0x1.9c3634bed9227p-56},
    {0x1.685979f5fa6fep-2, -0x1.257814d1ada9cp-59, 0x1.380956c6c4359p+0,
     -0x1.b8e3b85059a48p-55},
    {0x1.6bdeac9cbd76dp-2, -0x1.a5c563e6de828p-58, 0x1.37280a1d1373dp+0,
     0x1.a5f5cb7d9d44bp-57},
    {0x1.6f61941e4def1p-2, -0x1.c63aae6f6e918p-56, 0x1.3647503caf55cp+0,
     0x1.17e21d9a42c9ap-55},
    {0x1.72e22d53aa2aap-2, -0x1.d9c934e79f27cp-56, 0x1.356729ef5846ep+0,
     -0x1.bcad3e5349d69p-56},
    {0x1.7660752817502p-2, -0x1.dd11791cc76p-59, 0x1.348797fa3cfd8p+0,
     -0x1.ad6a220ba8092p-55},
    {0x1.79dc6899118d1p-2, 0x1.b7413a0ef606dp-61, 0x1.33a89b1dfe6e4p+0,
     0x1.6f3e0bd27d46p-58},
    {0x1.7d5604b63b3f7p-2, 0x1.69c885c2b249ap-56, 0x1.32ca3416b401ap+0,
     0x1.bff041c0992ep-54},
    {0x1.80cd46a14b1d1p-2, -0x1.e79f99684fa19p-56, 0x1.31ec639bf00a4p+0,
     0x1.28949316b351ap-55},
    {0x1.84422b8df95d7p-2, 0x1.d76a0299b41b6p-56, 0x1.310f2a60c47a2p+0,
     0x1.a487e28ad8b99p-54},
    {0x1.87b4b0c1ebedcp-2, -0x1.6dcfaa2fa470fp-56, 0x1.30328913c7d61p+0,
     0x1.75d64dbd2edcbp-54},
    {0x1.8b24d394a1b25p-2, 0x1.b6d0ba3748fa8p-56, 0x1.2f56805f1a64fp+0,
     -0x1.4d472d7231f8dp-56},
    {0x1.8e92916f5cde8p-2, 0x1.4c0a7e12bfafbp-56, 0x1.2e7b10e86b99ep+0,
     0x1.8ebf87592ba9p-55},
    {0x1.91fde7cd0c662p-2, 0x1.1074188054b53p-56, 0x1.2da03b50ffb8p+0,
     -0x1.29baa2eecf6cep-54},
    {0x1.9566d43a34907p-2, 0x1.9b01537e0af2bp-57, 0x1.2cc60035b5ad6p+0,
     0x1.e70238c184621p-54},
    {0x1.98cd5454d6b18p-2, 0x1.9e6c988fd0a77p-56, 0x1.2bec602f0d252p+0,
     0x1.658e7a1aa32d2p-55},
    {0x1.9c3165cc58107p-2, 0x1.b669602250cfbp-59, 0x1.2b135bd12ccd7p+0,
     -0x1.f350e7cfccc61p-54},
    {0x1.9f93066168002p-2, -0x1.c827047c9439ap-56, 0x1.2a3af3abe8d18p+0,
     -0x1.ce4f6ebe54c4ap-56},
    {0x1.a2f233e5e530bp-2, 0x1.814d5f797086bp-58, 0x1.2963284ac9856p+0,
     -0x1.fdb272c65148p-54},
    {0x1.a64eec3cc23fdp-2, -0x1.24dec1b50b7ffp-56, 0x1.288bfa3512419p+0,
     0x1.8e684e7a2281bp-56},
    {0x1.a9a92d59e98cfp-2, 0x1.2e42dff75d817p-59, 0x1.27b569edc86e5p+0,
     -0x1.ef0fb3ce752bap-54},
    {0x1.ad00f5422058bp-2, 0x1.fc4c33891d2e8p-56, 0x1.26df77f3babb5p+0,
     0x1.9b4f564efe74dp-54},
    {0x1.b056420ae9344p-2, -0x1.9313946363455p-56, 0x1.260a24c188847p+0,
     0x1.7f27484a1e91cp-54},
    {0x1.b3a911da65c6cp-2, 0x1.ae187b1ca504p-56, 0x1.253570cda95fdp+0,
     0x1.5db888d438feep-55},
    {0x1.b6f962e737efcp-2, -0x1.ca53464981e71p-58, 0x1.24615c8a74d59p+0,
     0x1.37079795dddeep-54},
    {0x1.ba473378624a5p-2, 0x1.519a1b46e4affp-56, 0x1.238de8662a3efp+0,
     -0x1.d0211d039b5c6p-57},
    {0x1.bd9281e528192p-2, -0x1.4b15439af6b66p-56, 0x1.22bb14caf8cb4p+0,
     -0x1.25b097cff923fp-55},
    {0x1.c0db4c94ec9fp-2, -0x1.cc1ce70934c34p-56, 0x1.21e8e21f07a9cp+0,
     0x1.8d699cf392f14p-54},
    {0x1.c42191ff11eb7p-2, -0x1.b17df434b3eeep-56, 0x1.211750c47e56bp+0,
     -0x1.793e1fc18d43ep-54},
    {0x1.c76550aad71f9p-2, -0x1.74b8bff7043e4p-56, 0x1.204661198d09ap+0,
     0x1.de424cbc1b4p-56},
    {0x1.caa6872f3631bp-2, 0x1.9506781636f48p-61, 0x1.1f76137875452p+0,
     -0x1.e8c7a9bee6ad8p-54},
    {0x1.cde53432c1351p-2, -0x1.a2cfa4418f1adp-56, 0x1.1ea6683792844p+0,
     0x1.062c9883530e4p-55},
    {0x1.d121566b7f2adp-2, 0x1.be67835886c3p-56, 0x1.1dd75fa96306dp+0,
     -0x1.54ddf6936fc15p-56},
    {0x1.d45aec9ec862bp-2, 0x1.89421163ef92dp-57, 0x1.1d08fa1c90b8dp+0,
     0x1.e93a2104c7ce1p-54},
    {0x1.d791f5a1226f5p-2, -0x1.4017ea5b64a76p-57, 0x1.1c3b37dbfa35bp+0,
     0x1.099581f2c9557p-56},
    {0x1.dac670561bb4fp-2, 0x1.a2b7f222f65e2p-56, 0x1.1b6e192ebbe44p+0,
     0x1.b1b466a88828ep-54},
    {0x1.ddf85bb026974p-2, 0x1.43bbb0c0a1226p-57, 0x1.1aa19e58392bbp+0,
     0x1.e3d5da3263384p-55},
    {0x1.e127b6b0744bp-2, -0x1.2b0986398d4abp-58, 0x1.19d5c79825becp+0,
     0x1.2d12fb94de952p-54},
    {0x1.e4548066cf51ap-2, 0x1.3a3aa12ce98f2p-59, 0x1.190a952a8efd2p+0,
     -0x1.dedee3b043181p-55},
    {0x1.e77eb7f175a34p-2, 0x1.0e53dc1bf3435p-56, 0x1.18400747e568bp+0,
     0x1.ad9ad85491df3p-55},
    {0x1.eaa65c7cf28c4p-2, 0x1.2fb2ceca3bf05p-57, 0x1.17761e25062e7p+0,
     0x1.e8d812affc84cp-55},
    {0x1.edcb6d43f8435p-2, -0x1.fc976330884e4p-58, 0x1.16acd9f344c0bp+0,
     0x1.d15ecb22722a9p-57},
    {0x1.f0ede98f393dp-2, -0x1.2f40a87cb1894p-56, 0x1.15e43ae074824p+0,
     0x1.66328d507222cp-54},
    {0x1.f40dd0b541418p-2, -0x1.a3992dc382a23p-57, 0x1.151c4116f2812p+0,
     0x1.4ed588e9b614bp-54},
    {0x1.f72b221a4e495p-2, 0x1.489c20f7eb74p-58, 0x1.1454ecbdaf3f3p+0,
     0x1.76284871c24b8p-60},
    {0x1.fa45dd3029259p-2, -0x1.ca563dc28d8b5p-56, 0x1.138e3df838882p+0,
     0x1.19efe543d2468p-55},
    {0x1.fd5e0175fdf83p-2, 0x1.3a87b1ec49b15p-57, 0x1.12c834e6c3537p+0,
     0x1.f3116cf3bc8a4p-54},
    {0x1.0039c73c1a40cp-1, -0x1.b32c949c9d593p-55, 0x1.1202d1a635b12p+0,
     0x1.f3f8ad7f946d1p-54},
    {0x1.01c341e82422dp-1, 0x1.3db44fcca90eep-55, 0x1.113e145030c02p+0,
     -0x1.8477c4b50ec7p-54},
    {0x1.034b709250488p-1, 0x1.8f9b38d85541p-56, 0x1.1079fcfb1aad4p+0,
     0x1.6cf729f660e06p-55},
    {0x1.04d25314342e6p-1, -0x1.1c8636442c767p-55, 0x1.0fb68bba28ba5p+0,
     0x1.a8a57e535bfbap-54},
    {0x1.0657e94db30dp-1, -0x1.d5b495f6349e6p-56, 0x1.0ef3c09d694bp+0,
     0x1.8fcf88aed2e8p-54},
    {0x1.07dc3324e9b38p-1, 0x1.b70c9e04450acp-56, 0x1.0e319bb1cdf7cp+0,
     0x1.593e776068fb8p-55},
    {0x1.095f30861a59p-1, -0x1.121b20a15a9f3p-56, 0x1.0d701d0135a5p+0,
     0x1.5ee92b599c684p-54},
    {0x1.0ae0e1639866cp-1, 0x1.075abf2de445ap-56, 0x1.0caf4492769e2p+0,
     0x1.b11766cb995e1p-55},
    {0x1.0c6145b5b43dap-1, 0x1.974fa13b5404fp-58, 0x1.0bef126968b2bp+0,
     0x1.00ed691d90802p-54},
    {0x1.0de05d7aa6f7dp-1, -0x1.83684b1c529abp-56, 0x1.0b2f8686ef55ap+0,
     -0x1.0987140f4b31dp-55},
    {0x1.0f5e28b67e295p-1, 0x1.311b17ec990dp-65, 0x1.0a70a0e903bcep+0,
     -0x1.cb8780636fa56p-55},
    {0x1.10daa77307a0dp-1, 0x1.69c33d44c7b05p-55, 0x1.09b2618abf012p+0,
     -0x1.9a7f3b711e17cp-54},
    {0x1.1255d9bfbd2a9p-1, -0x1.2bdaee1c0ee35p-58, 0x1.08f4c864643c4p+0,
     -0x1.a5bfdbd9f2a2cp-55},
    {0x1.13cfbfb1b056ep-1, 0x1.3110e6fc3ed38p-55, 0x1.0837d56b6aa61p+0,
     0x1.03b3df664cad6p-55},
    {0x1.154859637646ap-1, -0x1.4ba7c548bf3c3p-55, 0x1.077b889287ae3p+0,
     0x1.c03645d5a55e8p-54},
    {0x1.16bfa6f5137e1p-1, 0x1.9606fe141bd35p-56, 0x1.06bfe1c9b9128p+0,
     -0x1.4b1f5c53c1346p-54},
    {0x1.1835a88be7c13p-1, 0x1.c621cec00c301p-55, 0x1.0604e0fe4ef0fp+0,
     -0x1.c8ae842ec057ap-54},
    {0x1.19aa5e5299f9ap-1, -0x1.a606c2c58f835p-55, 0x1.054a861af5d4bp+0,
     0x1.ed65c4940d821p-54},
    {0x1.1b1dc87904285p-1, -0x1.21e8c8aef8f29p-57, 0x1.0490d107c0bd6p+0,
     -0x1.82c10771b6428p-55},
    {0x1.1c8fe7341f64fp-1, 0x1.28bbc9d5e792ap-56, 0x1.03d7c1aa331f1p+0,
     -0x1.2fcc8f4434244p-54},
    {0x1.1e00babdefeb4p-1, -0x1.928df287a668fp-58, 0x1.031f57e54adbep+0,
     0x1.338b4259c027p-54},
    {0x1.1f7043557138ap-1, 0x1.6c659f6d7dd47p-56, 0x1.026793998a353p+0,
     0x1.7e91f6abcc96ap-55},
    {0x1.20de813e823b2p-1, -0x1.791d753ebb744p-55, 0x1.01b074a501b3fp+0,
     0x1.d6f11dd0a37a9p-54},
    {0x1.224b74c1d192ap-1, 0x1.d6d3df88a60c4p-55, 0x1.00f9fae35a083p+0,
     0x1.77c39b6795d27p-57},
    {0x1.23b71e2cc9e6ap-1, 0x1.c421c9f38224ep-57, 0x1.0044262dddde3p+0,
     0x1.c3bc53e5aaf7ap-55},
    {0x1.25217dd17e501p-1, 0x1.56aa88c1b679cp-55, 0x1.ff1decb70752fp-1,
     0x1.bc347b41aa0e4p-56},
    {0x1.268a940696da6p-1, 0x1.d1348a04c73ccp-58, 0x1.fdb4d681eec8ap-1,
     0x1.fa9e3521f2994p-55},
    {0x1.27f261273d1b3p-1, 0x1.43bf36151dd9fp-55, 0x1.fc4d09614887dp-1,
     0x1.e20b209adb4ddp-56},
    {0x1.2958e59308e31p-1, -0x1.09e73b0c6c087p-56, 0x1.fae684f57ccp-1,
     -0x1.46479c173e7afp-55},
    {0x1.2abe21aded073p-1, 0x1.c28c001ad022ep-55, 0x1.f98148da989bdp-1,
     0x1.c8e3191eed77fp-57},
    {0x1.2c2215e024466p-1, -0x1.4b810da3a4be1p-59, 0x1.f81d54a8615cbp-1,
     -0x1.b68328c33a334p-55},
    {0x1.2d84c2961e48cp-1, -0x1.f25420a36e506p-56, 0x1.f6baa7f2675a5p-1,
     -0x1.a42252977aadfp-56},
    {0x1.2ee628406cbcap-1, 0x1.c5d5e9ff0cf8dp-55, 0x1.f559424818e66p-1,
     0x1.bbbb718dfa201p-57},
    {0x1.30464753b090bp-1, -0x1.3e71261da18f3p-56, 0x1.f3f92334d5126p-1,
     -0x1.2c02a68ea3b79p-55},
    {0x1.31a52048874bep-1, 0x1.40cab87a7ac24p-55, 0x1.f29a4a3ffe572p-1,
     0x1.e7f41bd0217d3p-56},
    {0x1.3302b39b78856p-1, 0x1.5dd2ed87ba82bp-55, 0x1.f13cb6ed0d1dap-1,
     0x1.ade3b1b5a1fc5p-56},
    {0x1.345f01cce37bbp-1, 0x1.1021137c71102p-55, 0x1.efe068bba2275p-1,
     0x1.24a3b2e61a70bp-55},
    {0x1.35ba0b60ecccep-1, 0x1.e3ba19b9368b9p-55, 0x1.ee855f2798d62p-1,
     0x1.442ab2a553d52p-57},
    {0x1.3713d0df6c504p-1, -0x1.4f789e031606dp-58, 0x1.ed2b99a91952dp-1,
     -0x1.a14c25dd11be5p-55},
    {0x1.386c52d3db11fp-1, -0x1.b78e1cbebe6ap-55, 0x1.ebd317b4aa912p-1,
     -0x1.3ad1cdeb61522p-59},
    {0x1.39c391cd4171ap-1, -0x1.2304331d8bf46p-55, 0x1.ea7bd8bb44317p-1,
     -0x1.506e0cffd1159p-56},
    {0x1.3b198e5e2564bp-1, -0x1.2f9221f0752acp-56, 0x1.e925dc2a603e6p-1,
     -0x1.337228a539e9cp-55},
    {0x1.3c6e491c78dc5p-1, -0x1.e145094fd0ba7p-55, 0x1.e7d1216c0cc6cp-1,
     0x1.609cfb25c3b53p-59},
    {0x1.3dc1c2a188504p-1, 0x1.2ce6370f4e971p-55, 0x1.e67da7e6fd52cp-1,
     0x1.07de8f533ce9dp-55},
    {0x1.3f13fb89e96f4p-1, 0x1.ecf8b492644fp-56, 0x1.e52b6efe9c33cp-1,
     0x1.3e486c1959596p-55},
    {0x1.4064f47569f49p-1, -0x1.aad88f91bf2b2p-55, 0x1.e3da76131bae8p-1,
     -0x1.0315505daaa02p-58},
    {0x1.41b4ae06fea41p-1, 0x1.3d60a53277652p-57, 0x1.e28abc8186fefp-1,
     0x1.e56c9d15eda79p-55},
    {0x1.430328e4b26d6p-1, -0x1.131591070b99fp-55, 0x1.e13c41a3d335bp-1,
     -0x1.704b512cd1ca7p-56},
    {0x1.445065b795b56p-1, -0x1.f76d0163f79c8p-56, 0x1.dfef04d0efedbp-1,
     -0x1.9f0971d6f161cp-56},
    {0x1.459c652badc7fp-1, 0x1.199698e8e135cp-55, 0x1.dea3055cd7db1p-1,
     0x1.1b2e2d79aa4b2p-55},
    {0x1.46e727efe4716p-1, -0x1.39b9b1b844cc9p-57, 0x1.dd584298a131bp-1,
     -0x1.7ccccd2f634cp-55},
    {0x1.4830aeb5f7bfep-1, -0x1.a265666764a73p-58, 0x1.dc0ebbd28de33p-1,
     -0x1.96ee8cd087ea4p-55},
    {0x1.4978fa3269ee1p-1, 0x1.2419a87f2a458p-56, 0x1.dac670561bb4fp-1,
     0x1.a2b7f222f65e2p-55},
    {0x1.4ac00b1c71762p-1, 0x1.b20e72382b9p-55, 0x1.d97f5f6c142cep-1,
     0x1.056ca854bfe1bp-56},
    {0x1.4c05e22de94e5p-1, -0x1.c0ac1f09f2edfp-55, 0x1.d839885a9c54cp-1,
     -0x1.51e352703226cp-60},
    {0x1.4d4a8023414e8p-1, 0x1.e3a891daa88bp-57, 0x1.d6f4ea6544548p-1,
     0x1.bbdaa1ebe15e2p-55},
    {0x1.4e8de5bb6ec04p-1, 0x1.4a33dbeb3796cp-55, 0x1.d5b184cd16e2cp-1,
     0x1.d521d4eea7d44p-56},
    {0x1.4fd013b7dd17ep-1, 0x1.d513f3e7c24b5p-56, 0x1.d46f56d0a88b2p-1,
     0x1.4a3acc6eaa5b3p-55},
    {0x1.51110adc5ed81p-1, 0x1.23dcd6832a63ep-56, 0x1.d32e5fac26cafp-1,
     0x1.a2d65b20f64efp-55},
    {0x1.5250cbef1e9fbp-1, -0x1.539b7a322887p-58, 0x1.d1ee9e9967036p-1,
     -0x1.a0c7ca572f6e4p-55},
    {0x1.538f57b89061fp-1, -0x1.1bb74abda520cp-55, 0x1.d0b012cff5412p-1,
     -0x1.5f07ddbf9ebccp-56},
    {0x1.54ccaf0362c8fp-1, 0x1.8a3247f8f43c1p-55, 0x1.cf72bb8522da1p-1,
     0x1.5524fcd32e899p-56},
    {0x1.5608d29c70c34p-1, 0x1.9939cf0de8088p-55, 0x1.ce3697ec14dfcp-1,
     0x1.3715eea946f0cp-56},
    {0x1.5743c352b33bap-1, -0x1.ea00d34c87ea6p-55, 0x1.ccfba735d2677p-1,
     0x1.ec599af136b39p-59},
    {0x1.587d81f732fbbp-1, -0x1.5e5c9d8c5a95p-56, 0x1.cbc1e89152a76p-1,
     -0x1.1c0cead74734ap-55},
    {0x1.59b60f5cfab9ep-1, -0x1.1b04c41026bc5p-55, 0x1.ca895b2b8ae93p-1,
     -0x1.606ceb1a9b85bp-56},
    {0x1.5aed6c5909517p-1, 0x1.7312f714a9436p-55, 0x1.c951fe2f7c519p-1,
     0x1.83639e9bc47afp-56},
    {0x1.5c2399c244261p-1, -0x1.31bd4e9e56b35p-55, 0x1.c81bd0c6417dp-1,
     -0x1.32fbd5fe3b97ap-56},
    {0x1.5d58987169b18p-1, 0x1.0028e4bc5e7cap-57, 0x1.c6e6d2171bf18p-1,
     0x1.f4ba8d3373e1bp-55},
    {0x1.5e8c6941043dp-1, -0x1.0bf75be451e7p-56, 0x1.c5b3014781661p-1,
     -0x1.453f8bab4b8bap-55},
    {0x1.5fbf0d0d5cc4ap-1, -0x1.b4cfd000b7158p-58, 0x1.c4805d7b28de7p-1,
     -0x1.94a13f9d5d9c7p-55},
    {0x1.60f084b46e05fp-1, -0x1.dbb8699945193p-55, 0x1.c34ee5d4179d2p-1,
     0x1.07d2ffbd09a0ep-59},
    {0x1.6220d115d7b8ep-1, -0x1.2b785350ee8c1p-57, 0x1.c21e9972adea3p-1,
     -0x1.805d24c938dc2p-55},
    {0x1.634ff312d1f3bp-1, 0x1.9d2f315f2b598p-55, 0x1.c0ef7775b3af5p-1,
     0x1.2f2b2a06c04ecp-56},
    {0x1.647deb8e20b9p-1, -0x1.eca04023a51cfp-58, 0x1.bfc17efa64ea1p-1,
     -0x1.8da73198ffdb8p-55},
    {0x1.65aabb6c07b03p-1, -0x1.7939b3af32729p-57, 0x1.be94af1c7df2ep-1,
     -0x1.6cecccb1a7e28p-55},
    {0x1.66d663923e087p-1, -0x1.6ea6febe8bbbap-56, 0x1.bd6906f6479aap-1,
     -0x1.13e7ba3e2ea15p-55},
    {0x1.6800e4e7e2858p-1, -0x1.8ea6a1b3e90fp-58, 0x1.bc3e85a0a31d9p-1,
     -0x1.99666566f75d4p-55},
    {0x1.692a40556fb6ap-1, 0x1.d94b95a8ea2ccp-55, 0x1.bb152a3315ec6p-1,
     0x1.6de4c2e685509p-57},
    {0x1.6a5276c4b0576p-1, -0x1.f6b659c46a69ep-55, 0x1.b9ecf3c3d54bbp-1,
     0x1.5bd90137af55ep-58},
    {0x1.6b798920b3d99p-1, -0x1.a80386188c50ep-55, 0x1.b8c5e167d1c98p-1,
     -0x1.19bd9c274172p-58},
    {0x1.6c9f7855c3198p-1, 0x1.c09de29bd280dp-56, 0x1.b79ff232c2898p-1,
     0x1.5475d514a2407p-55},
    {0x1.6dc44551553afp-1, -0x1.bf8863573828ep-58, 0x1.b67b253730682p-1,
     -0x1.934a2d328d7a1p-55},
    {0x1.6ee7f10204aefp-1, 0x1.692eea3066272p-55, 0x1.b557798680f41p-1,
     0x1.972bb8644ab38p-56},
    {0x1.700a7c5784634p-1, -0x1.8c34d25aadef6p-56, 0x1.b434ee31013fdp-1,
     -0x1.0520d0701d877p-55},
    {0x1.712be84295198p-1, 0x1.5cd90337d8881p-55, 0x1.b3138245f0898p-1,
     0x1.afd7865565f19p-56},
    {0x1.724c35b4fae7bp-1, 0x1.948b32db3499bp-58, 0x1.b1f334d38abb6p-1,
     -0x1.fdcc9ff8db126p-55},
    {0x1.736b65a172dffp-1, 0x1.775fd06a892d1p-56, 0x1.b0d404e712c31p-1,
     0x1.7914de2d46ea5p-55},
    {0x1.748978fba8e0fp-1, 0x1.7b2a6165884a1p-59, 0x1.afb5f18cdcc22p-1,
     -0x1.e2eddfb3cd03cp-55},
    {0x1.75a670b82d8d8p-1, 0x1.ee4ac4c729087p-55, 0x1.ae98f9d058158p-1,
     0x1.19e8066d89e1cp-57},
    {0x1.76c24dcc6c6cp-1, 0x1.1952551adc83dp-55, 0x1.ad7d1cbc1937p-1,
     0x1.1b727147aefd1p-55},
    {0x1.77dd112ea22c7p-1, 0x1.732608fc10d3dp-55, 0x1.ac625959e3769p-1,
     0x1.833d7accf55a1p-56},
    {0x1.78f6bbd5d315ep-1, 0x1.406a08980374p-55, 0x1.ab48aeb2b28d2p-1,
     0x1.e8b57b951019bp-56},
    {0x1.7a0f4eb9c19a2p-1, 0x1.13c67cd815f57p-57, 0x1.aa301bcec408ep-1,
     0x1.efd3272c86038p-55},
    {0x1.7b26cad2e50fep-1, -0x1.ce80df30411fbp-55, 0x1.a9189fb5a0933p-1,
     0x1.a2d2c96650475p-62},
    {0x1.7c3d311a6092bp-1, 0x1.bb3cb2d303288p-55, 0x1.a802396e25105p-1,
     0x1.e6204e3e21616p-57},
    {0x1.7d528289fa093p-1, 0x1.560821e2f3aa9p-55, 0x1.a6ece7fe8b99dp-1,
     0x1.bd7948ff2fac9p-56},
    {0x1.7e66c01c114fep-1, -0x1.c82b88b760b8dp-55, 0x1.a5d8aa6c74533p-1,
     -0x1.87d87309e3262p-62},
    {0x1.7f79eacb97898p-1, 0x1.fd5ca80ead221p-55, 0x1.a4c57fbcee198p-1,
     0x1.bb40f29ef2f68p-58},
    {0x1.808c03940694bp-1, -0x1.00f327715f6a5p-55, 0x1.a3b366f47f0e6p-1,
     -0x1.949024582a29bp-56},
    {0x1.819d0b7158a4dp-1, -0x1.bf76229d3b917p-56, 0x1.a2a25f172cfe4p-1,
     -0x1.d700509dad6cep-56},
    {0x1.82ad036000005p-1, 0x1.4592fce924d24p-56, 0x1.a192672885a2bp-1,
     0x1.91fb47edf917cp-55},
    {0x1.83bbec5cdee22p-1, 0x1.3107104ffc6c3p-57, 0x1.a0837e2ba6c0ep-1,
     0x1.e883024e8c65dp-55},
    {0x1.84c9c7653f7ebp-1, -0x1.83611fe0a3e8fp-60, 0x1.9f75a32346246p-1,
     -0x1.bf20309e6f5fep-55},
    {0x1.85d69576cc2c5p-1, 0x1.6b66e7fc8b8c3p-57, 0x1.9e68d511b976bp-1,
     0x1.d9eb0c63689ddp-55},
    {0x1.86e2578f87ae5p-1, 0x1.022b1375cfe34p-55, 0x1.9d5d12f8fdf4bp-1,
     0x1.3299b2ecbb9dap-55},
    {0x1.87ed0eadc5a2ap-1, 0x1.0af5ad957f4bcp-56, 0x1.9c525bdac0006p-1,
     0x1.af49ef97cbdbp-55},
    {0x1.88f6bbd023119p-1, -0x1.32d1d25aba66p-58, 0x1.9b48aeb862918p-1,
     -0x1.a4e0ff521d326p-55},
    {0x1.89ff5ff57f1f8p-1, -0x1.55b9a5e177a1bp-55, 0x1.9a400a9306839p-1,
     -0x1.d6064eeff375dp-57},
    {0x1.8b06fc1cf3dffp-1, -0x1.0fb312656db6dp-55, 0x1.99386e6b91c32p-1,
     -0x1.77104e700d90bp-56},
    {0x1.8c0d9145cf49dp-1, 0x1.bea4076dc4333p-55, 0x1.9831d942b6593p-1,
     0x1.d882fbd31d36dp-57},
    {0x1.8d13206f8c4cbp-1, -0x1.b018cbaa89a8bp-56, 0x1.972c4a18f9566p-1,
     -0x1.e65da7905f559p-56},
    {0x1.8e17aa99cc05ep-1, -0x1.ec182ab042f61p-56, 0x1.9627bfeeb99d3p-1,
     -0x1.aa5e488aa6084p-56},
    {0x1.8f1b30c44f167p-1, 0x1.dd1cab93933fdp-57, 0x1.952439c4368c9p-1,
     0x1.bd7d9b7da6b0ep-55},
    {0x1.901db3eeef187p-1, 0x1.68665e5603c8fp-55, 0x1.9421b699968a9p-1,
     0x1.98bcd0190f6fdp-56},
    {0x1.911f35199833bp-1, 0x1.3ae8a0edbf522p-57, 0x1.9320356eed6f5p-1,
     0x1.e60a9e271bac5p-55},
    {0x1.921fb54442d18p-1, 0x1.1a62633145c07p-55, 0x1.921fb54442d18p-1,
     0x1.1a62633145c07p-55},
};

// The fast paths' error bounds (the reasoning is at each path): a part
// proportional to the plain-double Taylor terms, which carry nearly all the
// rounding error (16 ulps of them, twice the bound found), and a part
// relative to the result, far above everything else. About one call in
// 30,000 goes to the slow path for sin and cos, one in a million for atan.
constexpr double kTaylorError = 0x1p-49;
constexpr double kResultError = 0x1p-80;

// Error bounds of the slow paths, in units of the last word.
constexpr std::uint32_t kSinCosSlowError = 1u << 12;
constexpr std::uint32_t kAtanSlowError = 1u << 14;

// ---- sin and cos -----------------------------------------------------------

// x = k pi/2 + r, |r| <= pi/4 + 2^-31, for |x| < 2^20 (Cody and Waite),
// returned as r.hi + r.lo with |r.lo| <= 2^-53 |r.hi| + 2^-66.8 (r.lo = 0
// when k = 0). k has at most 20 bits, so k times each of the first three
// parts of pi/2 is exact, and so is t: x and k kHalfPi1 are multiples of
// ulp(x) and |t| < 1. c and s are exact sums. The error of r, from the last
// sums and the part of pi/2 left out, is below 2^-106 |r| + 2^-118.
ZEMBROLT_INLINE DD reduceNear(double x, double& k) {
  k = (x * kTwoOverPi + 0x1.8p52) - 0x1.8p52;  // nearest integer
  const double t = x - k * kHalfPi1;
  const DD c = fastTwoSum(k * kHalfPi2, k * kHalfPi3);
  const DD s = twoSum(t, -c.hi);
  return {s.hi, s.lo - (c.lo + k * kHalfPi4)};
}

// A fast path's result and a bound on its error.
struct Approx {
  DD y;
  double err;
};

constexpr double kSigns[2] = {1, -1};

// f(r) = sin r (cos r when useCos is 1) for r = r.hi + r.lo with
// 0 <= r.hi <= pi/4 + 2^-31, r.lo as reduceNear leaves it, and r.hi >= 2^-30
// or r.lo = 0. With a = i/256 the table point nearest r.hi and
// r = a + th + tl, |th| <= 2^-9 (th exact):
//   f(r) = P + Q th + P (cos th - 1) + Q (sin th - th)
//          + tl (Q cos th - P sin th) + O(tl^2),
// (P, Q) = (sin a, cos a) for sin and (cos a, -sin a) for cos.
//
// Error, against f (|P| <= 2 f and |Q th| <= 1.13 f, as r >= a/2 for sin,
// f >= 0.7 for cos): P + Q th is exact as s.hi + s.lo + lin.lo (a product,
// then a fast sum, as |P.hi| > 2^-9 >= |Q th| or P = 0). The Taylor terms
// bend = P (cos th - 1) and curve = Q (sin th - th), each below 2^-18 f,
// carry nearly all the error: their own roundings, the P.lo and Q.lo they
// leave out and the sums after them make less than 9 ulps (2^-53) of them,
// and the series they cut off less than 2^-68. The rest (r to 2^-87 f when
// k != 0, as then r >= 2^-30; the tl terms to 2^-87 f; the table to
// 2^-103 f; the sums of the small terms to 2^-87 f) stays below 2^-85 f.
ZEMBROLT_INLINE Approx sinCosNear(DD r, int useCos) {
  // r.hi rounded to a multiple of 2^-8, i/256, with i in the low bits.
  const double nearest = r.hi + 0x1.8p44;
  const int i = static_cast<int>(std::bit_cast<std::uint64_t>(nearest) & 255);
  const double th = r.hi - (nearest - 0x1.8p44);
  const double tl = r.lo;
  const double* row = kSinCos[i];
  const double Ph = row[2 * useCos];
  const double Pl = row[2 * useCos + 1];
  const double Qh = kSigns[useCos] * row[2 - 2 * useCos];
  const double Ql = kSigns[useCos] * row[3 - 2 * useCos];
  const double z = th * th;
  const double cosm1 = -0.5 * z + z * z * (1.0 / 24 - z * (1.0 / 720));
  const double sinm = th * z * (-1.0 / 6 + z * (1.0 / 120 - z * (1.0 / 5040)));
  const DD lin = twoProd(Qh, th);
  const DD s = fastTwoSum(Ph, lin.hi);
  const double bend = Ph * cosm1;
  const double curve = Qh * sinm;
  const double slope = Qh + Qh * cosm1 - Ph * (th + sinm);  // f'(a + th)
  const double small = s.lo + Pl + Ql * th + tl * slope + lin.lo;
  const DD y = fastTwoSum(s.hi, (small + curve) + bend);
  return {y, kTaylorError * (magnitude(bend) + magnitude(curve)) +
                 kResultError * magnitude(y.hi)};
}

// The fast path for 2^-26 <= |x| < 2^20; false when it cannot decide.
ZEMBROLT_INLINE bool fastSinCos(double x, int wantCos, double& out) {
  double k;
  const DD r = reduceNear(x, k);
  // Next to a nonzero multiple of pi/2, r's absolute error would matter.
  if (magnitude(r.hi) < 0x1p-30 && k != 0) return false;
  const int q = (static_cast<int>(k) + wantCos) & 3;  // cos x = sin(x + pi/2)
  const int useCos = q & 1;
  const int below = r.hi < 0;  // sin(-r) = -sin r, cos(-r) = cos r
  const DD ar = {magnitude(r.hi), kSigns[below] * r.lo};
  const Approx f = sinCosNear(ar, useCos);
  if (!roundsSafely(f.y, f.err, out)) return false;
  out *= kSigns[(q >> 1) ^ (below & (1 - useCos))];
  return true;
}

// |x| * 2/pi modulo 4 (Payne and Hanek): the product of x's significand
// with the bits of 2/pi that matter, keeping 96 bits below the last word.
Fixed quarterTurns(double ax, int n) {
  std::uint64_t m;
  int e;
  decompose(ax, m, e);
  // Words before `first` add multiples of 4 only.
  const int first = e >= 2 ? (e - 2) / 32 : 0;
  int end = (96 + e + 32 * (n - 1) + 31 + 64 * 32) / 32 - 64;  // ceiling
  if (end < first + 1) end = first + 1;
  if (end > kTwoOverPiCount) end = kTwoOverPiCount;
  const int count = end - first;
  std::uint32_t p[kTwoOverPiCount + 3] = {};
  const std::uint32_t mw[2] = {static_cast<std::uint32_t>(m),
                               static_cast<std::uint32_t>(m >> 32)};
  for (int i = 0; i < count; ++i) {
    const std::uint32_t b = kTwoOverPiWords[end - 1 - i];
    std::uint64_t carry = 0;
    for (int j = 0; j < 2; ++j) {
      carry += std::uint64_t{b} * mw[j] + p[i + j];
      p[i + j] = static_cast<std::uint32_t>(carry);
      carry >>= 32;
    }
    for (int j = i + 2; carry != 0; ++j) {
      carry += p[j];
      p[j] = static_cast<std::uint32_t>(carry);
      carry >>= 32;
    }
  }
  // p * 2^(e - 32 end) is the product; shift it to n words.
  const int shift = 32 * end - e - 32 * (n - 1);
  Fixed y = zero(n);
  for (int i = 0; i < n; ++i) y.w[i] = wordAt(p, count + 2, shift + 32 * i);
  y.w[n - 1] &= 3;
  return y;
}

Fixed halfPi(int n) {
  Fixed f = zero(n);
  for (int i = 0; i < n; ++i) f.w[n - 1 - i] = kHalfPiWords[i];
  return f;
}

// sin(r) or cos(r) for 0 <= r <= pi/4 by Taylor series.
Fixed sinCosSeries(const Fixed& r, bool wantCos) {
  const int n = r.n;
  const Fixed r2 = mul(r, r);
  Fixed term = wantCos ? integer(n, 1) : r;
  Fixed plus = term;
  Fixed minus = zero(n);
  bool subtract = true;
  for (std::uint32_t k = wantCos ? 1 : 2; !isZero(term); k += 2) {
    term = divSmall(mul(term, r2), k * (k + 1));
    if (subtract)
      minus = add(minus, term);
    else
      plus = add(plus, term);
    subtract = !subtract;
  }
  return sub(plus, minus);
}

double slowSinCos(double x, bool wantCos) {
  const double ax = magnitude(x);
  double out = 0;
  for (int n : {9, 17}) {
    const Fixed y = quarterTurns(ax, n);
    int q = static_cast<int>(y.w[n - 1]);
    Fixed f = y;
    f.w[n - 1] = 0;
    bool below = false;  // |x| = q pi/2 - r rather than + r
    if (f.w[n - 2] >> 31) {
      q = (q + 1) & 3;
      f = sub(integer(n, 1), f);
      below = true;
    }
    const Fixed r = mul(f, halfPi(n));
    if (wantCos) q = (q + 1) & 3;
    bool negative = q >= 2;
    const bool useCos = (q & 1) != 0;
    if (below && !useCos) negative = !negative;
    if (x < 0 && !wantCos) negative = !negative;
    const Fixed v = sinCosSeries(r, useCos);
    const bool done = roundsSafely(v, kSinCosSlowError, out);
    if (negative) out = -out;
    if (done) break;
  }
  return out;
}

ZEMBROLT_INLINE double sinOrCos(double x, bool wantCos) {
  const double ax = magnitude(x);
  if (!(ax < 0x1p20)) {
    if (ax != ax || ax > 0x1.fffffffffffffp1023) return x - x;  // NaN
    return slowSinCos(x, wantCos);
  }
  double out;
  if (fastSinCos(x, wantCos, out)) return out;
  return slowSinCos(x, wantCos);
}

// ---- atan ------------------------------------------------------------------

// atan x for 2^-27 <= x <= 2^53. With z = x, or 1/x when x > 1, and
// c = j/256 the table point nearest z (|z - c| <= 2^-9 (1 + 2^-44)):
//   atan z = atan c + atan w,  w = (z - c) / (1 + z c),  |w| <= |z - c|,
//   atan x = pi/2 - atan c - atan w  when x > 1.
// So atan x = T + atan v, T from the table, v = num/den with num and den
// double-doubles: v = (x - c) / (1 + c x), or -w = (c x - 1) / (x + c)
// when x > 1; then atan v = v - v^3/3 + v^5/5 - v^7/7 + ...
//
// Error, against f = atan x (|T| <= 2 f, |v| <= 1.28 f). For x > 1, num
// and den are exact: c x lies within [2/3, 2 + 2^-42] when j > 0, so
// cx.hi - 1 is exact and a multiple of ulp(cx.hi), at least |cx.lo| unless
// 0. For x <= 1, x - c is exact (Sterbenz) and den errs by 2^-105. vh + vl
// is v to 2^-100 |v|: a correctly rounded quotient, its remainder (exact up
// to num.lo and den.lo) over den.hi. T + vh is exact as m.hi + m.lo
// (|T.hi| > 2^-9 >= |vh| or T = 0). The Taylor term curve, below 2^-19 f,
// carries nearly all the error: less than 8 ulps (2^-53) of it from its
// roundings, the series cut off and the sum after it. The rest (v; the
// vl v^4 left out, to 2^-87 f; the table and the small sums, to 2^-100 f)
// stays below 2^-86 f.
ZEMBROLT_INLINE Approx atanNear(double x) {
  const int big = x > 1;
  const double nearest = (big ? 1 / x : x) + 0x1.8p44;
  const int j = static_cast<int>(std::bit_cast<std::uint64_t>(nearest) & 511);
  const double c = nearest - 0x1.8p44;
  const DD cx = productBySmall(x, c);
  DD num, den;
  if (big) {
    num = fastTwoSum(cx.hi - 1, cx.lo);
    den = fastTwoSum(x, c);
  } else {
    num = {x - c, 0};
    const DD d = fastTwoSum(1, cx.hi);
    den = {d.hi, d.lo + cx.lo};
  }
  const double vh = num.hi / den.hi;
  const double inv = 1 / den.hi;
  const DD back = twoProd(vh, den.hi);
  const double rem = (((num.hi - back.hi) - back.lo) + num.lo) - vh * den.lo;
  const double vl = rem * inv;
  const double s = vh * vh;
  const double curve =
      vh * s * (-1.0 / 3 + s * (1.0 / 5 - s * (1.0 / 7))) - s * vl;
  const double* t = kAtan[j] + 2 * big;
  const DD m = fastTwoSum(t[0], vh);
  const DD y = fastTwoSum(m.hi, ((t[1] + vl) + m.lo) + curve);
  return {y, kTaylorError * magnitude(curve) + kResultError * magnitude(y.hi)};
}

// The fast path for 2^-27 <= |x| <= 2^53; false when it cannot decide.
ZEMBROLT_INLINE bool fastAtan(double x, double& out) {
  const Approx f = atanNear(magnitude(x));
  if (!roundsSafely(f.y, f.err, out)) return false;
  out *= kSigns[x < 0];
  return true;
}

// 1/d for 1 <= d < 2 by Newton's iteration y += y (1 - d y), from an
// approximation good to 2^-50: each step doubles the bits, 5 steps give
// more than 512.
Fixed reciprocal(const Fixed& d, double approx) {
  const int n = d.n;
  Fixed y = fromDouble(approx, n);
  const Fixed one = integer(n, 1);
  for (int step = 0; step < 5; ++step) {
    bool under;  // d y < 1
    const Fixed e = distance(mul(d, y), one, under);
    const Fixed dy = mul(y, e);
    y = under ? add(y, dy) : sub(y, dy);
  }
  return y;
}

// atan(j/64) for 0 < j < 64 by Euler's series:
//   atan(c) = sum_k a_k,  a_0 = c / (1 + c^2),
//   a_(k+1) = a_k (2k + 2) / (2k + 3) * c^2 / (1 + c^2).
Fixed atanOfStep(std::uint32_t j, int n) {
  const std::uint32_t square = j * j;
  Fixed a = divSmall(integer(n, 64 * j), 4096 + square);
  Fixed sum = a;
  for (std::uint32_t k = 0; !isZero(a); ++k)
    sum = add(sum, a = divSmall(mulSmall(a, (2 * k + 2) * square),
                                (2 * k + 3) * (4096 + square)));
  return sum;
}

// atan(w) for |w| <= 2^-6 by Taylor series.
Fixed atanSeries(const Fixed& w) {
  const Fixed w2 = mul(w, w);
  Fixed power = w;
  Fixed plus = w;
  Fixed minus = zero(w.n);
  bool subtract = true;
  for (std::uint32_t k = 3; !isZero(power); k += 2) {
    power = mul(power, w2);
    const Fixed term = divSmall(power, k);
    if (subtract)
      minus = add(minus, term);
    else
      plus = add(plus, term);
    subtract = !subtract;
  }
  return sub(plus, minus);
}

// atan(z) for 0 <= z <= 1.
Fixed atanFixed(const Fixed& z) {
  const int n = z.n;
  const std::uint32_t top = z.w[n - 1] * 64 + (z.w[n - 2] >> 26);
  const std::uint32_t j = top + ((z.w[n - 2] >> 25) & 1);
  Fixed c = zero(n);
  c.w[n - 1] = j / 64;
  c.w[n - 2] = (j % 64) << 26;
  bool negative;
  const Fixed num = distance(z, c, negative);
  const Fixed den = add(integer(n, 1), divSmall(mulSmall(z, j), 64));
  const double denApprox =
      den.w[n - 1] + den.w[n - 2] * 0x1p-32 + den.w[n - 3] * 0x1p-64;
  const Fixed w = mul(num, reciprocal(den, 1 / denApprox));
  const Fixed base = j == 0    ? zero(n)
                     : j == 64 ? divSmall(halfPi(n), 2)
                               : atanOfStep(j, n);
  const Fixed t = atanSeries(w);
  return negative ? sub(base, t) : add(base, t);
}

double slowAtan(double x) {
  const double ax = magnitude(x);
  double out = 0;
  for (int n : {9, 17}) {
    Fixed z;
    if (ax <= 1) {
      z = fromDouble(ax, n);
    } else {
      // 1/ax = 2^-e / d with 1 <= d < 2.
      std::uint64_t m;
      int e;
      decompose(ax, m, e);
      const int scale = e + 52;
      const double d = static_cast<double>(m) * 0x1p-52;
      Fixed r = reciprocal(fromDouble(d, n), 1 / d);
      for (int s = scale; s > 0; s -= 16)
        r = divSmall(r, 1u << (s < 16 ? s : 16));
      z = r;
    }
    Fixed v = atanFixed(z);
    if (ax > 1) v = sub(halfPi(n), v);
    const bool done = roundsSafely(v, kAtanSlowError, out);
    if (x < 0) out = -out;
    if (done) break;
  }
  return out;
}

}  // namespace

namespace exact_trig_detail {
double slowSin(double x) { return slowSinCos(x, false); }
double slowCos(double x) { return slowSinCos(x, true); }
double slowAtan(double x) { return zembrolt::slowAtan(x); }
}  // namespace exact_trig_detail

double exactSin(double x) {
  if (magnitude(x) < 0x1p-26) return x;  // sin x = x - x^3/6 rounds to x
  return sinOrCos(x, false);
}

double exactCos(double x) {
  if (magnitude(x) < 0x1p-27) return 1;  // 1 - x^2/2 rounds to 1
  return sinOrCos(x, true);
}

double exactAtan(double x) {
  const double ax = magnitude(x);
  if (ax != ax) return x + x;  // NaN
  if (ax < 0x1p-27) return x;  // x - x^3/3 rounds to x
  if (ax > 0x1p53) return x < 0 ? -kHalfPi.hi : kHalfPi.hi;
  double out;
  if (fastAtan(x, out)) return out;
  return slowAtan(x);
}

}  // namespace zembrolt
