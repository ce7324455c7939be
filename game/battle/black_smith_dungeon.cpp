#include "game/battle/black_smith_dungeon.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "engine/core/world.h"
#include "game/battle/game_manager.h"
#include "game/data/config/level_resources.h"
#include "game/data/save/save_dungeon_data.h"

namespace game {

namespace {

// A bar summed from fixed steps in floats can end a hair below 1 when it is full (100 steps
// of 0.01 make 0.99999934): that still counts as full, or each batch would take a step more.
constexpr float kFullBar = 1.0f - 1e-4f;

// The percent of the step bought, as a share (0 without one). The level comes from the
// dungeon file, so it is clamped into the list.
float BoughtShare(const std::vector<UpgradeDungeons>& steps, int level) {
  const int bought = std::clamp(level, 0, static_cast<int>(steps.size()));
  return bought > 0 ? steps[static_cast<std::size_t>(bought - 1)].Percent / 100.0f : 0.0f;
}

}  // namespace

void BlackSmithDungeon::Start() {
  isActive_ = false;
  energyAmount_ = 0.0f;
  GameManager* manager = GameManager::Instance(world());
  if (manager == nullptr) return;
  engine::Ref<BlackSmithDungeon> self(this);
  coinSubscription_ = manager->SubscribeChangeCoin([self](int coins) {
    if (BlackSmithDungeon* smith = self.get()) smith->UpdateHammer(coins);
  });
  UpdateHammer(manager->Coin());
}

void BlackSmithDungeon::UpdateHammer(int coins) {
  if (engine::WorldText* text = energyText.get()) text->SetText(fmt::format("{}", coins));
}

void BlackSmithDungeon::Init(const SaveDungeonLevel* saveDungeon, const DungeonData& dungeonData) {
  const float speed = saveDungeon != nullptr
                          ? BoughtShare(dungeonData.SpeedUpgrades, saveDungeon->UpgradeSpeed)
                          : 0.0f;
  const float batch = saveDungeon != nullptr
                          ? BoughtShare(dungeonData.MultiplyUpgrades, saveDungeon->UpgradeMultiply)
                          : 0.0f;
  isActive_ = true;
  energyAmount_ = 0.0f;
  multiply_ = dungeonData.ProductionMultiply + batch * dungeonData.ProductionMultiply;
  timePerSecond_ = 1.0f / (dungeonData.ProductionSpeed + speed * dungeonData.ProductionSpeed);
  UpdateView();
}

void BlackSmithDungeon::SetData(float batchesPerSecond, float coinsPerBatch) {
  multiply_ = coinsPerBatch;
  isActive_ = true;
  energyAmount_ = 0.0f;
  timePerSecond_ = 1.0f / batchesPerSecond;
  UpdateView();
}

void BlackSmithDungeon::FixedUpdate() {
  if (!isActive_) return;
  energyAmount_ += world().time().fixedDeltaTime() / timePerSecond_;
  UpdateView();
}

void BlackSmithDungeon::UpdateView() {
  if (engine::SpriteRenderer* bar = energyBar.get()) {
    engine::Transform& fill = bar->transform();
    const engine::Vec3 scale = fill.localScale();
    fill.SetLocalScale({std::min(energyAmount_, 1.0f), scale.y, scale.z});
  }
  if (energyAmount_ < kFullBar) return;
  // The excess is dropped: at most one batch per step.
  energyAmount_ = 0.0f;
  if (GameManager* manager = GameManager::Instance(world())) {
    manager->AddHammer(static_cast<int>(multiply_));
  }
}

}  // namespace game
