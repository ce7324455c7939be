#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/text/world_text.h"

namespace game {

// A pooled coin pop-up over a killed enemy: "+{0}" that rises and swells for half a second on
// unscaled time, then goes back to its pool where it was shown. The money boost's bonus is a
// green one that follows 0.4 s later.
class AddCoinView : public engine::Component {
 public:
  static constexpr float kRiseSeconds = 0.5f;
  static constexpr float kRise = 0.5f;
  static constexpr float kSwell = 1.5f;
  static constexpr float kBonusDelay = 0.4f;
  static constexpr engine::Color kBonusColor{0.0f, 1.0f, 0.0f, 1.0f};

  engine::Ref<engine::WorldText> coinText;

  void Show(int coinAmount);
  void ShowBoostMoney(int coinAmount);

 private:
  void Rise();
  engine::Routine ShowBoost();
};

}  // namespace game
