#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/audio/audio_clip.h"
#include "engine/core/system.h"

namespace engine {

// Names a clip added to an AudioSystem; 0 is no clip.
using AudioClipId = std::uint32_t;

// Music and sound effects over SDL_mixer. One music track at a time (looping or one-time,
// replaced by the next) and a pool of effect channels on which one-shots overlap. Tracks
// loaded with LoadMusic are read from their files as they play; other clips are kept decoded. Pitch
// is applied by resampling: pitches are rounded to steps of kPitchStep in [kMinPitch, kMaxPitch]
// and each clip's resampled step is made once and kept. Without an audio device (CI, servers)
// the system runs silent: every call behaves the same, nothing is heard.
class AudioSystem : public System {
 public:
  static constexpr float kMinPitch = 0.5f;
  static constexpr float kMaxPitch = 2.0f;
  static constexpr float kPitchStep = 0.05f;
  static constexpr int kEffectChannels = 16;
  static constexpr int kSampleRate = 44100;

  struct Options {
    // Never opens a device (tests).
    bool silent = false;
  };

  explicit AudioSystem(Options options);
  AudioSystem() : AudioSystem(Options{}) {}
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;
  ~AudioSystem() override;

  // True when no device is open.
  bool silent() const { return !deviceOpen_; }

  // Takes a clip (converted to the device's format) and names it.
  AudioClipId AddClip(const AudioClip& clip);
  // Reads a WAV file; 0 with `error` set on failure.
  AudioClipId LoadClip(const std::string& path, std::string& error);
  // A music track, read from its file as it plays instead of decoded whole (a track is
  // megabytes of samples). Without a device it is decoded as LoadClip does, so that it is
  // checked all the same. 0 with `error` set when the file cannot be read.
  AudioClipId LoadMusic(const std::string& path, std::string& error);
  // The decoded samples; null for an unknown clip or a track read as it plays.
  const AudioClip* FindClip(AudioClipId clip) const;

  // Music. PlayMusic starts the clip from its beginning on the music channel, replacing what
  // plays there, even when it is the same clip.
  void PlayMusic(AudioClipId clip, bool loop = true);
  void StopMusic();
  // 0..1; takes effect at once, also on the playing track.
  void SetMusicVolume(float volume);
  float musicVolume() const { return musicVolume_; }
  AudioClipId music() const { return music_; }
  bool musicLooping() const { return musicLoop_; }
  // How many times music has been started (a restart counts).
  std::uint64_t musicStarts() const { return musicStarts_; }

  // Effects. PlayEffect plays the clip once at `pitch` (clamped and rounded to a step) and
  // `volume` times the effect volume, overlapping whatever effects play; when every effect
  // channel is busy the new one-shot is dropped.
  void PlayEffect(AudioClipId clip, float pitch = 1.0f, float volume = 1.0f);
  // 0..1; applies to effects started from now on.
  void SetEffectVolume(float volume);
  float effectVolume() const { return effectVolume_; }
  std::uint64_t effectsPlayed() const { return effectsPlayed_; }
  // One-shots of this clip asked for so far (dropped ones included).
  std::uint64_t effectsPlayed(AudioClipId clip) const;
  // The pitch the latest one-shot was asked for, before rounding (1 before any).
  float lastEffectPitch() const { return lastEffectPitch_; }

  // The pitch an effect actually plays at.
  static float QuantizePitch(float pitch);
  // Resampled clips made so far (one per clip and pitch step other than 1).
  std::size_t pitchVariantCount() const { return variants_.size(); }

 private:
  struct Stored;
  const Stored* Variant(AudioClipId clip, int step);

  bool deviceOpen_ = false;
  int deviceRate_ = kSampleRate;
  int deviceChannels_ = 2;
  std::map<AudioClipId, std::unique_ptr<Stored>> clips_;
  std::map<std::pair<AudioClipId, int>, std::unique_ptr<Stored>> variants_;
  AudioClipId nextClip_ = 1;
  AudioClipId music_ = 0;
  bool musicLoop_ = false;
  float musicVolume_ = 1.0f;
  float effectVolume_ = 1.0f;
  std::uint64_t musicStarts_ = 0;
  std::uint64_t effectsPlayed_ = 0;
  std::map<AudioClipId, std::uint64_t> effectCounts_;
  float lastEffectPitch_ = 1.0f;
};

}  // namespace engine
