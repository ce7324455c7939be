// The clips the build generated (tools/sound_generator.cpp), read as the game reads them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/audio/audio_clip.h"

namespace {

// The largest positive 16-bit sample; the loudness bounds below are fractions of it.
constexpr int kFullScale = 32767;

struct Expected {
  const char* file;
  bool music;
};

constexpr Expected kClips[] = {
    {"splash_music.wav", true},      {"menu_music.wav", true},   {"in_game_music.wav", true},
    {"archer_shoot.wav", false},     {"freez_shoot.wav", false}, {"cannon_shoot.wav", false},
    {"explosion_cannon.wav", false}, {"click.wav", false},       {"back_click.wav", false},
    {"damage.wav", false},           {"build.wav", false},       {"end_game.wav", false},
    {"wizard_laugh.wav", false},     {"start_wave.wav", false},
};

// A failed load is recorded but does not stop the test, so callers check that there are samples
// before they use the clip.
engine::AudioClip Load(const char* file) {
  engine::AudioClip clip;
  std::string error;
  EXPECT_TRUE(engine::AudioClip::LoadWav(std::string(GATEHOLD_AUDIO_DIR "/") + file, clip, error))
      << error;
  return clip;
}

int Peak(const engine::AudioClip& clip) {
  int peak = 0;
  for (std::int16_t s : clip.samples)
    peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

double Rms(const engine::AudioClip& clip) {
  double sum = 0.0;
  for (std::int16_t s : clip.samples)
    sum += static_cast<double>(s) * s;
  // An empty clip gives 0 instead of a division by zero.
  return clip.samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(clip.samples.size()));
}

TEST(SoundGenerator, EveryClipIsAudibleAndPeaksBelowFullScale) {
  for (const Expected& expected : kClips) {
    const engine::AudioClip clip = Load(expected.file);
    ASSERT_FALSE(clip.samples.empty()) << expected.file;
    EXPECT_EQ(clip.channels, 1) << expected.file;
    EXPECT_EQ(clip.sampleRate, 44100) << expected.file;
    EXPECT_LT(Peak(clip), kFullScale * 0.95) << expected.file << " clips";
    EXPECT_GT(Peak(clip), kFullScale * 0.3) << expected.file << " is nearly silent";
    // A single loud spike would satisfy the peak bounds, so the average level must also exceed
    // about 655.
    EXPECT_GT(Rms(clip), kFullScale * 0.02) << expected.file << " is too quiet to hear";
    if (expected.music) {
      EXPECT_GE(clip.seconds(), 30.0) << expected.file;
      EXPECT_LE(clip.seconds(), 60.0) << expected.file;
    } else {
      EXPECT_LE(clip.seconds(), 3.0) << expected.file << " is too long for an effect";
    }
  }
}

TEST(SoundGenerator, EachMusicLoopEndsWhereItStarts) {
  for (const Expected& expected : kClips) {
    if (!expected.music) continue;
    const engine::AudioClip clip = Load(expected.file);
    ASSERT_GT(clip.samples.size(), 2u);
    // The join is one more step of the waveform: no larger than the steps inside the loop.
    double stepSum = 0.0;
    int largestStep = 0;
    for (std::size_t i = 1; i < clip.samples.size(); ++i) {
      // The samples are subtracted as int, so even a jump between the two extremes, 65535, does
      // not overflow.
      const int step = std::abs(clip.samples[i] - clip.samples[i - 1]);
      stepSum += step;
      largestStep = std::max(largestStep, step);
    }
    const double meanStep = stepSum / static_cast<double>(clip.samples.size() - 1);
    const int join = std::abs(clip.samples.front() - clip.samples.back());
    // The floor of 64 keeps smooth loops from failing over a tiny step: a mean step of 10 allows
    // 64, and one of 50 allows 200.
    EXPECT_LE(join, std::max(4.0 * meanStep, 64.0)) << expected.file << " clicks at the loop";
    // And it sounds there: the loop does not fade out and in to hide the join.
    const std::size_t edge = 4410;
    double edgeSum = 0.0;
    for (std::size_t i = 0; i < edge; ++i)
      edgeSum += std::abs(clip.samples[i]) + std::abs(clip.samples[clip.samples.size() - 1 - i]);
    EXPECT_GT(edgeSum / (2.0 * edge), kFullScale * 0.005) << expected.file << " fades at the join";
    // The mean hides a single jump inside the loop, so the largest step has a bound of its own.
    EXPECT_LT(largestStep, kFullScale) << expected.file;
  }
}

}  // namespace
