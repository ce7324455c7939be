#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ads/ad_listener_set.h"
#include "platform/ads/desktop_rewarded_ads.h"
#include "platform/clock/fake_clock.h"

namespace platform {
namespace {

constexpr const char* kPlacement = "reward-placement";

// A desktop stand-in on a fake clock, with every event it delivers recorded in order.
class DesktopRewardedAdsTest : public ::testing::Test {
 public:  // table cases reach the fixture
  DesktopRewardedAdsTest() {
    RewardedAdListener listener;
    // All three callbacks append to one vector, which keeps the order between kinds of event. They
    // capture this, so the fixture must stay where it was built.
    listener.onError = [this](const RewardedAdError& e) { events.emplace_back(e); };
    listener.onRewardedAdLoaded = [this](const RewardedAdLoaded& e) { events.emplace_back(e); };
    listener.onRewardedAdClosed = [this](const RewardedAdClosed& e) { events.emplace_back(e); };
    registration = ads.AddListener(std::move(listener));
    ads.Configure("app-id");
  }

  // Real time passes and the app runs its next frame.
  void Pass(std::int64_t milliseconds) {
    // The clock moves first so that the dispatch sees the new time. However long the step, there
    // is one dispatch.
    clock.AdvanceMilliseconds(milliseconds);
    ads.DispatchPending();
  }
  // Leaves an ad loaded and the record empty, so later comparisons see only the events the test
  // itself causes.
  void LoadOne() {
    ads.PrepareRewardedAd(kPlacement);
    Pass(DesktopRewardedAds::kDefaultLoadMilliseconds);
    events.clear();
  }

  // Order matters: ads is built from clock and reads it, and members are destroyed in reverse, so
  // registration goes before ads and ads before clock.
  FakeClock clock;
  DesktopRewardedAds ads{clock, [](std::string_view) {}};
  AdListenerRegistration registration;
  std::vector<RewardedAdEvent> events;
};

TEST_F(DesktopRewardedAdsTest, LoadsAPreparedAdAfterTheLoadTimeAtADispatch) {
  ads.PrepareRewardedAd(kPlacement);
  Pass(DesktopRewardedAds::kDefaultLoadMilliseconds - 1);
  EXPECT_FALSE(ads.IsLoaded(kPlacement));
  EXPECT_TRUE(events.empty());

  // Asking again while it loads keeps the first request's time.
  ads.PrepareRewardedAd(kPlacement);
  clock.AdvanceMilliseconds(1);
  EXPECT_TRUE(events.empty()) << "events arrive only from DispatchPending";
  ads.DispatchPending();
  EXPECT_TRUE(ads.IsLoaded(kPlacement));
  EXPECT_EQ(events, std::vector<RewardedAdEvent>{RewardedAdLoaded{kPlacement}});
}

TEST_F(DesktopRewardedAdsTest, AWatchedAdEarnsTheRewardAndMustBePreparedAgain) {
  LoadOne();
  ads.Show(kPlacement);
  EXPECT_EQ(ads.showingPlacement(), kPlacement);
  // Show uses up the loaded ad at once, not when the ad ends.
  EXPECT_FALSE(ads.IsLoaded(kPlacement));
  Pass(DesktopRewardedAds::kDefaultWatchMilliseconds - 1);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(ads.remainingWatchMilliseconds(), 1);

  Pass(1);
  EXPECT_EQ(events, (std::vector<RewardedAdEvent>{RewardedAdClosed{kPlacement, true}}));
  EXPECT_FALSE(ads.showingPlacement().has_value());
  Pass(DesktopRewardedAds::kDefaultLoadMilliseconds * 10);
  EXPECT_FALSE(ads.IsLoaded(kPlacement)) << "nothing loads without a new prepare";

  ads.PrepareRewardedAd(kPlacement);
  Pass(DesktopRewardedAds::kDefaultLoadMilliseconds);
  EXPECT_TRUE(ads.IsLoaded(kPlacement));
}

TEST_F(DesktopRewardedAdsTest, ClosingEarlyEndsTheAdWithoutTheReward) {
  LoadOne();
  ads.Show(kPlacement);
  Pass(1'000);
  ads.CloseEarly();
  // Passing the full watch time shows that the early close also cancelled the ad's normal end: no
  // second closed event arrives with the reward.
  Pass(DesktopRewardedAds::kDefaultWatchMilliseconds);
  EXPECT_EQ(events, (std::vector<RewardedAdEvent>{RewardedAdClosed{kPlacement, false}}));
}

// One row of the failure table: name becomes the test's suffix, request makes the failing call on
// the fixture, and reason is the exact text expected in the error.
struct FailedRequestCase {
  const char* name;
  std::function<void(DesktopRewardedAdsTest&)> request;
  const char* reason;
};

class DesktopRewardedAdsFailure : public DesktopRewardedAdsTest,
                                  public ::testing::WithParamInterface<FailedRequestCase> {};

TEST_P(DesktopRewardedAdsFailure, ReportsAnErrorOfThePlacementAtTheNextDispatch) {
  GetParam().request(*this);
  EXPECT_TRUE(events.empty());
  ads.DispatchPending();
  ASSERT_EQ(events.size(), 1u);
  const auto* error = std::get_if<RewardedAdError>(&events[0]);
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->placementId, kPlacement);
  EXPECT_EQ(error->reason, GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(Cases, DesktopRewardedAdsFailure,
                         ::testing::Values(FailedRequestCase{"PrepareUnconfigured",
                                                             [](DesktopRewardedAdsTest& t) {
                                                               t.ads.Configure("");
                                                               t.ads.PrepareRewardedAd(kPlacement);
                                                             },
                                                             "not configured"},
                                           FailedRequestCase{"ShowNotLoaded",
                                                             [](DesktopRewardedAdsTest& t) {
                                                               t.ads.Show(kPlacement);
                                                             },
                                                             "no ad loaded"},
                                           FailedRequestCase{"ShowWhileShowing",
                                                             [](DesktopRewardedAdsTest& t) {
                                                               // The first Show uses up the ad, so the second fails
                                                               // as if none had been loaded. LoadOne has emptied
                                                               // the record, which leaves that error as its single
                                                               // event.
                                                               t.LoadOne();
                                                               t.ads.Show(kPlacement);
                                                               t.ads.Show(kPlacement);
                                                             },
                                                             "no ad loaded"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AdListenerSet, DroppedRegistrationsHearNothingEvenDuringADelivery) {
  AdListenerSet set;
  std::vector<std::string> heard;
  // Declared before first, whose callback captures it, but filled in after first is added, so that
  // first is called earlier in a delivery.
  AdListenerRegistration second;
  AdListenerRegistration first = set.Add({nullptr,
                                          [&](const RewardedAdLoaded& e) {
                                            heard.push_back("first " + e.placementId);
                                            second.Reset();  // drops a later listener
                                            set.Post(RewardedAdLoaded{"posted"});
                                          },
                                          nullptr});
  second = set.Add({nullptr, [&](const RewardedAdLoaded&) { heard.push_back("second"); }, nullptr});
  {
    // The registration ends with this block, before anything is posted, so its listener must stay
    // silent.
    AdListenerRegistration gone =
        set.Add({nullptr, [&](const RewardedAdLoaded&) { heard.push_back("gone"); }, nullptr});
  }
  set.Post(RewardedAdLoaded{"a"});
  // Here first drops second and posts another event. Delivering that event in the same call would
  // never end, since first posts again each time it hears one.
  set.DeliverQueued();
  EXPECT_EQ(heard, std::vector<std::string>{"first a"});
  EXPECT_TRUE(set.hasQueued()) << "an event posted during delivery waits for the next";

  AdListenerRegistration moved = std::move(first);
  EXPECT_FALSE(first.active());  // NOLINT: checking the moved-from state
  set.DeliverQueued();
  EXPECT_EQ(heard, (std::vector<std::string>{"first a", "first posted"}));
  moved.Reset();
  EXPECT_EQ(set.listenerCount(), 0u);
}

}  // namespace
}  // namespace platform
