/*
 * Fills the audio manager's clip fields from a fixed table of file names. One loop loads each file
 * through the audio system, as music or as a clip, and writes the returned id into the field named
 * by the row. Rows are independent, so one failed file does not stop the rest.
 */
#include "game/scenes/audio_clips.h"

#include <string>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/services/audio_manager.h"

namespace game {

// The folder comes from a macro that must be defined when this is compiled, so the default path is
// fixed in the program.
std::filesystem::path AudioClipFolder() {
  return GATEHOLD_AUDIO_DIR;
}

int LoadAudioClips(engine::World& world, AudioManager& audio, const std::filesystem::path& folder) {
  auto* system = world.GetSystem<engine::AudioSystem>();
  if (system == nullptr) return 0;
  // The file names are those tools/sound_generator.cpp writes.
  const struct {
    const char* file;
    // A pointer to member lets one loop fill different fields; a new clip needs just one more row.
    engine::AudioClipId AudioManager::*clip;
    bool music = false;  // read from its file as it plays
  } clips[] = {
      {"in_game_music.wav", &AudioManager::inGameMusic, true},
      {"menu_music.wav", &AudioManager::menuMusic, true},
      {"splash_music.wav", &AudioManager::splashMusic, true},
      {"cannon_shoot.wav", &AudioManager::cannonShoot},
      {"archer_shoot.wav", &AudioManager::archerShoot},
      {"freez_shoot.wav", &AudioManager::freezShoot},
      {"explosion_cannon.wav", &AudioManager::explosionCannon},
      {"click.wav", &AudioManager::click},
      {"back_click.wav", &AudioManager::backClick},
      {"damage.wav", &AudioManager::damage},
      {"build.wav", &AudioManager::build},
      {"start_wave.wav", &AudioManager::startWave},
      {"end_game.wav", &AudioManager::endGame},
      {"wizard_laugh.wav", &AudioManager::wizardLaugh},
  };
  int loaded = 0;
  for (const auto& entry : clips) {
    std::string error;
    const std::string path = (folder / entry.file).string();
    const engine::AudioClipId id =
        entry.music ? system->LoadMusic(path, error) : system->LoadClip(path, error);
    // An id of 0 means the load failed. Skipping here leaves the field as it was and the file
    // uncounted, so one bad file out of the 14 gives 13.
    if (id == 0) {
      engine::Log::Error("audio: {}", error);
      continue;
    }
    // Member access binds before `.*`, so `entry.clip` is read first and then applied to `audio`.
    audio.*entry.clip = id;
    ++loaded;
  }
  return loaded;
}

}  // namespace game
