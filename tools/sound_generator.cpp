// Writes the game's sound clips as 16-bit mono WAV files into a folder. Every clip is made from
// fixed formulas and a fixed-seed noise source, so each build writes the same bytes and the
// repository holds no binary audio.
//
//   gatehold_sound_generator <output folder>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kSampleRate = 44100;
constexpr double kPi = 3.14159265358979323846;

// A small linear congruential generator: the clips must not depend on the standard library's
// random engines or distributions, whose output may differ between implementations.
class Noise {
 public:
  double Next() {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(state_ >> 11) / static_cast<double>(1ULL << 53) * 2.0 - 1.0;
  }

 private:
  std::uint64_t state_ = 0x5EEDu;
};

using Wave = std::vector<double>;

Wave Make(double seconds, const std::function<double(double t, std::size_t i)>& sample) {
  Wave wave(static_cast<std::size_t>(seconds * kSampleRate));
  for (std::size_t i = 0; i < wave.size(); ++i) {
    wave[i] = sample(static_cast<double>(i) / kSampleRate, i);
  }
  return wave;
}

// Fades the first and last milliseconds so clips start and end without a click.
void Edges(Wave& wave, double seconds = 0.002) {
  const auto ramp = static_cast<std::size_t>(seconds * kSampleRate);
  for (std::size_t i = 0; i < ramp && i < wave.size(); ++i) {
    const double gain = static_cast<double>(i) / static_cast<double>(ramp);
    wave[i] *= gain;
    wave[wave.size() - 1 - i] *= gain;
  }
}

// A short bright tick for buttons.
Wave Click() {
  Wave wave = Make(0.04, [](double t, std::size_t) {
    return 0.6 * std::sin(2 * kPi * 1800 * t) * std::exp(-t * 120);
  });
  Edges(wave);
  return wave;
}

// Two rising bell tones, as a coin collected.
Wave Coin() {
  Wave wave = Make(0.32, [](double t, std::size_t) {
    const double frequency = t < 0.07 ? 988.0 : 1319.0;
    const double local = t < 0.07 ? t : t - 0.07;
    const double tone = std::sin(2 * kPi * frequency * t) + 0.3 * std::sin(4 * kPi * frequency * t);
    return 0.45 * tone * std::exp(-local * 14);
  });
  Edges(wave);
  return wave;
}

// A noise burst through a falling low-pass with a low thump under it, as a cannon shot.
Wave Shot() {
  Noise noise;
  double filtered = 0.0;
  Wave wave = Make(0.35, [&](double t, std::size_t) {
    const double cutoff = 0.35 * std::exp(-t * 9) + 0.02;
    filtered += cutoff * (noise.Next() - filtered);
    const double thump = std::sin(2 * kPi * (90 - 120 * t) * t) * std::exp(-t * 18);
    return (1.6 * filtered + 0.7 * thump) * std::exp(-t * 8);
  });
  Edges(wave);
  return wave;
}

void Put16(std::ofstream& out, std::uint16_t value) {
  const char bytes[2] = {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
  out.write(bytes, 2);
}
void Put32(std::ofstream& out, std::uint32_t value) {
  Put16(out, static_cast<std::uint16_t>(value & 0xFFFF));
  Put16(out, static_cast<std::uint16_t>(value >> 16));
}

bool WriteWav(const std::filesystem::path& path, const Wave& wave) {
  std::ofstream out(path, std::ios::binary);
  if (!out) return false;
  const auto dataBytes = static_cast<std::uint32_t>(wave.size() * 2);
  out.write("RIFF", 4);
  Put32(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, kSampleRate);
  Put32(out, kSampleRate * 2);
  Put16(out, 2);
  Put16(out, 16);
  out.write("data", 4);
  Put32(out, dataBytes);
  for (double sample : wave) {
    const double clamped = std::fmax(-1.0, std::fmin(1.0, sample));
    Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clamped * 32767))));
  }
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const struct {
    const char* name;
    Wave (*make)();
  } clips[] = {{"click.wav", Click}, {"coin.wav", Coin}, {"shot.wav", Shot}};
  for (const auto& clip : clips) {
    if (!WriteWav(folder / clip.name, clip.make())) {
      std::fprintf(stderr, "%s: cannot write %s\n", argv[0], (folder / clip.name).c_str());
      return 1;
    }
  }
  return 0;
}
