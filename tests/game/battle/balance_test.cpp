// The shipped levels played through by the plain-rules balance player, each with the
// permanent upgrades a player who won the levels before it would own: every level is won,
// none with three stars by a player who builds nothing, and level "1" by a new player.
// With GATEHOLD_BALANCE_REPORT set to a folder, each run writes its row of the balance table
// there (scripts/balance-table gathers them into docs/content.md).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/data/config/load_game_config.h"
#include "game/data/player/new_player.h"
#include "game/tutorial/tutorial_entry.h"
#include "tests/game/battle/balance_player.h"
#include "tests/game/battle/tower_battle_fixture.h"

namespace game {
namespace {

using testing::BalancePlayer;
using testing::BalanceResult;
using testing::TowerBattle;

// The permanent tower levels a player buys at home, in the order this player buys them: each
// kind's second level once it has been met, then the third levels.
constexpr struct {
  TowerType tower;
  int level;
} kBuyingOrder[] = {{TowerType::Archer, 1},  {TowerType::Cannon, 1}, {TowerType::Freez, 1},
                    {TowerType::Bowling, 1}, {TowerType::Archer, 2}, {TowerType::Cannon, 2},
                    {TowerType::Freez, 2},   {TowerType::Bowling, 2}};

// What a player who won every level before `name` once holds: the gold of those first wins
// spent in the buying order on the towers the levels so far have allowed.
struct Progression {
  int levelsWon = 0;
  std::vector<PurchasedTower> bought;
  std::int64_t goldLeft = 0;
};

Progression ProgressionBefore(const GameConfig& config, const std::string& name) {
  UserData player = CreateNewPlayer(config);
  std::int64_t gold = player.CoinCollect - player.CoinConsume;
  std::vector<TowerType> met;
  Progression progression;
  for (const LevelData& level : config.levels.Levels) {
    if (level.nameLevel == name) break;
    ++progression.levelsWon;
    gold += level.coinReward;
    for (const TurretLevel& allowed : level.turretLevels)
      met.push_back(allowed.turret);
  }
  for (const auto& step : kBuyingOrder) {
    if (std::find(met.begin(), met.end(), step.tower) == met.end()) continue;
    const TowerData* tower = nullptr;
    for (const TowerData& t : config.towers.towers)
      if (t.towerType == step.tower) tower = &t;
    if (tower == nullptr || static_cast<std::size_t>(step.level) >= tower->levels.size()) continue;
    const TowerPrice& price = tower->levels[static_cast<std::size_t>(step.level)].towerPrice;
    if (price.typeCurrency != TypeCurrency::Gold || price.price > gold) break;
    gold -= price.price;
    progression.bought.push_back({step.tower, step.level});
  }
  progression.goldLeft = gold;
  return progression;
}

BalanceResult PlayLevel(const std::string& name, const Progression& progression, bool build) {
  TowerBattle battle(name, {}, [&](UserData& player) {
    // A player who won the levels before this one has been through the tutorials.
    player.levelTutorial = tutorial::kProgressLevel11Last + 1;
    player.starLevels.assign(static_cast<std::size_t>(progression.levelsWon), 3);
    for (const PurchasedTower& tower : progression.bought)
      player.PurchasedTowers.push_back(tower);
  });
  BalancePlayer player(battle, build);
  return player.Play();
}

std::string Bought(const std::vector<PurchasedTower>& bought) {
  std::string text;
  for (const PurchasedTower& tower : bought)
    text += fmt::format("{}{} {}", text.empty() ? "" : ", ", EnumName(tower.towerType),
                        tower.level + 1);
  return text.empty() ? "none" : text;
}

class Balance : public ::testing::TestWithParam<const char*> {};

TEST_P(Balance, TheLevelIsWonByPlayAndNotWithThreeStarsWithoutBuilding) {
  GameConfigResult loaded =
      LoadGameConfig(std::filesystem::path(GATEHOLD_SOURCE_DIR) / "assets" / "config");
  ASSERT_TRUE(loaded.config.has_value());
  const std::string name = GetParam();
  const Progression progression = ProgressionBefore(*loaded.config, name);
  const BalanceResult played = PlayLevel(name, progression, true);
  EXPECT_TRUE(played.won) << "level " << name << " lost in wave " << played.waves << " with "
                          << played.towers << " towers";
  EXPECT_GE(played.stars, 1) << "level " << name;
  const BalanceResult idle = PlayLevel(name, progression, false);
  EXPECT_FALSE(idle.won && idle.stars == 3) << "level " << name << " needs no towers";
  if (const char* folder = std::getenv("GATEHOLD_BALANCE_REPORT")) {
    std::ofstream(std::filesystem::path(folder) / (name + ".md")) << fmt::format(
        "| {} | {} | {} | {} | {} | {} | {} | {} | {} |\n", name, Bought(progression.bought),
        progression.goldLeft, played.won ? "won" : "lost", played.stars, played.health,
        played.coins, played.towers, played.upgrades);
  }
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, Balance,
                         ::testing::Values("1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11",
                                           "12"));

}  // namespace
}  // namespace game
