#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/event/event.h"
#include "game/data/config/game_config.h"
#include "game/data/player/user_data.h"
#include "game/data/save/save_system.h"
#include "game/data/shared/singleton_base.h"
#include "game/data/view_records.h"

namespace platform {
class Clock;
class Storage;
}  // namespace platform

namespace game {

// The game's central data store: the configuration, the player's record and every operation
// that changes it. It lives on an object of the first scene, kept alive across scene loads,
// and is reached through SingletonBase<AppData>.
//
// Every operation that changes the player's record writes the whole player file before it
// returns, except UseTower, whose change waits for the next write. Operations that change a
// balance raise the change event after the write. Paying operations do not check the balance
// (callers do), except ExChangePotion.
//
// The implementation is split by area: app_data.cpp (core, currencies, flags),
// app_data_towers.cpp (towers and upgrade lines), app_data_deck.cpp (deck, slots, energy),
// app_data_missions.cpp (missions).
class AppData : public SingletonBase<AppData> {
 public:
  // `config`, `storage` (the data folder) and `clock` must outlive the data store. The
  // player's record is loaded when the component wakes.
  AppData(const GameConfig& config, platform::Storage& storage, const platform::Clock& clock);

  // The injected wall and boot clocks.
  const platform::Clock& clock() const { return clock_; }
  // The save files of this data folder (checkpoint and dungeon files included).
  SaveSystem& saveSystem() { return saves_; }

  // --- change event ---
  // `handler` runs after every balance change (after the write) until the subscription is
  // dropped or passed to UnSubscribeChangeResource. Handlers read the balances themselves.
  [[nodiscard]] engine::Subscription SubscribeChangeResource(std::function<void()> handler);
  void UnSubscribeChangeResource(engine::Subscription& subscription) { subscription.Reset(); }

  // --- configuration (references into the configuration, valid while the store lives) ---
  const TowerResource& towers() const { return config_.towers; }
  const AbilityResources& abilities() const { return config_.abilities; }
  const LevelResources& levels() const { return config_.levels; }
  const MarketResources& markets() const { return config_.markets; }
  const std::vector<ConsumableAbilityData>& consumableAbilities() const {
    return config_.consumableAbilities.Abilities;
  }
  const std::vector<DailyReward>& dailyRewards() const { return config_.dailyRewards.DailyRewards; }
  const std::vector<MissionCollectionItem>& missions() const { return config_.missions.Missions; }
  const std::vector<PottionItem>& pottionItemsExchange() const {
    return config_.pottionDate.PottionItems;
  }
  int maximumUpgradeTurret() const { return config_.maximumUgradeTurret; }
  const SpriteId& gemSprite() const { return config_.gemSprite; }
  const SpriteId& goldSprite() const { return config_.goldSprite; }
  // The player's record, for reading; it changes only through the operations here.
  const UserData& userData() const { return userData_; }

  // Look-ups give null when no record matches.
  const TowerData* GetTowerData(TowerType towerType) const;
  const EnemyData* GetEnemyDataByType(EnemyType enemyType) const;
  const TowerLevelsData* GetTowerLevelData(TowerType towerType, int indexLevel) const;
  // "0" is the tutorial level, whatever `dungeon` says.
  const LevelData* GetLevelDataByName(std::string_view nameLevel, bool dungeon) const;
  const LevelData* GetCurrentLevelData() const;
  // The dungeon named like the current level, whatever the dungeon flag says.
  const DungeonData* GetCurrentDungeonData() const;

  // --- current level (memory only) ---
  void SetCurrentNameLevel(std::string currentNameLevel, bool isDungeon);
  const std::string& currentNameLevel() const { return currentNameLevel_; }
  bool isDungeon() const { return isDungeon_; }
  // Makes the first normal level current.
  void StartLevelTutorial();

  // --- currencies: balances are collected minus consumed ---
  std::int64_t coin() const;
  std::int64_t gem() const;
  std::int64_t potion() const;

  void AddCoin(int coin);
  // A negative amount books the gem price of loading a checkpoint.
  void AddGem(int gem);
  void AddGoldPurchase(int goldAmount);
  void AddGemPurchase(int gemAmount);
  void UseConsumableAbility(int pottion);
  void PurchaseReFill(const PriceValue& price);
  // Buys `potion` potions for `gem` gems; when the gems are short nothing is charged and the
  // open interface's gem mini shop opens instead.
  void ExChangePotion(int gem, int potion);

  // --- progress flags (each writes; none raises the change event) ---
  void UseSaveLoad();
  void SetTrueGuideSuggestUpgrade();
  void SetFinishTutorialConsumableAbility();
  void TryLevel11WithoutDinamit();
  void SetChangeAudioVolume(float musicValue, float effectValue);
  void SetTutorialLevel(int level);

  // --- towers of the current battle (cached; the battle clears them at its start) ---
  const std::vector<TowerData>& towersCurrentLevel();
  void SetTowersCurrentLevel(std::vector<TowerData> towers) {
    towerCurrentLevel_ = std::move(towers);
  }
  const std::vector<TowerDataView>& towerDatas();
  void SetTowerDatas(std::vector<TowerDataView> views) { towerDatas_ = std::move(views); }
  // The ring's level-up view to tower level index `level`, or nothing when that level is not
  // owned, does not exist or is beyond what the current level allows.
  std::optional<TowerDataView> UpgradeTowerGame(TowerType towerType, int level) const;
  bool IsPurchasedTower(TowerType towerType, int level) const;
  // Seconds between shots after the player's fire-rate upgrade of that tower level.
  float GetTowerUpgradeFireRate(float baseFireRate, TowerType towerType, int levelIndex) const;

  void PurchaseTower(TowerType towerType, int level, TypeCurrency typeCurrency, int price);
  // Records a tower built or levelled up in battle; the next write saves it.
  void UseTower(TowerType towerType, int level);

  // --- upgrade lines ---
  std::vector<UpgradeTowerUI> UpgradeTowerDatas(TowerType towerType, int towerLevelIndex) const;
  std::vector<UpgradeAbilityUI> UpgradeAbilitiesDatas(AbilityType abilityType) const;
  // `upgradeLevelIndex` is the new count of steps bought; `percent` replaces the line's
  // percent. Without a matching upgrade record nothing happens.
  void UpgradeTower(TowerType towerType, TypeUpgrade upgradeType, int turretLevelIndex,
                    int upgradeLevelIndex, TypeCurrency typeCurrency, int price, float percent);
  void UpgradeAbility(AbilityType abilityType, AbilityItemType upgradeType, int upgradeLevelIndex,
                      TypeCurrency typeCurrency, int price, float percent);

  // --- deck and slots ---
  void RewardAbility(AbilityType abilityType);
  std::vector<AbilityData> GetTakenAbilities() const;
  void SetSelectAbilities(std::vector<AbilityType> selectAbilities);
  // The deck in configuration order, as the ability bar shows it.
  std::vector<AbilityData> GetAbilityDeck() const;
  void BuyAbilityStlot(const PriceValue& priceValue);

  // --- energy ---
  float GetEnergyPerSecond() const;  // seconds per energy unit
  float GetEnergyCapacity() const;
  float GetMaxEnergyCapacity() const;
  EnergyDataUI GetEnergyDataUI() const;
  void UpgradeEnergyProduction(int energyProductionLevelIndex, TypeCurrency typeCurrency,
                               int price);
  void UpgradeEnergyCapacity(int energyCapacityLevelIndex, TypeCurrency typeCurrency, int price);

  // --- missions ---
  // Rebuilds the pending-mission tables from the configuration and the record.
  void LoadMissions();
  // Counts a kill, writes, and pushes the kill missions it completes to the battle interface.
  void KillEnemy(EnemyType enemyType);
  // Credits chest `missionIndex` once; the missions popup has checked that it is complete.
  void ClaimMission(int missionIndex);
  // Pushes the level missions waiting for three stars in level entry `levelIndex` (level
  // "n" is entry n-1) to the battle interface.
  void CompleteLevelMissions(int levelIndex);

  // --- sink/source totals (summed by the offer schedule) ---
  // The totals count only once summed in this run; until then purchases leave them alone.
  bool totalNeedSummed() const { return totalNeedSummed_; }
  double totalNeedGold() const { return totalNeedGold_; }
  double totalNeedGem() const { return totalNeedGem_; }
  void SetTotalNeed(double gold, double gem);

 protected:
  void Awake() override;

 private:
  // Pending missions; several may share a key, each is tested against its own target.
  using PendingMissions = std::vector<MissionItem>;
  using AbilityUpgradeKey = std::tuple<AbilityType, AbilityItemType, int>;

  // Writes the player file; a failed write is logged by the save system and the in-memory
  // record stands, so the next write carries the change.
  void Save();
  void RaiseChangeResource() { onChengeResource_.Invoke(); }
  void Spend(TypeCurrency currency, int price);
  void LowerTotalNeed(TypeCurrency currency, int price);

  void PushToBattle(const MissionItem& mission) const;
  void PushToHome(const MissionItem& mission) const;
  void CompleteUsedTowerMissions(TowerType towerType, int level);
  void CompleteAbilityUpgradeMissions(AbilityType abilityType, AbilityItemType upgradeType,
                                      int upgradeLevel);
  void CompleteFreeSlotMissions(int slotCount);

  const GameConfig& config_;
  SaveSystem saves_;
  const platform::Clock& clock_;

  std::vector<TowerDataView> towerDatas_;
  std::string currentNameLevel_;
  UserData userData_;
  engine::Event<> onChengeResource_;
  double totalNeedGem_ = -1.0;
  double totalNeedGold_ = -1.0;
  bool totalNeedSummed_ = false;
  std::map<EnemyType, PendingMissions> enemiKillsMission_;
  std::map<std::pair<TowerType, int>, PendingMissions> usedTowerMissions_;
  std::map<int, PendingMissions> completeLevelMissions_;
  std::map<AbilityUpgradeKey, PendingMissions> abilityUpgradeMissions_;
  std::map<int, PendingMissions> freeSlotMissions_;
  bool isDungeon_ = false;
  std::vector<TowerData> towerCurrentLevel_;
};

namespace detail {

// Currency counters add without overflow: values from a file may sit near the limits.
std::int64_t SaturatingAdd(std::int64_t counter, std::int64_t amount);
// collected - consumed, clamped to the 64-bit range.
std::int64_t Balance(std::int64_t collected, std::int64_t consumed);

}  // namespace detail
}  // namespace game
