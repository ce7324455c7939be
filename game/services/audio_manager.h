#pragma once

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "game/data/config/enumerations.h"
#include "game/data/shared/singleton_base.h"

namespace game {

// Plays the music and the sound effects of every scene. It lives in the first scene, survives
// scene loads and is reached through SingletonBase<AudioManager>; callers that may run without
// it (tests of a single part) skip the sound when Instance is null.
//
// Both sources play through the world's AudioSystem, added by the app; with none the manager is
// silent. The clips are scene data: the first scene loads them (game/scenes/audio_clips.h).
class AudioManager : public SingletonBase<AudioManager> {
 public:
  // Every effect plays at its own pitch, drawn from the world's random source in this range.
  static constexpr float kMinEffectPitch = 0.8f;
  static constexpr float kMaxEffectPitch = 1.2f;

  engine::AudioSource effectSource{engine::AudioSource::Output::Effects};
  engine::AudioSource musicSource{engine::AudioSource::Output::Music};

  engine::AudioClipId inGameMusic = 0;
  engine::AudioClipId menuMusic = 0;
  engine::AudioClipId splashMusic = 0;
  // The shot of every tower whose projectile is neither an arrow nor an ice shot.
  engine::AudioClipId cannonShoot = 0;
  engine::AudioClipId archerShoot = 0;
  engine::AudioClipId freezShoot = 0;
  engine::AudioClipId explosionCannon = 0;
  engine::AudioClipId click = 0;
  engine::AudioClipId backClick = 0;
  engine::AudioClipId damage = 0;
  engine::AudioClipId build = 0;
  // No flow plays it yet.
  engine::AudioClipId startWave = 0;
  engine::AudioClipId endGame = 0;
  engine::AudioClipId wizardLaugh = 0;

  // Music: each loops its clip from the beginning, also when that clip was already playing.
  void StartSplashMusic() { PlayMusic(splashMusic); }
  void StartMenuMusic() { PlayMusic(menuMusic); }
  void StartGamePlayMusic() { PlayMusic(inGameMusic); }

  // Effects: each plays its clip once, over whatever effects are playing.
  void TurretShoot(ProjectileType type);
  void Damage() { PlayEffect(damage); }
  void Build() { PlayEffect(build); }
  void LaughWizard() { PlayEffect(wizardLaugh); }
  void Explosion() { PlayEffect(explosionCannon); }
  void Click() { PlayEffect(click); }
  void BackClick() { PlayEffect(backClick); }
  void StartWave() { PlayEffect(startWave); }
  void EndGame() { PlayEffect(endGame); }

  // The settings sliders move these; they store nothing (the settings screen saves through
  // AppData::SetChangeAudioVolume). Values are clamped to 0..1.
  void SetMusicVolume(float value);
  void SetEffectVolume(float value);

  // A volume as the mixer may take it: 0..1, and 0 for what is not a number (a damaged record).
  static float ClampVolume(float value);

 protected:
  // Keeps its object across scene loads and attaches both sources to the world's audio.
  void Awake() override;
  // Applies the player's stored volumes.
  void Start() override;

 private:
  void PlayMusic(engine::AudioClipId clip);
  void PlayEffect(engine::AudioClipId clip);
};

}  // namespace game
