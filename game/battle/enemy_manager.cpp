#include "game/battle/enemy_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/battle/battle_context.h"
#include "game/battle/wave_manager.h"

namespace game {

void EnemyManager::AddEnemy(BaseEnemy& enemy) {
  if (activeShirink_) enemy.SetShirink(damagePercentShirink_, shirinkPercent_);
  enemies_.emplace_back(&enemy);
}

void EnemyManager::RemoveEnemy(BaseEnemy& enemy) {
  const auto it = std::find(enemies_.begin(), enemies_.end(), engine::Ref<BaseEnemy>(&enemy));
  if (it == enemies_.end()) return;
  enemies_.erase(it);
  if (!enemies_.empty()) return;
  BattleContext* battle = BattleContext::Instance(world());
  if (battle != nullptr && battle->waveManager) battle->waveManager->CheckEnemyEnd();
}

void EnemyManager::KillEnemy() {
  for (const auto& ref : Snapshot()) {
    if (BaseEnemy* enemy = ref.get()) enemy->Die();
  }
}

void EnemyManager::StopShrinkRoutine() {
  if (shrinkRoutine_.running()) StopRoutine(shrinkRoutine_);
  shrinkRoutine_ = {};
}

void EnemyManager::RemoveEnemiesRestart() {
  StopShrinkRoutine();
  activeShirink_ = false;
  damagePercentShirink_ = 0.0f;
  shirinkPercent_ = 0.0f;
  const auto enemies = Snapshot();
  enemies_.clear();
  for (const auto& ref : enemies) {
    if (BaseEnemy* enemy = ref.get()) enemy->RemoveEnemy();
  }
}

void EnemyManager::SetShirink(float damagePercent, float shrinkPercent, float seconds) {
  damagePercentShirink_ = damagePercent;
  shirinkPercent_ = shrinkPercent;
  activeShirink_ = true;
  for (const auto& ref : Snapshot()) {
    if (BaseEnemy* enemy = ref.get()) enemy->SetShirink(damagePercent, shrinkPercent);
  }
  StopShrinkRoutine();
  shrinkRoutine_ = StartRoutine(ShrinkEnd(seconds));
}

engine::Routine EnemyManager::ShrinkEnd(float seconds) {
  co_await engine::WaitSeconds(seconds);
  activeShirink_ = false;
  for (const auto& ref : Snapshot()) {
    if (BaseEnemy* enemy = ref.get()) enemy->DeactiveShirink();
  }
}

void EnemyManager::Revive() {
  for (const auto& ref : Snapshot()) {
    if (BaseEnemy* enemy = ref.get()) enemy->Revive();
  }
}

}  // namespace game
