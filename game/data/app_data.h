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

namespace engine {
class Random;
}  // namespace engine

namespace platform {
class Clock;
class Device;
class Storage;
}  // namespace platform

namespace game {

// The game's central data store: the configuration, the player's record and every operation
// that changes it. It lives on an object of the first scene, kept alive across scene loads,
// and is reached through SingletonBase<AppData>. When it wakes it loads the player's record
// (SaveSystem::LoadData, which first checks that the data folder can be written), selects the
// saved language and indexes the pending missions.
//
// Every operation that changes the player's record writes the whole player file before it
// returns, except UseTower and UseFreeConsumableAbility, and the end of a return offer inside
// GetOfferPack, whose changes wait for the next write. Operations that change a balance raise
// the change event after the write. Paying operations do not check the balance (callers do),
// except ExChangePotion and BuyRevive.
//
// The implementation is split by area: app_data.cpp (core, currencies, flags),
// app_data_towers.cpp (towers and upgrade lines), app_data_deck.cpp (deck, slots, energy),
// app_data_missions.cpp (missions), app_data_levels.cpp (results, revive, win streak),
// app_data_offers.cpp (offer schedule, purchases, buyer class), app_data_purchases.cpp (store
// purchases credited once), app_data_daily.cpp (daily chest, rating),
// app_data_language_hints.cpp (language, loading hints) and app_data_dungeons.cpp (notification
// ids, dungeon records).
class AppData : public SingletonBase<AppData> {
 public:
  // `config`, `storage` (the data folder) and `clock` must outlive the data store. The
  // player's record is loaded when the component wakes.
  AppData(const GameConfig& config, platform::Storage& storage, const platform::Clock& clock);

  // The injected wall and boot clocks.
  const platform::Clock& clock() const { return clock_; }
  // The save files of this data folder (checkpoint and dungeon files included).
  SaveSystem& saveSystem() { return saves_; }
  // False when the data folder proved unwritable at wake-up: nothing of this run is saved,
  // which the first screen tells the player.
  bool dataFolderWritable() const { return saves_.dataFolderWritable(); }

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
  // The tutorials' step records, for the scenes that host them.
  const TutorialResources& tutorials() const { return config_.tutorials; }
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

  // ===== progress rules: app_data_levels.cpp, app_data_offers.cpp, app_data_daily.cpp,
  // app_data_language_hints.cpp, app_data_dungeons.cpp =====

  // The device asked for the time zone and region when choosing a language (not owned; null
  // reads as a device whose region cannot be read). The home's rating prompt opens the store's
  // page through it.
  void SetDevice(platform::Device* device) { device_ = device; }
  platform::Device* device() const { return device_; }

  // --- levels, results, revive and win streak ---
  // Records a win of the current level: credits the rewards, completes its three-star missions
  // and stores the stars (a replay replaces them). The tutorial level "0" records nothing.
  void LevelComplete(int stars, int coin, int gem);
  int countWin() const { return userData_.countWin; }
  // Advances the win streak and grants the free consumables it brings; the caller writes.
  void CheckAndAddFreeConsumableAbility();
  // Whether leaving or losing the current level ends the win streak: a normal level not yet
  // won. Never in a dungeon.
  bool CanShowLoseEmpireGift() const;
  void ResetFreeConsumableAbility();
  bool HasFreeConsumableAbility(ConsumableAbilityType type) const;
  // The next write saves the change.
  void UseFreeConsumableAbility(ConsumableAbilityType type);
  // The price of a revive after `countRevive` earlier ones in this battle; the last repeats.
  PriceValue GetRevivePrice(int countRevive) const;
  // Charges a revive when the balance allows; the analytics event is sent either way.
  void BuyRevive(const PriceValue& price);
  void AllLevelCompleteCheat();

  // --- offer schedule, purchases and buyer class ---
  // The offer packs to show now (may start, end or restart an offer period).
  std::vector<OfferPackData> GetOfferPack();
  OfferPackType GetOfferPackType() const;
  bool CanShowOfferPack() const { return userData_.isCancelOfferPackPopup; }
  void SetCancelOfferPackPopup(bool cancel);
  void SetShowOfferPackPopupMainUI() { isShowPopupOfferPackMainUI_ = true; }
  bool isShowPopupOfferPackMainUI() const { return isShowPopupOfferPackMainUI_; }
  // The return-offer check when the player taps to start.
  void SetAndCheckReturnOfferPack();
  // Ends the display period of the current offer type now, so its cool-down starts.
  void SetActiveCoolDownOfferPack();
  // Moves the offer clock `hours` forward (a developer aid).
  void AddTime(float hours);
  // Records a store purchase of a gold or gem pack or of an offer pack: the analytics event,
  // then the buyer class, which is never lowered. Crediting is done before, by the store.
  void SubmitPurchase(std::string_view currency, const ProductData& product);
  void SubmitPurchase(std::string_view currency, const OfferPackData& offerPackData);
  BuyerType GetBuyerType(const ProductData& product) const;
  // Also sets the offer level of the stage the pack leads to.
  BuyerType GetBuyerTypeByOfferPack(OfferPackType type, int numberOfCollection);
  // Whether the next upgrade steps cost more gold or gems than the player has; the totals are
  // summed once per run.
  bool CheckSinkSource();

  // --- store purchases, credited exactly once (app_data_purchases.cpp) ---
  // How many credited purchases the record remembers; older ones drop out.
  static constexpr std::size_t kMaxCreditedStorePurchases = 500;
  // How many purchases may wait to be credited at once.
  static constexpr std::size_t kMaxPendingStorePurchases = 64;
  // What one store purchase brings.
  struct StoreCredit {
    std::string market;  // empty with `token`: nothing to remember
    std::string token;
    int gold = 0;
    int gem = 0;
    // Change events raised after the write: one per currency operation the grant stands for.
    int changeEvents = 0;
  };
  // Records the purchase as asked to be consumed, and writes; false when it is not written
  // (or too many wait), in which case it must not be consumed yet. A purchase already waiting
  // is not written again.
  bool AddPendingStorePurchase(std::string_view market, std::string_view token,
                               std::string_view productId);
  const PendingStorePurchase* FindPendingStorePurchase(std::string_view market,
                                                       std::string_view token) const;
  std::vector<PendingStorePurchase> PendingStorePurchases(std::string_view market) const;
  bool IsCreditedStorePurchase(std::string_view market, std::string_view token) const;
  // A waiting purchase the store reports refunded or cancelled: forgotten uncredited (writes).
  void DropPendingStorePurchase(std::string_view market, std::string_view token);
  // Adds the gold and gems, forgets the waiting entry and remembers the purchase as credited,
  // all in one write; then raises the change event `changeEvents` times.
  void CreditStorePurchase(const StoreCredit& credit);

  // --- daily chest and rating ---
  // Whether the daily chest can be opened now; `remainingSeconds` is the wait left (0 when
  // it can).
  bool CanOpenChest(double& remainingSeconds) const;
  // Claims the next daily reward and restarts the 24-hour timer; nothing past the last reward.
  ChestReward OpenShopChest();
  // The reward at the player's daily index, which moves on (the caller writes).
  ChestReward GetRewardDaily();
  std::int64_t GetElapsedRealtime() const;
  // True at most once per multiple of three levels won, until the player has rated.
  bool CanShowRatePopup();
  void SubmitRate(int rate);

  // --- language and hints ---
  // Selects a locale the localisation service lists and stores its code.
  void ChangeLocale(std::string_view localeCode);
  // The stored language code; chosen from the device first when none is stored.
  const std::string& GetLanguage();
  void SetLanguageByTimeZone();
  // The hint set of the battle's loading screen.
  const HintLoadingData& GetGuideLoading();
  std::vector<HintLoadingData> GetGuideByType(GuideType guideType) const;

  // --- notification ids and dungeon records ---
  void SaveReturnNotificationId(std::vector<std::int32_t> ids);
  void SaveReturnOfferPackNotificationId(std::int32_t id);
  // The dungeon progress, read from its file on first use.
  const SaveDungeonData& saveDungeonData();
  void SetSaveDungeonData(SaveDungeonData data) { saveDungeonData_ = std::move(data); }
  // Replaces the record of the same dungeon (or appends it) and writes the dungeon file.
  void SaveDungeon(const SaveDungeonLevel& dungeonLevel);
  // A copy of the record of `nameDungeon` (none when the save holds no such record). The
  // dungeon screens read it before each change and hand it back to SaveDungeon, so none of
  // them keeps a copy that another has since changed.
  std::optional<SaveDungeonLevel> GetSaveDungeon(std::string_view nameDungeon);

 protected:
  void Awake() override;
  // Waits (bounded) for the player file to be written before the game stops.
  void OnApplicationQuit() override;

 private:
  // Pending missions; several may share a key, each is tested against its own target.
  using PendingMissions = std::vector<MissionItem>;
  using AbilityUpgradeKey = std::tuple<AbilityType, AbilityItemType, int>;

  // Writes the player file; a failed write is logged by the save system and the in-memory
  // record stands, so the next write carries the change. True when written.
  bool Save();
  // Save, then wait (bounded) until the record is on disk: for what a store relies on.
  bool SaveNow();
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
  // A scene change waits for the player file, as quitting does.
  engine::Subscription sceneChanging_;
  engine::Subscription backgrounding_;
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

  // progress rules
  const MarketConfig* ActiveMarket() const;
  std::vector<OfferPackData> PacksOfType(OfferPackType type) const;

  platform::Device* device_ = nullptr;
  bool isShowPopupOfferPackMainUI_ = false;
  std::optional<SaveDungeonData> saveDungeonData_;
};

namespace detail {

// Currency counters add without overflow: values from a file may sit near the limits.
std::int64_t SaturatingAdd(std::int64_t counter, std::int64_t amount);
// collected - consumed, clamped to the 64-bit range.
std::int64_t Balance(std::int64_t collected, std::int64_t consumed);
// The loading hint: while no checkpoint has been used, the checkpoint hint half the time;
// otherwise a set of `mode` chosen uniformly, or the checkpoint hint when there is none.
const HintLoadingData& ChooseGuideLoading(const HintResources& hints, bool useSaveLoad,
                                          ModeType mode, engine::Random& random);

}  // namespace detail
}  // namespace game
