#pragma once

#include <vector>

namespace game {

struct DailyReward {
  int DayNumber = 0;
  int RewardGold = 0;
  int RewardGem = 0;

  bool operator==(const DailyReward&) const = default;
};

// The calendar in order; the player's reward index points into it.
struct DailyRewardData {
  std::vector<DailyReward> DailyRewards;

  bool operator==(const DailyRewardData&) const = default;
};

}  // namespace game
