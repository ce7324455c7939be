#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/event/event.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"

namespace game {

struct DungeonData;
struct SaveDungeonLevel;

// The dungeon's blacksmith, a map object: kills pay skulls in a dungeon, so the coins that
// build towers come from here. While a run is on it fills its bar at the production speed and
// pays a batch of coins each time the bar is full; its label shows the battle's coins.
class BlackSmithDungeon : public engine::Component {
 public:
  // Scene data. The bar's fill is pivoted at its left edge: its x scale is the fill amount.
  engine::Ref<engine::WorldText> energyText;
  engine::Ref<engine::SpriteRenderer> energyBar;

  // The label shows `coins` as a plain integer.
  void UpdateHammer(int coins);
  // Starts production from the dungeon's base values raised by the steps bought (none without
  // a record); each call restarts the bar.
  void Init(const SaveDungeonLevel* saveDungeon, const DungeonData& dungeonData);
  void SetData(float batchesPerSecond, float coinsPerBatch);
  // The bar shows the batch's progress; a full bar pays its batch and starts again.
  void UpdateView();

  float timePerSecond() const { return timePerSecond_; }
  float energyAmount() const { return energyAmount_; }
  float multiply() const { return multiply_; }
  bool isActive() const { return isActive_; }

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  float timePerSecond_ = 1.0f;  // seconds of game time per batch
  float energyAmount_ = 0.0f;   // progress of the batch, 0 to 1
  bool isActive_ = false;
  float multiply_ = 1.0f;  // coins per batch, truncated when paid
  engine::Subscription coinSubscription_;
};

}  // namespace game
