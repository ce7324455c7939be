#pragma once

#include <functional>
#include <string>
#include <variant>

namespace platform {

// A failed request (prepare or show) of one placement.
struct RewardedAdError {
  std::string placementId;
  std::string reason;
  bool operator==(const RewardedAdError&) const = default;
};

struct RewardedAdLoaded {
  std::string placementId;
  bool operator==(const RewardedAdLoaded&) const = default;
};

// A shown ad went away: watched to the end (reward earned) or closed early.
struct RewardedAdClosed {
  std::string placementId;
  bool isRewarded = false;
  bool operator==(const RewardedAdClosed&) const = default;
};

using RewardedAdEvent = std::variant<RewardedAdError, RewardedAdLoaded, RewardedAdClosed>;

// The three events of the client; an empty handler ignores its event.
struct RewardedAdListener {
  std::function<void(const RewardedAdError&)> onError;
  std::function<void(const RewardedAdLoaded&)> onRewardedAdLoaded;
  std::function<void(const RewardedAdClosed&)> onRewardedAdClosed;
};

}  // namespace platform
