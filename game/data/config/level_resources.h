#pragma once

#include <string>
#include <vector>

#include "game/data/config/config_types.h"
#include "game/data/config/enumerations.h"
#include "game/data/config/map_data.h"
#include "game/data/config/price_value.h"

namespace game {

// A tower allowed in a level and how many of its levels may be used there.
struct TurretLevel {
  TowerType turret = TowerType::None;
  int level = 0;

  bool operator==(const TurretLevel&) const = default;
};

struct EnemiesWaveData {
  EnemyType enemyType = EnemyType::None;
  int count = 0;
  // Counted from 1.
  int pathNumber = 1;
  // Seconds between two enemies of the group.
  float interval = 0.0f;
  // Seconds from the wave start to the first enemy.
  float timeToSpwn = 0.0f;

  bool operator==(const EnemiesWaveData&) const = default;
};

struct WaveData {
  std::vector<EnemiesWaveData> EnemiesWave;

  bool operator==(const WaveData&) const = default;
};

struct LevelData {
  // Decimal integer ("1", "2", ...); the tutorial level is "0".
  std::string nameLevel;
  int seasonLevel = 0;
  MapData map;
  int star = 0;
  // Battle coins at the start of a battle.
  int coin = 0;
  // Gate health at the start of a battle.
  int health = 0;
  int coinReward = 0;
  int gemReward = 0;
  // Deck ability granted by a win if not yet taken; None grants nothing.
  AbilityType abilityReward = AbilityType::None;
  std::vector<TurretLevel> turretLevels;
  std::vector<WaveData> waves;
  std::vector<AbilityType> reqiredAbilities;

  bool operator==(const LevelData&) const = default;
};

struct UpgradeDungeons {
  int Price = 0;
  float Percent = 0.0f;

  bool operator==(const UpgradeDungeons&) const = default;
};

struct RewardDungeon {
  // The wave that must be reached.
  int WaveReward = 0;
  SpriteId LevelIcon;
  TypeCurrency TypeCurrencyReward = TypeCurrency::Gold;
  int amountReward = 0;

  bool operator==(const RewardDungeon&) const = default;
};

struct DungeonData : LevelData {
  // Number of levels won from which the dungeon opens.
  int levelRelated = 0;
  float ProductionSpeed = 0.0f;
  float ProductionMultiply = 0.0f;
  std::vector<UpgradeDungeons> SpeedUpgrades;
  std::vector<UpgradeDungeons> MultiplyUpgrades;
  std::vector<RewardDungeon> RewardLevels;
  std::vector<PriceValue> reFillPrice;

  bool operator==(const DungeonData&) const = default;
};

struct LevelResources {
  // The normal levels in map order.
  std::vector<LevelData> Levels;
  std::vector<DungeonData> dungeons;
  LevelData tuorialLevel;
  // Price of the first, second, ... revive in one battle; the last repeats.
  std::vector<PriceValue> revivePrices;

  bool operator==(const LevelResources&) const = default;
};

}  // namespace game
