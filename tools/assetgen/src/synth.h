// A small offline synthesiser: notes are rendered one at a time straight
// into a stereo buffer, then the buffer goes through echo, reverb and a
// limiter. No real-time constraints, so clarity wins over speed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ag::audio {

constexpr int kRate = 44100;

struct Buffer {
  std::vector<float> l, r;
  explicit Buffer(size_t n = 0) : l(n, 0.f), r(n, 0.f) {}
  size_t size() const { return l.size(); }
  void resize(size_t n) {
    l.resize(n, 0.f);
    r.resize(n, 0.f);
  }
  // Mix another buffer in at an offset with a gain.
  void mixIn(const Buffer& o, size_t at, float gain);
};

double midiHz(double note);

enum class Wave { Sine, Triangle, Saw, Pulse, Fm, Pluck, Organ };

// Everything that shapes one note.
struct Instrument {
  Wave wave = Wave::Sine;
  double attack = 0.005, decay = 0.2, sustain = 0.6, release = 0.2;
  double pulseWidth = 0.5;  // Pulse
  double fmRatio = 2.0;     // Fm: modulator frequency / carrier
  double fmIndex = 2.0;     // Fm: peak modulation index
  double fmDecay = 0.3;     // Fm: index fades over this many seconds
  double detuneCents = 0;   // second oscillator (Saw/Pulse) for width
  double cutoff = 8000;     // low-pass, Hz (with key tracking)
  double cutoffEnv = 0;     // extra cutoff at note start, decays with decay
  double resonance = 0.0;   // 0..0.9
  double vibratoCents = 0, vibratoRate = 5.5, vibratoDelay = 0.25;
  double pluckDamp = 0.5;  // Pluck: higher = darker, shorter
  double noise = 0;        // breath noise amount
};

// Render one note into buf starting at sample `at`, lasting `gate` samples
// before release. pan: -1 left .. 1 right.
void playNote(Buffer& buf, size_t at, size_t gate, double midi, double velocity,
              double pan, const Instrument& ins, uint32_t seed = 1);

// Drum voices.
enum class Drum {
  Kick,
  Snare,
  Hat,
  OpenHat,
  Shaker,
  Clap,
  Rim,
  Tom,
  Doum,
  Tek
};
void playDrum(Buffer& buf, size_t at, Drum d, double velocity, double pan,
              uint32_t seed);

// Send effects: the buffer is replaced by the effect's wet output only.
void echo(Buffer& buf, double seconds, double feedback, double mix,
          double damp);
void reverb(Buffer& buf, double room, double damp, double wet, double width);
void lowpass(Buffer& buf, double hz);
void highpass(Buffer& buf, double hz);

// Loudness: scale so the RMS over the buffer is `rmsDb` dBFS.
void normaliseRms(Buffer& buf, double rmsDb);
// Transparent peak limiter (look-ahead, no overshoot) to `ceilingDb`.
void limit(Buffer& buf, double ceilingDb, double releaseSeconds = 0.08);
void fadeIn(Buffer& buf, double seconds);
void fadeOut(Buffer& buf, double seconds);
double peakDb(const Buffer& buf);
double rmsDb(const Buffer& buf);

// Fold everything past `length` back onto the start so a loop's tails
// (reverb, echoes, releases) ring into its own beginning.
void wrapTail(Buffer& buf, size_t length);

}  // namespace ag::audio
