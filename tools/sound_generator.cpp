// Writes the game's sound clips as 16-bit mono WAV files into a folder: three music loops and
// the effects, all played on the same few instruments (tools/sound_synth.h) in A minor at
// 96 beats a minute. Every clip is made from fixed formulas and fixed-seed noise, so each build
// writes the same bytes and the repository holds no binary audio.
//
//   gatehold_sound_generator <output folder>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/sound_synth.h"

namespace {

using sound::Drum;
using sound::FilteredNoise;
using sound::Loop;
using sound::Mix;
using sound::Noise;
using sound::NoteFrequency;
using sound::Pluck;
using sound::Wave;
using sound::Wind;

constexpr double kBeat = 60.0 / 96.0;
constexpr int kBeatsPerBar = 4;
constexpr double kBar = kBeatsPerBar * kBeat;
constexpr int kStepsPerBar = 16;
constexpr double kStep = kBar / kStepsPerBar;
// Sixteen bars: a 40 s loop.
constexpr int kBars = 16;
constexpr double kMusicPeak = 0.6;
constexpr double kEffectPeak = 0.85;

// --- harmony ---

struct Chord {
  int root;  // MIDI note in the third octave
  bool minor;
  // Root, third and fifth, lifted by `octave` octaves.
  std::array<int, 3> Tones(int octave = 0) const {
    const int base = root + 12 * octave;
    return {base, base + (minor ? 3 : 4), base + 7};
  }
};

constexpr Chord kAm{57, true};
constexpr Chord kC{48, false};
constexpr Chord kDm{50, true};
constexpr Chord kE{52, false};
constexpr Chord kF{53, false};
constexpr Chord kG{55, false};

using Progression = std::array<Chord, kBars>;

// Whether a pitch class belongs to A minor; over E major the seventh is raised (G#).
bool InScale(int note, const Chord& chord) {
  const int pitch = ((note % 12) + 12) % 12;
  const bool raised = chord.root == kE.root && !chord.minor;
  if (pitch == 7) return !raised;
  if (pitch == 8) return raised;
  return pitch == 9 || pitch == 11 || pitch == 0 || pitch == 2 || pitch == 4 || pitch == 5;
}

bool InChord(int note, const Chord& chord) {
  const int pitch = ((note - chord.root) % 12 + 12) % 12;
  return pitch == 0 || pitch == (chord.minor ? 3 : 4) || pitch == 7;
}

// --- melody ---

struct Note {
  double beat;   // from the start of the loop
  double beats;  // length
  int pitch;     // MIDI
};

// One bar's rhythm in beats; a negative length is a rest.
using Rhythm = std::vector<double>;

// A melody over the progression in four four-bar phrases, the third repeating the first (the
// same chords and seed give the same notes), the last coming home to A. Strong beats take chord
// tones near the last note; the others step through the scale.
std::vector<Note> Melody(const Progression& bars, const std::vector<Rhythm>& rhythms, int low,
                         int high, int start, std::uint64_t seed) {
  std::vector<Note> notes;
  constexpr int kPhraseBars = 4;
  const std::uint64_t phraseSeeds[] = {seed, seed + 1, seed, seed + 2};
  for (int phrase = 0; phrase < kBars / kPhraseBars; ++phrase) {
    Noise choice(phraseSeeds[phrase]);
    int last = start;
    for (int b = phrase * kPhraseBars; b < (phrase + 1) * kPhraseBars; ++b) {
      const Chord& chord = bars[b];
      const Rhythm& rhythm = rhythms[choice.Pick(static_cast<int>(rhythms.size()))];
      double beat = 0.0;
      for (std::size_t n = 0; n < rhythm.size(); ++n) {
        const double length = std::abs(rhythm[n]);
        const bool rest = rhythm[n] < 0.0;
        const bool strong = std::fmod(beat, 2.0) == 0.0;
        const bool home = b == kBars - 1 && n + 1 == rhythm.size();
        std::vector<int> candidates;
        for (int pitch = low; pitch <= high; ++pitch) {
          const int leap = std::abs(pitch - last);
          if (home) {
            if (pitch % 12 == 9 && leap <= 7) candidates.push_back(pitch);
          } else if (strong) {
            if (InChord(pitch, chord) && leap <= 5) candidates.push_back(pitch);
          } else if (InScale(pitch, chord) && leap >= 1 && leap <= 3) {
            candidates.push_back(pitch);
          }
        }
        if (candidates.empty()) {
          for (int pitch = low; pitch <= high; ++pitch) {
            if (InChord(pitch, chord)) candidates.push_back(pitch);
          }
        }
        const int pitch = candidates[choice.Pick(static_cast<int>(candidates.size()))];
        if (!rest) {
          notes.push_back({b * kBeatsPerBar + beat, length, pitch});
          last = pitch;
        }
        beat += length;
      }
    }
  }
  return notes;
}

// --- parts of a loop ---

double BeatTime(double beat) {
  return beat * kBeat;
}

void AddMelody(Loop& loop, const std::vector<Note>& notes, bool wind, Noise& noise, double gain,
               double brightness = 0.8, double sustain = 0.9) {
  for (const Note& note : notes) {
    const double seconds = note.beats * kBeat;
    const Wave voice =
        wind ? Wind(NoteFrequency(note.pitch), seconds * 0.95, noise)
             : Pluck(NoteFrequency(note.pitch), std::max(seconds, 0.6), noise, brightness, sustain);
    loop.Add(voice, BeatTime(note.beat), gain);
  }
}

// Broken chords in eighth notes: `pattern` picks from root, third, fifth, octave and tenth.
void AddArpeggio(Loop& loop, const Progression& bars, const std::array<int, 8>& pattern, int octave,
                 Noise& noise, double gain) {
  for (int b = 0; b < kBars; ++b) {
    const auto tones = bars[b].Tones(octave);
    const std::array<int, 5> reach = {tones[0], tones[1], tones[2], tones[0] + 12, tones[1] + 12};
    for (int step = 0; step < 8; ++step) {
      const Wave pluck = Pluck(NoteFrequency(reach[pattern[step]]), 1.2, noise, 0.5, 1.4);
      loop.Add(pluck, BeatTime(b * kBeatsPerBar + step * 0.5), gain);
    }
  }
}

// Bass plucks: at each beat offset of `beats`, the chord's root an octave down, raised by the
// matching entry of `offsets` (semitones).
void AddBass(Loop& loop, const Progression& bars, const std::vector<double>& beats,
             const std::vector<int>& offsets, double length, Noise& noise, double gain) {
  for (int b = 0; b < kBars; ++b) {
    for (std::size_t i = 0; i < beats.size(); ++i) {
      const Wave pluck =
          Pluck(NoteFrequency(bars[b].root - 12 + offsets[i]), length, noise, 0.35, length * 1.5);
      loop.Add(pluck, BeatTime(b * kBeatsPerBar + beats[i]), gain);
    }
  }
}

// Hand drums and shaker over every bar, one character per sixteenth: 'L' low drum, 'l' soft
// low, 'H' high drum, 'h' soft high; on the shaker line 'x' strong, 'o' soft.
void AddBeat(Loop& loop, const char* drums, const char* shaker, Noise& noise, double gain) {
  const Wave low = Drum(88.0, 0.5, noise, 0.25);
  const Wave high = Drum(196.0, 0.28, noise, 0.55);
  const Wave shake = FilteredNoise(0.09, 6500.0, 7200.0, noise, 0.006, 45.0, true);
  for (int b = 0; b < kBars; ++b) {
    for (int s = 0; s < kStepsPerBar; ++s) {
      const double at = b * kBar + s * kStep;
      switch (drums[s]) {
        case 'L':
          loop.Add(low, at, gain);
          break;
        case 'l':
          loop.Add(low, at, gain * 0.5);
          break;
        case 'H':
          loop.Add(high, at, gain * 0.7);
          break;
        case 'h':
          loop.Add(high, at, gain * 0.35);
          break;
        default:
          break;
      }
      if (shaker == nullptr) continue;
      if (shaker[s] == 'x') loop.Add(shake, at, gain * 0.3);
      if (shaker[s] == 'o') loop.Add(shake, at, gain * 0.15);
    }
  }
}

Wave Finish(Loop& loop, double echoDelay, double echoFeedback) {
  loop.Echo(echoDelay, echoFeedback);
  Wave wave = std::move(loop.wave());
  sound::Normalize(wave, kMusicPeak);
  return wave;
}

// --- music ---

// The start-up screen: a wind melody over slow broken chords, the drum on the first beat.
Wave SplashMusic() {
  const Progression bars = {kAm, kF, kC, kG, kAm, kF, kG, kE, kAm, kF, kC, kG, kF, kG, kAm, kAm};
  Noise noise(0x5011);
  Loop loop(kBars * kBar);
  AddArpeggio(loop, bars, {0, 2, 3, 1, 4, 2, 3, 2}, 0, noise, 0.3);
  AddBass(loop, bars, {0.0}, {0}, 2.4, noise, 0.45);
  AddBeat(loop, "L.......l.......", nullptr, noise, 0.4);
  const std::vector<Rhythm> rhythms = {{3, 1}, {2, 2}, {2, 1, 1}, {4}, {1, 1, 2}};
  AddMelody(loop, Melody(bars, rhythms, 69, 81, 76, 0xA11), true, noise, 0.45);
  return Finish(loop, 0.75 * kBeat, 0.3);
}

// Home: a plucked tune with a bouncing bass, hand drums and shaker, a soft wind beneath.
Wave MenuMusic() {
  const Progression bars = {kAm, kC, kF, kG, kAm, kC, kG, kG, kAm, kC, kF, kG, kF, kG, kAm, kAm};
  Noise noise(0x3E11);
  Loop loop(kBars * kBar);
  AddArpeggio(loop, bars, {0, 1, 2, 1, 3, 2, 1, 2}, 0, noise, 0.2);
  AddBass(loop, bars, {0.0, 1.5, 2.0, 3.0}, {0, 0, 7, 12}, 0.7, noise, 0.4);
  AddBeat(loop, "L...h...L.h.h...", "x.o.x.o.x.o.x.o.", noise, 0.45);
  for (int b = 0; b < kBars; ++b) {
    const Wave pad = Wind(NoteFrequency(bars[b].Tones(1)[1]), kBar, noise);
    loop.Add(pad, b * kBar, 0.12);
  }
  const std::vector<Rhythm> rhythms = {
      {1, 0.5, 0.5, 1, 1}, {0.5, 0.5, 1, 2}, {1, 1, 1, 1}, {1.5, 0.5, 2}, {1, -1, 1, 1}};
  AddMelody(loop, Melody(bars, rhythms, 72, 88, 76, 0x3E1), false, noise, 0.4, 0.85, 0.8);
  return Finish(loop, 0.75 * kBeat, 0.25);
}

// Battle: a driving bass line, busy drums, chord stabs and a wind melody; the loop ends on E,
// which leads back into its first A.
Wave InGameMusic() {
  const Progression bars = {kAm, kAm, kF, kG, kAm, kAm, kE, kE, kAm, kAm, kF, kG, kDm, kF, kE, kE};
  Noise noise(0xBA77);
  Loop loop(kBars * kBar);
  AddBass(loop, bars, {0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5}, {0, 0, 12, 0, 7, 0, 12, 7}, 0.4, noise,
          0.45);
  AddBeat(loop, "L..hL.h.L..hL.hh", "xoooxoooxoooxooo", noise, 0.55);
  for (int b = 0; b < kBars; ++b) {
    for (double beat : {1.0, 3.0}) {
      for (int tone : bars[b].Tones(1)) {
        const Wave stab = Pluck(NoteFrequency(tone), 0.35, noise, 0.6, 0.3);
        loop.Add(stab, BeatTime(b * kBeatsPerBar + beat), 0.12);
      }
    }
  }
  const std::vector<Rhythm> rhythms = {
      {1, 1, 1, 1}, {0.5, 0.5, 1, 1, 1}, {2, 1, 1}, {1, 0.5, 0.5, 2}, {1.5, 0.5, 1, 1}};
  // The tune's last note is its home A; over the closing E it is held, a suspension.
  AddMelody(loop, Melody(bars, rhythms, 64, 79, 69, 0xBA7), true, noise, 0.4);
  return Finish(loop, 0.5 * kBeat, 0.2);
}

// --- effects ---

Wave Finish(Mix& mix, double peak = kEffectPeak) {
  Wave wave = std::move(mix.wave());
  sound::Normalize(wave, peak);
  sound::FadeEdges(wave, 0.0005, 0.01);
  return wave;
}

// An arrow let go: a bright twang and the whoosh of its flight.
Wave ArcherShoot() {
  Noise noise(0xA7C4);
  Mix mix(0.3);
  mix.Add(Pluck(NoteFrequency(76), 0.3, noise, 0.95, 0.22), 0.0, 0.7);
  mix.Add(FilteredNoise(0.24, 4200.0, 700.0, noise, 0.02, 12.0), 0.01, 0.9);
  return Finish(mix);
}

// An ice shot: three quick glassy notes over a cold hiss.
Wave FreezShoot() {
  Noise noise(0xF4EE);
  Mix mix(0.45);
  const int notes[] = {88, 93, 95};
  for (int i = 0; i < 3; ++i)
    mix.Add(Pluck(NoteFrequency(notes[i]), 0.35, noise, 1.0, 0.35), i * 0.045, 0.45);
  mix.Add(FilteredNoise(0.42, 5200.0, 7000.0, noise, 0.03, 7.0, true), 0.0, 0.35);
  return Finish(mix);
}

// A cannon: a deep drum boom and a burst of low noise.
Wave CannonShoot() {
  Noise noise(0xCA77);
  Mix mix(0.45);
  mix.Add(Drum(55.0, 0.45, noise, 0.6), 0.0, 0.9);
  mix.Add(FilteredNoise(0.32, 1800.0, 200.0, noise, 0.002, 11.0), 0.0, 0.7);
  return Finish(mix);
}

// An explosion: a long rumble of falling noise, a very low drum and crackle.
Wave ExplosionCannon() {
  Noise noise(0xE7B1);
  Mix mix(1.0);
  mix.Add(FilteredNoise(1.0, 2600.0, 110.0, noise, 0.004, 4.2), 0.0, 1.0);
  mix.Add(Drum(40.0, 0.85, noise, 0.8), 0.0, 0.9);
  mix.Add(FilteredNoise(0.5, 3200.0, 1400.0, noise, 0.002, 9.0, true), 0.02, 0.22);
  return Finish(mix);
}

// A forward button: one short high pluck.
Wave Click() {
  Noise noise(0xC11C);
  Mix mix(0.07);
  mix.Add(Pluck(NoteFrequency(88), 0.07, noise, 0.9, 0.06), 0.0);
  return Finish(mix, 0.7);
}

// A back or close button: two short plucks falling a fifth.
Wave BackClick() {
  Noise noise(0xBAC0);
  Mix mix(0.12);
  mix.Add(Pluck(NoteFrequency(83), 0.07, noise, 0.9, 0.06), 0.0);
  mix.Add(Pluck(NoteFrequency(76), 0.07, noise, 0.9, 0.06), 0.045);
  return Finish(mix, 0.7);
}

// The gate hit: a dull thud and two clashing low strings.
Wave Damage() {
  Noise noise(0xDA3A);
  Mix mix(0.4);
  mix.Add(Drum(70.0, 0.35, noise, 0.5), 0.0, 0.9);
  mix.Add(Pluck(NoteFrequency(57), 0.38, noise, 0.6, 0.3), 0.0, 0.35);
  mix.Add(Pluck(NoteFrequency(58), 0.38, noise, 0.6, 0.3), 0.0, 0.35);
  mix.Add(FilteredNoise(0.25, 900.0, 150.0, noise, 0.002, 14.0), 0.0, 0.5);
  return Finish(mix);
}

// A tower built: two hammer knocks, then plucks rising through the A minor chord.
Wave Build() {
  Noise noise(0xB11D);
  Mix mix(0.56);
  const Wave knock = Drum(160.0, 0.15, noise, 0.6);
  mix.Add(knock, 0.0, 0.8);
  mix.Add(knock, 0.09, 0.8);
  const int notes[] = {69, 72, 76, 81};
  for (int i = 0; i < 4; ++i)
    mix.Add(Pluck(NoteFrequency(notes[i]), 0.22, noise, 0.8, 0.3), 0.12 + i * 0.07, 0.5);
  return Finish(mix);
}

// The end of a battle: a plucked chord rising into a held A and E on the wind, over a drum.
Wave EndGame() {
  Noise noise(0xE9D0);
  Mix mix(2.6);
  const int rise[] = {57, 60, 64, 69, 72, 76};
  for (int i = 0; i < 6; ++i)
    mix.Add(Pluck(NoteFrequency(rise[i]), 1.6, noise, 0.7, 1.2), i * 0.09, 0.35);
  mix.Add(Drum(88.0, 0.6, noise, 0.3), 0.0, 0.5);
  mix.Add(Drum(88.0, 0.6, noise, 0.3), 0.55, 0.7);
  mix.Add(Pluck(NoteFrequency(45), 2.0, noise, 0.35, 2.0), 0.55, 0.5);
  mix.Add(Wind(NoteFrequency(69), 1.95, noise), 0.6, 0.4);
  mix.Add(Wind(NoteFrequency(76), 1.95, noise), 0.6, 0.35);
  return Finish(mix);
}

// The wizard's laugh: six breathy "ha"s, each falling, each lower than the last.
Wave WizardLaugh() {
  Noise noise(0x3A3A);
  Mix mix(1.1);
  for (int i = 0; i < 6; ++i) {
    const double at = i * 0.155;
    const int pitch = 81 - i;
    mix.Add(FilteredNoise(0.1, 2600.0, 1200.0, noise, 0.004, 22.0), at, 0.5);
    mix.Add(Wind(NoteFrequency(pitch), 0.13, noise, NoteFrequency(pitch - 4)), at + 0.01, 0.9);
  }
  return Finish(mix);
}

// A wave begins: a quickening roll on the high drum, a low hit and a two-note wind call.
Wave StartWave() {
  Noise noise(0x57A7);
  Mix mix(1.65);
  const Wave high = Drum(196.0, 0.2, noise, 0.55);
  const double roll[] = {0.0, 0.12, 0.22, 0.3, 0.36, 0.41, 0.45};
  for (int i = 0; i < 7; ++i)
    mix.Add(high, roll[i], 0.35 + 0.08 * i);
  mix.Add(Drum(88.0, 0.6, noise, 0.3), 0.5, 0.9);
  mix.Add(Wind(NoteFrequency(64), 0.35, noise), 0.5, 0.6);
  mix.Add(Wind(NoteFrequency(69), 0.8, noise), 0.85, 0.6);
  return Finish(mix);
}

// --- files ---

bool WriteWav(const std::filesystem::path& path, const Wave& wave) {
  std::vector<char> bytes;
  bytes.reserve(44 + wave.size() * 2);
  auto put16 = [&bytes](std::uint16_t value) {
    bytes.push_back(static_cast<char>(value & 0xFF));
    bytes.push_back(static_cast<char>(value >> 8));
  };
  auto put32 = [&put16](std::uint32_t value) {
    put16(static_cast<std::uint16_t>(value & 0xFFFF));
    put16(static_cast<std::uint16_t>(value >> 16));
  };
  auto tag = [&bytes](const char(&name)[5]) { bytes.insert(bytes.end(), name, name + 4); };
  const auto dataBytes = static_cast<std::uint32_t>(wave.size() * 2);
  tag("RIFF");
  put32(36 + dataBytes);
  tag("WAVE");
  tag("fmt ");
  put32(16);
  put16(1);  // PCM
  put16(1);  // mono
  put32(sound::kSampleRate);
  put32(sound::kSampleRate * 2);
  put16(2);
  put16(16);
  tag("data");
  put32(dataBytes);
  for (double sample : wave) {
    const double clamped = std::fmax(-1.0, std::fmin(1.0, sample));
    put16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clamped * 32767))));
  }
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // The file names are the ones the game's first scene loads (game/scenes/audio_clips.cpp).
  const struct {
    const char* name;
    Wave (*make)();
  } clips[] = {
      {"splash_music.wav", SplashMusic},
      {"menu_music.wav", MenuMusic},
      {"in_game_music.wav", InGameMusic},
      {"archer_shoot.wav", ArcherShoot},
      {"freez_shoot.wav", FreezShoot},
      {"cannon_shoot.wav", CannonShoot},
      {"explosion_cannon.wav", ExplosionCannon},
      {"click.wav", Click},
      {"back_click.wav", BackClick},
      {"damage.wav", Damage},
      {"build.wav", Build},
      {"end_game.wav", EndGame},
      {"wizard_laugh.wav", WizardLaugh},
      {"start_wave.wav", StartWave},
  };
  for (const auto& clip : clips) {
    if (!WriteWav(folder / clip.name, clip.make())) {
      std::fprintf(stderr, "%s: cannot write %s\n", argv[0], (folder / clip.name).c_str());
      return 1;
    }
  }
  return 0;
}
