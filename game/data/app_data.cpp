/*
 * Holds the player's saved record beside the read-only configuration and is the place where both
 * are queried and the record is changed. Currencies are kept as lifetime collected and consumed
 * totals, and a balance is their difference. The currency methods change the totals, then save,
 * then notify subscribers, so handlers see the new balance. Awake must run before the record is
 * used, because it loads it.
 */
#include "game/data/app_data.h"

#include <algorithm>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/battle_ui/game_ui.h"
#include "game/home/main_ui.h"
#include "game/services/analytics_manager.h"

namespace game {

namespace {

// The tutorial progress that finishes the tutorial, and the one after which the home shell
// may force the offer popup.
constexpr int kTutorialFinishedLevel = 6;
constexpr int kTutorialOfferLevel = 2;
constexpr std::string_view kTutorialLevelName = "0";

// Returns a pointer into the given vector, or null when no record has the name. With duplicate
// names the first one wins.
template <class Record>
const Record* FindByName(const std::vector<Record>& records, std::string_view name) {
  const auto it = std::find_if(records.begin(), records.end(),
                               [name](const Record& r) { return r.nameLevel == name; });
  return it == records.end() ? nullptr : &*it;
}

}  // namespace

namespace detail {

// Stops at the limit instead of wrapping: adding 5 to the largest value keeps the largest value.
// The sign of the amount tells which limit was passed.
std::int64_t SaturatingAdd(std::int64_t counter, std::int64_t amount) {
  std::int64_t sum = 0;
  if (__builtin_add_overflow(counter, amount, &sum)) {
    return amount > 0 ? std::numeric_limits<std::int64_t>::max()
                      : std::numeric_limits<std::int64_t>::min();
  }
  return sum;
}

// 500 collected and 120 consumed give 380. The difference can pass the upper limit only when
// consumed is negative, so its sign picks the limit. A balance below zero is returned as it is.
std::int64_t Balance(std::int64_t collected, std::int64_t consumed) {
  std::int64_t balance = 0;
  if (__builtin_sub_overflow(collected, consumed, &balance)) {
    return consumed < 0 ? std::numeric_limits<std::int64_t>::max()
                        : std::numeric_limits<std::int64_t>::min();
  }
  return balance;
}

}  // namespace detail

AppData::AppData(const GameConfig& config, platform::Storage& storage, const platform::Clock& clock)
    : config_(config), saves_(storage), clock_(clock) {}

void AppData::Awake() {
  world().KeepAlive(gameObject());
  // Writes still under way are finished before the scene changes.
  sceneChanging_ = world().SubscribeSceneChanging([this] { saves_.FinishWrites(); });
  // A backgrounded app may be ended without another word: the newest record goes to disk now.
  backgrounding_ = world().appLifecycle().Subscribe([this](engine::AppLifecycleEvent event) {
    if (event == engine::AppLifecycleEvent::WillEnterBackground) saves_.FinishWrites();
  });
  // The record must be loaded before the next two steps: the locale comes from it, and an empty
  // language leaves the current locale alone.
  userData_ = saves_.LoadData(config_);
  if (!userData_.Language.empty()) ChangeLocale(userData_.Language);
  LoadMissions();
}

engine::Subscription AppData::SubscribeChangeResource(std::function<void()> handler) {
  return onChengeResource_.Add(std::move(handler));
}

bool AppData::Save() {
  return saves_.SaveData(userData_);
}

// When Save fails, the pending writes are not waited for and the result is false. True needs both
// steps to succeed.
bool AppData::SaveNow() {
  return Save() && saves_.FinishWrites();
}

void AppData::OnApplicationQuit() {
  saves_.FinishWrites();
}

// --- configuration ---

const TowerData* AppData::GetTowerData(TowerType towerType) const {
  const auto& list = config_.towers.towers;
  const auto it = std::find_if(list.begin(), list.end(), [towerType](const TowerData& t) {
    return t.towerType == towerType;
  });
  return it == list.end() ? nullptr : &*it;
}

const EnemyData* AppData::GetEnemyDataByType(EnemyType enemyType) const {
  const auto& list = config_.enemies.enemies;
  const auto it = std::find_if(list.begin(), list.end(), [enemyType](const EnemyData& e) {
    return e.enemyType == enemyType;
  });
  return it == list.end() ? nullptr : &*it;
}

const TowerLevelsData* AppData::GetTowerLevelData(TowerType towerType, int indexLevel) const {
  const TowerData* tower = GetTowerData(towerType);
  // The negative check comes before the cast, which would turn -1 into a huge index. A tower with
  // three levels accepts 0 to 2; anything else gives null, as does an unknown tower.
  if (tower == nullptr || indexLevel < 0 ||
      static_cast<std::size_t>(indexLevel) >= tower->levels.size()) {
    return nullptr;
  }
  return &tower->levels[static_cast<std::size_t>(indexLevel)];
}

const LevelData* AppData::GetLevelDataByName(std::string_view nameLevel, bool dungeon) const {
  // The tutorial name is tested first, so "0" gives the tutorial level even when the dungeon flag
  // is set.
  if (nameLevel == kTutorialLevelName) return &config_.levels.tuorialLevel;
  if (dungeon) return FindByName(config_.levels.dungeons, nameLevel);
  return FindByName(config_.levels.Levels, nameLevel);
}

const LevelData* AppData::GetCurrentLevelData() const {
  return GetLevelDataByName(currentNameLevel_, isDungeon_);
}

// Searches the dungeons by name without looking at isDungeon_; null means that no dungeon has the
// current name.
const DungeonData* AppData::GetCurrentDungeonData() const {
  return FindByName(config_.levels.dungeons, currentNameLevel_);
}

// --- current level ---

void AppData::SetCurrentNameLevel(std::string currentNameLevel, bool isDungeon) {
  currentNameLevel_ = std::move(currentNameLevel);
  isDungeon_ = isDungeon;
}

void AppData::StartLevelTutorial() {
  // With no normal level configured there is nothing to start; the current level stays.
  if (config_.levels.Levels.empty()) return;
  SetCurrentNameLevel(config_.levels.Levels.front().nameLevel, false);
}

// --- currencies ---

std::int64_t AppData::coin() const {
  return detail::Balance(userData_.CoinCollect, userData_.CoinConsume);
}
std::int64_t AppData::gem() const {
  return detail::Balance(userData_.GemCollect, userData_.GemConsume);
}
std::int64_t AppData::potion() const {
  return detail::Balance(userData_.PotionCollect, userData_.PotionConsume);
}

// Gem is charged to gems and every other currency to coins. It checks no balance and neither saves
// nor notifies; the caller does that.
void AppData::Spend(TypeCurrency currency, int price) {
  std::int64_t& consumed =
      currency == TypeCurrency::Gem ? userData_.GemConsume : userData_.CoinConsume;
  consumed = detail::SaturatingAdd(consumed, price);
}

void AppData::AddCoin(int coin) {
  userData_.CoinCollect = detail::SaturatingAdd(userData_.CoinCollect, coin);
  Save();
  RaiseChangeResource();
}

void AppData::AddGem(int gem) {
  userData_.GemCollect = detail::SaturatingAdd(userData_.GemCollect, gem);
  Save();
  RaiseChangeResource();
}

void AppData::AddGoldPurchase(int goldAmount) {
  AddCoin(goldAmount);
}

void AppData::AddGemPurchase(int gemAmount) {
  AddGem(gemAmount);
}

void AppData::UseConsumableAbility(int pottion) {
  userData_.PotionConsume = detail::SaturatingAdd(userData_.PotionConsume, pottion);
  Save();
  RaiseChangeResource();
}

// Affordability is the caller's to check: a price above the balance is still charged and leaves
// the balance negative.
void AppData::PurchaseReFill(const PriceValue& price) {
  Spend(price.TypeCurrency, price.price);
  Save();
  RaiseChangeResource();
}

void AppData::ExChangePotion(int gem, int potion) {
  // With 30 gems and a price of 50 nothing changes and the gem shop opens instead. The battle UI
  // is tried first, the home UI only when there is none.
  if (this->gem() < gem) {
    if (GameUI* battle = SingletonBase<GameUI>::Instance(world())) {
      battle->ShowMiniShop(TypeCurrency::Gem);
    } else if (MainUI* home = SingletonBase<MainUI>::Instance(world())) {
      home->ShowMiniShop(TypeCurrency::Gem);
    }
    return;
  }
  AnalyticsManager::ExchangePotion(potion, static_cast<int>(userData_.starLevels.size()));
  // Both totals change before the single save, so no record is written with the gems spent but the
  // potions missing.
  userData_.GemConsume = detail::SaturatingAdd(userData_.GemConsume, gem);
  userData_.PotionCollect = detail::SaturatingAdd(userData_.PotionCollect, potion);
  Save();
  RaiseChangeResource();
}

// --- progress flags ---

void AppData::UseSaveLoad() {
  userData_.useSaveLoad = true;
  Save();
}

void AppData::SetTrueGuideSuggestUpgrade() {
  userData_.guideSuggestUpgrade = true;
  Save();
}

void AppData::SetFinishTutorialConsumableAbility() {
  userData_.tutorialConsumableAbility = true;
  Save();
}

void AppData::TryLevel11WithoutDinamit() {
  // The counter stays at its maximum, since a signed increment past it would be undefined.
  if (userData_.numberOfTimesLevel11 < std::numeric_limits<std::int32_t>::max()) {
    ++userData_.numberOfTimesLevel11;
  }
  Save();
}

void AppData::SetChangeAudioVolume(float musicValue, float effectValue) {
  userData_.soundMusic = musicValue;
  userData_.soundEffect = effectValue;
  Save();
}

void AppData::SetTutorialLevel(int level) {
  userData_.levelTutorial = level;
  // The finished flag is only ever set here, so a later call with a lower level does not take it
  // back. The save comes before the popup, which therefore opens on progress already handed to the
  // save system.
  if (level == kTutorialFinishedLevel) userData_.finishTutorial = true;
  Save();
  if (level == kTutorialOfferLevel) {
    // Level 2 is set from the home screens; without the home shell there is no popup to open.
    if (MainUI* home = SingletonBase<MainUI>::Instance(world())) home->CheckAndShowOfferPackForce();
  }
}

// --- sink/source totals ---

void AppData::SetTotalNeed(double gold, double gem) {
  totalNeedGold_ = gold;
  totalNeedGem_ = gem;
  totalNeedSummed_ = true;
}

// Keeps the summed totals in step with a purchase: a need of 500 gold and a price of 120 leave
// 380. As in Spend, everything but Gem counts as gold, and the total may fall below zero.
void AppData::LowerTotalNeed(TypeCurrency currency, int price) {
  // Before the totals are summed there is nothing to lower; lowering the -1 placeholder would
  // make it read as a summed total.
  if (!totalNeedSummed_) return;
  double& total = currency == TypeCurrency::Gem ? totalNeedGem_ : totalNeedGold_;
  total -= price;
}

}  // namespace game
