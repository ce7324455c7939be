#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/routine/routine.h"

namespace game {

// A coin pop-up over a killed enemy: "+{0}" that rises and goes back to its pool.
class AddCoinView : public engine::Component {
 public:
  static constexpr float kShowSeconds = 1.0f;
  static constexpr float kRise = 0.8f;

  void Show(int reward);
  // The money boost's extra coins, shown beside the reward.
  void ShowBoostMoney(int bonus);
  const std::string& text() const { return text_; }

 private:
  void Rise();
  engine::Routine ReturnLater();

  std::string text_;
};

}  // namespace game
