/*
 * Checks the audio manager against a silent audio system that still records what was played, so no
 * sound device is needed. A shared scene stores a player, then creates the data store and the
 * manager and loads the clips. Tests call the manager and read back the mixer's counters, pitch
 * and volumes. Stored volumes reach the mixer at the first frame, so tests about them step the
 * world once first.
 */
#include "game/services/audio_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <set>

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/testing/test_world.h"
#include "game/data/app_data.h"
#include "game/data/player/new_player.h"
#include "game/data/save/save_system.h"
#include "game/scenes/audio_clips.h"
#include "platform/clock/fake_clock.h"
#include "platform/storage/fake_storage.h"
#include "tests/game/app_data_fixture.h"

namespace game {
namespace {

// The first scene's data store and audio manager over silent audio and the generated clips,
// with a player whose stored volumes `editPlayer` may change.
struct AudioScene {
  // Order matters here. The player is saved before the scene loads because the data store reads
  // its record as it wakes, and the audio system is added before the manager and clips that use
  // it.
  explicit AudioScene(const std::function<void(UserData&)>& editPlayer = {})
      : config(testing::MakeConfig()) {
    UserData player = CreateNewPlayer(config);
    if (editPlayer) editPlayer(player);
    SaveSystem(storage).SaveData(player);
    audio = &world.AddSystem(
        std::make_unique<engine::AudioSystem>(engine::AudioSystem::Options{.silent = true}));
    world.LoadScene("First", [&](engine::World& w) {
      data = &w.CreateObject("AppData").AddComponent<AppData>(config, storage, clock);
      manager = &w.CreateObject("AudioManager").AddComponent<AudioManager>();
      // Clips are written into the manager's fields, so the manager has to exist first.
      clipsLoaded = LoadAudioClips(w, *manager);
    });
  }

  GameConfig config;
  platform::FakeStorage storage;
  platform::FakeClock clock;
  // Members are destroyed in reverse order, so the world and its components go before the config,
  // storage and clock handed to the data store.
  engine::testing::TestWorld world;
  engine::AudioSystem* audio = nullptr;
  AppData* data = nullptr;
  AudioManager* manager = nullptr;
  int clipsLoaded = 0;
};

TEST(AudioManager, TheFirstSceneLoadsEveryClipOnce) {
  AudioScene scene;
  EXPECT_EQ(scene.clipsLoaded, 14);
  const AudioManager& m = *scene.manager;
  // A set drops duplicates, so 14 entries prove that no two fields share a clip. Id 0 stands for
  // no clip and must not appear.
  const std::set<engine::AudioClipId> clips = {
      m.inGameMusic, m.menuMusic,       m.splashMusic, m.cannonShoot, m.archerShoot,
      m.freezShoot,  m.explosionCannon, m.click,       m.backClick,   m.damage,
      m.build,       m.startWave,       m.endGame,     m.wizardLaugh};
  EXPECT_EQ(clips.size(), 14u) << "each field has a clip of its own";
  EXPECT_EQ(clips.count(0), 0u);
  for (engine::AudioClipId music : {m.inGameMusic, m.menuMusic, m.splashMusic})
    EXPECT_GE(scene.audio->FindClip(music)->seconds(), 30.0);
}

TEST(AudioManager, AMissingClipFolderLeavesTheManagerSilent) {
  engine::testing::TestWorld world;
  world.AddSystem(
      std::make_unique<engine::AudioSystem>(engine::AudioSystem::Options{.silent = true}));
  AudioManager* manager = nullptr;
  // Starting at -1 shows that the 0 checked below came from the loader and is not just the initial
  // value.
  int loaded = -1;
  world.LoadScene("First", [&](engine::World& w) {
    manager = &w.CreateObject("AudioManager").AddComponent<AudioManager>();
    loaded = LoadAudioClips(w, *manager, "/nonexistent/audio");
  });
  EXPECT_EQ(loaded, 0);
  // With no clips loaded these calls must be harmless: nothing starts and the counters stay at
  // zero.
  manager->StartMenuMusic();
  manager->Click();
  const auto* audio = world.GetSystem<engine::AudioSystem>();
  EXPECT_EQ(audio->musicStarts(), 0u);
  EXPECT_EQ(audio->effectsPlayed(), 0u);
}

TEST(AudioManager, TurretShootPicksTheClipOfTheProjectile) {
  AudioScene scene;
  const AudioManager& m = *scene.manager;
  const struct {
    ProjectileType type;
    engine::AudioClipId clip;
  } cases[] = {
      {ProjectileType::Archer, m.archerShoot}, {ProjectileType::Freez, m.freezShoot},
      {ProjectileType::Cannon, m.cannonShoot}, {ProjectileType::Bowling, m.cannonShoot},
      {ProjectileType::None, m.cannonShoot},
  };
  for (const auto& c : cases) {
    // The cannon clip serves three cases, so its count keeps growing across the loop. Comparing
    // with the count just before the shot checks this one alone.
    const std::uint64_t before = scene.audio->effectsPlayed(c.clip);
    scene.manager->TurretShoot(c.type);
    EXPECT_EQ(scene.audio->effectsPlayed(c.clip), before + 1) << static_cast<int>(c.type);
    EXPECT_EQ(scene.audio->music(), 0u) << "a shot is no music";
  }
  EXPECT_EQ(scene.audio->effectsPlayed(), std::size(cases));
}

TEST(AudioManager, EachEffectHasItsOwnPitchWithinRange) {
  AudioScene scene;
  // A fixed seed repeats the same 200 pitches on each run, so the spread checks below cannot fail
  // by chance.
  scene.world.random().Seed(7);
  std::set<float> pitches;
  for (int i = 0; i < 200; ++i) {
    scene.manager->Explosion();
    const float pitch = scene.audio->lastEffectPitch();
    EXPECT_GE(pitch, AudioManager::kMinEffectPitch);
    EXPECT_LE(pitch, AudioManager::kMaxEffectPitch);
    // The drawn pitch is also left on the effect source, so the source and the mixer agree.
    EXPECT_EQ(pitch, scene.manager->effectSource.pitch);
    pitches.insert(pitch);
  }
  EXPECT_GT(pitches.size(), 100u) << "pitches are drawn, not fixed";
  // Staying within the limits is not enough: the draws must also come near both ends, below 0.85
  // and above 1.15.
  EXPECT_LT(*pitches.begin(), 0.85f);
  EXPECT_GT(*pitches.rbegin(), 1.15f);
}

TEST(AudioManager, MusicLoopsAndRestartsWhenStartedAgain) {
  AudioScene scene;
  AudioManager& m = *scene.manager;
  m.StartSplashMusic();
  EXPECT_EQ(scene.audio->music(), m.splashMusic);
  EXPECT_TRUE(scene.audio->musicLooping());
  m.StartMenuMusic();
  m.StartMenuMusic();
  EXPECT_EQ(scene.audio->music(), m.menuMusic);
  // One splash start and two menu starts make 3. Asking for the track already playing is not
  // skipped.
  EXPECT_EQ(scene.audio->musicStarts(), 3u) << "the same track started twice starts over";
  m.StartGamePlayMusic();
  EXPECT_EQ(scene.audio->music(), m.inGameMusic);
  EXPECT_EQ(scene.audio->effectsPlayed(), 0u);
}

TEST(AudioManager, StoredVolumesApplyAtTheFirstFrameClamped) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    float music, effect;
    float expectedMusic, expectedEffect;
  } cases[] = {
      {0.6f, 0.5f, 0.6f, 0.5f},
      {0.0f, 1.0f, 0.0f, 1.0f},
      {1.7f, -0.3f, 1.0f, 0.0f},
      {nan, std::numeric_limits<float>::infinity(), 0.0f, 0.0f},
  };
  for (const auto& c : cases) {
    // Each case needs a new scene, because the stored volumes are applied at a scene's first
    // frame.
    AudioScene scene([&](UserData& player) {
      player.soundMusic = c.music;
      player.soundEffect = c.effect;
    });
    // Until its first frame the manager leaves the mixer as it is.
    EXPECT_EQ(scene.audio->musicVolume(), 1.0f);
    scene.world.StepFrames(1);
    EXPECT_FLOAT_EQ(scene.audio->musicVolume(), c.expectedMusic) << c.music;
    EXPECT_FLOAT_EQ(scene.audio->effectVolume(), c.expectedEffect) << c.effect;
  }
}

TEST(AudioManager, VolumeSettersTakeEffectAtOnceAndStoreNothing) {
  AudioScene scene;
  scene.world.StepFrames(1);
  scene.manager->StartMenuMusic();
  // The count is taken after the first frame, so writes made during start-up do not affect the
  // comparison.
  const int writes = scene.storage.replaceCount();
  scene.manager->SetMusicVolume(0.25f);
  scene.manager->SetEffectVolume(2.0f);
  EXPECT_FLOAT_EQ(scene.manager->musicSource.volume(), 0.25f);
  // The setter clamps as loading does, so 2.0 becomes 1.0.
  EXPECT_FLOAT_EQ(scene.manager->effectSource.volume(), 1.0f);
  EXPECT_EQ(scene.storage.replaceCount(), writes) << "nothing is written";
  // The player record keeps the new player's 0.6 and 0.5. Storing a chosen volume is a separate
  // step through the data store.
  EXPECT_FLOAT_EQ(scene.data->userData().soundMusic, 0.6f);
  EXPECT_FLOAT_EQ(scene.data->userData().soundEffect, 0.5f);
}

TEST(AudioManager, OneManagerServesEveryScene) {
  AudioScene scene;
  scene.world.LoadScene("Game", [](engine::World& w) { w.CreateObject("Battle"); });
  // The manager must outlive the scene that created it, with its clips still loaded, so the click
  // below plays without loading them again.
  EXPECT_EQ(AudioManager::Instance(scene.world), scene.manager);
  scene.manager->Click();
  EXPECT_EQ(scene.audio->effectsPlayed(scene.manager->click), 1u);
}

}  // namespace
}  // namespace game
