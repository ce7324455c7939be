/*
 * Turns WAV data into 16-bit clips and derives clips at another speed, rate or channel count. The
 * file and memory loaders differ only in how they open an SDL stream; both hand it to Decode,
 * which fills the clip or an error text. The derived clips are new objects and leave the source
 * clip unchanged. Converted changes the rate first, by way of Resampled, and the channels second.
 */
#include "engine/audio/audio_clip.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Decodes the WAV that `source` reads, and closes it. The samples are copied once from SDL's
// buffer, or converted in a buffer of their own when not 16-bit already: music is megabytes.
bool Decode(SDL_RWops* source, std::string_view name, AudioClip& clip, std::string& error) {
  SDL_AudioSpec spec{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  // The argument 1 makes SDL close the stream even when loading fails, so no path below closes it.
  if (source == nullptr || SDL_LoadWAV_RW(source, 1, &spec, &buffer, &length) == nullptr) {
    error = fmt::format("{}: not a readable WAV file ({})", name, SDL_GetError());
    return false;
  }
  const int channels = std::clamp<int>(spec.channels, 1, 2);
  SDL_AudioCVT cvt;
  // The rate is the same on both sides, so only the sample format and channel count can change;
  // six channels, for instance, become two.
  if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS,
                        static_cast<Uint8>(channels), spec.freq) < 0) {
    error = fmt::format("{}: unsupported sample format ({})", name, SDL_GetError());
    SDL_FreeWAV(buffer);
    return false;
  }
  // Written before any conversion, so use the clip only when the result is true.
  clip.channels = channels;
  clip.sampleRate = spec.freq;
  if (!cvt.needed) {
    // Division drops an incomplete last sample: 5 bytes give 2 samples, and 4 bytes are copied.
    clip.samples.resize(length / sizeof(std::int16_t));
    std::copy_n(buffer, clip.samples.size() * sizeof(std::int16_t),
                reinterpret_cast<Uint8*>(clip.samples.data()));
    SDL_FreeWAV(buffer);
    return true;
  }
  // SDL converts in place and may need more room than the input, so the buffer is len_mult times
  // as long.
  std::vector<Uint8> work(static_cast<std::size_t>(length) *
                          static_cast<std::size_t>(cvt.len_mult));
  std::copy(buffer, buffer + length, work.begin());
  SDL_FreeWAV(buffer);
  cvt.buf = work.data();
  cvt.len = static_cast<int>(length);
  if (SDL_ConvertAudio(&cvt) < 0) {
    error = fmt::format("{}: conversion failed ({})", name, SDL_GetError());
    return false;
  }
  clip.samples.resize(static_cast<std::size_t>(cvt.len_cvt) / sizeof(std::int16_t));
  std::copy_n(work.data(), clip.samples.size() * sizeof(std::int16_t),
              reinterpret_cast<Uint8*>(clip.samples.data()));
  return true;
}

}  // namespace

bool AudioClip::LoadWav(const std::string& path, AudioClip& clip, std::string& error) {
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  // An empty file or one of unknown size stops here, before Decode takes over the stream, so it
  // must be closed here.
  if (file == nullptr || SDL_RWsize(file) <= 0) {
    if (file != nullptr) SDL_RWclose(file);
    error = fmt::format("{}: cannot be read", path);
    return false;
  }
  return Decode(file, path, clip, error);
}

bool AudioClip::ParseWav(std::string_view bytes, std::string_view name, AudioClip& clip,
                         std::string& error) {
  return Decode(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), name, clip,
                error);
}

AudioClip AudioClip::Resampled(double pitch) const {
  AudioClip out;
  out.channels = channels;
  out.sampleRate = sampleRate;
  const std::size_t inFrames = frames();
  if (pitch <= 0.0 || inFrames == 0) return out;
  // 5 frames at pitch 2 give 2 frames; at pitch 0.5 they give 10.
  const auto outFrames =
      static_cast<std::size_t>(std::floor(static_cast<double>(inFrames) / pitch));
  const auto stride = static_cast<std::size_t>(channels);
  out.samples.resize(outFrames * stride);
  for (std::size_t i = 0; i < outFrames; ++i) {
    const double position = static_cast<double>(i) * pitch;
    const auto base = std::min(static_cast<std::size_t>(position), inFrames - 1);
    // Past the last frame there is nothing to blend towards, so it is held: with 5 frames at pitch
    // 0.5, position 4.5 uses frame 4 twice.
    const std::size_t next = std::min(base + 1, inFrames - 1);
    const double t = position - static_cast<double>(base);
    for (std::size_t c = 0; c < stride; ++c) {
      const double a = samples[base * stride + c];
      const double b = samples[next * stride + c];
      out.samples[i * stride + c] = static_cast<std::int16_t>(std::lround(a + (b - a) * t));
    }
  }
  return out;
}

AudioClip AudioClip::Converted(int rate, int channelCount) const {
  AudioClip out = *this;
  if (rate > 0 && rate != sampleRate) {
    // Going from 44100 to 22050 is a pitch of 2: half the frames, which at half the rate last as
    // long. Resampled keeps the old rate, so the new one is set afterwards.
    out = Resampled(static_cast<double>(sampleRate) / rate);
    out.sampleRate = rate;
  }
  // An unsupported channel count is ignored, but the rate change still applies.
  if (channelCount == out.channels || channelCount < 1 || channelCount > 2) return out;
  AudioClip mixed;
  mixed.sampleRate = out.sampleRate;
  mixed.channels = channelCount;
  const std::size_t frameCount = out.frames();
  mixed.samples.resize(frameCount * static_cast<std::size_t>(channelCount));
  for (std::size_t i = 0; i < frameCount; ++i) {
    if (channelCount == 2) {
      mixed.samples[2 * i] = mixed.samples[2 * i + 1] = out.samples[i];
    } else {
      // Averaging in int avoids overflow: 30000 + 30000 exceeds 16 bits before halving.
      mixed.samples[i] = static_cast<std::int16_t>(
          (static_cast<int>(out.samples[2 * i]) + out.samples[2 * i + 1]) / 2);
    }
  }
  return mixed;
}

}  // namespace engine
