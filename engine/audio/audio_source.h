#pragma once

#include "engine/audio/audio_system.h"

namespace engine {

// A thin source over one output of an AudioSystem: the music channel or the effect channels.
// It keeps the clip, loop flag and pitch a scene sets on it; the volume belongs to the output
// and lives in the audio system. Without a system (a world with no audio module) every call
// does nothing and the volume reads 0.
class AudioSource {
 public:
  enum class Output { Music, Effects };

  explicit AudioSource(Output output) : output_(output) {}

  // The system to play through (not owned; null detaches).
  void Attach(AudioSystem* system) { system_ = system; }
  AudioSystem* system() const { return system_; }
  Output output() const { return output_; }

  AudioClipId clip = 0;
  // Music only: start the clip again at its end.
  bool loop = false;
  // Effects only: the speed (and height) the next one-shot plays at.
  float pitch = 1.0f;

  // 0..1, for the whole output; takes effect at once.
  void SetVolume(float volume);
  float volume() const;

  // Music: starts `clip` from its beginning on the music channel, replacing what plays there
  // (the same clip too). Effects: plays `clip` once at `pitch`, as PlayOneShot does.
  void Play();
  // Effects: plays `clip` once at the source's pitch, overlapping the effects still playing.
  // On the music output it does nothing.
  void PlayOneShot(AudioClipId oneShot);

 private:
  Output output_;
  AudioSystem* system_ = nullptr;
};

}  // namespace engine
