#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/ad_listener_set.h"
#include "platform/ads/rewarded_ad_client.h"

namespace platform {

// A scripted ad client for tests: it records what the game asks, and the test decides when an
// ad loads, fails or closes (with or without the reward). Scripted events reach the listeners
// at once, as if the next dispatch had delivered them; DispatchPending does nothing.
class FakeRewardedAds final : public RewardedAdClient {
 public:
  std::vector<std::string> configuredAppIds;
  std::vector<std::string> prepareRequests;
  std::vector<std::string> showRequests;

  void Configure(std::string_view appId) override { configuredAppIds.emplace_back(appId); }
  [[nodiscard]] AdListenerRegistration AddListener(RewardedAdListener listener) override {
    return listeners_.Add(std::move(listener));
  }
  void PrepareRewardedAd(std::string_view placementId) override {
    prepareRequests.emplace_back(placementId);
  }
  bool IsLoaded(std::string_view placementId) const override {
    return loaded_.contains(std::string(placementId));
  }
  // Showing uses the loaded ad up; the test then scripts how it ends.
  void Show(std::string_view placementId) override {
    showRequests.emplace_back(placementId);
    loaded_.erase(std::string(placementId));
  }
  void DispatchPending() override {}

  std::size_t listenerCount() const { return listeners_.listenerCount(); }

  // Marks the placement loaded and reports it.
  void Load(std::string_view placementId) {
    loaded_.emplace(placementId);
    listeners_.Deliver(RewardedAdLoaded{std::string(placementId)});
  }
  // Marks the placement loaded without telling anyone (an ad that was ready before).
  void SetLoaded(std::string_view placementId) { loaded_.emplace(placementId); }
  void Fail(std::string_view placementId, std::string_view reason) {
    loaded_.erase(std::string(placementId));
    listeners_.Deliver(RewardedAdError{std::string(placementId), std::string(reason)});
  }
  void Close(std::string_view placementId, bool rewarded) {
    listeners_.Deliver(RewardedAdClosed{std::string(placementId), rewarded});
  }

 private:
  AdListenerSet listeners_;
  std::set<std::string, std::less<>> loaded_;
};

}  // namespace platform
