/*
 * Plays music and one-shot effects through SDL_mixer, or keeps the same books in silence when no
 * device opens. Clips are converted once to the device's format and stored under rising ids. An
 * effect's pitch is rounded to a step, and the step picks the clip itself or a resampled copy made
 * on first use. Music uses either channel 0, for decoded clips, or the mixer's separate music
 * stream, so starting, stopping and volume changes address both. Calls update their counters and
 * state before they look at deviceOpen_, which keeps silent runs observable.
 */
#include "engine/audio/audio_system.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {

namespace {

constexpr int kMusicChannel = 0;
constexpr int kEffectGroup = 1;
constexpr int kBufferFrames = 1024;
// The step index of pitch 1: the clip as it is, never resampled.
constexpr int kUnitStep =
    static_cast<int>((1.0f - AudioSystem::kMinPitch) / AudioSystem::kPitchStep + 0.5f);

// Steps run from 0 (pitch 0.5) to 30 (pitch 2). Pitch 1.23 gives 0.73 / 0.05 = 14.6, so step 15,
// which PitchOf turns back into 1.25. NaN and infinities take the unit step before the clamp,
// since NaN would pass through it and has no integer to round to.
int StepOf(float pitch) {
  if (!std::isfinite(pitch)) return kUnitStep;
  const float clamped = std::clamp(pitch, AudioSystem::kMinPitch, AudioSystem::kMaxPitch);
  return static_cast<int>(
      std::lround((clamped - AudioSystem::kMinPitch) / AudioSystem::kPitchStep));
}

float PitchOf(int step) {
  return AudioSystem::kMinPitch + static_cast<float>(step) * AudioSystem::kPitchStep;
}

// The comparison is written so that NaN fails it and becomes 0, not a volume passed on to the
// mixer.
float ClampVolume(float volume) {
  return volume >= 0.0f ? std::min(volume, 1.0f) : 0.0f;
}

int MixerVolume(float volume) {
  return static_cast<int>(std::lround(ClampVolume(volume) * MIX_MAX_VOLUME));
}

}  // namespace

// A clip in the device's format with the mixer's view of it (the chunk borrows the samples,
// so both live and die together), or a track the mixer reads from its file.
struct AudioSystem::Stored {
  AudioClip pcm;
  Mix_Chunk* chunk = nullptr;
  Mix_Music* stream = nullptr;
  // Runs before pcm is destroyed, so the chunk is freed while its samples still exist. Once a
  // chunk is made, pcm.samples must not be resized or reassigned.
  ~Stored() {
    if (chunk != nullptr) Mix_FreeChunk(chunk);
    if (stream != nullptr) Mix_FreeMusic(stream);
  }
};

AudioSystem::AudioSystem(Options options) {
  if (options.silent) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Info("audio: no audio driver ({}); running silent", SDL_GetError());
    return;
  }
  if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
    Log::Info("audio: no audio device ({}); running silent", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Uint16 format = 0;
  // The chunks are built from raw samples that the mixer doesn't convert, so AddClip needs the
  // rate and channel count the device really has.
  Mix_QuerySpec(&deviceRate_, &format, &deviceChannels_);
  if (format != AUDIO_S16SYS || deviceChannels_ < 1 || deviceChannels_ > 2) {
    Log::Info("audio: device format not 16-bit mono or stereo; running silent");
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(1 + kEffectChannels);
  // Keeps one-shots off the music channel.
  Mix_ReserveChannels(1);
  // The range includes both ends: effects get channels 1 to 16.
  Mix_GroupChannels(1, kEffectChannels, kEffectGroup);
  // Set last, so the destructor closes only a device that was fully set up; the failed paths above
  // undo their own steps.
  deviceOpen_ = true;
}

AudioSystem::~AudioSystem() {
  if (!deviceOpen_) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  // The mixer's chunks and music must be freed before Mix_CloseAudio. Left to the members' own
  // destruction, they would be freed after it.
  variants_.clear();
  clips_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioClipId AudioSystem::AddClip(const AudioClip& clip) {
  auto stored = std::make_unique<Stored>();
  stored->pcm = deviceOpen_ ? clip.Converted(deviceRate_, deviceChannels_) : clip;
  // An empty clip still gets an id but no chunk; playing it is counted and makes no sound.
  if (deviceOpen_ && !stored->pcm.samples.empty()) {
    stored->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(stored->pcm.samples.data()),
                                      static_cast<Uint32>(stored->pcm.samples.size() * 2));
  }
  const AudioClipId id = nextClip_++;
  clips_.emplace(id, std::move(stored));
  return id;
}

AudioClipId AudioSystem::LoadClip(const std::string& path, std::string& error) {
  AudioClip clip;
  if (!AudioClip::LoadWav(path, clip, error)) return 0;
  return AddClip(clip);
}

AudioClipId AudioSystem::LoadMusic(const std::string& path, std::string& error) {
  if (!deviceOpen_) return LoadClip(path, error);
  auto stored = std::make_unique<Stored>();
  stored->stream = Mix_LoadMUS(path.c_str());
  if (stored->stream == nullptr) {
    error = fmt::format("{}: not a readable music file ({})", path, Mix_GetError());
    return 0;
  }
  const AudioClipId id = nextClip_++;
  clips_.emplace(id, std::move(stored));
  return id;
}

const AudioClip* AudioSystem::FindClip(AudioClipId clip) const {
  const auto it = clips_.find(clip);
  return it == clips_.end() || it->second->stream != nullptr ? nullptr : &it->second->pcm;
}

// Pitches that round to one step share a copy: 1.23 and 1.26 both use step 15. Silent systems make
// copies too, so pitchVariantCount agrees with a run that has a device. The pointer stays valid
// until the destructor, since entries are held by unique_ptr and not erased earlier.
const AudioSystem::Stored* AudioSystem::Variant(AudioClipId clip, int step) {
  const auto base = clips_.find(clip);
  if (base == clips_.end()) return nullptr;
  if (step == kUnitStep) return base->second.get();
  auto& variant = variants_[{clip, step}];
  if (!variant) {
    variant = std::make_unique<Stored>();
    variant->pcm = base->second->pcm.Resampled(PitchOf(step));
    if (deviceOpen_ && !variant->pcm.samples.empty()) {
      variant->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(variant->pcm.samples.data()),
                                         static_cast<Uint32>(variant->pcm.samples.size() * 2));
    }
  }
  return variant.get();
}

void AudioSystem::PlayMusic(AudioClipId clip, bool loop) {
  const auto it = clips_.find(clip);
  if (it == clips_.end()) {
    Log::Warning("audio: no clip {} to play as music", clip);
    return;
  }
  music_ = clip;
  musicLoop_ = loop;
  ++musicStarts_;
  if (!deviceOpen_) return;
  // The previous music may be of either kind, so both the channel and the stream are stopped.
  Mix_HaltChannel(kMusicChannel);
  Mix_HaltMusic();
  if (Mix_Music* stream = it->second->stream) {
    Mix_VolumeMusic(MixerVolume(musicVolume_));
    // Mix_PlayMusic counts plays, so 1 means once, while Mix_PlayChannel below counts repeats, so
    // 0 means once. In both, -1 loops without end.
    if (Mix_PlayMusic(stream, loop ? -1 : 1) != 0)
      Log::Warning("audio: music {} does not play ({})", clip, Mix_GetError());
    return;
  }
  if (it->second->chunk == nullptr) return;
  Mix_Volume(kMusicChannel, MixerVolume(musicVolume_));
  Mix_PlayChannel(kMusicChannel, it->second->chunk, loop ? -1 : 0);
}

void AudioSystem::StopMusic() {
  music_ = 0;
  if (!deviceOpen_) return;
  Mix_HaltChannel(kMusicChannel);
  Mix_HaltMusic();
}

void AudioSystem::SetMusicVolume(float volume) {
  musicVolume_ = ClampVolume(volume);
  if (!deviceOpen_) return;
  Mix_Volume(kMusicChannel, MixerVolume(musicVolume_));
  Mix_VolumeMusic(MixerVolume(musicVolume_));
}

void AudioSystem::SetEffectVolume(float volume) {
  effectVolume_ = ClampVolume(volume);
}

std::uint64_t AudioSystem::effectsPlayed(AudioClipId clip) const {
  const auto it = effectCounts_.find(clip);
  return it == effectCounts_.end() ? 0 : it->second;
}

float AudioSystem::QuantizePitch(float pitch) {
  return PitchOf(StepOf(pitch));
}

void AudioSystem::PlayEffect(AudioClipId clip, float pitch, float volume) {
  const Stored* stored = Variant(clip, StepOf(pitch));
  if (stored == nullptr) {
    Log::Warning("audio: no clip {} to play as an effect", clip);
    return;
  }
  ++effectsPlayed_;
  ++effectCounts_[clip];
  lastEffectPitch_ = pitch;
  if (!deviceOpen_ || stored->chunk == nullptr) return;
  // The volume is set before the start, so no sample plays at the previous one-shot's volume.
  const int channel = Mix_GroupAvailable(kEffectGroup);
  if (channel < 0) return;
  // The two volumes multiply: 0.5 and 0.5 give 0.25, or 32 of the mixer's 128.
  Mix_Volume(channel, MixerVolume(effectVolume_ * ClampVolume(volume)));
  Mix_PlayChannel(channel, stored->chunk, 0);
}

}  // namespace engine
