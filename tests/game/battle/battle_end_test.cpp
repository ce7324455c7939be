/*
 * Checks how GameManager ends, revives, restarts, saves and reloads a battle in the real scene.
 * GameManager keeps a snapshot of coins, health, energy and towers from the start of the wave:
 * SaveGame writes that snapshot, not the live values, and ResetLoadWave restores a stored
 * checkpoint and takes the snapshot again. Most tests boot through EndBattle, call Play to get the
 * waves running, then read GameUI's request counters, the time scale and the checkpoint in
 * storage. The tower test uses TowerBattle, because it has to build a tower.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/input.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/testing/test_world.h"
#include "engine/ui/button.h"
#include "game/battle/camera_adjust.h"
#include "game/battle/enemy_manager.h"
#include "game/battle/game_manager.h"
#include "game/battle/path_manager.h"
#include "game/battle/wave_manager.h"
#include "game/battle_ui/game_ui.h"
#include "game/battle_ui/loading_view.h"
#include "game/battle_ui/next_wave_view.h"
#include "game/battle_ui/top_button_action.h"
#include "game/data/app_data.h"
#include "game/data/save/save_system.h"
#include "game/prefabs/battle_prefabs.h"
#include "game/scenes/game_scene.h"
#include "platform/clock/fake_clock.h"
#include "platform/storage/fake_storage.h"
#include "tests/game/battle/battle_fixture.h"
#include "tests/game/battle/tower_battle_fixture.h"

namespace game {
namespace {

using testing::Entry;
using testing::MakeEnemyData;
using testing::MakePath;

// Valid wave indexes run from 0 to 5. The checkpoint tests use 5 as the last wave and 6 as the
// first index out of range.
constexpr int kWaves = 6;

// Builds a level with 12 health and 200 coins, the values a fresh start or a restart must return
// to.
LevelData EndLevel(std::string name) {
  LevelData level;
  level.nameLevel = std::move(name);
  level.coin = 200;
  level.health = 12;
  level.map.backgroundScale = {1, 1, 1};
  level.map.PathsList = {MakePath({{-8, 0}, {0, 0}, {8, 0}})};
  for (int w = 0; w < kWaves; ++w) {
    WaveData wave;
    // Two orcs, the first after two seconds and the next one second later.
    wave.EnemiesWave = {Entry(EnemyType::Orc, 2, 1, 1.0f, 2.0f)};
    level.waves.push_back(wave);
  }
  MapItem road;
  road.position = {0, 0, 0};
  road.scale = {16, 1, 1};
  MapItem gate;
  // The gate stands at the path's last point, where enemies arrive.
  gate.position = {8, 0, 0};
  gate.itemType = MapItemType::Gate;
  level.map.mapItems = {road, gate};
  return level;
}

// Holds the tutorial level "0", one normal level "1" and a dungeon, so one configuration serves
// every EndBattle.
GameConfig EndConfig() {
  GameConfig config;
  config.levels.tuorialLevel = EndLevel("0");
  config.levels.Levels = {EndLevel("1")};
  DungeonData dungeon;
  // Assigns only the LevelData part of the dungeon and leaves its own fields at their defaults. It
  // shares the name "1" with the normal level, so the dungeon flag is what tells the two apart.
  static_cast<LevelData&>(dungeon) = EndLevel("1");
  config.levels.dungeons = {dungeon};
  config.enemies.enemies = {MakeEnemyData(EnemyType::Orc, 2.0f, 10, 2, 7)};
  // One deck ability, so the checkpoint's energy and cooldown have a bar to come back to.
  AbilityData dynamite;
  dynamite.abilityType = AbilityType::Dinamit;
  dynamite.prefab = "DinamitAbility";
  dynamite.duration = 2;
  dynamite.coolDown = 10;
  dynamite.energy = 4;
  config.abilities.ablities = {dynamite};
  // The checkpoint's energy of 40 has to fit under this capacity to come back unchanged.
  config.abilities.EnergyCapacity = 50;
  config.abilities.EnergyProductionPerSecond = 2;
  // Three consumables, so the checkpoint's price steps have a bag to come back to.
  for (auto [type, prefab] :
       {std::pair{ConsumableAbilityType::Shirinker, "ShirinkerConsumableAbility"},
        std::pair{ConsumableAbilityType::BoostTurret, "BoostTurretConsumableAbility"},
        std::pair{ConsumableAbilityType::BoostMoney, "BoostMoenyConsumableAbility"}}) {
    ConsumableAbilityData item;
    item.ConsumableAbilityType = type;
    item.Prefab = prefab;
    item.Duration = 5;
    // Three price steps make the indexes 0 to 2 valid, which covers the checkpoint's 1, 0 and 2.
    item.Prices = {1, 2, 3};
    config.consumableAbilities.Abilities.push_back(item);
  }
  return config;
}

// Every restored amount differs from a fresh start (7 health against 12, 345 coins against 200, 40
// energy against 0), so a test can tell a restore from a new battle.
SaveGameData Checkpoint(int wave) {
  SaveGameData saved;
  saved.levelName = "1";
  saved.waveIndex = wave;
  saved.health = 7;
  saved.coin = 345;
  saved.energy = 40;
  saved.timeAbilities = {{AbilityType::Dinamit, 0.25f}};
  // One price step for each of the three consumables in the configuration, all different from one
  // another so that a mixed-up order would show.
  saved.priceIndexItems = {1, 0, 2};
  return saved;
}

// The real battle scene over a data store with an in-memory data folder, booted and with the
// loading screen tapped away.
struct EndBattle {
  // Declared before the world, as are the storage and clock, because the scene's parts are handed
  // them and the world must be destroyed first.
  GameConfig config = EndConfig();
  platform::FakeStorage storage;
  platform::FakeClock clock;
  engine::testing::TestWorld world;
  engine::Input* input = nullptr;
  AppData* data = nullptr;

  // An empty checkpoint starts a fresh battle. A given one is stored before the battle scene
  // loads, so the battle boots from it.
  explicit EndBattle(bool dungeon = false, std::optional<SaveGameData> checkpoint = {},
                     const std::string& level = "1") {
    input = &world.AddSystem(std::make_unique<engine::Input>());
    world.AddSystem(std::make_unique<engine::Physics2D>(world));
    UserData player = CreateNewPlayer(config);
    // The ability must be both owned and selected to be in the deck, otherwise its saved cooldown
    // would have nowhere to return to.
    player.takenAbilities = player.selectAbilities = {AbilityType::Dinamit};
    SaveSystem(storage).SaveData(player);
    data = &testing::LoadBattle(world, config, storage, clock, level, dungeon,
                                checkpoint ? &*checkpoint : nullptr);
    // Stops after 200 frames even if loading never finishes, so a broken boot fails in the checks
    // instead of hanging the run.
    for (int frame = 0; frame < 200 && !manager().loadingView->finished(); ++frame)
      world.StepFrames(1);
    // The loading screen waits for a tap; the two frames after it let the tap be handled before a
    // test begins.
    input->Tap({5, 5});
    world.StepFrames(2);
  }
  GameManager& gm() { return manager(); }
  GameManager& manager() { return *GameManager::Instance(world); }
  GameUI& ui() { return *manager().gameUI; }
  WaveManager& waves() { return *manager().waveManager; }
  float scale() { return world.time().timeScale(); }
  // Reads the stored checkpoint and is empty when there is none.
  std::optional<SaveGameData> saved() { return data->saveSystem().loadGameData(); }
  // The first marker tapped: the battle runs.
  void Play() { manager().StartRunWave(); }
};

TEST(GameManager, StarsFollowTheRemainingHealth) {
  struct Case {
    int health;
    int stars;
  };
  // The cases sit on both sides of each limit: 8 gives three stars and 7 two, 4 gives two and 3
  // one, 1 gives one and 0 none. Health below zero also gives none.
  for (const Case c : {Case{20, 3}, Case{8, 3}, Case{7, 2}, Case{4, 2}, Case{3, 1}, Case{1, 1},
                       Case{0, 0}, Case{-3, 0}}) {
    EXPECT_EQ(GameManager::StarsForHealth(c.health), c.stars) << c.health;
  }
}

TEST(GameManager, TheBattleEndTellsTheRewardScreenWinAndStarsOnceWithTimeStopped) {
  struct Case {
    int damage;
    bool win;
    // Differs from win in the last case only: 12 damage leaves no health, so a win call is still
    // shown as a loss with no stars.
    bool shownWin;
    int stars;
  };
  // Level health 12.
  for (const Case c : {Case{0, true, true, 3}, Case{5, true, true, 2}, Case{9, true, true, 1},
                       Case{9, false, false, 1}, Case{12, true, false, 0}}) {
    EndBattle b;
    b.Play();
    if (c.damage > 0) b.gm().SetDamage(c.damage);
    b.gm().ShowRewardScreen(c.win);
    // The repeated call must not raise a second request, so the counter stays at one.
    b.gm().ShowRewardScreen(c.win);
    EXPECT_EQ(b.ui().rewardScreenRequests(), 1) << c.damage;
    EXPECT_EQ(b.ui().lastWin(), c.shownWin) << c.damage;
    EXPECT_EQ(b.ui().lastStars(), c.stars) << c.damage;
    EXPECT_EQ(b.scale(), 0.0f);
  }
}

// Walks through fall, revive and second fall in a normal level, where a fallen gate opens the
// revive popup instead of ending the battle.
TEST(GameManager, AtZeroHealthALevelHoldsForTheReviveWhichStandsTheGateUpWithTen) {
  EndBattle b;
  b.Play();
  // Switches to double speed, so the check after the revive can tell the chosen speed from the
  // default of 1.
  b.gm().SpeedButton();
  // 12 - 11 leaves 1 health, so the gate holds and the call returns true. The next hit of 5 brings
  // it down and returns false.
  EXPECT_TRUE(b.gm().SetDamage(11));
  EXPECT_FALSE(b.gm().SetDamage(5)) << "the enemy stays at the gate";
  EXPECT_EQ(b.ui().revivePopupRequests(), 1);
  EXPECT_EQ(b.ui().rewardScreenRequests(), 0);
  EXPECT_EQ(b.scale(), 0.0f);

  b.gm().Revive();
  EXPECT_EQ(b.gm().Health(), 10) << "ten, not the level's twelve";
  EXPECT_EQ(b.scale(), 2.0f) << "play resumes at the chosen speed";
  // Exactly one object carries the tag, so the revive leaves no second gate behind.
  EXPECT_EQ(b.world.FindGameObjectsWithTag("Gate").size(), 1u);
  // Tells only whether an object with the effect's name exists, so the result is 0 or 1 and not a
  // true count.
  auto effects = [&] { return b.world.Find(kReviveParticleTemplate) != nullptr ? 1 : 0; };
  EXPECT_EQ(effects(), 1);
  b.world.AdvanceRealTime(0.6);  // 1.2 game seconds at speed 2
  EXPECT_EQ(effects(), 0);

  // The gate can fall again after a revive.
  EXPECT_TRUE(b.gm().SetDamage(9));
  EXPECT_FALSE(b.gm().SetDamage(1));
  EXPECT_EQ(b.ui().revivePopupRequests(), 2);
  b.gm().ShowRewardScreen(false);  // the popup's close
  EXPECT_FALSE(b.ui().lastWin());
  EXPECT_EQ(b.ui().lastStars(), 0);
}

// A dungeon has no revive and no reward screen. Both the fallen gate and the final win open the
// collect popup and start again from wave 0.
TEST(GameManager, InADungeonTheGateFallAndTheLastWaveRestartTheRun) {
  EndBattle b(true);
  b.Play();
  // Moves to wave 2 first, so the return to wave 0 can be seen.
  b.waves().NextWave();
  b.waves().NextWave();
  b.gm().AddCoin(9);  // skulls in a dungeon
  // Returns true although the gate fell, the opposite of a normal level, because the restart has
  // already put the gate back.
  EXPECT_TRUE(b.gm().SetDamage(12)) << "the enemy leaves with everyone else";
  EXPECT_EQ(b.ui().revivePopupRequests(), 0);
  EXPECT_EQ(b.ui().rewardScreenRequests(), 0);
  EXPECT_EQ(b.ui().collectPopupRequests(), 1);
  EXPECT_EQ(b.waves().CurrentWaveIndex(), 0);
  EXPECT_EQ(b.gm().Health(), 12);
  EXPECT_EQ(b.gm().Skull(), 9) << "the lobby clears the skulls, not the restart";
  EXPECT_EQ(b.scale(), 0.0f) << "until the first marker is tapped";
  EXPECT_TRUE(b.gm().SetDamage(1)) << "the gate stands again";

  b.gm().ShowRewardScreen(true);
  EXPECT_EQ(b.ui().collectPopupRequests(), 2);
  // The win is counted separately from the collect popup, which has by now opened once for the
  // fall and once for the win.
  EXPECT_EQ(b.ui().winDungeonRequests(), 1);
  EXPECT_EQ(b.ui().rewardScreenRequests(), 0);
}

TEST(GameManager, TheCheckpointHoldsTheStartOfTheWaveInProgress) {
  EndBattle b;
  b.Play();
  // Five steps from wave 0 reach index 5, the last wave.
  for (int w = 0; w < 5; ++w)
    b.waves().NextWave();
  ASSERT_EQ(b.waves().CurrentWaveIndex(), 5);
  // Read right after the wave begins, so it equals the snapshot. The coin, health and energy
  // changes that follow must not reach the checkpoint.
  const int coinAtStart = b.gm().Coin();
  b.gm().AddCoin(-150);
  b.gm().SetDamage(3);
  b.ui().SetEnergyAmount(77);
  ASSERT_TRUE(b.gm().SaveGame());
  const std::optional<SaveGameData> saved = b.saved();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->levelName, "1");
  EXPECT_EQ(saved->waveIndex, 5);
  EXPECT_EQ(saved->coin, coinAtStart);
  // The hit of 3 leaves 9 live health, but the checkpoint keeps the 12 the wave began with.
  EXPECT_EQ(saved->health, 12);
  EXPECT_EQ(saved->energy, 0);

  // Reloading the wave in progress: the start values come back and the snapshot is taken
  // again, so a later save writes what is now on the field.
  b.gm().ResetLoadWave();
  EXPECT_EQ(b.gm().Coin(), coinAtStart);
  EXPECT_EQ(b.gm().Health(), 12);
  EXPECT_EQ(b.waves().CurrentWaveIndex(), 5);
  EXPECT_TRUE(b.waves().isRunWave()) << "the spawns go on when play resumes";
  EXPECT_TRUE(b.data->userData().useSaveLoad);
}

TEST(GameManager, ACheckpointComesBackWholeAndIsSavedAgainUnchanged) {
  const SaveGameData original = Checkpoint(3);
  EndBattle b(false, original);
  EXPECT_EQ(b.gm().Health(), 7);
  EXPECT_EQ(b.gm().Coin(), 345);
  EXPECT_EQ(b.ui().GetEnergyCount(), 40);
  ASSERT_TRUE(b.gm().SaveGame());
  // Compares the whole record, including cooldowns and price steps, so a field lost on the way in
  // or out fails here. An empty result would not be equal either.
  EXPECT_EQ(b.saved(), original);

  // Reloaded over another wave: a fresh snapshot of what was restored.
  b.gm().Revive();
  b.waves().NextWave();
  b.gm().AddCoin(500);
  // Overwrites the stored checkpoint with the changed state, so the original has to be put back
  // before the reload.
  ASSERT_TRUE(b.gm().SaveGame());
  b.data->saveSystem().SetSaveGameData(original);
  b.gm().ResetLoadWave();
  EXPECT_EQ(b.waves().CurrentWaveIndex(), 3);
  EXPECT_EQ(b.gm().startWaveCoin(), 345);
  EXPECT_EQ(b.gm().startWaveHealth(), 7);
  EXPECT_EQ(b.gm().startEnergy(), 40);
  ASSERT_TRUE(b.gm().SaveGame());
  EXPECT_EQ(b.saved(), original);
}

TEST(GameManager, RestartFromAnyWaveIsAFreshStartAndSnapshotsIt) {
  // Starts once from wave 0 and once from a later wave, since the restart must drop the restored
  // values in both cases.
  for (const int from : {0, 3}) {
    EndBattle b(false, Checkpoint(from));
    b.Play();
    b.gm().AddCoin(-100);
    b.gm().RestartGame();
    EXPECT_EQ(b.waves().CurrentWaveIndex(), 0) << from;
    EXPECT_FALSE(b.waves().isRunWave()) << from;
    EXPECT_EQ(b.gm().Health(), 12) << from;
    EXPECT_EQ(b.gm().Coin(), 200) << from;
    EXPECT_EQ(b.scale(), 0.0f) << from;
    EXPECT_TRUE(b.gm().pathManager->GetNextWaveByIndex(0)->shown()) << from;
    // In a normal level the restart opens no collect popup, unlike in a dungeon.
    EXPECT_EQ(b.ui().collectPopupRequests(), 0);
    // Saving straight after the restart proves that the snapshot was renewed: 200 coins and 12
    // health, not the 345 and 7 the battle was loaded with.
    ASSERT_TRUE(b.gm().SaveGame());
    const std::optional<SaveGameData> saved = b.saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->waveIndex, 0);
    EXPECT_EQ(saved->health, 12) << from;
    EXPECT_EQ(saved->coin, 200) << from;
    EXPECT_EQ(saved->energy, 0) << from;
  }
}

// Later waves go on running after a reload. Wave 0 instead stops time and shows its marker, while
// still taking its health of 7 from the checkpoint.
TEST(GameManager, ReloadingWaveZeroWaitsForItsMarkerAsAFreshStartDoes) {
  EndBattle b;
  b.Play();
  b.waves().NextWave();
  b.data->saveSystem().SetSaveGameData(Checkpoint(0));
  b.gm().ResetLoadWave();
  EXPECT_EQ(b.waves().CurrentWaveIndex(), 0);
  EXPECT_FALSE(b.waves().isRunWave());
  EXPECT_EQ(b.scale(), 0.0f);
  EXPECT_TRUE(b.gm().pathManager->GetNextWaveByIndex(0)->shown());
  EXPECT_EQ(b.gm().Health(), 7);
  EXPECT_EQ(b.gm().startWaveHealth(), 7);
}

TEST(GameManager, ADamagedOrForeignCheckpointIsNotUsed) {
  // Starts from five usable checkpoints and spoils one field in each, so every failure points to a
  // single check.
  std::vector<SaveGameData> bad(5, Checkpoint(2));
  bad[0].waveIndex = -1;
  // One past the last index, since six waves are numbered 0 to 5.
  bad[1].waveIndex = kWaves;
  bad[2].levelName = "2";
  bad[3].health = 0;
  bad[4].health = -4;
  for (std::size_t i = 0; i < bad.size(); ++i) {
    EndBattle b(false, bad[i]);
    EXPECT_EQ(b.gm().Health(), 12) << i;
    EXPECT_EQ(b.waves().CurrentWaveIndex(), 0) << i;
    b.Play();
    b.waves().NextWave();
    b.gm().AddCoin(-20);
    b.gm().ResetLoadWave();
    // 200 starting coins less 20. A restore would have given 345, and a restart 200.
    EXPECT_EQ(b.gm().Coin(), 180) << i << ": nothing restored";
    EXPECT_EQ(b.waves().CurrentWaveIndex(), 1) << i << ": the wave state stays";
  }
}

TEST(GameManager, NoCheckpointIsSavedInADungeon) {
  EndBattle b(true);
  b.Play();
  EXPECT_FALSE(b.gm().SaveGame());
  EXPECT_FALSE(b.saved());
}

TEST(GameManager, TheTutorialLevelSavesNoCheckpointAndItsSaveButtonStaysOff) {
  EndBattle b(false, {}, "0");
  b.Play();
  b.waves().NextWave();
  b.world.StepFrames(3);
  const engine::Button& save = *b.ui().topButtonAction->saveButton;
  EXPECT_FALSE(save.interactable()) << "the second wave enables it in every other level";
  EXPECT_FALSE(b.gm().SaveGame());
  // Looks for the file itself, so this also rules out a checkpoint that was written but cannot be
  // read.
  EXPECT_FALSE(b.storage.Exists(SaveSystem::kSaveGamePath));

  // Runs the same steps in an ordinary level, which shows that the button stays off above because
  // of the tutorial and not because of the timing.
  EndBattle level(false, {}, "1");
  level.Play();
  level.waves().NextWave();
  level.world.StepFrames(3);
  EXPECT_TRUE(level.ui().topButtonAction->saveButton->interactable());
}

// The shake is a view offset kept apart from the camera's position. Moving the camera halfway
// through must therefore survive when the shake ends.
TEST(GameManager, TheGateShakesTheViewAndADragDuringItKeepsItsPlace) {
  EndBattle b;
  b.Play();
  engine::Camera& eye = *b.gm().camera;
  b.gm().cameraFix->SetActive(false);  // the test moves the camera itself, as a drag would
  const engine::Vec3 before = eye.transform().position();
  const engine::Vec3 dragged = before + engine::Vec3{1.5f, 0.0f, 0.0f};
  ASSERT_TRUE(b.gm().SetDamage(1));
  // Remembers whether any frame had an offset, because by the last frame it is back at zero.
  bool shook = false;
  // Thirty frames at 1/60 of a second cover half a second, long enough for the shake to finish.
  // The camera is moved on the fourth frame, while it should still be running.
  for (int frame = 0; frame < 30; ++frame) {
    b.world.AdvanceRealTime(1.0 / 60.0);
    shook = shook || eye.viewOffset() != engine::Vec2{};
    if (frame == 3) eye.transform().SetPosition(dragged);
  }
  EXPECT_TRUE(shook);
  EXPECT_EQ(eye.viewOffset(), engine::Vec2{}) << "the shake ends on the camera's own view";
  EXPECT_EQ(eye.transform().position(), dragged);
}

TEST(GameManager, QuittingALevelNotYetWonEndsTheWinStreak) {
  EndBattle b;
  // Each call adds one to the win streak, so two calls give the 2 checked next.
  b.data->CheckAndAddFreeConsumableAbility();
  b.data->CheckAndAddFreeConsumableAbility();
  ASSERT_EQ(b.data->countWin(), 2);
  b.data->UseSaveLoad();  // writes the player file
  // Confirms that the file holds the streak before quitting; without this the zero below could
  // come from a streak that was never written.
  ASSERT_EQ(SaveSystem(b.storage).LoadData(b.config).countWin, 2);
  b.world.Quit();  // the data store goes with everything else: read the saved player
  const UserData saved = SaveSystem(b.storage).LoadData(b.config);
  EXPECT_EQ(saved.countWin, 0);
  // The free consumables that came with the streak go with it.
  EXPECT_TRUE(saved.freeConsumableAbilities.empty());
}

// Follows one tower through save, reload and restart. Like coins and health, towers are saved as
// they stood when the wave began.
TEST(GameManager, CheckpointTowersComeBackAtTheirPlacesAndARestartRemovesThem) {
  testing::TowerBattle b;
  b.StartFirstWave();
  b.manager->AddCoin(5000);
  b.Build(0, 0);
  b.world.AdvanceRealTime(1.0);  // the build drop ends
  ASSERT_EQ(b.towers->Towers().size(), 1u);
  EXPECT_TRUE(b.manager->startWaveTowers().empty()) << "built after the wave began";
  // The next wave takes a new snapshot, which now includes the tower, so the save that follows
  // contains it.
  b.manager->waveManager->NextWave();
  ASSERT_TRUE(b.manager->SaveGame());
  std::optional<SaveGameData> saved = b.data->saveSystem().loadGameData();
  ASSERT_TRUE(saved);
  ASSERT_EQ(saved->towers.size(), 1u);
  const BaseTower& built = *b.towers->Towers()[0];
  EXPECT_EQ(saved->towers[0].towerType, built.GetTowerType());
  EXPECT_EQ(saved->towers[0].position.x, built.transform().position().x);
  EXPECT_EQ(saved->towers[0].position.y, built.transform().position().y);

  // A tower type the configuration does not know is skipped; the rest comes back, and the
  // snapshot taken while it still drops into place keeps the place it drops to.
  SaveGameData withUnknown = *saved;
  // Added after the valid tower, so the list holds two entries and only the known one should be
  // rebuilt.
  withUnknown.towers.push_back({static_cast<TowerType>(77), 0, {0.0f, 0.0f}});
  b.data->saveSystem().SetSaveGameData(withUnknown);
  b.manager->ResetLoadWave();
  ASSERT_EQ(b.towers->Towers().size(), 1u);
  EXPECT_EQ(b.manager->startWaveTowers(), saved->towers);
  ASSERT_TRUE(b.manager->SaveGame());
  // Saving again gives back the earlier checkpoint, without the unknown tower and with the
  // position unchanged.
  EXPECT_EQ(b.data->saveSystem().loadGameData(), saved);

  b.manager->RestartGame();
  EXPECT_TRUE(b.towers->Towers().empty());
  EXPECT_TRUE(b.manager->startWaveTowers().empty());

  // A restart from wave 0 with a restored tower snapshots the empty field as well.
  saved->waveIndex = 0;
  b.data->saveSystem().SetSaveGameData(*saved);
  b.manager->ResetLoadWave();
  // The restored tower is in the snapshot first, so the empty list after the restart shows that it
  // was removed.
  ASSERT_EQ(b.manager->startWaveTowers().size(), 1u);
  b.manager->RestartGame();
  EXPECT_TRUE(b.manager->startWaveTowers().empty());
}

}  // namespace
}  // namespace game
