/*
 * Plays looping music and overlapping effects through two sources that outlive scene loads. Awake
 * attaches both to the audio system, then Start applies the stored volumes. A clip id of 0 is
 * skipped and leaves the current sound playing.
 */
#include "game/services/audio_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "game/data/app_data.h"

namespace game {

void AudioManager::Awake() {
  world().KeepAlive(gameObject());
  auto* audio = world().GetSystem<engine::AudioSystem>();
  effectSource.Attach(audio);
  musicSource.Attach(audio);
}

void AudioManager::Start() {
  const AppData* data = AppData::Instance(world());
  // Without player data both sources keep the volume they already have.
  if (data == nullptr) return;
  SetMusicVolume(data->userData().soundMusic);
  SetEffectVolume(data->userData().soundEffect);
}

float AudioManager::ClampVolume(float value) {
  // std::clamp would let NaN through, so non-finite values are caught first: infinity gives 0,
  // while 1.4 gives 1.
  return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}

void AudioManager::SetMusicVolume(float value) {
  musicSource.SetVolume(ClampVolume(value));
}

void AudioManager::SetEffectVolume(float value) {
  effectSource.SetVolume(ClampVolume(value));
}

void AudioManager::TurretShoot(ProjectileType type) {
  switch (type) {
    case ProjectileType::Archer:
      PlayEffect(archerShoot);
      return;
    case ProjectileType::Freez:
      PlayEffect(freezShoot);
      return;
    // Any projectile type without its own case falls back to the cannon shot.
    default:
      PlayEffect(cannonShoot);
      return;
  }
}

void AudioManager::PlayMusic(engine::AudioClipId clip) {
  // A clip that did not load was reported when the scene loaded it.
  if (clip == 0) return;
  musicSource.loop = true;
  musicSource.clip = clip;
  musicSource.Play();
}

void AudioManager::PlayEffect(engine::AudioClipId clip) {
  if (clip == 0) return;
  // The pitch is drawn for this one-shot alone; those still playing keep theirs.
  effectSource.pitch = world().random().Range(kMinEffectPitch, kMaxEffectPitch);
  effectSource.PlayOneShot(clip);
}

}  // namespace game
