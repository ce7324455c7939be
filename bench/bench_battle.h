#pragma once

// A battle context for benchmarks: the level and enemy records they set up, and no interface.

#include "engine/core/math.h"
#include "game/battle/battle_context.h"
#include "game/data/config/enemy_resources.h"
#include "game/data/config/level_resources.h"

namespace bench {

class BenchBattle : public game::BattleContext {
 public:
  const game::LevelData* GetCurrentLevelData() override { return &level; }
  const game::EnemyData* GetEnemyDataByType(game::EnemyType) override { return &enemy; }
  void ShowNextWave(int, float) override {}
  void StartRunWave() override {}
  void HideNextWaveButton() override {}
  void ShowRewardScreen(bool) override {}
  bool SetDamage(int) override { return true; }
  void AddCoin(int) override {}
  void SpawnAddCoin(int, engine::Vec3) override {}
  void CountKill(game::EnemyType) override {}
  void HideCircleView() override {}
  void SetCameraFix() override {}

  game::LevelData level;
  game::EnemyData enemy;
};

}  // namespace bench
