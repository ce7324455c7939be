#pragma once

#include <memory>
#include <vector>

#include "game/data/shared/singleton_base.h"
#include "game/services/i_reward_ad.h"

namespace platform {
class RewardedAdClient;
}

namespace game {

// The one place that shows rewarded ads. It lives in the first scene, survives scene loads and
// is reached through SingletonBase<AdManager>. Callers hear only success: the reward action
// runs when an ad was watched to its end, at most once per show; a missing, failed or
// early-closed ad only writes a log line.
class AdManager : public SingletonBase<AdManager> {
 public:
  // `client` is the ad network client; it must outlive the component.
  explicit AdManager(platform::RewardedAdClient& client) : client_(&client) {}

  // Shows an ad of the first ready provider; `onReward` runs if it is watched to the end.
  void ShowRewardAd(Action onReward);
  void OnAdFail();
  void LoadAds();

  const std::vector<std::unique_ptr<IRewardAd>>& rewardAds() const { return rewardAds_; }

 protected:
  void Awake() override;

 private:
  platform::RewardedAdClient* client_;
  std::vector<std::unique_ptr<IRewardAd>> rewardAds_;
};

}  // namespace game
