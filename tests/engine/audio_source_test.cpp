/*
 * Drives one AudioSource on the music output and one on the effects output against a silent
 * AudioSystem, then reads the outcome back from the system's state and counters. A source is
 * attached before it plays, so its calls have a system to reach. The second test leaves the source
 * unattached and expects its calls to change nothing.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

AudioClip Tone() {
  AudioClip clip;
  clip.samples.assign(441, 1000);
  return clip;
}

TEST(AudioSource, EachSourcePlaysOnItsOwnOutput) {
  AudioSystem audio(AudioSystem::Options{.silent = true});
  const AudioClipId clip = audio.AddClip(Tone());
  AudioSource music(AudioSource::Output::Music);
  AudioSource effects(AudioSource::Output::Effects);
  music.Attach(&audio);
  effects.Attach(&audio);

  music.clip = clip;
  music.loop = true;
  music.Play();
  EXPECT_EQ(audio.music(), clip);
  EXPECT_TRUE(audio.musicLooping());
  music.PlayOneShot(clip);
  EXPECT_EQ(audio.effectsPlayed(), 0u) << "the music source plays no one-shots";

  effects.pitch = 1.1f;
  effects.PlayOneShot(clip);
  effects.clip = clip;
  // Play and the one-shot before it both count, so the clip reaches 2; the music source's earlier
  // one-shot added nothing.
  effects.Play();
  EXPECT_EQ(audio.effectsPlayed(clip), 2u);
  EXPECT_EQ(audio.lastEffectPitch(), 1.1f);
  EXPECT_EQ(audio.musicStarts(), 1u);

  music.SetVolume(0.3f);
  effects.SetVolume(0.7f);
  EXPECT_FLOAT_EQ(audio.musicVolume(), 0.3f);
  EXPECT_FLOAT_EQ(audio.effectVolume(), 0.7f);
  EXPECT_FLOAT_EQ(music.volume(), 0.3f);
  EXPECT_FLOAT_EQ(effects.volume(), 0.7f);
}

TEST(AudioSource, WithoutAnAudioSystemNothingHappens) {
  AudioSource effects(AudioSource::Output::Effects);
  effects.clip = 1;
  effects.Play();
  effects.SetVolume(0.5f);
  EXPECT_EQ(effects.volume(), 0.0f);
  EXPECT_EQ(effects.system(), nullptr);
}

}  // namespace
}  // namespace engine
