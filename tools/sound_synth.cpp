#include "tools/sound_synth.h"

#include <algorithm>
#include <cmath>

namespace sound {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

// A smooth rise from 0 at x <= 0 to 1 at x >= 1.
double Smooth(double x) {
  const double c = std::clamp(x, 0.0, 1.0);
  return c * c * (3.0 - 2.0 * c);
}

}  // namespace

double Noise::Next() {
  state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
  return static_cast<double>(state_ >> 11) / static_cast<double>(1ULL << 53) * 2.0 - 1.0;
}

int Noise::Pick(int count) {
  const int pick = static_cast<int>((Next() + 1.0) * 0.5 * count);
  return std::clamp(pick, 0, count - 1);
}

double NoteFrequency(int midiNote) {
  return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

std::size_t Samples(double seconds) {
  return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * kSampleRate));
}

Wave Pluck(double frequency, double seconds, Noise& noise, double brightness, double sustain) {
  Wave wave(Samples(seconds));
  const double period = kSampleRate / frequency;
  // The two-point average in the loop delays by half a sample; the delay line makes up the
  // rest, reading between samples so the string is in tune.
  const double delay = period - 0.5;
  const auto whole = static_cast<std::size_t>(delay);
  const double fraction = delay - static_cast<double>(whole);
  const std::size_t burst = std::min(wave.size(), whole + 2);

  // The pluck: one period of noise, low-passed by `brightness`, without its average (a string
  // cannot be held off its rest).
  double low = 0.0;
  double sum = 0.0;
  for (std::size_t i = 0; i < burst; ++i) {
    low += brightness * (noise.Next() - low);
    wave[i] = low;
    sum += low;
  }
  const double mean = burst > 0 ? sum / static_cast<double>(burst) : 0.0;
  double peak = 1e-9;
  for (std::size_t i = 0; i < burst; ++i) {
    wave[i] -= mean;
    peak = std::max(peak, std::abs(wave[i]));
  }
  for (std::size_t i = 0; i < burst; ++i)
    wave[i] /= peak;

  const double loss = std::pow(0.001, period / (sustain * kSampleRate));
  for (std::size_t i = burst; i < wave.size(); ++i) {
    const double a = wave[i - whole];
    const double b = wave[i - whole - 1];
    const double c = wave[i - whole - 2];
    const double now = a + fraction * (b - a);
    const double before = b + fraction * (c - b);
    wave[i] = loss * 0.5 * (now + before);
  }
  FadeEdges(wave, 0.0005, std::min(0.03, seconds * 0.2));
  return wave;
}

Wave Wind(double frequency, double seconds, Noise& noise, double glideTo) {
  Wave wave(Samples(seconds));
  const double attack = std::min(0.12, seconds * 0.3);
  const double release = std::min(0.25, seconds * 0.4);
  double phase = 0.0;
  // Breath: noise through two low-passes, so it rustles without hissing.
  double breath = 0.0;
  double softBreath = 0.0;
  for (std::size_t i = 0; i < wave.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double glide =
        glideTo > 0.0 ? std::pow(glideTo / frequency, std::min(1.0, t / seconds)) : 1.0;
    // The vibrato grows in after the attack, as a player's does.
    const double vibrato = 1.0 + 0.004 * std::sin(kTwoPi * 5.2 * t) * Smooth(t / 0.35);
    phase += kTwoPi * frequency * glide * vibrato / kSampleRate;
    if (phase > kTwoPi) phase -= kTwoPi;
    const double tone =
        std::sin(phase) + 0.28 * std::sin(2.0 * phase) + 0.1 * std::sin(3.0 * phase);
    breath += 0.1 * (noise.Next() - breath);
    softBreath += 0.1 * (breath - softBreath);
    const double envelope = Smooth(t / attack) * Smooth((seconds - t) / release);
    wave[i] = envelope * (0.8 * tone + 0.9 * softBreath);
  }
  return wave;
}

Wave Drum(double frequency, double seconds, Noise& noise, double slap) {
  Wave wave(Samples(seconds));
  const double decay = 6.9 / seconds;  // -60 dB at the end
  double phase = 0.0;
  double low = 0.0;
  for (std::size_t i = 0; i < wave.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    phase += kTwoPi * frequency * (1.0 + 0.8 * std::exp(-t * 35.0)) / kSampleRate;
    const double body = std::sin(phase) * std::exp(-t * decay);
    const double n = noise.Next();
    low += 0.3 * (n - low);
    const double hiss = (n - low) * std::exp(-t * 70.0);
    wave[i] = 0.9 * body + slap * hiss;
  }
  FadeEdges(wave, 0.001, std::min(0.02, seconds * 0.2));
  return wave;
}

Wave FilteredNoise(double seconds, double fromHz, double toHz, Noise& noise, double attack,
                   double decay, bool highPass) {
  Wave wave(Samples(seconds));
  // A state-variable filter, kept below a sixth of the sample rate where it is stable.
  constexpr double kDamping = 1.0;
  const double limit = kSampleRate / 6.0;
  double low = 0.0;
  double band = 0.0;
  for (std::size_t i = 0; i < wave.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double cutoff = std::min(limit, fromHz * std::pow(toHz / fromHz, t / seconds));
    const double f = 2.0 * std::sin(kPi * cutoff / kSampleRate);
    const double high = noise.Next() - low - kDamping * band;
    band += f * high;
    low += f * band;
    const double envelope = (attack > 0.0 ? Smooth(t / attack) : 1.0) * std::exp(-t * decay);
    wave[i] = envelope * (highPass ? high : low);
  }
  FadeEdges(wave, 0.001, std::min(0.02, seconds * 0.2));
  return wave;
}

void Mix::Add(const Wave& sound, double seconds, double gain) {
  const std::size_t start = Samples(seconds);
  for (std::size_t i = 0; i < sound.size() && start + i < wave_.size(); ++i)
    wave_[start + i] += gain * sound[i];
}

void Loop::Add(const Wave& sound, double seconds, double gain) {
  const std::size_t n = wave_.size();
  if (n == 0) return;
  const std::size_t start = Samples(seconds) % n;
  for (std::size_t i = 0; i < sound.size(); ++i)
    wave_[(start + i) % n] += gain * sound[i];
}

void Loop::Echo(double delay, double feedback) {
  const std::size_t n = wave_.size();
  const std::size_t d = Samples(delay);
  if (n == 0 || d == 0 || d >= n) return;
  const Wave dry = wave_;
  // Two turns round the loop: in the first, the start hears echoes of a loop not yet echoed;
  // in the second, what is missing is feedback^(loop / delay) small.
  for (int turn = 0; turn < 2; ++turn) {
    for (std::size_t i = 0; i < n; ++i)
      wave_[i] = dry[i] + feedback * wave_[(i + n - d) % n];
  }
}

void Normalize(Wave& wave, double peak) {
  double loudest = 0.0;
  for (double sample : wave)
    loudest = std::max(loudest, std::abs(sample));
  if (loudest <= 0.0) return;
  const double gain = peak / loudest;
  for (double& sample : wave)
    sample *= gain;
}

void FadeEdges(Wave& wave, double in, double out) {
  const std::size_t rampIn = std::min(wave.size(), Samples(in));
  const std::size_t rampOut = std::min(wave.size(), Samples(out));
  for (std::size_t i = 0; i < rampIn; ++i)
    wave[i] *= static_cast<double>(i) / static_cast<double>(rampIn);
  for (std::size_t i = 0; i < rampOut; ++i)
    wave[wave.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(rampOut);
}

}  // namespace sound
