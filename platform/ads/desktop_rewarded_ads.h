#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ads/ad_listener_set.h"
#include "platform/ads/rewarded_ad_client.h"
#include "platform/common/log_sink.h"

namespace platform {

class Clock;

// The desktop stand-in for the ad network. A prepared ad is loaded a few seconds later; showing
// it starts a "viewing" that ends by itself, reward earned, after the watch time, unless the
// viewer closes it early first (CloseEarly). Nothing here draws: in the window a game-side
// overlay reads showingPlacement() and remainingWatchMilliseconds() and offers the early close;
// headless runs just let the viewing run out. Time is the boot clock, so tests drive it with a
// fake clock. One ad shows at a time.
class DesktopRewardedAds final : public RewardedAdClient {
 public:
  static constexpr std::int64_t kDefaultLoadMilliseconds = 3'000;
  static constexpr std::int64_t kDefaultWatchMilliseconds = 5'000;

  struct Settings {
    std::int64_t loadMilliseconds = kDefaultLoadMilliseconds;
    std::int64_t watchMilliseconds = kDefaultWatchMilliseconds;
  };

  // `clock` must outlive this object.
  explicit DesktopRewardedAds(const Clock& clock, LogSink log = StandardErrorSink());
  DesktopRewardedAds(const Clock& clock, Settings settings, LogSink log = StandardErrorSink());

  void Configure(std::string_view appId) override;
  [[nodiscard]] AdListenerRegistration AddListener(RewardedAdListener listener) override {
    return listeners_.Add(std::move(listener));
  }
  void PrepareRewardedAd(std::string_view placementId) override;
  bool IsLoaded(std::string_view placementId) const override;
  void Show(std::string_view placementId) override;
  void DispatchPending() override;

  // The placement whose ad is being watched, if any.
  const std::optional<std::string>& showingPlacement() const { return showing_; }
  // Until the viewing earns its reward; 0 when nothing shows.
  std::int64_t remainingWatchMilliseconds() const;
  // The viewer closes the ad before the end: a closed event without the reward follows.
  void CloseEarly();
  const std::string& appId() const { return appId_; }

 private:
  enum class AdState { Loading, Loaded, Showing };
  struct Ad {
    AdState state = AdState::Loading;
    std::int64_t readyAtMilliseconds = 0;  // boot clock; when Loading
  };

  std::int64_t Now() const;
  void EndShow(bool rewarded);

  const Clock* clock_;
  Settings settings_;
  LogSink log_;
  AdListenerSet listeners_;
  std::string appId_;
  std::map<std::string, Ad, std::less<>> ads_;
  std::optional<std::string> showing_;
  std::int64_t showEndsAtMilliseconds_ = 0;
};

}  // namespace platform
