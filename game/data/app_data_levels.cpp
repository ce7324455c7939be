// Levels, results, revive and the win streak with its free consumables.
#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

#include "engine/core/log.h"
#include "game/data/app_data.h"
#include "game/services/analytics_manager.h"

namespace game {

namespace {

constexpr std::string_view kTutorialLevelName = "0";
// A level mission waits for a three-star result.
constexpr int kMissionStars = 3;
// The cheat marks every level as won with the best result.
constexpr int kCheatStars = 3;

// The number in a level name; nothing for a name that is not a whole decimal integer.
std::optional<int> LevelNumber(std::string_view name) {
  int number = 0;
  const char* end = name.data() + name.size();
  const auto [last, error] = std::from_chars(name.data(), end, number);
  if (error != std::errc{} || last != end) return std::nullopt;
  return number;
}

void Grant(std::vector<ConsumableAbilityType>& held, ConsumableAbilityType type) {
  if (std::find(held.begin(), held.end(), type) == held.end()) held.push_back(type);
}

}  // namespace

void AppData::LevelComplete(int stars, int coin, int gem) {
  if (currentNameLevel_ == kTutorialLevelName) return;

  userData_.CoinCollect = detail::SaturatingAdd(userData_.CoinCollect, coin);
  userData_.GemCollect = detail::SaturatingAdd(userData_.GemCollect, gem);
  Save();
  RaiseChangeResource();

  // Levels are won in order, so level "n" owns entry n-1 of the star list. A level beyond the
  // next one to win (or a name that is no level number) would store its stars in another
  // level's entry: the rewards stand, the result is not recorded.
  auto& starLevels = userData_.starLevels;
  const std::optional<int> number = LevelNumber(currentNameLevel_);
  const auto won = starLevels.size();
  if (!number || *number < 1 || static_cast<std::size_t>(*number) > won + 1) {
    engine::Log::Error("level result: level \"{}\" is not a level up to the next one to win ({})",
                       currentNameLevel_, won + 1);
    return;
  }
  const int n = *number;
  if (stars == kMissionStars) CompleteLevelMissions(n - 1);
  if (won < static_cast<std::size_t>(n)) {
    CheckAndAddFreeConsumableAbility();
    starLevels.push_back(stars);
  } else {
    // A replay replaces the earlier result, also with fewer stars.
    starLevels[static_cast<std::size_t>(n - 1)] = stars;
  }
  Save();
}

void AppData::CheckAndAddFreeConsumableAbility() {
  const int old = userData_.countWin;
  if (userData_.countWin < std::numeric_limits<std::int32_t>::max()) ++userData_.countWin;
  // The first win of a streak gives the money boost, the second also the shrinker, the third
  // and later ones also the turret boost; a gift used in between comes again.
  auto& held = userData_.freeConsumableAbilities;
  Grant(held, ConsumableAbilityType::BoostMoney);
  if (old >= 1) Grant(held, ConsumableAbilityType::Shirinker);
  if (old >= 2) Grant(held, ConsumableAbilityType::BoostTurret);
}

bool AppData::CanShowLoseEmpireGift() const {
  // A dungeon's number places it on the map; it says nothing about the levels won, and
  // restarting a dungeon run must not end the streak.
  if (isDungeon_) return false;
  const std::optional<int> number = LevelNumber(currentNameLevel_);
  return number && *number > 0 && static_cast<std::size_t>(*number) > userData_.starLevels.size();
}

void AppData::ResetFreeConsumableAbility() {
  userData_.countWin = 0;
  userData_.freeConsumableAbilities.clear();
  Save();
}

bool AppData::HasFreeConsumableAbility(ConsumableAbilityType type) const {
  const auto& held = userData_.freeConsumableAbilities;
  return std::find(held.begin(), held.end(), type) != held.end();
}

void AppData::UseFreeConsumableAbility(ConsumableAbilityType type) {
  auto& held = userData_.freeConsumableAbilities;
  held.erase(std::remove(held.begin(), held.end(), type), held.end());
}

PriceValue AppData::GetRevivePrice(int countRevive) const {
  const auto& prices = config_.levels.revivePrices;
  if (prices.empty()) {
    // The configuration check requires revive prices; without any there is no price to ask.
    engine::Log::Error("revive: no revive prices configured");
    return PriceValue{};
  }
  const auto index =
      std::min(static_cast<std::size_t>(std::max(countRevive, 0)), prices.size() - 1);
  return prices[index];
}

void AppData::BuyRevive(const PriceValue& price) {
  AnalyticsManager::Revive(currentNameLevel_, price.price);
  const std::int64_t balance = price.TypeCurrency == TypeCurrency::Gem ? gem() : coin();
  if (balance < price.price) return;
  Spend(price.TypeCurrency, price.price);
  Save();
  RaiseChangeResource();
}

void AppData::AllLevelCompleteCheat() {
  userData_.starLevels.assign(config_.levels.Levels.size(), kCheatStars);
  Save();
}

}  // namespace game
