// A small composer: each track is a key, a chord progression, a form and
// a set of instruments and patterns. Melodies are generated phrase by
// phrase from a seeded generator that puts chord tones on strong beats and
// steps through the scale between them, and repeated sections reuse their
// phrase so the tunes have memorable, returning themes.
#include "music.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <stdexcept>

#include "canvas.h"  // Rng

namespace ag::audio {

namespace {

// Scales are semitone offsets from the tonic. inScale compares them with a remainder of 0 to 11,
// so entries must stay in that range, and 0 must be present for tunes to reach the tonic.
const std::vector<int> kMajor{0, 2, 4, 5, 7, 9, 11};
const std::vector<int> kMinor{0, 2, 3, 5, 7, 8, 10};
const std::vector<int> kDorian{0, 2, 3, 5, 7, 9, 10};
const std::vector<int> kLydian{0, 2, 4, 6, 7, 9, 11};
const std::vector<int> kPhrygianDominant{0, 1, 4, 5, 7, 8, 10};

struct Chord {
  int root = 0;            // pitch class
  std::vector<int> tones;  // semitones above the root
};

// Reads a root letter, one optional accidental, then looks up the rest as the chord quality.
// "C#m7" gives root 1 and tones 0, 3, 7, 10. An unknown letter throws from the map's at(), an
// unknown quality throws runtime_error.
Chord parseChord(const std::string& name) {
  static const std::map<char, int> letters{
      {'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
  Chord c;
  size_t i = 0;
  c.root = letters.at(name[i++]);
  if (i < name.size() && name[i] == '#') c.root = (c.root + 1) % 12, ++i;
  // Adding 11 instead of subtracting 1 keeps the value non-negative before the remainder, so "Eb"
  // becomes (4 + 11) % 12 = 3.
  if (i < name.size() && name[i] == 'b') c.root = (c.root + 11) % 12, ++i;
  const std::string q = name.substr(i);
  static const std::map<std::string, std::vector<int>> kinds{
      {"", {0, 4, 7}},
      {"m", {0, 3, 7}},
      {"7", {0, 4, 7, 10}},
      {"maj7", {0, 4, 7, 11}},
      {"m7", {0, 3, 7, 10}},
      {"sus4", {0, 5, 7}},
      {"sus2", {0, 2, 7}},
      {"add9", {0, 4, 7, 14}},
      {"6", {0, 4, 7, 9}},
      {"m9", {0, 3, 7, 10, 14}},
      {"maj9", {0, 4, 7, 11, 14}}};
  auto it = kinds.find(q);
  if (it == kinds.end()) throw std::runtime_error("unknown chord " + name);
  c.tones = it->second;
  return c;
}

// Compares pitch classes, so the octave does not matter. The second + 12 and % 12 handle negative
// differences. Pitch 60 is in "Am" because 60 - 9 - 3 = 48 is a multiple of 12.
bool inChord(const Chord& c, int pitch) {
  for (int t : c.tones)
    if (((pitch - c.root - t) % 12 + 12) % 12 == 0) return true;
  return false;
}

using DrumPatterns = std::vector<std::pair<Drum, std::string>>;

// Everything renderSong needs for one track. Rhythms, endings, pad, bass and drum patterns are
// indexed by sixteenth from 0 to 15 without wrapping, so they need 16 symbols. The chords, form
// and arpPattern wrap around instead. Chords, form, rhythms and endings must not be empty.
struct Song {
  std::string file;
  double bpm = 110;
  double swing = 0;  // delay of every second 16th, in steps
  // Only the pitch class matters, since inScale works modulo 12: 57 and 69 both mean A.
  int tonic = 60;
  std::vector<int> scale = kMajor;
  std::vector<std::string> chords;  // one per bar, cycled
  std::string form;                 // one letter per 4 bars
  uint32_t seed = 1;

  Instrument lead, arp, pad, bass;
  double leadGain = 0.5, arpGain = 0.25, padGain = 0.2, bassGain = 0.5,
         drumGain = 0.6;
  double leadOctaveDouble = 0;  // quiet copy an octave below
  // The range must contain a tone of each chord, because nearest reads the first option without
  // checking. A span of an octave or more guarantees that.
  int leadLow = 67, leadHigh = 84, leadCentre = 74;
  std::vector<std::string> rhythms, endings;

  std::string arpPattern;  // digits index chord tones, '.' rest
  // Must be at least 1, as it divides the 16 sixteenths of a bar.
  int arpStep = 2;         // 16ths per arp symbol
  int arpOctave = 12;
  std::string padRhythm = "x---------------";  // 'x' strike, '-' hold
  int padLow = 55;
  std::string bassPattern;  // R root, 5 fifth, 3 third, O octave, - hold
  int bassLow = 36;

  // introDrums plays in 'I' sections. A fill replaces the whole drums list for its bar, so a line
  // that should carry on has to be repeated in it.
  DrumPatterns drums, introDrums, fill;
  double echoBeats = 0.75, echoFeedback = 0.3, leadEcho = 0.25, arpEcho = 0.3;
  double room = 0.7, reverbSend = 0.3;
};

// Times are in unswung sixteenths; Timeline turns them into samples, so melody need not know tempo
// or swing.
struct Note {
  int step;  // 16th from the start of the song
  int len;   // in 16ths
  int pitch;
  double vel;
};

// Chord tones between lo and hi.
std::vector<int> chordTones(const Chord& c, int lo, int hi) {
  // Both ends are included and the list is ascending, which decides ties in nearest.
  std::vector<int> out;
  for (int p = lo; p <= hi; ++p)
    if (inChord(c, p)) out.push_back(p);
  return out;
}

// Needs at least one option. The strict comparison keeps the earlier candidate on a tie, so with
// 72 and 76 a target of 74 gives 72.
int nearest(const std::vector<int>& options, double target) {
  int best = options.front();
  for (int o : options)
    if (std::abs(o - target) < std::abs(best - target)) best = o;
  return best;
}

bool inScale(const Song& s, int p) {
  const int d = ((p - s.tonic) % 12 + 12) % 12;
  return std::find(s.scale.begin(), s.scale.end(), d) != s.scale.end();
}

// Step n scale degrees from p (p need not be in the scale).
int scaleStep(const Song& s, int p, int n) {
  // Moves by semitones until it lands on a scale note, once per degree. In C major, two steps up
  // from 64 go to 65 and then 67. With n = 0 the pitch comes back unchanged.
  const int dir = n > 0 ? 1 : -1;
  for (int k = 0; k < std::abs(n); ++k) {
    do p += dir;
    while (!inScale(s, p));
  }
  return p;
}

// Writes the lead line in four-bar sections. The letter's seed fixes the rhythm and the random
// draws, while the chord and the previous pitch depend on the place in the song, so a returning
// phrase keeps its shape but can adapt its notes. Notes come out in time order.
std::vector<Note> melody(const Song& s, int bars) {
  std::vector<Note> notes;
  int prev = s.leadCentre;
  for (int sec = 0; sec * 4 < bars; ++sec) {
    const char letter = s.form[size_t(sec) % s.form.size()];
    if (letter == 'I' || letter == 'X') continue;  // intro / breakdown
    // Same letter (any case) = same phrase; lower case changes the ending.
    const uint32_t phraseSeed = s.seed * 131u + uint32_t(std::toupper(letter));
    // The two rhythms are drawn in a fixed order from this generator. Another draw placed before
    // them would change the tune of each song.
    Rng pick(phraseSeed);
    const std::string& r1 =
        s.rhythms[size_t(pick.range(0, int(s.rhythms.size()) - 1))];
    const std::string& r2 =
        s.rhythms[size_t(pick.range(0, int(s.rhythms.size()) - 1))];
    const bool variant = std::islower(letter);
    // Lower case takes the second ending; the remainder falls back to the first when a song has
    // only one.
    const std::string& end =
        s.endings[size_t(variant ? 1 % s.endings.size() : 0)];
    // B sections aim four semitones higher to contrast with the rest.
    const double lift = std::toupper(letter) == 'B' ? 4.0 : 0.0;
    for (int b = 0; b < 4; ++b) {
      const int bar = sec * 4 + b;
      if (bar >= bars) break;
      const Chord chord = parseChord(s.chords[size_t(bar) % s.chords.size()]);
      // The bars run r1, r2, r1, ending, so the third bar echoes the first.
      const std::string& rhythm = b == 3 ? end : (b == 1 ? r2 : r1);
      // Each bar has its own generator, so a different number of notes in one bar does not shift
      // the draws of the next. The extra 17 changes only the last bar of a variant.
      Rng rng(phraseSeed * 7919u + uint32_t(b) * 104729u +
              (variant && b == 3 ? 17u : 0u));
      for (int st = 0; st < 16; ++st) {
        if (rhythm[size_t(st)] != 'x') continue;
        // Each '-' after the 'x' extends the note, up to the bar line. In "x-x-x---" the notes
        // start at 0, 2 and 4 with lengths 2, 2 and 4.
        int len = 1;
        while (st + len < 16 && rhythm[size_t(st + len)] == '-') ++len;
        // Position within the four-bar phrase, from 0 to just under 1. The sine is highest at 0.5,
        // the start of the third bar: with centre 74 and no lift the target is about 79 there. In
        // the last bar 3 is taken off, so its first step aims at about 74.5.
        const double p = (b * 16 + st) / 64.0;
        // Arch-shaped phrase: climb, peak past the middle, settle.
        const double target = s.leadCentre + lift +
                              5.0 * std::sin(3.14159 * p) -
                              (b == 3 ? 3.0 : 0.0);
        int pitch;
        // The two half-bar positions and notes of a beat or longer take chord tones; the rest move
        // by scale step.
        const bool strong = st % 8 == 0 || len >= 4;
        if (strong || notes.empty()) {
          auto tones = chordTones(chord, s.leadLow, s.leadHigh);
          // The random offset of up to three semitones keeps the line from following the arch
          // exactly. If the chosen tone is more than nine semitones from the previous note, it is
          // swapped for the chord tone nearest to five semitones away in the same direction.
          pitch = nearest(tones, target + rng.range(-3, 3));
          // Avoid awkward leaps from the previous note.
          if (std::abs(pitch - prev) > 9)
            pitch = nearest(tones, prev + (pitch > prev ? 5 : -5));
        } else {
          // Weak notes head for the target, but about three in ten turn the other way, and about a
          // quarter of them move two degrees instead of one. A step that leaves the lead range is
          // replaced by one degree in the opposite direction.
          int dir = target > prev ? 1 : -1;
          if (rng.uniform() < 0.3) dir = -dir;
          pitch = scaleStep(s, prev, dir * (rng.uniform() < 0.75 ? 1 : 2));
          if (pitch < s.leadLow || pitch > s.leadHigh)
            pitch = scaleStep(s, prev, -dir);
          // A longer weak note should still agree with the harmony.
          if (len >= 3 && !inChord(chord, pitch))
            pitch = nearest(chordTones(chord, s.leadLow, s.leadHigh), pitch);
        }
        // Notes on a beat are louder, and the small random part avoids a mechanical sound.
        const double vel = (st % 4 == 0 ? 0.95 : 0.78) + rng.range(-0.05, 0.05);
        notes.push_back({bar * 16 + st, len, pitch, vel});
        prev = pitch;
      }
    }
  }
  return notes;
}

// Close voicing of a chord above `low`, for pads and arpeggios.
std::vector<int> voicing(const Chord& c, int low) {
  // Lifts each chord tone to the first octave at or above low. The % 12 folds a ninth (14) back to
  // 2. "Am7" above 55 gives 57, 60, 64 and 55, sorted to 55, 57, 60, 64.
  std::vector<int> v;
  for (int t : c.tones) {
    int p = c.root + t % 12;
    while (p < low) p += 12;
    v.push_back(p);
  }
  // Callers use the index as height: pads spread voices by it and arpeggio digits count up from
  // the lowest tone.
  std::sort(v.begin(), v.end());
  return v;
}

struct Timeline {
  double stepLen;  // samples per 16th
  double swing;
  // Odd steps are delayed by the swing fraction: with swing 0.3, step 3 starts at 3.3 step
  // lengths. Rounding happens once per position, so errors do not build up over a song.
  size_t at(int step) const {
    const double sw = (step % 2) ? swing : 0.0;
    return size_t(std::lround((step + sw) * stepLen));
  }
  size_t len(int step, int steps, double shorten = 0.92) const {
    // Measured between swung positions, so with swing 0.3 a single sixteenth spans 1.3 steps when
    // even and 0.7 when odd. The shorten factor leaves a gap before the next note, and the result
    // is at least one sample.
    return size_t(std::max(1.0, (at(step + steps) - at(step)) * shorten));
  }
};

// Renders lead, pads, arpeggio, bass and drums in turn, adds echo and reverb, then masters the
// loop. The random generator and the note seed run on through the parts, so adding or removing a
// note also changes the details of those after it.
Buffer renderSong(const Song& s) {
  // Samples per sixteenth, a quarter of a beat. At 100 bpm this is 0.15 s, so a form of five
  // letters has 20 bars and lasts 320 * 0.15 = 48 s.
  const double stepLen = 60.0 / s.bpm / 4.0 * kRate;
  const int bars = int(s.form.size()) * 4;
  const Timeline tl{stepLen, s.swing};
  const size_t length = size_t(std::lround(bars * 16 * stepLen));
  // Six extra seconds hold releases, echoes and reverb that ring past the last bar; wrapTail needs
  // them later.
  const size_t tail = size_t(6 * kRate);
  // Parts are rendered one at a time into a scratch buffer and sent to the
  // dry mix, the echo bus and the reverb bus, to keep memory small.
  // Scratch buffers are reused between tracks on the same thread: fresh
  // multi-megabyte allocations cost more in page faults than the synthesis.
  thread_local Buffer mix, echoBus, verbBus, part;
  // The buffers keep the audio of the previous song on this thread, so they must be cleared as
  // well as resized.
  for (Buffer* b : {&mix, &echoBus, &verbBus, &part}) {
    b->resize(length + tail);
    std::fill(b->l.begin(), b->l.end(), 0.f);
    std::fill(b->r.begin(), b->r.end(), 0.f);
  }
  // Adds the finished part to the three buses and clears it for the next one, so each part needs
  // its own send call before another starts. Both effect sends are taken after the gain, so
  // turning a part down also lowers its echo and reverb.
  auto send = [&](double gain, double echoSend, double verbSend) {
    for (size_t i = 0; i < part.size(); ++i) {
      const float l = part.l[i], r = part.r[i];
      mix.l[i] += float(l * gain);
      mix.r[i] += float(r * gain);
      echoBus.l[i] += float(l * gain * echoSend);
      echoBus.r[i] += float(r * gain * echoSend);
      verbBus.l[i] += float(l * gain * verbSend);
      verbBus.r[i] += float(r * gain * verbSend);
      part.l[i] = part.r[i] = 0.f;
    }
  };
  Rng human(s.seed ^ 0xABCDu);
  uint32_t noteSeed = s.seed;

  for (const Note& n : melody(s, bars)) {
    // The lead drifts slowly around the centre, and its octave double gets the opposite pan.
    const double pan = 0.1 * std::sin(n.step * 0.37);
    playNote(part, tl.at(n.step), tl.len(n.step, n.len), n.pitch, n.vel, pan,
             s.lead, ++noteSeed);
    if (s.leadOctaveDouble > 0)
      playNote(part, tl.at(n.step), tl.len(n.step, n.len), n.pitch - 12,
               n.vel * s.leadOctaveDouble, -pan, s.lead, ++noteSeed);
  }
  send(s.leadGain, s.leadEcho, 1.0);

  // Pads: the chord, struck on the pad rhythm and held.
  for (int bar = 0; bar < bars; ++bar) {
    const Chord chord = parseChord(s.chords[size_t(bar) % s.chords.size()]);
    const int base = bar * 16;
    const auto v = voicing(chord, s.padLow);
    for (int st = 0; st < 16; ++st) {
      if (s.padRhythm[size_t(st)] != 'x') continue;
      int len = 1;
      while (st + len < 16 && s.padRhythm[size_t(st + len)] == '-') ++len;
      // Spreads the voices from left to right by height: four voices sit at -0.5, -0.25, 0 and
      // 0.25.
      for (size_t k = 0; k < v.size(); ++k)
        playNote(part, tl.at(base + st), tl.len(base + st, len, 0.97), v[k],
                 0.55 + human.range(-0.04, 0.04), -0.5 + double(k) / v.size(),
                 s.pad, ++noteSeed);
    }
  }
  send(s.padGain, 0.0, 1.0);

  // Arpeggio over the chord tones, an octave up.
  if (!s.arpPattern.empty()) {
    for (int bar = 0; bar < bars; ++bar) {
      const Chord chord = parseChord(s.chords[size_t(bar) % s.chords.size()]);
      std::vector<int> tones = voicing(chord, s.padLow + s.arpOctave);
      // Adds the lowest tone again an octave up, so a triad also has an index 3.
      tones.push_back(tones.front() + 12);
      // The pattern restarts with each bar: at arpStep 2 only its first eight symbols are used, at
      // 1 sixteen.
      const int count = 16 / s.arpStep;
      for (int k = 0; k < count; ++k) {
        const char c = s.arpPattern[size_t(k) % s.arpPattern.size()];
        if (c < '0' || c > '9') continue;
        // Digits beyond the last tone play the highest one.
        const size_t idx = std::min(tones.size() - 1, size_t(c - '0'));
        const int st = bar * 16 + k * s.arpStep;
        playNote(part, tl.at(st), tl.len(st, s.arpStep), tones[idx],
                 (k % 2 ? 0.7 : 0.9) + human.range(-0.05, 0.05),
                 (k % 2 ? 0.45 : -0.45), s.arp, ++noteSeed);
      }
    }
    send(s.arpGain, s.arpEcho, 1.0);
  }

  // Bass line from the pattern.
  if (!s.bassPattern.empty()) {
    for (int bar = 0; bar < bars; ++bar) {
      const Chord chord = parseChord(s.chords[size_t(bar) % s.chords.size()]);
      const int base = bar * 16;
      // chord.root is only 0 to 11, so it is raised by octaves to the first pitch at or above
      // bassLow. With bassLow 36, "Em7" gets 40.
      int root = chord.root;
      while (root < s.bassLow) root += 12;
      for (int st = 0; st < 16; ++st) {
        const char c = s.bassPattern[size_t(st)];
        // Holds were already counted into the length of the note before them. A '-' that follows a
        // rest lands here too and stays silent.
        if (c == '-' || c == '.') continue;
        int len = 1;
        while (st + len < 16 && s.bassPattern[size_t(st + len)] == '-') ++len;
        // 'R' needs no case of its own, because the root is the default.
        int pitch = root;
        if (c == '5') pitch = root + 7;
        // Takes the chord's own second tone, so it is a minor third under "Am7" and a major third
        // under "Fmaj7".
        if (c == '3') pitch = root + chord.tones[1];
        if (c == 'O') pitch = root + 12;
        playNote(part, tl.at(base + st), tl.len(base + st, len, 0.85), pitch,
                 (st % 4 == 0 ? 1.0 : 0.8), 0.0, s.bass, ++noteSeed);
      }
    }
    // The bass gets neither echo nor reverb, which keeps the low end clear.
    send(s.bassGain, 0.0, 0.0);
  }

  // Drums; the last bar of each four-bar section plays the fill.
  for (int bar = 0; bar < bars; ++bar) {
    const char letter = s.form[size_t(bar / 4) % s.form.size()];
    const bool intro = letter == 'I';
    const bool lastOfSection = bar % 4 == 3;
    // The intro is tested first, so its last bar keeps the intro pattern instead of the fill. An
    // empty list leaves the bar without drums.
    const DrumPatterns& pats =
        intro ? s.introDrums
              : (lastOfSection && !s.fill.empty() ? s.fill : s.drums);
    for (const auto& [drum, pattern] : pats)
      for (int st = 0; st < 16; ++st) {
        const char c = pattern[size_t(st)];
        if (c == '.') continue;
        // 'X' is an accent, 'g' a ghost note at 0.35, and other marks play at 0.7, each varied by
        // up to 0.06.
        const double vel = (c == 'X' ? 1.0 : (c == 'g' ? 0.35 : 0.7)) +
                           human.range(-0.06, 0.06);
        double pan = 0;
        if (drum == Drum::Hat || drum == Drum::Shaker || drum == Drum::OpenHat)
          pan = 0.3;
        if (drum == Drum::Tek || drum == Drum::Rim) pan = -0.25;
        playDrum(part, tl.at(bar * 16 + st), drum, vel, pan, ++noteSeed);
      }
  }
  send(s.drumGain, 0.0, 0.4);

  // Converts beats to seconds: 0.75 beats at 112 bpm is about 0.4 s. This has to run before the
  // loop below, which adds the echoes to the dry mix and also feeds them to the reverb.
  echo(echoBus, s.echoBeats * 60.0 / s.bpm, s.echoFeedback, 1.0, 0.4);
  for (size_t i = 0; i < mix.size(); ++i) {
    mix.l[i] += echoBus.l[i];
    mix.r[i] += echoBus.r[i];
    verbBus.l[i] += echoBus.l[i];
    verbBus.r[i] += echoBus.r[i];
  }
  // Runs after the echoes have joined this bus, so they get reverb as well. The song's reverbSend
  // sets how much of it returns to the mix.
  reverb(verbBus, s.room, 0.5, 1.0, 1.0);
  for (size_t i = 0; i < mix.size(); ++i) {
    mix.l[i] += float(verbBus.l[i] * s.reverbSend);
    mix.r[i] += float(verbBus.r[i] * s.reverbSend);
  }

  // Loop: the tail rings into the start, so the seam is seamless.
  Buffer out = mix;
  // The tail must be folded in before levels are measured, so that loudness includes it.
  // Normalising comes before limiting because a later gain could lift peaks back above the
  // ceiling.
  wrapTail(out, length);
  highpass(out, 25);
  normaliseRms(out, -18.0);
  limit(out, -1.6);
  // Encoders pad both ends with a little silence; meet it softly.
  fadeIn(out, 0.010);
  fadeOut(out, 0.050);
  return out;
}

// ------------------------------------------------------------ the songs
Instrument softSquare() {
  // These builders set only the fields that shape their sound; the others keep the Instrument
  // defaults. Each song gets its own value and can adjust it without affecting other songs.
  Instrument i;
  i.wave = Wave::Pulse;
  i.pulseWidth = 0.3;
  i.attack = 0.01;
  i.decay = 0.3;
  i.sustain = 0.55;
  i.release = 0.15;
  i.cutoff = 2600;
  i.cutoffEnv = 1800;
  i.vibratoCents = 12;
  i.detuneCents = 6;
  return i;
}

// One decay value drives both the modulation and the loudness, which fades three times as long, so
// the tone turns purer as it dies away. With sustain 0 the note fades out even while held, and
// songs that need it to last raise sustain afterwards.
Instrument bell(double ratio, double index, double decay) {
  Instrument i;
  i.wave = Wave::Fm;
  i.fmRatio = ratio;
  i.fmIndex = index;
  i.fmDecay = decay;
  i.attack = 0.002;
  i.decay = decay * 3;
  i.sustain = 0.0;
  i.release = 0.4;
  i.cutoff = 7000;
  return i;
}

// The half-second attack suits chords held for a bar or so; short strikes would end before
// reaching full level.
Instrument softPad(double cutoff) {
  Instrument i;
  i.wave = Wave::Saw;
  i.detuneCents = 11;
  i.attack = 0.5;
  i.decay = 1.0;
  i.sustain = 0.8;
  i.release = 0.8;
  i.cutoff = cutoff;
  return i;
}

// A low base cutoff with a larger envelope amount opens each note brightly and then darkens it.
Instrument bassSaw() {
  Instrument i;
  i.wave = Wave::Saw;
  i.attack = 0.004;
  i.decay = 0.25;
  i.sustain = 0.5;
  i.release = 0.08;
  i.cutoff = 380;
  i.cutoffEnv = 900;
  return i;
}

// The oscillator is a triangle wave, with the low cutoff softening its upper harmonics.
Instrument sineBass() {
  Instrument i;
  i.wave = Wave::Triangle;
  i.attack = 0.005;
  i.decay = 0.4;
  i.sustain = 0.7;
  i.release = 0.1;
  i.cutoff = 900;
  return i;
}

// Builds the list afresh on each call. Its order is the index order of trackNames and renderTrack,
// so a song inserted in the middle renumbers those after it. Fields a block leaves out keep the
// Song defaults. A new seed gives a song a different melody.
std::vector<Song> songs() {
  std::vector<Song> all;
  {  // Main menu: bright, bouncy C major.
    Song s;
    s.file = "music_1.mp3";
    s.bpm = 112;
    s.tonic = 60;
    s.chords = {"C", "G", "Am", "F", "C", "G", "F", "G"};
    s.form = "IAaBbA";
    s.seed = 11;
    s.lead = softSquare();
    s.leadLow = 67, s.leadHigh = 84, s.leadCentre = 74;
    s.rhythms = {"x-x-x---x-.-x---", "x--x--x-x-x-x---", "x---x-x-x--x--x-"};
    s.endings = {"x-x-x---x-------", "x---x---x---x---"};
    s.arp = bell(2.0, 1.2, 0.15);
    // The chords of this song are triads, so digit 3 reaches the added octave and '.' leaves the
    // last eighth silent.
    s.arpPattern = "0121312.";
    s.arpGain = 0.18;
    s.pad = softPad(1400);
    s.padGain = 0.12;
    s.bass = bassSaw();
    s.bassPattern = "R-.RR-.-5-.5R-.-";
    s.bassGain = 0.45;
    s.drums = {{Drum::Kick, "x.......x.x....."},
               {Drum::Snare, "....x.......x..."},
               {Drum::Hat, "..x...x...x...x."}};
    s.introDrums = {{Drum::Hat, "..x...x...x...x."}};
    // Kick and hat are written out again because the fill replaces all three lines.
    s.fill = {{Drum::Kick, "x.......x......."},
              {Drum::Snare, "....x.......x.xx"},
              {Drum::Hat, "..x...x...x....."}};
    all.push_back(s);
  }
  {  // Ice: glassy bells over soft pads in E major.
    Song s;
    s.file = "music_2.mp3";
    s.bpm = 92;
    s.tonic = 64;
    s.chords = {"Emaj7", "C#m7", "Amaj7", "B",
                "Emaj7", "G#m7", "Amaj7", "Bsus4"};
    s.form = "IAaBA";
    s.seed = 22;
    s.lead = bell(3.5, 1.6, 0.5);
    s.lead.release = 0.9;
    // Replaces the 1.5 that bell derived from its decay argument of 0.5, so the notes ring longer.
    s.lead.decay = 2.0;
    s.leadLow = 71, s.leadHigh = 88, s.leadCentre = 79;
    s.leadGain = 0.55;
    s.rhythms = {"x---x-x-x-------", "x-----x-x---x---", "x-x-x---x---x---"};
    s.endings = {"x-------x-------", "x---x-----------"};
    s.arp = bell(1.0, 0.8, 0.2);
    s.arp.wave = Wave::Sine;
    s.arp.decay = 0.5;
    // On the four-note chords digit 3 is the seventh; on "B" and "Bsus4" it is the root or another
    // low tone an octave up.
    s.arpPattern = "01230123";
    s.arpStep = 2;
    s.arpGain = 0.14;
    s.pad = softPad(1600);
    s.padGain = 0.16;
    s.bass = sineBass();
    s.bassPattern = "R-------5---R---";
    s.bassGain = 0.45;
    s.drums = {{Drum::Kick, "x.........x....."},
               {Drum::Shaker, "..x...x...x...x."},
               {Drum::Rim, "....x.......x..."}};
    s.introDrums = {{Drum::Shaker, "..x...x...x...x."}};
    s.drumGain = 0.45;
    s.room = 0.85;
    s.reverbSend = 0.45;
    s.echoBeats = 0.75;
    s.leadEcho = 0.35;
    all.push_back(s);
  }
  {  // Rock, pipes and wood: woody marimba groove in A dorian.
    Song s;
    s.file = "music_3.mp3";
    s.bpm = 100;
    s.tonic = 57;
    s.scale = kDorian;
    s.chords = {"Am7", "D7", "Am7", "D7", "Fmaj7", "G", "Em7", "Am7"};
    s.form = "IAaBA";
    s.seed = 33;
    s.lead = bell(4.0, 2.5, 0.06);
    s.lead.decay = 0.5;
    s.lead.release = 0.25;
    s.lead.cutoff = 5000;
    // Each lead note is also played an octave lower at 0.4 of its velocity.
    s.leadOctaveDouble = 0.4;
    s.leadLow = 64, s.leadHigh = 81, s.leadCentre = 71;
    s.leadGain = 0.6;
    s.rhythms = {"x-.x-.x-..x-x-..", "x.x.x-.xx-.-x---", "..x-x-.x..x-x-x-"};
    s.endings = {"x-.x-.x-x-------", "x-x-x-x-x-------"};
    s.arpPattern = "";
    s.pad = Instrument();
    s.pad.wave = Wave::Organ;
    s.pad.attack = 0.2;
    s.pad.sustain = 0.8;
    s.pad.release = 0.4;
    s.pad.cutoff = 1800;
    s.padGain = 0.09;
    s.padRhythm = "x-------x-------";
    s.bass = Instrument();
    s.bass.wave = Wave::Pluck;
    s.bass.pluckDamp = 0.9;
    s.bass.decay = 1.0;
    s.bass.sustain = 1.0;
    s.bass.release = 0.1;
    s.bass.cutoff = 700;
    s.bassPattern = "R-.R..5-R-.O..5-";
    s.bassGain = 0.9;
    s.drums = {{Drum::Kick, "x.....x...x....."},
               {Drum::Rim, "....x.......x..x"},
               {Drum::Shaker, "gggxgggxgggxgggx"}};
    s.introDrums = {{Drum::Rim, "....x.......x..x"},
                    {Drum::Shaker, "gggxgggxgggxgggx"}};
    // The shaker is left out here, so it pauses for the last bar of each section after the intro
    // and the toms take over.
    s.fill = {{Drum::Kick, "x.....x...x....."},
              {Drum::Tom, "........x.x.xx.x"},
              {Drum::Rim, "....x..........."}};
    s.room = 0.6;
    s.reverbSend = 0.25;
    all.push_back(s);
  }
  {  // City: swung, jazzy F major with electric piano.
    Song s;
    s.file = "music_4.mp3";
    s.bpm = 88;
    // At 88 bpm a sixteenth lasts about 170 ms, so every second one comes about 51 ms late.
    s.swing = 0.3;
    s.tonic = 65;
    s.chords = {"Fmaj7", "Dm7", "Gm7", "C7", "Am7", "Dm7", "Gm7", "C7"};
    s.form = "IAaBA";
    s.seed = 44;
    s.lead = Instrument();
    s.lead.wave = Wave::Saw;
    s.lead.attack = 0.03;
    s.lead.decay = 0.4;
    s.lead.sustain = 0.7;
    s.lead.release = 0.15;
    s.lead.cutoff = 1700;
    s.lead.cutoffEnv = 900;
    s.lead.vibratoCents = 14;
    s.lead.noise = 0.04;
    s.leadLow = 65, s.leadHigh = 82, s.leadCentre = 72;
    s.leadGain = 0.5;
    s.rhythms = {"x--x-.x-..x-x---", "..x-x-x-x--x.x--", "x-.xx-.-x-x-x---"};
    s.endings = {"x--x-.x---------", "x-x-x-x---------"};
    s.pad = bell(1.0, 1.8, 0.4);
    // bell sets sustain to 0, which would let the held chords die away; this keeps them sounding.
    s.pad.sustain = 0.25;
    s.pad.decay = 1.0;
    s.pad.release = 0.3;
    s.pad.cutoff = 3000;
    s.padRhythm = "x-----.x--.-----";
    s.padGain = 0.22;
    // 53 is an F, so "Fmaj7" is voiced from its root as 53, 57, 60, 64.
    s.padLow = 53;
    s.arpPattern = "";
    s.bass = sineBass();
    s.bass.cutoff = 700;
    // A new chord tone on each beat: root, third, fifth, octave. Under "Fmaj7" that is 41, 45, 48,
    // 53.
    s.bassPattern = "R---3---5---O---";
    s.bassGain = 0.55;
    s.drums = {{Drum::Kick, "x......x..x....."},
               {Drum::Clap, "....x.......x..."},
               {Drum::Hat, "x.xxx.xxx.xxx.xx"}};
    s.introDrums = {{Drum::Hat, "x.xxx.xxx.xxx.xx"}};
    s.drumGain = 0.5;
    s.room = 0.65;
    all.push_back(s);
  }
  {  // Moon: slow, floating D lydian, no drums.
    Song s;
    s.file = "music_5.mp3";
    s.bpm = 70;
    s.tonic = 62;
    s.scale = kLydian;
    s.chords = {"Dmaj7", "E", "Bm7", "E", "Dmaj7", "C#m7", "Bm7", "E"};
    // Four sections, 16 bars, last about 55 s at this tempo. No drum lists are set, so the drum
    // loop adds nothing.
    s.form = "IABa";
    s.seed = 55;
    s.lead = Instrument();
    s.lead.wave = Wave::Sine;
    s.lead.attack = 0.12;
    s.lead.decay = 0.6;
    s.lead.sustain = 0.75;
    s.lead.release = 0.6;
    s.lead.vibratoCents = 18;
    s.lead.vibratoRate = 4.5;
    s.lead.noise = 0.06;
    s.lead.cutoff = 2500;
    s.leadLow = 69, s.leadHigh = 86, s.leadCentre = 76;
    s.leadGain = 0.65;
    s.rhythms = {"x-------x---x---", "x---x---x-------", "x-----x-x-------"};
    s.endings = {"x---------------", "x-------x-------"};
    s.arp = bell(3.0, 1.0, 0.4);
    s.arp.decay = 1.5;
    s.arpPattern = "0.2.1.3.";
    s.arpGain = 0.16;
    s.arpEcho = 0.5;
    s.pad = softPad(1100);
    // A bar lasts about 3.4 s here, which leaves room for this slow swell.
    s.pad.attack = 1.2;
    s.pad.release = 1.5;
    s.padGain = 0.14;
    s.bass = Instrument();
    s.bass.wave = Wave::Sine;
    s.bass.attack = 0.3;
    s.bass.sustain = 0.9;
    s.bass.release = 0.8;
    s.bassPattern = "R---------------";
    s.bassGain = 0.5;
    // 1.5 beats at 70 bpm puts the repeats about 1.3 s apart.
    s.echoBeats = 1.5;
    s.echoFeedback = 0.45;
    s.leadEcho = 0.4;
    s.room = 0.92;
    s.reverbSend = 0.6;
    all.push_back(s);
  }
  {  // Desert: plucked oud over hand drums, D phrygian dominant.
    Song s;
    s.file = "music_6.mp3";
    s.bpm = 96;
    s.tonic = 62;
    s.scale = kPhrygianDominant;
    s.chords = {"D", "Eb", "D", "Gm", "Cm", "Eb", "D", "D"};
    s.form = "IAaBA";
    s.seed = 66;
    s.lead = Instrument();
    s.lead.wave = Wave::Pluck;
    s.lead.pluckDamp = 0.35;
    s.lead.decay = 1.0;
    s.lead.sustain = 1.0;
    s.lead.release = 0.2;
    s.lead.cutoff = 4000;
    s.leadOctaveDouble = 0.35;
    s.leadLow = 62, s.leadHigh = 79, s.leadCentre = 69;
    s.leadGain = 0.8;
    s.rhythms = {"x-xxx-x-x-xxx---", "x--xx-x-xx-x-x--", "x-x-xxx-x---x-x-"};
    s.endings = {"x-xxx-x-x-------", "x-x-x-x-x-------"};
    s.arpPattern = "";
    s.pad = Instrument();
    s.pad.wave = Wave::Organ;
    s.pad.attack = 0.4;
    s.pad.sustain = 0.9;
    s.pad.release = 0.6;
    s.pad.cutoff = 1200;
    s.padGain = 0.08;
    s.bass = Instrument();
    s.bass.wave = Wave::Pluck;
    s.bass.pluckDamp = 0.8;
    s.bass.release = 0.1;
    s.bass.cutoff = 800;
    s.bassPattern = "R..R..R.R...R...";
    // D is 38, so it is the lowest root possible here, and "Cm" moves up to 48 where a limit of 36
    // would allow 36.
    s.bassLow = 38;
    s.bassGain = 0.8;
    s.drums = {{Drum::Doum, "X.....x.X......."},
               {Drum::Tek, "..x.....x...x.x."},
               {Drum::Shaker, "gxgggxgggxgggxgg"}};
    s.introDrums = {{Drum::Doum, "X.......X......."},
                    {Drum::Shaker, "gxgggxgggxgggxgg"}};
    s.fill = {{Drum::Doum, "X.....x.X.x.x..."},
              {Drum::Tek, "..x.....x...xxxx"}};
    s.drumGain = 0.65;
    s.echoBeats = 0.5;
    s.leadEcho = 0.3;
    s.room = 0.75;
    all.push_back(s);
  }
  {  // Alternate track: mellow, swung G major.
    Song s;
    s.file = "mainSong2.mp3";
    s.bpm = 84;
    s.swing = 0.2;
    s.tonic = 67;
    s.chords = {"Gmaj7", "Em7", "Am7", "D7", "Gmaj7", "Bm7", "Cmaj7", "D7"};
    s.form = "IAaBA";
    s.seed = 77;
    s.lead = bell(1.0, 1.5, 0.35);
    s.lead.sustain = 0.3;
    s.lead.decay = 0.9;
    s.lead.release = 0.4;
    s.leadLow = 67, s.leadHigh = 84, s.leadCentre = 74;
    s.leadGain = 0.6;
    s.rhythms = {"x-.x-.x---x-x---", "x---x-x-..x-x-x-", "..x-x---x-.x----"};
    s.endings = {"x-.x-.x---------", "x---x---x-------"};
    s.pad = Instrument();
    s.pad.wave = Wave::Organ;
    s.pad.attack = 0.05;
    s.pad.sustain = 0.7;
    s.pad.release = 0.3;
    s.pad.cutoff = 1500;
    // The '-' after the rest at step 8 is ignored, so the chord sounds at steps 0 and 10 only.
    s.padRhythm = "x-------.-x-----";
    s.padGain = 0.12;
    s.arpPattern = "";
    s.bass = bassSaw();
    s.bass.cutoff = 300;
    s.bassPattern = "R--R--5-.-R---5-";
    // 31 is a G, which puts the tonic root an octave below the 43 that the default limit would
    // give.
    s.bassLow = 31;
    s.bassGain = 0.5;
    s.drums = {{Drum::Kick, "x.......x.x....."},
               {Drum::Snare, "....x.......x..."},
               {Drum::Hat, "x.x.x.x.x.x.x.x."}};
    s.introDrums = {{Drum::Hat, "x.x.x.x.x.x.x.x."}};
    s.drumGain = 0.45;
    s.room = 0.7;
    all.push_back(s);
  }
  {  // Alternate track: driving chiptune in A minor.
    Song s;
    s.file = "mainSong3.mp3";
    s.bpm = 132;
    s.tonic = 57;
    s.scale = kMinor;
    // The G sharp of "E7" is outside the minor scale. Strong notes can still land on it, because
    // they choose from chord tones, while scale steps pass it by.
    s.chords = {"Am", "F", "C", "G", "Am", "F", "G", "E7"};
    s.form = "IAaBbAa";
    s.seed = 88;
    s.lead = softSquare();
    s.lead.pulseWidth = 0.18;
    s.lead.cutoff = 3200;
    s.leadLow = 69, s.leadHigh = 86, s.leadCentre = 76;
    s.leadGain = 0.65;
    s.rhythms = {"x-x-x-x-x-.-x-x-", "x-.xx-.xx-x-x---", "x-x-.-x-x-x-x-x-"};
    s.endings = {"x-x-x---x-------", "x-x-x-x-x-------"};
    s.arp = Instrument();
    s.arp.wave = Wave::Pulse;
    s.arp.pulseWidth = 0.5;
    s.arp.decay = 0.12;
    s.arp.sustain = 0.2;
    s.arp.release = 0.05;
    s.arp.cutoff = 2500;
    s.arpPattern = "0123210123210123";
    // One symbol per sixteenth, so the 16-symbol pattern fills exactly one bar.
    s.arpStep = 1;
    s.arpGain = 0.09;
    s.pad = softPad(1000);
    s.padGain = 0.08;
    s.bass = Instrument();
    s.bass.wave = Wave::Pulse;
    s.bass.pulseWidth = 0.5;
    s.bass.decay = 0.15;
    s.bass.sustain = 0.6;
    s.bass.release = 0.05;
    s.bass.cutoff = 900;
    s.bassPattern = "R-O-R-O-R-O-R-O-";
    s.bassGain = 0.35;
    s.drums = {{Drum::Kick, "x...x...x...x..."},
               {Drum::Snare, "....x.......x..."},
               {Drum::Hat, "gxgxgxgxgxgxgxgx"}};
    s.introDrums = {{Drum::Kick, "x...x...x...x..."},
                    {Drum::Hat, "gxgxgxgxgxgxgxgx"}};
    s.fill = {{Drum::Kick, "x...x...x...x..."},
              {Drum::Snare, "....x.......xxxx"},
              {Drum::OpenHat, "x..............."}};
    s.drumGain = 0.55;
    s.room = 0.55;
    s.reverbSend = 0.2;
    all.push_back(s);
  }
  return all;
}

// ----------------------------------------------------------- effects
Buffer click() {
  // A soft, short tick: a damped high sine plus a breath of noise.
  Buffer b(size_t(0.06 * kRate));
  Instrument tick;
  tick.wave = Wave::Sine;
  tick.attack = 0.0005;
  tick.decay = 0.03;
  tick.sustain = 0;
  tick.release = 0.02;
  // The note lasts 0.03 s plus 0.02 s of release, which fits in the 0.06 s buffer. Fixed seeds
  // make the tick the same on each run.
  playNote(b, 0, size_t(0.03 * kRate), 93, 0.6, 0, tick, 3);
  playDrum(b, 0, Drum::Rim, 0.7, 0, 5);
  lowpass(b, 6000);
  return b;
}

Buffer strike() {
  // Club on ball: a woody "thock" with a falling body tone and a crisp
  // contact transient.
  Buffer b(size_t(0.32 * kRate));
  const size_t n = b.size();
  // State of a xorshift generator. It must not be zero, since shifts and xors would then keep it
  // at zero and give no noise.
  uint32_t s = 12345;
  double ph = 0, ph2 = 0, lp = 0, hp = 0, prev = 0;
  for (size_t i = 0; i < n; ++i) {
    const double t = double(i) / kRate;
    // The body tone falls from 400 Hz to 140 Hz with a time constant of 12 ms.
    const double f = 140 + 260 * std::exp(-t / 0.012);
    // Phase is accumulated in cycles, because with a changing frequency f * t would not give the
    // intended pitch.
    ph += f / kRate;
    ph2 += 920.0 / kRate;
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    const double nz = double(int32_t(s)) / 2147483648.0;
    // A low-pass followed by a high-pass leaves a middle band of noise. The high-pass needs the
    // previous low-pass value, so prev is updated only after it.
    lp += (nz - lp) * 0.35;
    hp = 0.6 * (hp + lp - prev);
    prev = lp;
    // Three layers fade at different speeds: body 45 ms, overtone 18 ms, contact noise 6 ms.
    double v = 0.9 * std::sin(6.283185307 * ph) * std::exp(-t / 0.045);
    v += 0.35 * std::sin(6.283185307 * ph2) * std::exp(-t / 0.018);
    v += 0.8 * hp * std::exp(-t / 0.006);
    // The linear ramp brings the end to silence, and the 20-sample rise below avoids a jump at the
    // start.
    v *= 1.0 - double(i) / n;
    if (i < 20) v *= i / 20.0;
    b.l[i] = float(v);
    b.r[i] = float(v);
  }
  // The reverb works on a copy, so the dry hit keeps its full level and only 12% of the room sound
  // is added.
  Buffer room = b;
  reverb(room, 0.3, 0.6, 1.0, 0.8);
  b.mixIn(room, 0, 0.12f);
  return b;
}

Buffer win() {
  // Rising major arpeggio into a sparkling chord.
  Buffer b(size_t(1.7 * kRate));
  const Instrument ding = bell(3.0, 1.4, 0.25);
  Instrument body = bell(1.0, 1.0, 0.3);
  body.decay = 1.2;
  body.release = 0.5;
  const int notes[] = {72, 76, 79, 84};
  // The four notes start 90 ms apart, the last at 0.27 s, and move from left to right before the
  // chord enters at 0.40 s.
  for (int k = 0; k < 4; ++k) {
    const size_t at = size_t(k * 0.09 * kRate);
    playNote(b, at, size_t(0.12 * kRate), notes[k], 0.8, -0.3 + 0.2 * k, ding,
             uint32_t(k + 1));
  }
  const size_t chordAt = size_t(0.40 * kRate);
  // The remainder scatters the voices across the stereo field: 72 is centred, 76 lies at -0.2, and
  // 79 and 84 at 0.4.
  for (int p : {72, 76, 79, 84, 88})
    playNote(b, chordAt, size_t(0.7 * kRate), p, 0.55, (p % 5) * 0.2 - 0.4,
             body, uint32_t(p));
  // Six quiet high notes, 60 ms apart, run through 96, 99 and 102 twice while jumping from side to
  // side.
  for (int k = 0; k < 6; ++k)
    playNote(b, chordAt + size_t(k * 0.06 * kRate), size_t(0.05 * kRate),
             96 + (k % 3) * 3, 0.25, k % 2 ? 0.6 : -0.6, ding,
             uint32_t(40 + k));
  Buffer room = b;
  reverb(room, 0.6, 0.5, 1.0, 1.0);
  b.mixIn(room, 0, 0.25f);
  fadeOut(b, 0.3);
  return b;
}

// Shared last stage for the effects; b is taken by value, so the caller's buffer can be handed
// over and changed here. The very short fade ends the sound at zero without softening it audibly.
Buffer finishEffect(Buffer b, double rms) {
  highpass(b, 30);
  // Louder than the music's -18 dBFS so effects cut through it; the
  // limiter catches the attack peaks.
  normaliseRms(b, rms);
  limit(b, -1.6, 0.03);
  fadeOut(b, 0.004);
  return b;
}

}  // namespace

// The effects must stay after the songs and in the same order as the cases in renderTrack, which
// finds them by their distance from the end of the song list.
std::vector<std::string> trackNames() {
  std::vector<std::string> names;
  for (const Song& s : songs()) names.push_back(s.file);
  names.push_back("click.mp3");
  names.push_back("strike.mp3");
  names.push_back("win.mp3");
  return names;
}

// With eight songs, indices 0 to 7 are music and 8, 9 and 10 are click, strike and win.
Track renderTrack(size_t index) {
  const auto all = songs();
  if (index < all.size()) return {all[index].file, renderSong(all[index])};
  switch (index - all.size()) {
    case 0:
      return {"click.mp3", finishEffect(click(), -17.0)};
    case 1:
      return {"strike.mp3", finishEffect(strike(), -15.0)};
    // Larger indices land here as well instead of failing, so callers should stay below the size
    // of trackNames().
    default:
      return {"win.mp3", finishEffect(win(), -15.0)};
  }
}

}  // namespace ag::audio
