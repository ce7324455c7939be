#pragma once

#include <filesystem>

namespace engine {
class World;
}

namespace game {

class AudioManager;

// Where the build writes the generated clips (tools/sound_generator.cpp).
std::filesystem::path AudioClipFolder();

// Loads the game's clips from `folder` into the world's AudioSystem and gives them to the
// manager's clip fields. Without an audio system the fields stay empty and the manager is
// silent; a clip that cannot be read is logged and stays empty. Returns how many loaded.
int LoadAudioClips(engine::World& world, AudioManager& audio,
                   const std::filesystem::path& folder = AudioClipFolder());

}  // namespace game
