#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/event/event.h"
#include "engine/routine/routine.h"
#include "engine/ui/label.h"

namespace game {

// The top resource bar: gate health, battle coins, the wave number over the wave count and, in
// a dungeon, skulls.
class SourceBarUI : public engine::Component {
 public:
  // Scene data.
  engine::Ref<engine::Label> healthText;
  engine::Ref<engine::Label> cointText;
  engine::Ref<engine::Label> waveText;
  engine::Ref<engine::Label> skullText;
  engine::Ref<engine::GameObject> boostCoin;
  engine::Ref<engine::GameObject> skullParent;

  // Subscribes to the battle's counters and the wave index, then shows the current values.
  void InitView();
  void UpdateView(int health, int coin, int currentWave, int totalWave);
  // Negative health shows as 0.
  void ChangeHealth(int health);
  // A negative balance shows with its sign.
  void ChangeCoin(int coin);
  void UpdateSkull();
  void NextWave();
  void ActiveBoostCoin(bool active);
  // The coin label's pulses, on real time so they play while paused: bold for a moment when
  // the money boost pays; bold, red and a little larger when a price is out of reach.
  void SetAnimationBoostMoney();
  void SetAnimationNotEnoughMoney();

  static constexpr float kPulseSeconds = 0.3f;
  static constexpr float kShortScale = 1.1f;
  static constexpr engine::Color kShortColor{1.0f, 0.0f, 0.0f, 1.0f};

  int coin() const { return coin_; }
  int health() const { return health_; }
  int currentWave() const { return currentWave_; }
  int totalWave() const { return totalWave_; }

 private:
  static void Write(const engine::Ref<engine::Label>& label, int value);
  void WriteWave();
  engine::Routine AnimationBoostMoney();
  engine::Routine AnimationNotEnoughMoney();

  int coin_ = 0;
  int health_ = 0;
  int currentWave_ = 0;
  int totalWave_ = 0;
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace game
