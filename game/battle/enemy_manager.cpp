/*
 * Keeps the list of enemies and builds a position grid from it when a search needs one. A removal
 * leaves a hole instead of shifting the list, so enemies_, holes_, listed_ and each enemy's
 * registrySlot_ have to change together. Effects on the whole field walk a copy of the list, which
 * stays valid if an enemy is added or removed during the walk. Setting gridStep_ to kNoStep makes
 * the next search rebuild the grid.
 */
#include "game/battle/enemy_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/prefetch.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/battle/battle_context.h"
#include "game/battle/plain_pose.h"
#include "game/battle/wave_manager.h"

namespace game {

void EnemyManager::AddEnemy(BaseEnemy& enemy) {
  if (activeShirink_) enemy.SetShirink(damagePercentShirink_, shirinkPercent_);
  // Taken before the append, when the size is still the index the new entry will get.
  enemy.registrySlot_ = enemies_.size();
  enemies_.emplace_back(&enemy);
  ++listed_;
  gridStep_ = kNoStep;
}

void EnemyManager::RemoveEnemy(BaseEnemy& enemy) {
  const engine::Ref<BaseEnemy> handle(&enemy);
  std::size_t slot = enemy.registrySlot_;
  // The stored slot spares a search, but counts only if that entry still holds this very enemy.
  if (slot >= enemies_.size() || !(enemies_[slot] == handle)) {
    // Listed twice, or by a registry that has compacted since: look for it.
    const auto it = std::find(enemies_.begin(), enemies_.end(), handle);
    if (it == enemies_.end()) return;
    slot = static_cast<std::size_t>(it - enemies_.begin());
  }
  enemies_[slot] = {};
  // The grid needs no rebuild for a removal: ForEachNear skips enemies with this mark.
  enemy.registrySlot_ = BaseEnemy::kNotListed;
  // In a list of 10 the fifth hole is still tolerated (10 > 10 fails) and the sixth triggers
  // Compact.
  ++holes_;
  --listed_;
  // Holes cost the walks over the list; once they are half of it, they go.
  if (holes_ * 2 > enemies_.size()) Compact();
  if (listed_ != 0) return;
  BattleContext* battle = BattleContext::Instance(world());
  if (battle != nullptr && battle->waveManager) battle->waveManager->CheckEnemyEnd();
}

void EnemyManager::Compact() const {
  if (holes_ == 0) return;
  std::erase(enemies_, engine::Ref<BaseEnemy>());
  holes_ = 0;
  // Entries behind a hole have moved forward, so their stored slots are renewed.
  for (std::size_t i = 0; i < enemies_.size(); ++i) {
    if (BaseEnemy* enemy = enemies_[i].get()) enemy->registrySlot_ = i;
  }
}

void EnemyManager::SyncGrid() {
  const engine::Time& time = world().time();
  // A grid built in step 100 serves steps 100 to 104 and is rebuilt in 105. The >= test comes
  // first because the unsigned difference would wrap if the step count were lower than gridStep_.
  if (time.inFixedStep() && gridStep_ != kNoStep && time.fixedStepCount() >= gridStep_ &&
      time.fixedStepCount() - gridStep_ < kGridSteps) {
    return;
  }
  grid_.Clear();
  float fastest = 0.0f;
  // The enemies and their objects lie apart on the heap: fetch some entries ahead.
  constexpr std::size_t kEnemyAhead = 8;
  // Shorter than kEnemyAhead because finding the object reads the enemy itself, which was
  // prefetched four turns earlier.
  constexpr std::size_t kObjectAhead = 4;
  const std::size_t count = enemies_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (i + kEnemyAhead < count) __builtin_prefetch(enemies_[i + kEnemyAhead].get());
    if (i + kObjectAhead < count) {
      if (const BaseEnemy* ahead = enemies_[i + kObjectAhead].get()) {
        engine::PrefetchTransform(ahead->gameObject());
      }
    }
    BaseEnemy* enemy = enemies_[i].get();
    if (enemy == nullptr) continue;
    fastest = std::max(fastest, enemy->BaseSpeed());
    grid_.Add(enemies_[i], static_cast<std::uint32_t>(i),
              PlainPose::PositionOf(enemy->transform()).xy());
  }
  grid_.Build();
  // Every enemy may still walk once in this step and once in each step the grid serves after it
  // (a slow only shortens the walk); the margin keeps rounding on the safe side.
  constexpr float kMargin = 1e-3f;
  // With a top speed of 2 and a step of 0.02 s, five steps give a reach of 0.2 plus the margin.
  grid_.SetReach(fastest * time.fixedDeltaTime() * static_cast<float>(kGridSteps) + kMargin);
  // Outside a fixed step the grid serves this search only.
  gridStep_ = time.inFixedStep() ? time.fixedStepCount() : kNoStep;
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
  // A pending ShrinkEnd would otherwise survive the restart and cut short a shrink started
  // afterwards.
  StopShrinkRoutine();
  activeShirink_ = false;
  damagePercentShirink_ = 0.0f;
  shirinkPercent_ = 0.0f;
  // The list is emptied before any enemy is told to leave. A call back into this manager's
  // RemoveEnemy then finds no entry and returns before the end check.
  const auto enemies = Snapshot();
  for (const auto& ref : enemies) {
    if (BaseEnemy* enemy = ref.get()) enemy->registrySlot_ = BaseEnemy::kNotListed;
  }
  enemies_.clear();
  holes_ = 0;
  listed_ = 0;
  gridStep_ = kNoStep;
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
  // A second shrink replaces the first one's timer, so it runs its own full time and is not ended
  // early by the old routine.
  StopShrinkRoutine();
  shrinkRoutine_ = StartRoutine(ShrinkEnd(seconds));
}

engine::Routine EnemyManager::ShrinkEnd(float seconds) {
  co_await engine::WaitSeconds(seconds);
  // Cleared before the walk, so an enemy that joins during it does not receive the ending effect.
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
