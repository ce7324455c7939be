// The shipped levels played through by the plain-rules balance player, each with the
// permanent upgrades a player who won the levels before it would own: every level is won,
// none with three stars by a player who builds nothing, and level "1" by a new player; each
// level leaves the gate less health than the one before; a dungeon's best wave rises with the
// blacksmith's upgrades. With GATEHOLD_BALANCE_REPORT set to a folder, each run writes its row
// of the balance tables there (scripts/balance-table gathers them into docs/content.md).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/data/config/load_game_config.h"
#include "game/data/player/new_player.h"
#include "game/data/save/save_dungeon_data.h"
#include "game/data/save/save_system.h"
#include "game/home/dungeon/dungeon_popup_view.h"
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

GameConfig ShippedConfig() {
  GameConfigResult loaded =
      LoadGameConfig(std::filesystem::path(GATEHOLD_SOURCE_DIR) / "assets" / "config");
  EXPECT_TRUE(loaded.config.has_value());
  return loaded.config ? std::move(*loaded.config) : GameConfig{};
}

struct PlayOptions {
  bool build = true;
  // Every enemy's health is scaled by this (1: the shipped data).
  float enemyHealth = 1.0f;
  // A dungeon run, with the dungeon's record (the blacksmith's upgrades) in the dungeon file.
  std::optional<SaveDungeonLevel> dungeon;
};

BalanceResult PlayLevel(const std::string& name, const Progression& progression,
                        const PlayOptions& play) {
  TowerBattle battle(
      name,
      [&](GameConfig& config) {
        for (EnemyData& enemy : config.enemies.enemies)
          enemy.maxHealth *= play.enemyHealth;
      },
      [&](UserData& player) {
        // A player who won the levels before this one has been through the tutorials.
        player.levelTutorial = tutorial::kProgressLevel11Last + 1;
        player.starLevels.assign(static_cast<std::size_t>(progression.levelsWon), 3);
        for (const PurchasedTower& tower : progression.bought)
          player.PurchasedTowers.push_back(tower);
      },
      false,
      [&](platform::FakeStorage& storage) {
        if (play.dungeon) SaveSystem(storage).SaveDungeoData({.SaveDungeonsData = {*play.dungeon}});
      },
      play.dungeon.has_value());
  if (play.dungeon) {
    // The lobby opens as the clouds part; its Play starts the blacksmith.
    GameUI& ui = *battle.manager->gameUI;
    EXPECT_TRUE(battle.world.StepUntil(
        [&] { return !battle.manager->loadingView->gameObject().activeSelf(); }, 600));
    battle.world.AdvanceRealTime(0.4);
    battle.Press(ui.dungeonPopup->playButton);
    battle.world.AdvanceRealTime(0.4);
  }
  BalancePlayer player(battle, play.build);
  return player.Play();
}

// The play's outcome jumps with small changes (an arrow more or less can decide whether a
// runner reaches the gate), so the difficulty is measured over the data's neighbourhood: the
// mean health the gate keeps with every enemy's health scaled by each of these factors.
constexpr float kNeighbourhood[] = {0.85f, 0.925f, 1.0f, 1.075f, 1.15f};

double HealthLeftAround(const std::string& name, const Progression& progression) {
  double sum = 0.0;
  for (const float factor : kNeighbourhood)
    sum += PlayLevel(name, progression, {true, factor, std::nullopt}).health;
  return sum / static_cast<double>(std::size(kNeighbourhood));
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
  const GameConfig config = ShippedConfig();
  const std::string name = GetParam();
  const Progression progression = ProgressionBefore(config, name);
  const BalanceResult played = PlayLevel(name, progression, {true, 1.0f, std::nullopt});
  EXPECT_TRUE(played.won) << "level " << name << " lost in wave " << played.waves << " with "
                          << played.towers << " towers";
  EXPECT_GE(played.stars, 1) << "level " << name;
  const BalanceResult idle = PlayLevel(name, progression, {false, 1.0f, std::nullopt});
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

class BalanceCurve : public ::testing::TestWithParam<const char*> {};

TEST_P(BalanceCurve, TheLevelLeavesTheGateLessHealthThanTheOneBefore) {
  const GameConfig config = ShippedConfig();
  const std::string name = GetParam();
  const auto& levels = config.levels.Levels;
  const auto at = std::find_if(levels.begin(), levels.end(),
                               [&](const LevelData& level) { return level.nameLevel == name; });
  ASSERT_TRUE(at != levels.end() && at != levels.begin()) << name;
  const std::string before = std::prev(at)->nameLevel;
  const double left = HealthLeftAround(name, ProgressionBefore(config, name));
  const double leftBefore = HealthLeftAround(before, ProgressionBefore(config, before));
  EXPECT_LT(left, leftBefore) << "level " << name << " keeps " << left << " of the gate's health, "
                              << "level " << before << " " << leftBefore;
  if (const char* folder = std::getenv("GATEHOLD_BALANCE_REPORT")) {
    std::ofstream(std::filesystem::path(folder) / ("curve-" + name + ".txt")) << left << "\n";
    if (before == levels.front().nameLevel)
      std::ofstream(std::filesystem::path(folder) / ("curve-" + before + ".txt"))
          << leftBefore << "\n";
  }
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, BalanceCurve,
                         ::testing::Values("2", "3", "4", "5", "6", "7", "8", "9", "10", "11",
                                           "12"));

class DungeonBalance : public ::testing::TestWithParam<const char*> {};

TEST_P(DungeonBalance, TheBestWaveRisesWithTheBlacksmithsUpgrades) {
  const GameConfig config = ShippedConfig();
  const std::string name = GetParam();
  const auto& dungeons = config.levels.dungeons;
  const auto dungeon = std::find_if(dungeons.begin(), dungeons.end(),
                                    [&](const DungeonData& d) { return d.nameLevel == name; });
  ASSERT_NE(dungeon, dungeons.end()) << name;
  // The player who opens it has won the levels up to the one it is related to.
  const auto& levels = config.levels.Levels;
  const std::size_t won =
      std::min(static_cast<std::size_t>(std::max(dungeon->levelRelated, 0)), levels.size());
  const Progression progression =
      ProgressionBefore(config, won < levels.size() ? levels[won].nameLevel : std::string());
  // Both of the blacksmith's upgrades bought to the same step, from none to all.
  const std::size_t steps =
      std::min(dungeon->SpeedUpgrades.size(), dungeon->MultiplyUpgrades.size());
  // The best wave over the data's neighbourhood, as the levels' health (see kNeighbourhood).
  std::vector<double> best;
  for (std::size_t step = 0; step <= steps; ++step) {
    SaveDungeonLevel record;
    record.NameDungeon = name;
    record.UpgradeSpeed = static_cast<int>(step);
    record.UpgradeMultiply = static_cast<int>(step);
    double sum = 0.0;
    for (const float factor : kNeighbourhood)
      sum += PlayLevel(name, progression, {true, factor, record}).dungeonWave;
    best.push_back(sum / static_cast<double>(std::size(kNeighbourhood)));
  }
  std::string table;
  for (std::size_t step = 0; step < best.size(); ++step)
    table += fmt::format("{}{:.1f}", step == 0 ? "" : ", ", best[step]);
  SCOPED_TRACE("best wave by upgrade step: " + table);
  for (std::size_t step = 1; step < best.size(); ++step)
    EXPECT_GE(best[step], best[step - 1]) << "upgrade step " << step;
  EXPECT_GT(best.back(), best.front()) << "the upgrades change nothing";
  EXPECT_LT(best.front(), static_cast<double>(dungeon->waves.size()))
      << "cleared without an upgrade";
  if (const char* folder = std::getenv("GATEHOLD_BALANCE_REPORT")) {
    std::ofstream(std::filesystem::path(folder) / ("dungeon-" + name + ".txt"))
        << fmt::format("| {} | {} | {} |\n", name, Bought(progression.bought), table);
  }
}

INSTANTIATE_TEST_SUITE_P(ShippedDungeons, DungeonBalance, ::testing::Values("13", "14"));

}  // namespace
}  // namespace game
