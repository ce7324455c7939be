#pragma once

// A plain-rules player for balance runs: it taps through the real input and interface modules
// of a TowerBattle as a player would, at the fast-forward speed, and reports how the level
// ended. Its rules: start with the marker; upgrade a tower whenever the ring offers it and the
// coins allow; build the tower that fits the coming wave on the free zone that reaches the
// most road; call the next wave early when no enemy is on the field and the gate is whole.
// In a dungeon the run ends when the gate falls (or the last wave is cleared) and the collect
// popup opens with the wave the run reached; there it never calls a wave early, as a run is
// judged by how far it gets, which an early call only makes shorter.

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/testing/ui_driver.h"
#include "game/battle/base_enemy.h"
#include "game/battle/base_tower.h"
#include "game/battle/enemy_manager.h"
#include "game/battle/game_manager.h"
#include "game/battle/path_manager.h"
#include "game/battle/tower_manager.h"
#include "game/battle/tower_zone_manager.h"
#include "game/battle/wave_manager.h"
#include "game/battle_ui/circle_button.h"
#include "game/battle_ui/game_ui.h"
#include "game/battle_ui/next_wave_view.h"
#include "game/data/app_data.h"
#include "game/home/dungeon/popup_collect_dungeon.h"
#include "tests/game/battle/tower_battle_fixture.h"

namespace game::testing {

struct BalanceResult {
  bool won = false;
  int stars = 0;
  int health = 0;
  int coins = 0;
  int towers = 0;
  int upgrades = 0;
  // Waves started (a lost level stops in the wave that broke the gate).
  int waves = 0;
  // A dungeon run: the waves it cleared (all of them when the last one was, else the index of
  // the wave the gate fell in), as the lobby keeps it for the best wave.
  int dungeonWave = 0;
};

class BalancePlayer {
 public:
  // Frames between two looks (0.5 s of real time, 3 s of battle at the fast-forward speed).
  static constexpr int kFramesPerLook = 30;
  // Enough looks for any shipped level; a stuck battle ends the loop as a loss.
  static constexpr int kMaxLooks = 3000;
  // Road within this reach of a zone counts for it (a little under the first archer's range).
  static constexpr float kReach = 3.0f;

  BalancePlayer(TowerBattle& battle, bool build) : battle_(battle), build_(build) {
    const auto& zones = battle.towers->GetTowerZoneManager()->towerZones();
    std::vector<float> worth;
    for (std::size_t i = 0; i < zones.size(); ++i) {
      order_.push_back(i);
      worth.push_back(RoadInReach(zones[i]->transform().position().xy()));
    }
    std::stable_sort(order_.begin(), order_.end(),
                     [&](std::size_t a, std::size_t b) { return worth[a] > worth[b]; });
  }

  BalanceResult Play() {
    GameManager& manager = *battle_.manager;
    GameUI& ui = *manager.gameUI;
    battle_.StartFirstWave();
    battle_.FastForward();
    auto runEnded = [&] { return ui.collectPopupRequests() > 0; };
    for (int look = 0; look < kMaxLooks; ++look) {
      if (ui.rewardScreenRequests() > 0 || ui.revivePopupRequests() > 0 || runEnded()) break;
      if (build_) {
        Upgrade();
        Build();
      }
      CallEarly();
      battle_.world.StepFrames(kFramesPerLook);
    }
    BalanceResult result;
    result.won = ui.rewardScreenRequests() > 0 && ui.lastWin();
    result.stars = result.won ? ui.lastStars() : 0;
    result.health = manager.Health();
    result.coins = manager.Coin();
    result.towers = static_cast<int>(battle_.towers->Towers().size());
    result.upgrades = upgrades_;
    result.waves = manager.waveManager->CurrentWaveIndex() + 1;
    const LevelData* level = battle_.data->GetCurrentLevelData();
    if (ui.winDungeonRequests() > 0 && level != nullptr) {
      result.dungeonWave = static_cast<int>(level->waves.size());
    } else if (const PopupCollectDungeon* collect = ui.popupCollectDungeon.get();
               runEnded() && collect != nullptr) {
      result.dungeonWave = collect->waveIndex();
    }
    return result;
  }

 private:
  float RoadInReach(engine::Vec2 at) const {
    const PathManager& paths = *battle_.manager->pathManager;
    constexpr float kStep = 0.25f;
    float length = 0.0f;
    for (int p = 1; p <= paths.pathCount(); ++p) {
      const auto& points = paths.GetPaths(p);
      for (std::size_t i = 1; i < points.size(); ++i) {
        const engine::Vec2 a = points[i - 1];
        const float span = engine::Distance(a, points[i]);
        for (float t = 0.0f; t < span; t += kStep) {
          if (engine::Distance(at, a + (points[i] - a) * (t / span)) <= kReach) length += kStep;
        }
      }
    }
    return length;
  }

  // The coming wave: the one running, or the next while the markers count down.
  bool ComingWaveFlies() const {
    const LevelData* level = battle_.data->GetCurrentLevelData();
    const int index = battle_.manager->waveManager->CurrentWaveIndex();
    if (level == nullptr || index < 0 || index >= static_cast<int>(level->waves.size())) {
      return false;
    }
    int flying = 0;
    int all = 0;
    for (const EnemiesWaveData& group : level->waves[static_cast<std::size_t>(index)].EnemiesWave) {
      all += group.count;
      if (Flies(group.enemyType)) flying += group.count;
    }
    return all > 0 && flying * 3 >= all;
  }

  static bool Flies(EnemyType type) {
    return type == EnemyType::Bat || type == EnemyType::Bat2 || type == EnemyType::Dragon ||
           type == EnemyType::Vulture;
  }
  static bool HitsAir(TowerType type) {
    return type == TowerType::Archer || type == TowerType::Freez;
  }

  // The ring's slot of the tower that fits: against a flying wave an archer, unless half the
  // towers already reach the air; otherwise the next of a plain mix of the kinds allowed.
  int ChooseSlot() {
    const std::vector<TowerData>& allowed = battle_.data->towersCurrentLevel();
    if (allowed.empty()) return -1;
    auto slotOf = [&](TowerType type) {
      for (std::size_t i = 0; i < allowed.size(); ++i)
        if (allowed[i].towerType == type) return static_cast<int>(i);
      return -1;
    };
    int airTowers = 0;
    const int towers = static_cast<int>(battle_.towers->Towers().size());
    for (const auto& ref : battle_.towers->Towers())
      if (ref && HitsAir(ref->towerType)) ++airTowers;
    if (ComingWaveFlies() && airTowers * 2 < towers + 1) return slotOf(TowerType::Archer);
    static constexpr TowerType kMix[] = {TowerType::Archer, TowerType::Cannon, TowerType::Archer,
                                         TowerType::Freez, TowerType::Bowling};
    for (std::size_t tries = 0; tries < std::size(kMix); ++tries) {
      const int slot = slotOf(kMix[(mix_ + tries) % std::size(kMix)]);
      if (slot >= 0) {
        mix_ = (mix_ + tries + 1) % std::size(kMix);
        return slot;
      }
    }
    return 0;
  }

  void Build() {
    while (next_ < order_.size()) {
      const int slot = ChooseSlot();
      if (slot < 0) return;
      const TowerData& tower = battle_.data->towersCurrentLevel()[static_cast<std::size_t>(slot)];
      if (battle_.manager->Coin() < tower.coin) return;
      const std::size_t before = battle_.towers->Towers().size();
      battle_.Build(order_[next_++], static_cast<std::size_t>(slot));
      if (battle_.towers->Towers().size() == before) mix_ = 0;  // the tap missed: move on
    }
  }

  void Upgrade() {
    // A copy: the list is the tower manager's and a tap may change it.
    const std::vector<engine::Ref<BaseTower>> towers = battle_.towers->Towers();
    for (const engine::Ref<BaseTower>& ref : towers) {
      BaseTower* tower = ref.get();
      if (tower == nullptr) continue;
      const TowerData* data = battle_.data->GetTowerData(tower->towerType);
      if (data == nullptr || battle_.manager->Coin() < data->coin) return;
      const int level = tower->CurrentIndexLevel();
      if (!battle_.data->UpgradeTowerGame(tower->towerType, level + 1)) continue;
      battle_.TapWorld(tower->restPosition());
      if (!battle_.ring->isShow() || battle_.ring->towerDatas().empty()) {
        battle_.ring->Hide();
        continue;
      }
      battle_.TapSlot(0);
      battle_.TapSlot(0);
      if (ref && ref->CurrentIndexLevel() == level + 1) ++upgrades_;
    }
  }

  void CallEarly() {
    GameManager& manager = *battle_.manager;
    const LevelData* level = battle_.data->GetCurrentLevelData();
    if (level == nullptr || manager.Health() < level->health || battle_.data->isDungeon()) return;
    if (!manager.enemyManager->Enemies().empty()) return;
    PathManager& paths = *manager.pathManager;
    for (int i = 0; i < paths.nextWaveCount(); ++i) {
      NextWaveView* marker = paths.GetNextWaveByIndex(i);
      if (marker == nullptr || !marker->shown() || !marker->countingDown()) continue;
      battle_.Tap(engine::testing::UiDriver::CentreOf(marker->waveStartButton->gameObject()));
      return;
    }
  }

  TowerBattle& battle_;
  bool build_;
  std::vector<std::size_t> order_;
  std::size_t next_ = 0;
  std::size_t mix_ = 0;
  int upgrades_ = 0;
};

}  // namespace game::testing
