// The daily reward chest with its 24-hour timer, and the rating prompt.
//
// The chest timer is kept on two clocks: the wall clock, which the player can set, and the
// device's boot clock, which the player cannot set but which restarts when the device boots.
// While the device keeps running the chest waits for the later of the two; after a reboot the
// boot reading means nothing and only the wall clock counts.
#include <algorithm>

#include "game/data/app_data.h"
#include "platform/clock/clock.h"
#include "platform/clock/ticks.h"

namespace game {

namespace {

constexpr std::int64_t kChestMilliseconds = 86'400'000;
constexpr std::int64_t kChestTicks = platform::kTicksPerDay;
constexpr double kChestSeconds = 86'400.0;
// The rating prompt comes at each multiple of this many levels won.
constexpr int kRatePromptEveryLevels = 3;

}  // namespace

bool AppData::CanOpenChest(double& remainingSeconds) const {
  remainingSeconds = 0.0;
  if (userData_.timeChest == 0) return true;
  const std::int64_t now = clock_.UtcNowTicks();
  const std::int64_t up = GetElapsedRealtime();
  const double wall = platform::SecondsFromTicks(userData_.timeChest - now);
  const bool rebooted = up < userData_.elapseTimeChest - kChestMilliseconds;
  // Whole seconds, truncated toward zero.
  const auto boot = static_cast<double>((userData_.elapseTimeChest - up) / 1000);
  if (rebooted) {
    // The boot reading means nothing now; no chest waits longer than its own 24 hours.
    remainingSeconds = std::min(wall, kChestSeconds);
  } else if (wall > kChestSeconds) {
    // More than a day left on the wall clock: it was ahead when the chest was opened. Only the
    // boot clock still tells the truth, and it never asks for more than a day.
    remainingSeconds = boot;
  } else {
    remainingSeconds = std::max(wall, boot);
  }
  return remainingSeconds <= 0.0;
}

ChestReward AppData::OpenShopChest() {
  const auto index = userData_.DailyRewardIndex;
  // The calendar does not wrap; past its last day there is nothing to claim, and the timer and
  // the file stay as they are.
  if (index < 0 || static_cast<std::size_t>(index) >= config_.dailyRewards.DailyRewards.size()) {
    return ChestReward{};
  }
  const ChestReward reward = GetRewardDaily();
  userData_.timeChest = clock_.UtcNowTicks() + kChestTicks;
  userData_.elapseTimeChest = GetElapsedRealtime() + kChestMilliseconds;
  userData_.CoinCollect = detail::SaturatingAdd(userData_.CoinCollect, reward.goldReward);
  userData_.GemCollect = detail::SaturatingAdd(userData_.GemCollect, reward.gemReward);
  Save();
  RaiseChangeResource();
  return reward;
}

ChestReward AppData::GetRewardDaily() {
  const auto& rewards = config_.dailyRewards.DailyRewards;
  const auto index = userData_.DailyRewardIndex;
  if (index < 0 || static_cast<std::size_t>(index) >= rewards.size()) return ChestReward{};
  const DailyReward& day = rewards[static_cast<std::size_t>(index)];
  ++userData_.DailyRewardIndex;
  return ChestReward{day.RewardGold, day.RewardGem};
}

std::int64_t AppData::GetElapsedRealtime() const {
  return clock_.ElapsedRealtimeMilliseconds();
}

bool AppData::CanShowRatePopup() {
  if (userData_.rate > 0) return false;
  const auto won = static_cast<std::int32_t>(userData_.starLevels.size());
  if (won % kRatePromptEveryLevels != 0 || userData_.levelRateShow >= won) return false;
  userData_.levelRateShow = won;
  Save();
  return true;
}

void AppData::SubmitRate(int rate) {
  userData_.rate = rate;
  Save();
}

}  // namespace game
