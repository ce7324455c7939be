#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "game/data/config/config_error.h"
#include "game/data/config/config_sources.h"
#include "game/data/config/game_config.h"

namespace game::detail {

// A location in the in-place view of the configuration: a root file and a JSON pointer.
struct Where {
  std::string file;
  std::string path;

  Where operator/(std::string_view key) const { return {file, fmt::format("{}/{}", path, key)}; }
  Where operator/(std::size_t index) const { return {file, fmt::format("{}/{}", path, index)}; }
};

// Collects broken rules for the validator.
class ConfigChecker {
 public:
  ConfigChecker(const GameConfig& config, const ConfigSources& sources)
      : config_(config), sources_(sources) {}

  const GameConfig& config() const { return config_; }
  std::vector<ConfigError> TakeErrors() { return std::move(errors_); }

  void Fail(const Where& where, std::string rule) {
    errors_.push_back(sources_.Locate(where.file, where.path, std::move(rule)));
  }
  // Returns `ok`, reporting `rule` at `where` when it is false.
  bool Check(bool ok, const Where& where, std::string_view rule) {
    if (!ok) Fail(where, std::string(rule));
    return ok;
  }
  bool Positive(float value, const Where& where) {
    return Check(value > 0.0f, where, "must be above 0 (the game divides by it)");
  }
  bool NotNegative(float value, const Where& where) {
    return Check(value >= 0.0f, where, "must not be negative");
  }
  // A percent that the game subtracts from 100 % or divides by (100 - p).
  bool PercentBelow100(float value, const Where& where) {
    return Check(value >= 0.0f && value < 100.0f, where,
                 "must be from 0 to below 100 (percent the game takes away from the whole)");
  }
  bool NotEmpty(bool empty, const Where& where, std::string_view what) {
    return Check(!empty, where, fmt::format("must hold at least one {}", what));
  }

  void CheckPrices(const std::vector<PriceValue>& prices, const Where& where,
                   std::string_view what) {
    NotEmpty(prices.empty(), where, what);
    for (std::size_t i = 0; i < prices.size(); ++i) {
      NotNegative(static_cast<float>(prices[i].price), where / i / "price");
    }
  }
  void CheckSteps(const std::vector<UpgradeValue>& steps, const Where& where, bool below100) {
    NotEmpty(steps.empty(), where, "upgrade step");
    for (std::size_t i = 0; i < steps.size(); ++i) {
      NotNegative(static_cast<float>(steps[i].price), where / i / "price");
      if (below100) {
        PercentBelow100(steps[i].upgradePercent, where / i / "upgradePercent");
      } else {
        NotNegative(steps[i].upgradePercent, where / i / "upgradePercent");
      }
    }
  }

 private:
  const GameConfig& config_;
  const ConfigSources& sources_;
  std::vector<ConfigError> errors_;
};

// Each checks one root of the configuration.
void CheckTowers(ConfigChecker& checker);
void CheckEnemies(ConfigChecker& checker);
void CheckLevels(ConfigChecker& checker);
void CheckAbilities(ConfigChecker& checker);
void CheckMarkets(ConfigChecker& checker);
void CheckMissions(ConfigChecker& checker);
void CheckSmallRoots(ConfigChecker& checker);
void CheckTutorials(ConfigChecker& checker);
// The rules of one map, wherever it is stored.
void CheckMap(ConfigChecker& checker, const MapData& map, const Where& at);

// Lookups used by several checks (first match, as the game looks them up).
const TowerData* FindTower(const GameConfig& config, TowerType type);
const EnemyData* FindEnemy(const GameConfig& config, EnemyType type);
const AbilityData* FindAbility(const GameConfig& config, AbilityType type);

}  // namespace game::detail
