#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/config/enumerations.h"
#include "game/data/save/json_fields.h"

namespace game {

// One permanent tower upgrade line of the player.
struct UpgradeData {
  UpgradeData() = default;
  UpgradeData(TowerType towerType, TypeUpgrade typeUpgrade, std::int32_t turretLevelIndex,
              std::int32_t upgradeLevel, float percent)
      : towerType(towerType),
        typeUpgrade(typeUpgrade),
        upgradeLevel(upgradeLevel),
        percent(percent),
        turretLevelIndex(turretLevelIndex) {}

  TowerType towerType = TowerType::None;
  // Zero matches no upgrade kind; a record read without this key stays inert.
  TypeUpgrade typeUpgrade = static_cast<TypeUpgrade>(0);
  std::int32_t upgradeLevel = 0;  // steps bought; also the index of the next step
  float percent = 0.0f;           // bonus of the last step bought
  std::int32_t turretLevelIndex = 0;

  bool operator==(const UpgradeData&) const = default;
};

// One ability upgrade line of the player.
struct UpgradeAbilityData {
  UpgradeAbilityData() = default;
  UpgradeAbilityData(AbilityType abilityType, AbilityItemType typeUpgrade,
                     std::int32_t upgradeLevel, float percent)
      : abilityType(abilityType),
        typeUpgrade(typeUpgrade),
        upgradeLevel(upgradeLevel),
        percent(percent) {}

  AbilityType abilityType = AbilityType::None;
  AbilityItemType typeUpgrade = AbilityItemType::None;
  std::int32_t upgradeLevel = 0;
  float percent = 0.0f;

  bool operator==(const UpgradeAbilityData&) const = default;
};

struct PurchasedTower {
  TowerType towerType = TowerType::None;
  std::int32_t level = 0;  // tower level index

  bool operator==(const PurchasedTower&) const = default;
};

struct UsedTower {
  TowerType tower = TowerType::None;
  std::int32_t level = 0;  // tower level index

  bool operator==(const UsedTower&) const = default;
};

struct KillEnemy {
  EnemyType enemyType = EnemyType::None;
  std::int32_t count = 0;

  bool operator==(const KillEnemy&) const = default;
};

// A store purchase the game has asked the store to consume: paid for, not yet credited. It
// stays until the credit is written, so a purchase consumed while the game stopped is still
// credited at the next start.
struct PendingStorePurchase {
  std::string market;  // the store's market id ("myket", "bazaar")
  std::string token;   // the store's purchase token
  std::string productId;

  bool operator==(const PendingStorePurchase&) const = default;
};

// The player's whole progress. Field order is the order of the keys in the player file.
// Currencies are pairs of counters (collected, consumed); the balance is their difference.
// Times named `time...`/`...Time` are UTC ticks (100 ns since 0001-01-01); `elapseTimeChest`
// is device up-time in milliseconds.
struct UserData {
  std::int64_t CoinCollect = 100;
  std::int64_t CoinConsume = 100;
  std::int64_t GemCollect = 10;
  std::int64_t GemConsume = 10;
  std::int64_t PotionCollect = 30;
  std::int64_t PotionConsume = 10;
  std::vector<UpgradeData> UpgradeDatas;
  std::vector<UpgradeAbilityData> UpgradeAbilityDatas;
  std::vector<PurchasedTower> PurchasedTowers;
  std::int32_t energyProductionLevelIndex = 0;  // -1 = no step bought
  std::int32_t energyCapacityLevelIndex = 0;    // -1 = no step bought
  std::vector<std::int32_t> starLevels;         // entry n-1 holds the stars of level "n"
  std::int32_t numberOfBuyAbilitySlot = 0;
  std::vector<AbilityType> takenAbilities;
  std::vector<AbilityType> selectAbilities;
  std::int32_t levelTutorial = 0;
  bool finishTutorial = false;
  std::int64_t timeChest = 0;
  std::int64_t elapseTimeChest = 0;
  std::int32_t DailyRewardIndex = 0;
  float soundMusic = 0.0f;
  float soundEffect = 0.0f;
  std::string Language;  // empty = not chosen
  std::int32_t rate = 0;
  std::int32_t levelRateShow = 0;
  std::vector<KillEnemy> KillEnemies;
  std::vector<UsedTower> usedTowers;
  std::vector<bool> ClaimMissionReward;  // one flag per mission chest
  std::vector<std::int32_t> returnNotificationId;
  std::int32_t returnOfferPackNotificationId = -1;  // -1 = none
  game::BuyerType BuyerType = game::BuyerType::None;
  std::int32_t offerPackLevel = 0;
  std::int64_t startOfferPackTime = 0;
  bool isCancelOfferPackPopup = false;
  bool activeReturnOfferPack = false;
  std::int64_t lastSessionTime = 0;
  bool tutorialConsumableAbility = false;
  std::int32_t numberOfTimesLevel11 = 0;
  std::int32_t countWin = 0;
  std::vector<ConsumableAbilityType> freeConsumableAbilities;
  bool guideSuggestUpgrade = false;
  bool useSaveLoad = false;
  // Store purchases: those asked to be consumed and not yet credited, and the latest credited
  // ones as "<market>:<token or transaction id>", oldest first (bounded by the data store).
  std::vector<PendingStorePurchase> pendingStorePurchases;
  std::vector<std::string> creditedStorePurchases;

  bool operator==(const UserData&) const = default;
};

// The player record of the legacy plain file: a UserData with the old single counters.
struct OldUserData : UserData {
  std::int32_t Coin = 0;
  std::int32_t Gem = 0;
  std::int32_t Potion = 0;

  bool operator==(const OldUserData&) const = default;
};

// JSON in the save files' shape: keys in declaration order, enumerations as numbers. Reading
// is tolerant (see detail::JsonFieldReader): it starts from the constructor values. ReadFields
// reads through a given reader, so that a whole file's unreadable fields land in one report
// (ReadSaveRecord).
void to_json(SaveJson& json, const UpgradeData& record);
void from_json(const SaveJson& json, UpgradeData& record);
void ReadFields(const detail::JsonFieldReader& reader, UpgradeData& record);
void to_json(SaveJson& json, const UpgradeAbilityData& record);
void from_json(const SaveJson& json, UpgradeAbilityData& record);
void ReadFields(const detail::JsonFieldReader& reader, UpgradeAbilityData& record);
void to_json(SaveJson& json, const PurchasedTower& record);
void from_json(const SaveJson& json, PurchasedTower& record);
void ReadFields(const detail::JsonFieldReader& reader, PurchasedTower& record);
void to_json(SaveJson& json, const UsedTower& record);
void from_json(const SaveJson& json, UsedTower& record);
void ReadFields(const detail::JsonFieldReader& reader, UsedTower& record);
void to_json(SaveJson& json, const KillEnemy& record);
void from_json(const SaveJson& json, KillEnemy& record);
void ReadFields(const detail::JsonFieldReader& reader, KillEnemy& record);
void to_json(SaveJson& json, const PendingStorePurchase& record);
void from_json(const SaveJson& json, PendingStorePurchase& record);
void ReadFields(const detail::JsonFieldReader& reader, PendingStorePurchase& record);
void to_json(SaveJson& json, const UserData& record);
void from_json(const SaveJson& json, UserData& record);
void ReadFields(const detail::JsonFieldReader& reader, UserData& record);
void to_json(SaveJson& json, const OldUserData& record);
void from_json(const SaveJson& json, OldUserData& record);
void ReadFields(const detail::JsonFieldReader& reader, OldUserData& record);

}  // namespace game
