#pragma once

// The few instruments every game sound is made of (plucked string, soft wind voice, hand drum,
// filtered noise) and the buffers they are mixed into. Everything is computed from fixed
// formulas and one fixed-seed noise source, so the same build writes the same samples.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sound {

inline constexpr int kSampleRate = 44100;

using Wave = std::vector<double>;

// A small linear congruential generator: the clips must not depend on the standard library's
// random engines or distributions, whose output may differ between implementations.
class Noise {
 public:
  explicit Noise(std::uint64_t seed = 0x5EEDu) : state_(seed) {}
  // Uniform in [-1, 1).
  double Next();
  // Uniform integer in [0, count).
  int Pick(int count);

 private:
  std::uint64_t state_;
};

// The frequency of a MIDI note number (A4 = 69 = 440 Hz).
double NoteFrequency(int midiNote);
std::size_t Samples(double seconds);

// A string plucked at `frequency`, ringing for `seconds` (Karplus-Strong). `brightness` in
// (0, 1] is how bright the pluck starts; `sustain` is the time in seconds the ring takes to
// fall by 60 dB.
Wave Pluck(double frequency, double seconds, Noise& noise, double brightness = 0.7,
           double sustain = 1.2);

// A breathy, flute-like voice held for `seconds`, with a soft attack, a release and a slow
// vibrato. `glideTo` > 0 slides the pitch there over the note.
Wave Wind(double frequency, double seconds, Noise& noise, double glideTo = 0.0);

// A hand drum: a pitched body whose tone drops as it is struck, and a slap of noise.
// `slap` in [0, 1] is how much of the noise is heard.
Wave Drum(double frequency, double seconds, Noise& noise, double slap = 0.3);

// Noise through a resonant low-pass whose cutoff moves exponentially from `fromHz` to `toHz`,
// under an envelope that rises over `attack` seconds and falls exponentially at `decay` per
// second. With `highPass`, the low part is taken away instead (hiss, shakers).
Wave FilteredNoise(double seconds, double fromHz, double toHz, Noise& noise, double attack,
                   double decay, bool highPass = false);

// A clip of fixed length that sounds are added into.
class Mix {
 public:
  explicit Mix(double seconds) : wave_(Samples(seconds)) {}
  // Adds `sound` at `seconds` times `gain`; what falls past the end is cut off.
  void Add(const Wave& sound, double seconds, double gain = 1.0);
  Wave& wave() { return wave_; }

 private:
  Wave wave_;
};

// A music loop: what rings past the end of the loop is added at its start, so the last sample
// leads into the first as if the loop had always been playing.
class Loop {
 public:
  explicit Loop(double seconds) : wave_(Samples(seconds)) {}
  void Add(const Wave& sound, double seconds, double gain = 1.0);
  // A feedback echo (`delay` seconds, each repeat `feedback` times the last), wrapped round the
  // loop like everything else.
  void Echo(double delay, double feedback);
  Wave& wave() { return wave_; }

 private:
  Wave wave_;
};

// Scales the wave so its loudest sample is `peak` (of full scale 1).
void Normalize(Wave& wave, double peak);
// Fades the first `in` and last `out` seconds, so a clip starts and ends without a click.
void FadeEdges(Wave& wave, double in, double out);

}  // namespace sound
