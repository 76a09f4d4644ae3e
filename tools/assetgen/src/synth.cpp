/*
 * Renders notes and drum hits into stereo sample buffers and then shapes whole buffers with
 * effects, level control and fades. playNote and playDrum add to what is there and stop at the end
 * of the buffer, so it must be sized beforehand; mixIn grows its target instead. echo and reverb
 * leave only the effect signal in the buffer, so a caller wanting the dry sound must keep a copy
 * and mix the two. Loudness is set before limiting, as normaliseRms can push peaks over a ceiling.
 * Noise comes from seeds, so equal arguments give equal sound.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace ag::audio {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// Small deterministic noise source (xorshift32), -1..1.
struct Noise {
  uint32_t s;
  // The shifts and xors would keep a zero state at zero forever, so seed 0 is replaced by a
  // non-zero constant.
  explicit Noise(uint32_t seed) : s(seed ? seed : 0x9E3779B9u) {}
  float next() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return float(int32_t(s)) * (1.0f / 2147483648.0f);
  }
};

// PolyBLEP step correction for band-limited saw and pulse waves.
// Sine of a phase given in cycles, from a table with linear interpolation:
// several times faster than std::sin and far below audible error.
double sinCycles(double ph) {
  constexpr int kSize = 4096;
  static const std::vector<double> table = [] {
    // One extra entry repeats the start of the cycle, so reading index i + 1 stays in bounds when
    // i is 4095.
    std::vector<double> t(kSize + 1);
    for (int i = 0; i <= kSize; ++i)
      t[size_t(i)] = std::sin(kTwoPi * i / kSize);
    return t;
  }();
  // floor folds negative phases too, turning -0.25 into 0.75; the FM voice can push its phase
  // below zero.
  ph -= std::floor(ph);
  const double x = ph * kSize;
  const int i = int(x);
  const double f = x - i;
  return table[size_t(i)] + (table[size_t(i) + 1] - table[size_t(i)]) * f;
}

// Rounds off the jump where a phase wraps. Here t is the phase in 0..1 and dt its step per sample;
// only the sample on each side of the wrap is corrected. At t = 0 the result is -1, which lifts a
// saw from -1 to 0, the middle of its jump.
double polyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

double sawWave(double ph, double dt) {
  return 2.0 * ph - 1.0 - polyBlep(ph, dt);
}

double pulseWave(double ph, double dt, double pw) {
  double v = ph < pw ? 1.0 : -1.0;
  v += polyBlep(ph, dt);
  // Phase counted from the falling edge, so the same correction serves both edges with opposite
  // signs. With pw 0.25, phase 0.1 gives -0.15, wrapped to 0.85.
  double p2 = ph - pw;
  if (p2 < 0) p2 += 1.0;
  v -= polyBlep(p2, dt);
  return v;
}

// Zero-delay-feedback state-variable low-pass (stable at any cutoff).
struct Svf {
  // With these starting coefficients the output stays at zero, so setCutoff has to run before
  // process. ic1 and ic2 carry the signal history and survive cutoff changes, which lets the
  // cutoff move during a note.
  double ic1 = 0, ic2 = 0, a1 = 1, a2 = 0, a3 = 0;
  void setCutoff(double fc, double res) {
    // The cap keeps tan away from half the sample rate, where it shoots to infinity.
    const double g =
        std::tan(3.141592653589793 * std::min(fc, 0.45 * kRate) / kRate);
    // Damping falls as resonance rises: res 0 gives 2, and res 1 gives 0, where the filter would
    // ring without dying away.
    const double k = 2.0 - 2.0 * res;
    a1 = 1.0 / (1.0 + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
  }
  double process(double x) {
    const double v3 = x - ic2;
    const double v1 = a1 * ic1 + a2 * v3;
    const double v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    return v2;
  }
};

void panGains(double pan, float& gl, float& gr) {
  // Equal-power pan scaled so the centre has gain 1 on both sides. Hard left gives about 1.414 and
  // 0; the squares add up to 2 at every position.
  const double a =
      (std::clamp(pan, -1.0, 1.0) + 1.0) * 0.25 * 3.141592653589793;
  gl = float(std::cos(a) * 1.41421356);
  gr = float(std::sin(a) * 1.41421356);
}

}  // namespace

void Buffer::mixIn(const Buffer& o, size_t at, float gain) {
  // Growing first lets a sound overhang the current end without being cut.
  if (at + o.size() > size()) resize(at + o.size());
  for (size_t i = 0; i < o.size(); ++i) {
    l[at + i] += o.l[i] * gain;
    r[at + i] += o.r[i] * gain;
  }
}

double midiHz(double note) {
  // Note 69 is 440 Hz and each 12 notes double it, so 81 gives 880. Fractions work for tunings
  // between keys.
  return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

void playNote(Buffer& buf, size_t at, size_t gate, double midi, double velocity,
              double pan, const Instrument& ins, uint32_t seed) {
  const double f0 = midiHz(midi);
  const size_t rel = size_t(ins.release * kRate);
  // gate is the held length in samples and the release comes on top, so a note sounds longer than
  // its gate.
  const size_t total = gate + rel;
  float gl, gr;
  panGains(pan, gl, gr);
  Noise noise(seed * 2654435761u + uint32_t(midi * 97));
  Svf filter;
  // The second oscillator starts a quarter cycle away, so a detuned pair doesn't begin with both
  // edges on the same sample.
  double ph = 0, ph2 = 0.25, phm = 0;
  double env = 0;
  const double detune = std::pow(2.0, ins.detuneCents / 1200.0);

  // Karplus-Strong string: a delay line primed with a soft noise burst.
  std::vector<float> string;
  size_t sIdx = 0;
  if (ins.wave == Wave::Pluck) {
    // The string holds one period of the note, rounded to whole samples, and that length alone
    // sets its pitch; vibrato and detune don't reach it. At least two samples are needed for the
    // neighbour average below.
    const size_t n = std::max<size_t>(2, size_t(std::lround(kRate / f0)));
    string.resize(n);
    float prev = 0;
    for (auto& v : string) {
      prev = prev * 0.5f + noise.next() * 0.5f;  // brighter or darker pick
      v = prev;
    }
  }
  // Dividing by 3 leaves about 5% of the drop to sustain after decay seconds; the release divides
  // by 4 and is down to about 2%. The floors avoid dividing by zero.
  const double decayTau = std::max(1e-4, ins.decay / 3.0);
  const double relTau = std::max(1e-4, ins.release / 4.0);
  // Envelope level at sample i (exact, used at control points).
  auto envAt = [&](size_t i) {
    const double t = double(i) / kRate;
    double e;
    if (i < gate) {
      e = t < ins.attack
              ? t / ins.attack
              : ins.sustain + (1.0 - ins.sustain) *
                                  std::exp(-(t - ins.attack) / decayTau);
    } else {
      const double ta = double(gate) / kRate;
      // Works out the level reached when the note was let go, so a short note fades from there
      // without a jump. An attack of 0.1 s released after 0.05 s fades from 0.5.
      const double atGate =
          ta < ins.attack
              ? ta / ins.attack
              : ins.sustain + (1.0 - ins.sustain) *
                                  std::exp(-(ta - ins.attack) / decayTau);
      const double tr = double(i - gate) / kRate;
      e = atGate * std::exp(-tr / relTau);
      // Land exactly on silence at the end of the release.
      e *= 1.0 - double(i - gate) / double(std::max<size_t>(1, rel));
    }
    return std::max(0.0, e);
  };
  // Slow-moving values (envelope, pitch, filter) are computed every
  // kBlock samples and interpolated; it keeps rendering fast.
  constexpr size_t kBlock = 16;
  double envA = 0, envB = 0, f = f0, fc = ins.cutoff, fmIndexNow = 0;
  for (size_t i = 0; i < total && at + i < buf.size(); ++i) {
    const double t = double(i) / kRate;
    if (i % kBlock == 0) {
      envA = envAt(i);
      // Attack corners and the gate fall inside blocks: sample them exactly.
      envB = envAt(std::min(i + kBlock, total));
      // Each block starts again from f0, so vibrato bends don't add up over time.
      f = f0;
      if (ins.vibratoCents > 0 && t > ins.vibratoDelay) {
        // Vibrato swells in over 0.4 s after its delay: a depth of 20 cents has reached 5 after
        // the first 0.1 s.
        const double depth =
            ins.vibratoCents * std::min(1.0, (t - ins.vibratoDelay) / 0.4);
        f *= std::pow(2.0,
                      depth * std::sin(kTwoPi * ins.vibratoRate * t) / 1200.0);
      }
      // The floor of 1.5 times the fundamental keeps high notes from being muffled away by a low
      // cutoff.
      fc = std::max(ins.cutoff + ins.cutoffEnv * std::exp(-t / decayTau),
                    f0 * 1.5);
      filter.setCutoff(fc, ins.resonance);
    }
    // A straight line between control points would blur the gate or the attack, so such blocks use
    // the exact envelope. With a gate of 100, samples 96 to 111 are computed one by one.
    const bool crossesCorner =
        (i / kBlock * kBlock < gate && gate < i / kBlock * kBlock + kBlock) ||
        double(i / kBlock * kBlock) / kRate < ins.attack;
    env = crossesCorner ? envAt(i)
                        : envA + (envB - envA) * double(i % kBlock) / kBlock;
    // Click-free start even for instant attacks.
    if (i < 32) env *= double(i) / 32.0;

    const double dt = f / kRate;
    double v = 0;
    switch (ins.wave) {
      case Wave::Sine:
        v = sinCycles(ph);
        break;
      case Wave::Triangle:
        v = 1.0 - 4.0 * std::abs(ph - 0.5);
        break;
      case Wave::Saw: {
        v = sawWave(ph, dt);
        if (ins.detuneCents != 0) {
          const double dt2 = dt * detune;
          // Averaging the two voices keeps a detuned note from doubling in peak level.
          v = 0.5 * (v + sawWave(ph2, dt2));
          ph2 += dt2;
          if (ph2 >= 1) ph2 -= 1;
        }
        break;
      }
      case Wave::Pulse: {
        v = pulseWave(ph, dt, ins.pulseWidth);
        if (ins.detuneCents != 0) {
          const double dt2 = dt * detune;
          v = 0.5 * (v + pulseWave(ph2, dt2, ins.pulseWidth));
          ph2 += dt2;
          if (ph2 >= 1) ph2 -= 1;
        }
        break;
      }
      case Wave::Fm: {
        // Brightness fades with time, from the full fmIndex towards 15% of it.
        if (i % kBlock == 0)
          fmIndexNow = ins.fmIndex * (0.15 + 0.85 * std::exp(-t / ins.fmDecay));
        const double index = fmIndexNow;
        // The index is in radians while sinCycles takes cycles, hence the division.
        v = sinCycles(ph + index * sinCycles(phm) / kTwoPi);
        phm += dt * ins.fmRatio;
        if (phm >= 1) phm -= std::floor(phm);
        break;
      }
      case Wave::Organ:
        v = 0.6 * sinCycles(ph) + 0.3 * sinCycles(2 * ph) +
            0.15 * sinCycles(4 * ph) + 0.08 * sinCycles(3 * ph);
        break;
      case Wave::Pluck: {
        const size_t n = string.size();
        // Reads the oldest sample and writes back a blend with its neighbour, so each trip round
        // the string loses treble and a little level. A pluckDamp of 0 leaves only the level loss,
        // while 1 averages both samples equally.
        const float a = string[sIdx], b = string[(sIdx + 1) % n];
        const double p = 0.5 * ins.pluckDamp;
        const float nv = float(((1.0 - p) * a + p * b) * 0.9985);
        string[sIdx] = nv;
        sIdx = (sIdx + 1) % n;
        v = a * 1.6;
        break;
      }
    }
    ph += dt;
    if (ph >= 1) ph -= std::floor(ph);
    // Noise joins ahead of the filter so it shares the note's tone colour. Its share follows the
    // envelope but keeps 30%.
    if (ins.noise > 0) v += ins.noise * noise.next() * (0.3 + 0.7 * env);
    // The envelope is applied after the filter; the other way round, filter ringing could outlast
    // the release.
    v = filter.process(v);
    const float out = float(v * env * velocity);
    buf.l[at + i] += out * gl;
    buf.r[at + i] += out * gr;
  }
}

void playDrum(Buffer& buf, size_t at, Drum d, double vel, double pan,
              uint32_t seed) {
  float gl, gr;
  panGains(pan, gl, gr);
  // Mixing in the drum number gives different drums different noise even with the same seed.
  Noise noise(seed * 747796405u + uint32_t(d) * 2891336453u + 1);
  // ph is never wrapped, which the rim relies on. The filter memories belong to this one hit, and
  // the helpers below move them on at each call, so they may run just once per sample.
  double ph = 0, hpPrev = 0, hpOut = 0, lp = 0, bp1 = 0, bp2 = 0;
  double len = 0.3;
  switch (d) {
    case Drum::Kick:
      len = 0.45;
      break;
    case Drum::Snare:
      len = 0.3;
      break;
    case Drum::Hat:
      len = 0.08;
      break;
    case Drum::OpenHat:
      len = 0.35;
      break;
    case Drum::Shaker:
      len = 0.12;
      break;
    case Drum::Clap:
      len = 0.25;
      break;
    case Drum::Rim:
      len = 0.06;
      break;
    case Drum::Tom:
      len = 0.4;
      break;
    case Drum::Doum:
      len = 0.45;
      break;
    case Drum::Tek:
      len = 0.08;
      break;
  }
  const size_t n = size_t(len * kRate);
  // Highpass (for metal noises) and a crude band-pass from two one-poles.
  auto hp = [&](double x, double a) {
    // A smaller a keeps only the higher frequencies: the hats use 0.25 for a thin hiss, the snare
    // 0.8 for more body.
    hpOut = a * (hpOut + x - hpPrev);
    hpPrev = x;
    return hpOut;
  };
  auto band = [&](double x, double lo, double hi) {
    // The slower follower is subtracted from the faster one, leaving the band between. lo and hi
    // are smoothing factors from 0 to 1, not frequencies, and hi must be the larger.
    bp1 += (x - bp1) * hi;
    bp2 += (bp1 - bp2) * lo;
    return bp1 - bp2;
  };
  for (size_t i = 0; i < n && at + i < buf.size(); ++i) {
    const double t = double(i) / kRate;
    const double fade = 1.0 - double(i) / n;  // guarantee silence at the end
    double v = 0;
    switch (d) {
      case Drum::Kick: {
        // The pitch drops from 158 Hz towards 48. Adding f to a running phase keeps the sweep
        // smooth, where computing sin(f * t) would bend the pitch wrongly.
        const double f = 48 + 110 * std::exp(-t / 0.028);
        ph += f / kRate;
        v = std::sin(kTwoPi * ph) * std::exp(-t / 0.22);
        if (i < 90) v += noise.next() * 0.25 * (1.0 - i / 90.0);
        break;
      }
      case Drum::Snare: {
        // A short 190 Hz body sits under noise that rings twice as long.
        ph += 190.0 / kRate;
        v = 0.45 * std::sin(kTwoPi * ph) * std::exp(-t / 0.045);
        v += 0.75 * hp(noise.next(), 0.8) * std::exp(-t / 0.09);
        break;
      }
      case Drum::Hat:
        v = 0.6 * hp(noise.next(), 0.25) * std::exp(-t / 0.018);
        break;
      case Drum::OpenHat:
        v = 0.5 * hp(noise.next(), 0.25) * std::exp(-t / 0.12);
        break;
      case Drum::Shaker: {
        const double env = std::min(1.0, t / 0.012) * std::exp(-t / 0.045);
        v = 0.5 * hp(noise.next(), 0.3) * env;
        break;
      }
      case Drum::Clap: {
        // Three bursts of 4 ms start at 0, 11 and 22 ms, like several hands not quite together;
        // one decaying tail follows from 33 ms.
        const double burst =
            std::fmod(t, 0.011) < 0.004 && t < 0.033 ? 1.0 : 0.0;
        const double env = t < 0.033 ? burst : std::exp(-(t - 0.033) / 0.06);
        v = 0.9 * band(noise.next(), 0.12, 0.45) * env;
        break;
      }
      case Drum::Rim: {
        ph += 1650.0 / kRate;
        v = 0.5 * std::sin(kTwoPi * ph) * std::exp(-t / 0.012);
        // A second partial at 0.31 of the phase, about 512 Hz. Wrapping ph at 1 would make this
        // one jump on each cycle.
        v += 0.3 * std::sin(kTwoPi * ph * 0.31) * std::exp(-t / 0.02);
        break;
      }
      case Drum::Tom: {
        const double f = 95 + 40 * std::exp(-t / 0.05);
        ph += f / kRate;
        v = std::sin(kTwoPi * ph) * std::exp(-t / 0.16);
        break;
      }
      case Drum::Doum: {
        const double f = 85 + 30 * std::exp(-t / 0.02);
        ph += f / kRate;
        v = std::sin(kTwoPi * ph) * std::exp(-t / 0.18);
        // Heavily smoothed noise adds a dull thump to the start of the stroke.
        lp += (noise.next() - lp) * 0.05;
        v += lp * 2.0 * std::exp(-t / 0.02);
        break;
      }
      case Drum::Tek: {
        ph += 820.0 / kRate;
        v = 0.25 * std::sin(kTwoPi * ph) * std::exp(-t / 0.02);
        v += 0.6 * band(noise.next(), 0.25, 0.6) * std::exp(-t / 0.018);
        break;
      }
    }
    if (i < 16) v *= i / 16.0;
    const float out = float(v * vel * fade);
    buf.l[at + i] += out * gl;
    buf.r[at + i] += out * gr;
  }
}

void echo(Buffer& buf, double seconds, double feedback, double mix,
          double damp) {
  // The delay must be at least one sample, since idx wraps modulo d.
  const size_t d = size_t(seconds * kRate);
  std::vector<float> dl(d, 0.f), dr(d, 0.f);
  float sl = 0, sr = 0;
  size_t idx = 0;
  for (size_t i = 0; i < buf.size(); ++i) {
    // Reading before writing makes the delay exactly d samples. A click on the left alone comes
    // back on the left after d, on the right after 2d, then on the left again.
    const float yl = dl[idx], yr = dr[idx];
    // Ping-pong: each repeat crosses to the other side, darker each time.
    sl += float((yr - sl) * (1.0 - damp));
    sr += float((yl - sr) * (1.0 - damp));
    dl[idx] = buf.l[i] + sl * float(feedback);
    // The right input enters at 0.3, so material in both channels still starts its bounce mainly
    // on the left.
    dr[idx] = buf.r[i] * 0.3f + sr * float(feedback);
    idx = (idx + 1) % d;
    buf.l[i] = yl * float(mix);
    buf.r[i] = yr * float(mix);
  }
}

namespace {

struct Comb {
  std::vector<float> b;
  size_t i = 0;
  float store = 0;
  float process(float in, float fb, float damp) {
    // Returns what went in b.size() samples ago, so b must be filled before the first call.
    // Smoothing inside the feedback path makes every round darker than the last.
    const float out = b[i];
    store = out * (1 - damp) + store * damp;
    b[i] = in + store * fb;
    if (++i == b.size()) i = 0;
    return out;
  }
};

struct Allpass {
  std::vector<float> b;
  size_t i = 0;
  float process(float in) {
    const float bo = b[i];
    // Smears each echo in time while leaving the tone balance almost even.
    b[i] = in + bo * 0.5f;
    if (++i == b.size()) i = 0;
    return bo - in;
  }
};

}  // namespace

void reverb(Buffer& buf, double room, double damp, double wet, double width) {
  // Schroeder-Moorer network: eight damped combs into four allpasses per
  // side, the right side slightly longer for a wide image.
  static const int combs[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
  static const int alls[4] = {556, 441, 341, 225};
  const int spread = 23;
  std::vector<Comb> cl(8), cr(8);
  std::vector<Allpass> al(4), ar(4);
  for (int k = 0; k < 8; ++k) {
    cl[size_t(k)].b.assign(size_t(combs[k]), 0.f);
    cr[size_t(k)].b.assign(size_t(combs[k] + spread), 0.f);
  }
  for (int k = 0; k < 4; ++k) {
    al[size_t(k)].b.assign(size_t(alls[k]), 0.f);
    ar[size_t(k)].b.assign(size_t(alls[k] + spread), 0.f);
  }
  // Room 0..1 maps to feedback of 0.7 to 0.98. It has to stay below 1, or the tail would grow
  // instead of dying away.
  const float fb = float(0.7 + 0.28 * room), dmp = float(0.4 * damp);
  // Width 1 keeps each side's own tail, as wet2 becomes 0; width 0 gives both sides the same equal
  // mix.
  const float wet1 = float(wet * (width / 2 + 0.5));
  const float wet2 = float(wet * ((1 - width) / 2));
  for (size_t i = 0; i < buf.size(); ++i) {
    // Both channels feed one mono input, turned well down because eight combs add up on each side.
    const float in = (buf.l[i] + buf.r[i]) * 0.015f;
    float ol = 0, orr = 0;
    for (int k = 0; k < 8; ++k) {
      ol += cl[size_t(k)].process(in, fb, dmp);
      orr += cr[size_t(k)].process(in, fb, dmp);
    }
    for (int k = 0; k < 4; ++k) {
      ol = al[size_t(k)].process(ol);
      orr = ar[size_t(k)].process(orr);
    }
    buf.l[i] = ol * wet1 + orr * wet2;
    buf.r[i] = orr * wet1 + ol * wet2;
  }
}

void lowpass(Buffer& buf, double hz) {
  // Turns the cutoff into a per-sample step towards the input; a higher hz gives a step nearer 1
  // and less smoothing.
  const float a = float(1.0 - std::exp(-kTwoPi * hz / kRate));
  float zl = 0, zr = 0;
  for (size_t i = 0; i < buf.size(); ++i) {
    zl += (buf.l[i] - zl) * a;
    zr += (buf.r[i] - zr) * a;
    buf.l[i] = zl;
    buf.r[i] = zr;
  }
}

void highpass(Buffer& buf, double hz) {
  const float a = float(1.0 - std::exp(-kTwoPi * hz / kRate));
  float zl = 0, zr = 0;
  for (size_t i = 0; i < buf.size(); ++i) {
    zl += (buf.l[i] - zl) * a;
    zr += (buf.r[i] - zr) * a;
    // What the low-pass would keep is taken away, leaving the rest.
    buf.l[i] -= zl;
    buf.r[i] -= zr;
  }
}

double rmsDb(const Buffer& buf) {
  double s = 0;
  for (size_t i = 0; i < buf.size(); ++i)
    s += double(buf.l[i]) * buf.l[i] + double(buf.r[i]) * buf.r[i];
  // Both channels count together. An empty or silent buffer reads -240 dB, as the floor of 1e-12
  // keeps log10 finite.
  const double rms = std::sqrt(s / std::max<size_t>(1, 2 * buf.size()));
  return 20.0 * std::log10(std::max(rms, 1e-12));
}

double peakDb(const Buffer& buf) {
  float p = 0;
  for (size_t i = 0; i < buf.size(); ++i)
    p = std::max({p, std::abs(buf.l[i]), std::abs(buf.r[i])});
  return 20.0 * std::log10(std::max(double(p), 1e-12));
}

void normaliseRms(Buffer& buf, double target) {
  // From -26 dB to a target of -20 dB the gain is about 2. Silence gets a huge factor, but zeros
  // stay zero.
  const float g = float(std::pow(10.0, (target - rmsDb(buf)) / 20.0));
  for (size_t i = 0; i < buf.size(); ++i) {
    buf.l[i] *= g;
    buf.r[i] *= g;
  }
}

void limit(Buffer& buf, double ceilingDb, double releaseSeconds) {
  const double ceiling = std::pow(10.0, ceilingDb / 20.0);
  const size_t n = buf.size();
  const size_t look = size_t(0.003 * kRate);
  std::vector<float> need(n);
  for (size_t i = 0; i < n; ++i) {
    // The louder channel decides for both, so limiting doesn't shift the stereo image. With a
    // ceiling of 0.5, a peak of 2 needs a gain of 0.25.
    const double p = std::max(std::abs(buf.l[i]), std::abs(buf.r[i]));
    need[i] = float(p > ceiling ? ceiling / p : 1.0);
  }
  // Minimum of the requirement over the look-ahead window [i, i+look].
  std::vector<float> ahead(n);
  // Holds sample indexes with the smallest requirement in front. Walking backwards, a new entry
  // removes those at the back that need no more reduction than it does, so each index enters and
  // leaves once and the pass stays linear.
  std::deque<size_t> q;
  for (size_t j = n; j-- > 0;) {
    while (!q.empty() && need[q.back()] >= need[j]) q.pop_back();
    q.push_back(j);
    while (q.front() > j + look) q.pop_front();
    ahead[j] = need[q.front()];
  }
  // Slow recovery, never above the requirement.
  const double rel = 1.0 / (releaseSeconds * kRate);
  double g = 1.0;
  for (size_t i = 0; i < n; ++i) {
    // Gain drops at once to the look-ahead minimum but climbs back by just a small share of the
    // remaining distance per sample.
    g = std::min(double(ahead[i]), g + (1.0 - g) * rel);
    ahead[i] = float(g);
  }
  // A moving average as long as the look-ahead smooths the gain and, since
  // every averaged value already covers sample i, never exceeds need[i].
  double sum = 0;
  // Starting the ring with ones means the track begins at full gain.
  std::vector<float> hist(look + 1, 1.0f);
  sum = double(look + 1);
  for (size_t i = 0; i < n; ++i) {
    sum += ahead[i] - hist[i % (look + 1)];
    hist[i % (look + 1)] = ahead[i];
    // Those ones can hold the average too high for a peak in the first few samples, so the minimum
    // with need[i] enforces the ceiling there.
    const float gain = float(std::min(sum / double(look + 1), double(need[i])));
    buf.l[i] *= gain;
    buf.r[i] *= gain;
  }
}

void fadeIn(Buffer& buf, double seconds) {
  const size_t n = std::min(buf.size(), size_t(seconds * kRate));
  for (size_t i = 0; i < n; ++i) {
    // The first sample becomes 0, and a fade longer than the buffer is shortened to fit. fadeOut
    // mirrors this from the end, so its last sample is 0.
    const float g = float(i) / float(n);
    buf.l[i] *= g;
    buf.r[i] *= g;
  }
}

void fadeOut(Buffer& buf, double seconds) {
  const size_t n = std::min(buf.size(), size_t(seconds * kRate));
  for (size_t i = 0; i < n; ++i) {
    const float g = float(i) / float(n);
    buf.l[buf.size() - 1 - i] *= g;
    buf.r[buf.size() - 1 - i] *= g;
  }
}

void wrapTail(Buffer& buf, size_t length) {
  // Folds everything past length back onto the start so a loop carries its own ringing tail. The
  // modulo handles tails longer than the loop: with length 100, sample 250 lands on 50. length
  // must not be zero if there is a tail, and effects that ring on must run before this.
  for (size_t i = length; i < buf.size(); ++i) {
    buf.l[(i - length) % length] += buf.l[i];
    buf.r[(i - length) % length] += buf.r[i];
  }
  buf.resize(length);
}

}  // namespace ag::audio
