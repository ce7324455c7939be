#pragma once

#include <string>
#include <string_view>

#include "game/services/i_reward_ad.h"
#include "platform/ads/ad_listener_registration.h"

namespace platform {
class RewardedAdClient;
struct RewardedAdClosed;
struct RewardedAdError;
struct RewardedAdLoaded;
}  // namespace platform

namespace game {

// The rewarded-ad provider over the ad network client: one rewarded placement, one pair of
// pending actions for the ad being shown. After every close or error of its placement it asks
// for the next ad, so a later show finds one ready.
class AdiveryAd final : public IRewardAd {
 public:
  // The game's account at the ad network.
  static constexpr std::string_view kAppId = "5d3f0c8e-2a41-4b7e-9c65-1f08a7d2e3b4";
  static constexpr std::string_view kRewardPlacement = "a7c2e914-6b0d-4f3a-8e51-93d4b6f0c2a8";

  // `client` must outlive the provider.
  explicit AdiveryAd(platform::RewardedAdClient& client, std::string appId = std::string(kAppId),
                     std::string rewardPlacement = std::string(kRewardPlacement));
  // The client's listener calls back into this object, which therefore stays where it is.
  AdiveryAd(const AdiveryAd&) = delete;
  AdiveryAd& operator=(const AdiveryAd&) = delete;

  // Configures the client, registers the listener and asks for the first ad.
  void Init();

  bool IsAdReady() override;
  // The client loads ads itself once asked (see Init and the close and error handlers).
  void LoadAd() override {}
  // Shows the placement when it is loaded. While an earlier show is still pending this does
  // nothing, so that show keeps its reward.
  void ShowAd(Action onReward, Action onFail) override;

  void OnRewardLoaded(const platform::RewardedAdLoaded& loaded);
  void OnRewardedClosed(const platform::RewardedAdClosed& closed);
  void OnError(const platform::RewardedAdError& error);
  void ClearCallbacks();

  bool isShowPending() const { return onReward_ != nullptr || onFail_ != nullptr; }
  const std::string& rewardPlacement() const { return rewardPlacement_; }

 private:
  platform::RewardedAdClient* client_;
  std::string appId_;
  std::string rewardPlacement_;
  platform::AdListenerRegistration listener_;
  Action onReward_;
  Action onFail_;
};

}  // namespace game
