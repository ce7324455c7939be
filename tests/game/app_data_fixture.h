#pragma once

// A data store over an in-memory data folder, with a small configuration, recording battle
// and home interfaces, and counters of the player-file writes and change events.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/testing/test_world.h"
#include "game/battle_ui/game_ui.h"
#include "game/data/app_data.h"
#include "game/data/config/game_config.h"
#include "game/data/player/new_player.h"
#include "game/data/save/json_fields.h"
#include "game/data/save/save_crypto.h"
#include "game/data/save/save_system.h"
#include "game/home/main_ui.h"
#include "platform/clock/fake_clock.h"
#include "platform/storage/fake_storage.h"

namespace game::testing {

inline UpgradeValue Step(int price, TypeCurrency currency, float percent) {
  return UpgradeValue{price, currency, percent, 0};
}

inline MissionItem Mission(MissionType type, int target) {
  MissionItem mission;
  mission.MissionType = type;
  mission.TargetValue = target;
  return mission;
}

// Archer: three levels (the first free), upgrade lines for levels 0 and 1 only.
// Cannon: two levels, no upgrade lines. Level "1" allows two Archer levels and three Cannon
// levels; the tutorial "0" one Archer level; dungeon "13" one Cannon level.
// Energy: 2 s per unit, capacity 10. Abilities Dinamit (one upgrade line), Fire, SlowZone.
// Chest 0: kill 10 and 12 Orcs, use Archer level 2. Chest 1: first Dinamit damage step,
// two slots, three stars in level 1, and an upgrade-tower mission.
inline GameConfig MakeConfig() {
  GameConfig config;

  TowerData archer;
  archer.towerType = TowerType::Archer;
  archer.sprite = "towers/archer";
  archer.coin = 70;
  archer.levels.resize(3);
  for (int i = 0; i < 3; ++i) {
    archer.levels[static_cast<std::size_t>(i)].sprite = "towers/archer_" + std::to_string(i + 1);
    archer.levels[static_cast<std::size_t>(i)].towerPrice.price = i == 0 ? 0 : 300;
  }
  UpgradeTowerData damage0{
      "",
      "",
      "",
      TypeUpgrade::Damage,
      {Step(100, TypeCurrency::Gold, 10.0f), Step(20, TypeCurrency::Gem, 20.0f)}};
  UpgradeTowerData fireRate0{
      "", "", "", TypeUpgrade::FireRate, {Step(150, TypeCurrency::Gold, 25.0f)}};
  UpgradeTowerData damage1{"", "", "", TypeUpgrade::Damage, {Step(400, TypeCurrency::Gold, 15.0f)}};
  archer.TowerUpgradeData = TowerUpgradeData{
      {UpgradeTowerLevel{0, {damage0, fireRate0}}, UpgradeTowerLevel{1, {damage1}}}};
  config.towers.towers.push_back(archer);

  TowerData cannon;
  cannon.towerType = TowerType::Cannon;
  cannon.sprite = "towers/cannon";
  cannon.coin = 90;
  cannon.levels.resize(2);
  cannon.levels[1].towerPrice.price = 500;
  config.towers.towers.push_back(cannon);

  LevelData level1;
  level1.nameLevel = "1";
  level1.turretLevels = {{TowerType::Archer, 2}, {TowerType::Cannon, 3}};
  LevelData level2;
  level2.nameLevel = "2";
  level2.turretLevels = {{TowerType::Cannon, 1}};
  config.levels.Levels = {level1, level2};
  config.levels.tuorialLevel.nameLevel = "0";
  config.levels.tuorialLevel.turretLevels = {{TowerType::Archer, 1}};
  DungeonData dungeon;
  dungeon.nameLevel = "13";
  dungeon.turretLevels = {{TowerType::Cannon, 1}};
  config.levels.dungeons = {dungeon};

  config.abilities.EnergyProductionPerSecond = 2.0f;
  config.abilities.EnergyCapacity = 10.0f;
  config.abilities.EnergyUpgrade.energyProduction = {Step(50, TypeCurrency::Gold, 10.0f),
                                                     Step(80, TypeCurrency::Gem, 20.0f)};
  config.abilities.EnergyUpgrade.energyCapacity = {Step(100, TypeCurrency::Gold, 50.0f),
                                                   Step(200, TypeCurrency::Gem, 100.0f)};
  AbilityData dinamit;
  dinamit.abilityType = AbilityType::Dinamit;
  dinamit.abilityUpgrade = AbilityUpgrade{{AbilityUpgradeData{
      "",
      "",
      "",
      AbilityItemType::Damage,
      {Step(60, TypeCurrency::Gold, 5.0f), Step(9, TypeCurrency::Gem, 12.0f)}}}};
  AbilityData fire;
  fire.abilityType = AbilityType::Fire;
  AbilityData slow;
  slow.abilityType = AbilityType::SlowZone;
  config.abilities.ablities = {dinamit, fire, slow};

  MissionItem kill10 = Mission(MissionType::KillEnemy, 10);
  kill10.Enemy = EnemyType::Orc;
  kill10.Description = "kill10";
  MissionItem kill12 = kill10;
  kill12.TargetValue = 12;
  kill12.Description = "kill12";
  MissionItem useArcher2 = Mission(MissionType::UseTower, 2);
  useArcher2.Tower = TowerType::Archer;
  useArcher2.Description = "useArcher2";
  config.missions.Missions.push_back({"", "", 100, 5, {kill10, kill12, useArcher2}});

  MissionItem dinamitStep0 = Mission(MissionType::UpgradeAbility, 0);
  dinamitStep0.Ability = AbilityType::Dinamit;
  dinamitStep0.AbilityUpgrade = AbilityItemType::Damage;
  dinamitStep0.Description = "dinamitStep0";
  MissionItem twoSlots = Mission(MissionType::FreeSlotAbility, 2);
  twoSlots.Description = "twoSlots";
  MissionItem level1Stars = Mission(MissionType::CompleteLevel, 1);
  level1Stars.Description = "level1Stars";
  MissionItem upgradeTower = Mission(MissionType::UpgradeTower, 1);
  upgradeTower.Description = "upgradeTower";
  config.missions.Missions.push_back(
      {"", "", 50, 1, {dinamitStep0, twoSlots, level1Stars, upgradeTower}});
  return config;
}

class RecordingGameUI : public GameUI {
 public:
  void ShowMissionDone(const MissionItem& mission) override {
    missionsDone.push_back(mission.Description);
  }
  void ShowMiniShop(TypeCurrency currency) override { miniShops.push_back(currency); }

  std::vector<std::string> missionsDone;
  std::vector<TypeCurrency> miniShops;
};

class RecordingMainUI : public MainUI {
 public:
  void ShowMissionDone(const MissionItem& mission) override {
    missionsDone.push_back(mission.Description);
  }
  void ShowMiniShop(TypeCurrency currency) override { miniShops.push_back(currency); }
  void CheckAndShowOfferPackForce() override { ++offerChecks; }

  std::vector<std::string> missionsDone;
  std::vector<TypeCurrency> miniShops;
  int offerChecks = 0;
};

struct AppDataFixture {
  // The new player of the configuration, edited by `edit`, saved, then loaded by the store.
  explicit AppDataFixture(const std::function<void(UserData&)>& edit = {}) {
    start = CreateNewPlayer(config);
    if (edit) edit(start);
    SaveSystem(storage).SaveData(start);
    data = &world.CreateObject("AppData").AddComponent<AppData>(config, storage, clock);
    subscription = data->SubscribeChangeResource([this] {
      ++events;
      writesAtLastEvent = writes();
    });
    writesAtStart = storage.replaceCount();
  }

  RecordingGameUI& AddBattle() {
    return world.CreateObject("GameUI").AddComponent<RecordingGameUI>();
  }
  RecordingMainUI& AddHome() {
    return world.CreateObject("MainUI").AddComponent<RecordingMainUI>();
  }

  int writes() const { return storage.replaceCount() - writesAtStart; }

  // The player file as it stands now.
  UserData Saved() {
    const auto plain = SaveCrypto::Decrypt(storage.files().at(std::string(SaveSystem::kSavePath)));
    EXPECT_TRUE(plain.has_value());
    const auto json = ParseSaveText(plain.value_or(""));
    EXPECT_TRUE(json.has_value());
    return json ? json->get<UserData>() : UserData{};
  }

  GameConfig config = MakeConfig();
  platform::FakeStorage storage;
  platform::FakeClock clock;
  engine::testing::TestWorld world;
  UserData start;
  AppData* data = nullptr;
  engine::Subscription subscription;
  int writesAtStart = 0;
  int events = 0;
  int writesAtLastEvent = -1;
};

// One operation as a change of the player's record: from the new player edited by `start`,
// `run` must leave the new player edited by `end` (in memory, and in the file when it writes),
// with `writes` player-file writes and `events` change events, each after the writes.
struct OperationCase {
  const char* name;
  std::function<void(UserData&)> start;
  std::function<void(AppData&)> run;
  std::function<void(UserData&)> end;
  int writes;
  int events;
  // Writes done when the last event came; -1: all of them.
  int writesBeforeEvent = -1;
};

inline void CheckOperation(const OperationCase& c) {
  SCOPED_TRACE(c.name);
  AppDataFixture f(c.start);
  const UserData before = f.data->userData();
  c.run(*f.data);
  UserData expected = before;
  if (c.end) c.end(expected);
  EXPECT_EQ(f.data->userData(), expected);
  EXPECT_EQ(f.writes(), c.writes);
  EXPECT_EQ(f.events, c.events);
  if (c.events > 0) {
    EXPECT_EQ(f.writesAtLastEvent, c.writesBeforeEvent < 0 ? c.writes : c.writesBeforeEvent)
        << "the event came before the write";
  }
  EXPECT_EQ(f.Saved(), c.writes > 0 ? expected : before);
}

}  // namespace game::testing
