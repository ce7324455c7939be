/*
 * Exercises the audio system mostly in silent mode, where the current track, the volumes and the
 * counts of effects and pitch variants show what a call did. Clips are either ramps built in
 * memory, whose sample values tell which source frame was read, or WAV files from
 * GATEHOLD_AUDIO_DIR. Adding or loading a clip gives an id that the play calls take, and id 0
 * means a failed load or no music.
 */
#include "engine/audio/audio_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

// Channel 0 holds the frame index and any further channel its negative, interleaved by frame:
// frame 10 of a stereo ramp is 10 and -10, at samples 20 and 21. More than 32768 frames would not
// fit the 16-bit samples.
AudioClip Ramp(std::size_t frames, int channels = 1) {
  AudioClip clip;
  clip.channels = channels;
  for (std::size_t i = 0; i < frames; ++i) {
    for (int c = 0; c < channels; ++c) {
      clip.samples.push_back(static_cast<std::int16_t>(c == 0 ? i : -static_cast<int>(i)));
    }
  }
  return clip;
}

std::string ClipPath(const char* name) {
  return std::string(GATEHOLD_AUDIO_DIR "/") + name;
}

TEST(AudioSystem, RoundsPitchToStepsWithinRange) {
  // Steps are 0.05 apart, so 1.024 goes down to 1.0 and 1.026 up to 1.05. Values outside 0.5 to 2
  // take the nearer end, and NaN becomes 1.
  const std::vector<std::pair<float, float>> cases = {
      {0.3f, 0.5f},
      {0.5f, 0.5f},
      {0.81f, 0.8f},
      {1.0f, 1.0f},
      {1.024f, 1.0f},
      {1.026f, 1.05f},
      {1.2f, 1.2f},
      {2.0f, 2.0f},
      {2.5f, 2.0f},
      {-1.0f, 0.5f},
      {std::numeric_limits<float>::quiet_NaN(), 1.0f},
  };
  for (const auto& [pitch, expected] : cases) {
    EXPECT_NEAR(AudioSystem::QuantizePitch(pitch), expected, 1e-5f) << pitch;
  }
}

TEST(AudioSystem, ResamplesEachClipOncePerPitchStep) {
  AudioSystem audio(AudioSystem::Options{.silent = true});
  const AudioClipId first = audio.AddClip(Ramp(1000));
  const AudioClipId second = audio.AddClip(Ramp(500));

  audio.PlayEffect(first, 1.0f);
  EXPECT_EQ(audio.pitchVariantCount(), 0u);  // pitch 1 plays the clip as it is
  audio.PlayEffect(first, 1.2f);
  audio.PlayEffect(first, 1.2f);
  audio.PlayEffect(first, 1.21f);  // the same step
  EXPECT_EQ(audio.pitchVariantCount(), 1u);
  // Both calls add a variant: the first is a new step for the same clip, the second a known step
  // for another clip, because a variant belongs to one clip and one step.
  audio.PlayEffect(first, 0.8f);
  audio.PlayEffect(second, 1.2f);
  EXPECT_EQ(audio.pitchVariantCount(), 3u);
  EXPECT_EQ(audio.effectsPlayed(), 6u);
}

TEST(AudioSystem, ResamplingChangesLengthByThePitch) {
  const AudioClip clip = Ramp(1000, 2);
  // At pitch 2 each output frame advances two source frames, so frame 10 reads source frame 20 and
  // 1000 frames shrink to 500.
  const AudioClip faster = clip.Resampled(2.0);
  ASSERT_EQ(faster.frames(), 500u);
  EXPECT_EQ(faster.samples[2 * 10], 20);
  EXPECT_EQ(faster.samples[2 * 10 + 1], -20);  // channels stay apart
  // At pitch 0.5 output frame 20 reads source frame 10, while frame 21 falls halfway between 10
  // and 11. Frame 1999 would need source position 999.5, past the last frame.
  const AudioClip slower = clip.Resampled(0.5);
  ASSERT_EQ(slower.frames(), 2000u);
  EXPECT_EQ(slower.samples[2 * 20], 10);
  EXPECT_EQ(slower.samples[2 * 21], 11);     // 10.5 rounds away from zero
  EXPECT_EQ(slower.samples[2 * 1999], 999);  // the last frame holds, no read past the end
  EXPECT_TRUE(AudioClip{}.Resampled(1.5).samples.empty());
}

TEST(AudioSystem, SilentMusicChannelLoopsReplacesAndRestarts) {
  AudioSystem audio(AudioSystem::Options{.silent = true});
  EXPECT_TRUE(audio.silent());
  const AudioClipId menu = audio.AddClip(Ramp(100));
  const AudioClipId battle = audio.AddClip(Ramp(100));
  audio.PlayMusic(menu);
  EXPECT_EQ(audio.music(), menu);
  EXPECT_TRUE(audio.musicLooping());
  audio.PlayMusic(menu);  // the same track starts over
  EXPECT_EQ(audio.musicStarts(), 2u);
  audio.PlayMusic(battle, false);
  EXPECT_EQ(audio.music(), battle);
  EXPECT_FALSE(audio.musicLooping());
  audio.StopMusic();
  EXPECT_EQ(audio.music(), 0u);

  audio.SetMusicVolume(0.6f);
  EXPECT_FLOAT_EQ(audio.musicVolume(), 0.6f);
  // Volumes are held between 0 and 1, so 3 becomes 1 and -1 becomes 0. The NaN call starts from 0
  // and must leave 0.
  audio.SetMusicVolume(3.0f);
  EXPECT_FLOAT_EQ(audio.musicVolume(), 1.0f);
  audio.SetEffectVolume(-1.0f);
  EXPECT_FLOAT_EQ(audio.effectVolume(), 0.0f);
  audio.SetEffectVolume(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(audio.effectVolume(), 0.0f);
}

TEST(AudioSystem, UnknownClipsAreLoggedAndIgnored) {
  std::vector<std::string> lines;
  const Log::Sink previous =
      Log::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  AudioSystem audio(AudioSystem::Options{.silent = true});
  audio.PlayMusic(42);
  audio.PlayEffect(0);
  // The sink writes to the local `lines`, so the old sink goes back before that vector is
  // destroyed.
  Log::SetSink(previous);
  EXPECT_EQ(audio.music(), 0u);
  EXPECT_EQ(audio.musicStarts(), 0u);
  EXPECT_EQ(audio.effectsPlayed(), 0u);
  // One line for each refused call; creating the silent system must log nothing itself.
  EXPECT_EQ(lines.size(), 2u);
}

TEST(AudioSystem, GeneratedClipsLoad) {
  AudioClip clip;
  std::string error;
  ASSERT_TRUE(AudioClip::LoadWav(ClipPath("click.wav"), clip, error)) << error;
  EXPECT_EQ(clip.channels, 1);
  EXPECT_EQ(clip.sampleRate, 44100);
  EXPECT_NEAR(clip.seconds(), 0.07, 0.001);
  AudioSystem audio(AudioSystem::Options{.silent = true});
  EXPECT_NE(audio.LoadClip(ClipPath("in_game_music.wav"), error), 0u) << error;
}

TEST(AudioSystem, CountsOneShotsPerClipAndKeepsTheAskedPitch) {
  AudioSystem audio(AudioSystem::Options{.silent = true});
  const AudioClipId a = audio.AddClip(Ramp(100));
  const AudioClipId b = audio.AddClip(Ramp(100));
  audio.PlayEffect(a, 0.83f);
  audio.PlayEffect(a, 1.17f);
  audio.PlayEffect(b);
  EXPECT_EQ(audio.effectsPlayed(a), 2u);
  EXPECT_EQ(audio.effectsPlayed(b), 1u);
  // No clip was added under this id, and asking for its count gives 0.
  EXPECT_EQ(audio.effectsPlayed(b + 1), 0u);
  // The last call named no pitch, so the default of 1 is what is recorded.
  EXPECT_EQ(audio.lastEffectPitch(), 1.0f);
  audio.PlayEffect(a, 1.17f);
  EXPECT_EQ(audio.lastEffectPitch(), 1.17f) << "as asked, before rounding to a step";
}

TEST(AudioSystem, RejectsWhatIsNotAWavFile) {
  AudioClip clip;
  std::string error;
  // The text begins with RIFF, so a check of the first four bytes alone would accept it.
  EXPECT_FALSE(AudioClip::ParseWav("RIFF....not audio", "broken.wav", clip, error));
  EXPECT_EQ(error.rfind("broken.wav: ", 0), 0u) << error;
  EXPECT_FALSE(AudioClip::LoadWav("/nonexistent/x.wav", clip, error));
  EXPECT_EQ(error, "/nonexistent/x.wav: cannot be read");
}

TEST(AudioSystem, RunsWithWhateverDeviceThereIs) {
  // With a device this plays; without one (CI) it must run silent and behave the same.
  AudioSystem audio;
  std::string error;
  const AudioClipId click = audio.LoadClip(ClipPath("click.wav"), error);
  ASSERT_NE(click, 0u) << error;
  audio.PlayMusic(click);
  // Three times as many effects as there are channels are started in a row, and those beyond the
  // channel count must be counted too. They share one pitch step, hence a single variant.
  for (int i = 0; i < 3 * AudioSystem::kEffectChannels; ++i)
    audio.PlayEffect(click, 0.9f);
  EXPECT_EQ(audio.effectsPlayed(), 3u * AudioSystem::kEffectChannels);
  EXPECT_EQ(audio.pitchVariantCount(), 1u);
}

// A track is read from its file as it plays where there is a device; without one it is decoded,
// so that a broken track is found all the same.
TEST(AudioSystem, MusicTracksPlayFromTheirFilesAndABadOneNamesItsPath) {
  for (const bool silent : {true, false}) {
    AudioSystem audio(AudioSystem::Options{.silent = silent});
    std::string error;
    const AudioClipId track = audio.LoadMusic(ClipPath("menu_music.wav"), error);
    ASSERT_NE(track, 0u) << error;
    // Asks the system and not the loop variable, since a system that was asked for sound still
    // ends up silent where there is no device.
    if (audio.silent()) {
      ASSERT_NE(audio.FindClip(track), nullptr);
      EXPECT_GE(audio.FindClip(track)->seconds(), 30.0);
    } else {
      EXPECT_EQ(audio.FindClip(track), nullptr) << "a streamed track keeps no samples";
    }
    audio.PlayMusic(track);
    EXPECT_EQ(audio.music(), track);
    EXPECT_TRUE(audio.musicLooping());
    audio.SetMusicVolume(0.25f);
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.25f);
    audio.StopMusic();
    EXPECT_EQ(audio.music(), 0u);

    // The first path has no file and the second is not audio; both must give id 0 and an error
    // that holds the path.
    for (const char* bad : {"/nonexistent/track.wav", GATEHOLD_SOURCE_DIR "/README.md"}) {
      // Cleared so that a message left from the previous path cannot satisfy the check.
      error.clear();
      EXPECT_EQ(audio.LoadMusic(bad, error), 0u) << bad;
      EXPECT_NE(error.find(bad), std::string::npos) << error;
    }
  }
}

}  // namespace
}  // namespace engine
