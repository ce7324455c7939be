#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Decoded sound: signed 16-bit samples, interleaved by channel, at `sampleRate` frames per
// second. Plain data; the audio system keeps its own copies.
struct AudioClip {
  std::vector<std::int16_t> samples;
  int channels = 1;
  int sampleRate = 44100;

  std::size_t frames() const {
    return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
  }
  double seconds() const {
    return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0.0;
  }

  // Reads a WAV file (any format SDL reads) converted to 16-bit at its own rate and channel
  // count; false with `error` naming the file on failure.
  static bool LoadWav(const std::string& path, AudioClip& clip, std::string& error);
  // The same, from WAV bytes in memory; `name` only labels the error.
  static bool ParseWav(std::string_view bytes, std::string_view name, AudioClip& clip,
                       std::string& error);

  // The clip played `pitch` times faster (and higher): linear resampling to
  // frames / pitch frames at the same rate.
  AudioClip Resampled(double pitch) const;
  // The clip in another format (rate, channel count 1 or 2).
  AudioClip Converted(int sampleRate, int channels) const;
};

}  // namespace engine
