/*
 * Forwards volume and playback calls to the attached audio system, picking its music or effect
 * side by the source's output, so sources sharing a system and an output share one volume.
 */
#include "engine/audio/audio_source.h"

namespace engine {

void AudioSource::SetVolume(float volume) {
  if (system_ == nullptr) return;
  if (output_ == Output::Music) {
    system_->SetMusicVolume(volume);
  } else {
    system_->SetEffectVolume(volume);
  }
}

float AudioSource::volume() const {
  if (system_ == nullptr) return 0.0f;
  return output_ == Output::Music ? system_->musicVolume() : system_->effectVolume();
}

void AudioSource::Play() {
  if (system_ == nullptr) return;
  if (output_ == Output::Music) {
    system_->PlayMusic(clip, loop);
  } else {
    // Goes through PlayOneShot so that the pitch applies.
    PlayOneShot(clip);
  }
}

void AudioSource::PlayOneShot(AudioClipId oneShot) {
  if (system_ == nullptr || output_ != Output::Effects) return;
  system_->PlayEffect(oneShot, pitch);
}

}  // namespace engine
