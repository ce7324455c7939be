/*
 * Simulates the life of an ad against a clock: PrepareRewardedAd sets a ready time, Show starts a
 * viewing with an end time, and EndShow removes the ad and posts its closed event. Time takes
 * effect only in DispatchPending, so nothing loads or runs out between calls. That method updates
 * the states before it delivers the queue, so a handler told of a loaded ad can show it at once.
 */
#include "platform/ads/desktop_rewarded_ads.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "platform/clock/clock.h"

namespace platform {

DesktopRewardedAds::DesktopRewardedAds(const Clock& clock, LogSink log)
    : DesktopRewardedAds(clock, Settings{}, std::move(log)) {}

DesktopRewardedAds::DesktopRewardedAds(const Clock& clock, Settings settings, LogSink log)
    : clock_(&clock), settings_(settings), log_(std::move(log)) {
  // An empty sink is replaced here because the other methods call log_ without checking it.
  if (!log_) log_ = StandardErrorSink();
}

void DesktopRewardedAds::Configure(std::string_view appId) {
  appId_.assign(appId);
  log_(fmt::format("ads: desktop stand-in configured for {}", appId));
}

void DesktopRewardedAds::PrepareRewardedAd(std::string_view placementId) {
  if (appId_.empty()) {
    listeners_.Post(RewardedAdError{std::string(placementId), "not configured"});
    return;
  }
  // try_emplace leaves an ad that is loading, loaded or showing as it is.
  ads_.try_emplace(std::string(placementId),
                   Ad{AdState::Loading, Now() + settings_.loadMilliseconds});
}

bool DesktopRewardedAds::IsLoaded(std::string_view placementId) const {
  const auto it = ads_.find(placementId);
  return it != ads_.end() && it->second.state == AdState::Loaded;
}

void DesktopRewardedAds::Show(std::string_view placementId) {
  const auto it = ads_.find(placementId);
  // A placement already being shown is in state Showing, so it fails here with "no ad loaded"; the
  // next check concerns a second placement that is loaded.
  if (it == ads_.end() || it->second.state != AdState::Loaded) {
    listeners_.Post(RewardedAdError{std::string(placementId), "no ad loaded"});
    return;
  }
  if (showing_) {
    listeners_.Post(RewardedAdError{std::string(placementId), "another ad is showing"});
    return;
  }
  it->second.state = AdState::Showing;
  showing_ = it->first;
  showEndsAtMilliseconds_ = Now() + settings_.watchMilliseconds;
  log_(fmt::format("ads: showing the desktop ad of {}", placementId));
}

void DesktopRewardedAds::DispatchPending() {
  const std::int64_t now = Now();
  for (auto& [placement, ad] : ads_) {
    // With the default 3,000 ms, an ad prepared at 1,000 loads on the first dispatch at 4,000 or
    // later.
    if (ad.state == AdState::Loading && now >= ad.readyAtMilliseconds) {
      ad.state = AdState::Loaded;
      listeners_.Post(RewardedAdLoaded{placement});
    }
  }
  if (showing_ && now >= showEndsAtMilliseconds_) EndShow(true);
  listeners_.DeliverQueued();
}

std::int64_t DesktopRewardedAds::remainingWatchMilliseconds() const {
  if (!showing_) return 0;
  // Past the end time, showing_ stays set until the next dispatch, and the difference would be
  // negative.
  return std::max<std::int64_t>(0, showEndsAtMilliseconds_ - Now());
}

void DesktopRewardedAds::CloseEarly() {
  if (showing_) EndShow(false);
}

void DesktopRewardedAds::EndShow(bool rewarded) {
  // The shown ad is used up; the placement needs a new prepare, as a real network's does.
  std::string placement = std::move(*showing_);
  // Moving the string out leaves the optional engaged, so it needs this reset before another ad
  // can show.
  showing_.reset();
  ads_.erase(placement);
  listeners_.Post(RewardedAdClosed{std::move(placement), rewarded});
}

std::int64_t DesktopRewardedAds::Now() const {
  return clock_->ElapsedRealtimeMilliseconds();
}

}  // namespace platform
