#pragma once

#include <functional>

namespace game {

// A callback with no arguments, as the ad flows pass them.
using Action = std::function<void()>;

// One rewarded-ad provider behind AdManager.
class IRewardAd {
 public:
  virtual ~IRewardAd() = default;

  // Whether an ad can be shown now.
  virtual bool IsAdReady() = 0;
  virtual void LoadAd() = 0;
  // Shows an ad: `onReward` runs when it ends with the reward earned, `onFail` when it ends
  // otherwise or fails; at most one of them, once.
  virtual void ShowAd(Action onReward, Action onFail) = 0;
};

}  // namespace game
