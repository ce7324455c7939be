#include "game/services/adivery_ad.h"

#include <utility>

#include "engine/core/log.h"
#include "platform/ads/rewarded_ad_client.h"

namespace game {

AdiveryAd::AdiveryAd(platform::RewardedAdClient& client, std::string appId,
                     std::string rewardPlacement)
    : client_(&client), appId_(std::move(appId)), rewardPlacement_(std::move(rewardPlacement)) {}

void AdiveryAd::Init() {
  client_->Configure(appId_);
  platform::RewardedAdListener listener;
  listener.onError = [this](const platform::RewardedAdError& error) { OnError(error); };
  listener.onRewardedAdLoaded = [this](const platform::RewardedAdLoaded& loaded) {
    OnRewardLoaded(loaded);
  };
  listener.onRewardedAdClosed = [this](const platform::RewardedAdClosed& closed) {
    OnRewardedClosed(closed);
  };
  listener_ = client_->AddListener(std::move(listener));
  client_->PrepareRewardedAd(rewardPlacement_);
}

bool AdiveryAd::IsAdReady() {
  return client_->IsLoaded(rewardPlacement_);
}

void AdiveryAd::ShowAd(Action onReward, Action onFail) {
  if (isShowPending() || !client_->IsLoaded(rewardPlacement_)) return;
  onReward_ = std::move(onReward);
  onFail_ = std::move(onFail);
  client_->Show(rewardPlacement_);
}

void AdiveryAd::OnRewardLoaded(const platform::RewardedAdLoaded&) {
  engine::Log::Info("OnRewardLoaded...!!");
}

void AdiveryAd::OnRewardedClosed(const platform::RewardedAdClosed& closed) {
  // The listener hears every placement of the account; another's close is not this show's end.
  if (closed.placementId != rewardPlacement_) return;
  // Taken out before running, so an action that asks for the next ad is not wiped afterwards.
  Action onReward = std::exchange(onReward_, nullptr);
  Action onFail = std::exchange(onFail_, nullptr);
  client_->PrepareRewardedAd(rewardPlacement_);
  Action& outcome = closed.isRewarded ? onReward : onFail;
  if (outcome) outcome();
}

void AdiveryAd::OnError(const platform::RewardedAdError& error) {
  engine::Log::Info("placement: {} error: {}", error.placementId, error.reason);
  // An error of another placement says nothing about this one: its pending reward stays.
  if (error.placementId != rewardPlacement_) return;
  Action onFail = std::exchange(onFail_, nullptr);
  onReward_ = nullptr;
  client_->PrepareRewardedAd(rewardPlacement_);
  if (onFail) onFail();
}

void AdiveryAd::ClearCallbacks() {
  onReward_ = nullptr;
  onFail_ = nullptr;
}

}  // namespace game
