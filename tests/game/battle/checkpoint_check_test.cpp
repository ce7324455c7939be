/*
 * Checks that a saved battle is taken up only when its values are possible, and that its towers
 * are fitted to the zones of the level. The first tests call the plain functions for limits, tower
 * placing and counter arithmetic. The last two plant a checkpoint in the fake storage before a
 * battle is built and look at what the battle started with. The two kinds of damage are treated
 * differently: an impossible number rejects the whole checkpoint, while surplus or stray towers
 * are dropped and the rest is kept.
 */
#include "game/battle/checkpoint_check.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

#include "game/battle/game_manager.h"
#include "game/battle/tower_manager.h"
#include "game/battle/wave_manager.h"
#include "game/data/config/level_resources.h"
#include "game/data/save/save_system.h"
#include "tests/game/battle/tower_battle_fixture.h"

namespace game {
namespace {

// Three waves make 0 to 2 the valid wave indexes; the name matches the one in Valid.
LevelData ThreeWaves() {
  LevelData level;
  level.nameLevel = "4";
  level.waves.resize(3);
  return level;
}

// A record that passes, with the wave at the last index and the energy at its capacity. Each case
// edits a fresh copy, so the edit alone decides the result.
SaveGameData Valid() {
  SaveGameData saved;
  saved.levelName = "4";
  saved.waveIndex = 2;
  saved.health = 7;
  saved.coin = 300;
  saved.energy = 10;
  return saved;
}

TEST(CheckpointCheck, RefusesValuesNoBattleCouldHaveSaved) {
  struct Case {
    const char* name;
    void (*edit)(SaveGameData&);
    bool fits;
  };
  const Case cases[] = {
      {"as saved", [](SaveGameData&) {}, true},
      {"no coins, no energy", [](SaveGameData& s) { s.coin = s.energy = 0; }, true},
      {"coins at the bound", [](SaveGameData& s) { s.coin = kMaxBattleCoins; }, true},
      {"coins past the bound", [](SaveGameData& s) { s.coin = kMaxBattleCoins + 1; }, false},
      {"coins at the int limit",
       [](SaveGameData& s) { s.coin = std::numeric_limits<std::int32_t>::max(); }, false},
      {"negative coins", [](SaveGameData& s) { s.coin = -5; }, false},
      {"energy past the capacity", [](SaveGameData& s) { s.energy = 11; }, false},
      {"negative energy", [](SaveGameData& s) { s.energy = -1; }, false},
      {"wave past the last", [](SaveGameData& s) { s.waveIndex = 3; }, false},
      {"negative wave", [](SaveGameData& s) { s.waveIndex = -1; }, false},
      {"fallen gate", [](SaveGameData& s) { s.health = 0; }, false},
  };
  const CheckpointLimits limits{.maxCoin = kMaxBattleCoins, .maxEnergy = 10};
  for (const Case& c : cases) {
    SaveGameData saved = Valid();
    c.edit(saved);
    EXPECT_EQ(CheckpointFits(saved, ThreeWaves(), limits), c.fits) << c.name;
  }
}

TEST(CheckpointCheck, PutsAtMostOneTowerOnEachFreeZoneNearest) {
  const std::vector<engine::Vec2> zones = {{0, 0}, {3, 0}, {0, 3}};
  // Order decides, not distance: the first tower is 0.14 away from the second zone and still takes
  // it from the next one, which stands exactly on it.
  const std::vector<TowerDataSave> towers = {
      {TowerType::Archer, 1, {3.1f, 0.1f}},   // beside the second zone: moved onto it
      {TowerType::Cannon, 0, {3.0f, 0.0f}},   // the second zone again: left out
      {TowerType::Freez, 2, {0.0f, 0.0f}},    // the first zone
      {TowerType::Archer, 0, {1.5f, 1.5f}},   // between zones, near none
      {TowerType::Bowling, 0, {0.0f, 2.9f}},  // the third zone
      {TowerType::Archer, 0, {0.0f, 0.0f}},   // every zone taken
  };
  const std::vector<TowerDataSave> placed = PlaceCheckpointTowers(towers, zones);
  // Type, level and input order are kept; the position becomes that of the zone.
  const std::vector<TowerDataSave> expected = {
      {TowerType::Archer, 1, {3.0f, 0.0f}},
      {TowerType::Freez, 2, {0.0f, 0.0f}},
      {TowerType::Bowling, 0, {0.0f, 3.0f}},
  };
  EXPECT_EQ(placed, expected);
  EXPECT_TRUE(PlaceCheckpointTowers(towers, {}).empty());
  // Comparisons with NaN are false, so a distance test written the wrong way round would let such
  // a tower through.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_TRUE(PlaceCheckpointTowers({{TowerType::Archer, 0, {nan, nan}}}, zones).empty());
}

TEST(CheckpointCheck, TwentyThousandTowersOnOneSpotCostOnePass) {
  // Each tower is 0.1 away from the zone at x = 2. Once that is taken the others must not spill
  // over to the neighbours at 0 and 4, which are 2.1 and 1.9 away.
  const std::vector<TowerDataSave> towers(20'000, {TowerType::Archer, 0, {2.1f, 0.0f}});
  std::vector<engine::Vec2> zones;
  for (int i = 0; i < 40; ++i)
    zones.push_back({static_cast<float>(i) * 2.0f, 0.0f});
  const std::vector<TowerDataSave> placed = PlaceCheckpointTowers(towers, zones);
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(placed[0].position, (engine::Vec2{2.0f, 0.0f}));
}

TEST(CheckpointCheck, CountersSaturateInsteadOfOverflowing) {
  // The sum is capped at the coin bound from above and at the int minimum from below. Zero is no
  // floor: 5 - 8 gives -3.
  EXPECT_EQ(AddToCounter(std::numeric_limits<std::int32_t>::max(), 8), kMaxBattleCoins);
  EXPECT_EQ(AddToCounter(kMaxBattleCoins - 1, 8), kMaxBattleCoins);
  EXPECT_EQ(AddToCounter(5, -8), -3);
  EXPECT_EQ(AddToCounter(5, 8), 13);
  EXPECT_EQ(AddToCounter(std::numeric_limits<std::int32_t>::min(), -1),
            std::numeric_limits<std::int32_t>::min());
}

// --- a battle of the shipped level "1" that starts from a planted checkpoint ---------------

struct Planted {
  SaveGameData saved;
  testing::TowerBattle battle;

  // The checkpoint is written by the storage callback handed to the battle's constructor, so the
  // battle finds it when it starts.
  explicit Planted(const SaveGameData& checkpoint)
      : saved(checkpoint),
        battle("1", {}, {}, false, [&checkpoint](platform::FakeStorage& storage) {
          // A failed ASSERT leaves just this lambda; the test itself goes on.
          ASSERT_TRUE(SaveSystem(storage).SetSaveGameData(checkpoint));
        }) {}
};

SaveGameData LevelOneCheckpoint() {
  SaveGameData saved;
  saved.levelName = "1";
  saved.waveIndex = 1;
  saved.health = 6;
  saved.coin = 345;
  return saved;
}

TEST(GameManager, ACheckpointWithImpossibleCoinsIsNotUsedAndTheBattleStarts) {
  for (const std::int32_t coin : {std::numeric_limits<std::int32_t>::max(), -5}) {
    SCOPED_TRACE(coin);
    SaveGameData saved = LevelOneCheckpoint();
    saved.coin = coin;
    Planted p(saved);
    const LevelData& level = *p.battle.data->GetLevelDataByName("1", false);
    // The checkpoint is refused as a whole: its health of 6 and wave 1 are valid on their own but
    // are not used either.
    EXPECT_FALSE(p.battle.manager->checkpoint());
    EXPECT_EQ(p.battle.manager->Coin(), level.coin);
    EXPECT_EQ(p.battle.manager->Health(), level.health);
    EXPECT_EQ(p.battle.manager->waveManager->CurrentWaveIndex(), 0);
    p.battle.StartFirstWave();
    // Kills pay even at the very top of the counter.
    p.battle.manager->AddCoin(std::numeric_limits<int>::max());
    // The counter already stands at its bound here, so adding 8 more must leave it there.
    p.battle.manager->AddCoin(8);
    EXPECT_EQ(p.battle.manager->Coin(), kMaxBattleCoins);
  }
}

TEST(GameManager, CheckpointTowersAreTrimmedToTheFreeZones) {
  // Twenty thousand towers on the first zone's spot, then towers far from every zone.
  const auto firstZone = [] {
    // A throwaway battle supplies the position, so the test does not depend on the level's
    // coordinates. The position is returned by value and outlives it.
    testing::TowerBattle probe;
    return probe.Zone(0).transform().position().xy();
  }();
  SaveGameData saved = LevelOneCheckpoint();
  saved.towers.assign(20'000, {TowerType::Archer, 0, firstZone});
  saved.towers.push_back({TowerType::Archer, 0, {500.0f, 500.0f}});
  saved.towers.push_back({TowerType::Cannon, 0, {-300.0f, 40.0f}});

  Planted p(saved);
  // Too many towers do not reject the checkpoint: the saved 345 coins are used, and 20,002 towers
  // shrink to one.
  ASSERT_TRUE(p.battle.manager->checkpoint());
  EXPECT_EQ(p.battle.manager->Coin(), 345);
  ASSERT_EQ(p.battle.towers->Towers().size(), 1u);
  EXPECT_EQ(p.battle.towers->Towers()[0]->restPosition().xy(), firstZone);
  // The restored tower occupies its zone just as a bought one does.
  EXPECT_FALSE(p.battle.Zone(0).IsActive());
}

}  // namespace
}  // namespace game
