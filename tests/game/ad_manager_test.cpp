/*
 * Checks how the ad manager turns the events of an ad client into a reward, log lines and the
 * request for the next ad. The fixture builds the manager on a fake client, and tests play the
 * client's part by loading, closing or failing a placement. Reward counters, captured log lines
 * and the client's recorded requests show the result. The last test uses the desktop client
 * instead and moves a fake clock through loading and watching.
 */
#include "game/services/ad_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/testing/test_world.h"
#include "game/services/adivery_ad.h"
#include "platform/ads/desktop_rewarded_ads.h"
#include "platform/ads/fake_rewarded_ads.h"
#include "platform/clock/fake_clock.h"

namespace game {
namespace {

// A string object, so that it can be joined into expected log lines and compared with the client's
// recorded requests.
const std::string kPlacement(AdiveryAd::kRewardPlacement);

// Captures the engine's log for one test.
class LogCapture {
 public:
  // The sink captures this object's address, so the object must stay where it is while installed.
  // The lines are declared before the previous sink and therefore exist when the new sink goes in.
  LogCapture()
      : previous_(engine::Log::SetSink(
            [this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); })) {}
  // Without this the log would go on calling a sink that points to a destroyed object.
  ~LogCapture() { engine::Log::SetSink(previous_); }
  std::vector<std::string> lines;

 private:
  engine::Log::Sink previous_;
};

// An ad manager on a scripted client, as the first scene builds it, and a counted reward.
class AdManagerTest : public ::testing::Test {
 public:  // table cases reach the fixture
  AdManagerTest() {
    manager = &world.CreateObject("AdManager").AddComponent<AdManager>(ads);
    world.StepFrames(1);
  }

  // Asks for an ad the way a caller does, counting its reward.
  void Show() {
    // Goes through the world's instance and not the stored pointer, so it also checks that the
    // manager can be found that way.
    AdManager::Instance(world)->ShowRewardAd([this] { ++rewards; });
  }
  void LoadAndShow() {
    ads.Load(kPlacement);
    // Removes the line logged for the load, so the tests can compare the log of the show alone.
    log.lines.clear();
    Show();
  }
  // Includes the request made at creation: it is 1 before any show has ended.
  int prepares() const { return static_cast<int>(ads.prepareRequests.size()); }

  // Members are destroyed in reverse order: the world with its manager goes before the client the
  // manager was given, and the log capture goes last.
  LogCapture log;
  platform::FakeRewardedAds ads;
  engine::testing::TestWorld world;
  AdManager* manager = nullptr;
  int rewards = 0;
};

TEST_F(AdManagerTest, ConfiguresTheNetworkAndAsksForTheFirstAdAtCreation) {
  EXPECT_EQ(ads.configuredAppIds, std::vector<std::string>{std::string(AdiveryAd::kAppId)});
  EXPECT_EQ(ads.listenerCount(), 1u);
  EXPECT_EQ(ads.prepareRequests, std::vector<std::string>{kPlacement});
  ASSERT_EQ(manager->rewardAds().size(), 1u);

  ads.Load(kPlacement);
  EXPECT_EQ(log.lines, std::vector<std::string>{"OnRewardLoaded...!!"});
}

TEST_F(AdManagerTest, WithNoReadyAdNothingIsShownOrCalled) {
  Show();
  EXPECT_EQ(log.lines, std::vector<std::string>{"No Ad Availavle"});
  EXPECT_TRUE(ads.showRequests.empty());
  // The refused show must not have kept its reward, or this close would pay it out.
  ads.Close(kPlacement, true);  // a stray close without a show
  EXPECT_EQ(rewards, 0);
}

struct EndCase {
  const char* name;
  std::function<void(platform::FakeRewardedAds&)> end;
  int rewards;
  // The complete log from the show to its end, in order.
  std::vector<std::string> log;
};

// The fixture already derives from the test base class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class AdManagerShowEnds : public AdManagerTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(AdManagerShowEnds, RewardsOnlyAWatchedAdOnceAndAsksForTheNext) {
  LoadAndShow();
  EXPECT_EQ(ads.showRequests, std::vector<std::string>{kPlacement});
  GetParam().end(ads);
  EXPECT_EQ(rewards, GetParam().rewards);
  EXPECT_EQ(log.lines, GetParam().log);
  // One request from creation and one after the show ended.
  EXPECT_EQ(prepares(), 2) << "prepared again after the show ended";

  // Whatever the client sends afterwards, the show has ended.
  ads.Close(kPlacement, true);
  ads.Fail(kPlacement, "late");
  EXPECT_EQ(rewards, GetParam().rewards);
  // The late error is logged but no "Ad Fail" follows it, which shows that no show is pending any
  // more.
  EXPECT_EQ(log.lines.back(), "placement: " + kPlacement + " error: late");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AdManagerShowEnds,
    ::testing::Values(
        EndCase{"Watched", [](auto& ads) { ads.Close(kPlacement, true); }, 1, {}},
        EndCase{"ClosedEarly", [](auto& ads) { ads.Close(kPlacement, false); }, 0, {"Ad Fail"}},
        EndCase{"Error",
                [](auto& ads) { ads.Fail(kPlacement, "network"); },
                0,
                {"placement: " + kPlacement + " error: network", "Ad Fail"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdManagerTest, EventsOfAnotherPlacementLeaveThePendingRewardInPlace) {
  LoadAndShow();
  ads.Fail("other-placement", "no fill");
  ads.Close("other-placement", true);
  // The foreign error is logged without an "Ad Fail", and no new ad is asked for, as the show in
  // progress has not ended.
  EXPECT_EQ(log.lines, std::vector<std::string>{"placement: other-placement error: no fill"});
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(prepares(), 1);

  ads.Close(kPlacement, true);
  EXPECT_EQ(rewards, 1);
}

TEST_F(AdManagerTest, ASecondShowWhileOneIsPendingDoesNothing) {
  LoadAndShow();
  int secondRewards = 0;
  // With an ad ready, the second call can only be turned away because of the pending show.
  ads.SetLoaded(kPlacement);  // a client that already has the next ad
  manager->ShowRewardAd([&] { ++secondRewards; });
  EXPECT_EQ(ads.showRequests.size(), 1u);

  ads.Close(kPlacement, true);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(secondRewards, 0);
}

TEST_F(AdManagerTest, ARewardThatAsksForAnotherAdKeepsThatShowPending) {
  ads.Load(kPlacement);
  int secondRewards = 0;
  manager->ShowRewardAd([&] {
    ++rewards;
    ads.SetLoaded(kPlacement);
    // Runs while the first close is still being handled. The first show must be released before
    // its reward is called: released afterwards, it would block this show or wipe out its reward.
    manager->ShowRewardAd([&] { ++secondRewards; });
  });
  ads.Close(kPlacement, true);
  EXPECT_EQ(ads.showRequests.size(), 2u);
  // Ends the inner show. The outer reward stays at 1 and the inner one is paid, so each close pays
  // just its own show.
  ads.Close(kPlacement, true);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(secondRewards, 1);
}

TEST(AdManager, OnTheDesktopStandInAWatchedAdRewardsAndTheNextIsReadyAFewSecondsLater) {
  LogCapture log;
  platform::FakeClock clock;
  platform::DesktopRewardedAds ads(clock, [](std::string_view) {});
  engine::testing::TestWorld world;
  AdManager& manager = world.CreateObject("AdManager").AddComponent<AdManager>(ads);
  world.StepFrames(1);
  // Moving the clock delivers nothing by itself: events that have become due arrive in the
  // dispatch, so the two steps belong together in this order.
  auto pass = [&](std::int64_t milliseconds) {
    clock.AdvanceMilliseconds(milliseconds);
    ads.DispatchPending();
  };
  int rewards = 0;
  // Covers the loading of the ad requested at creation.
  pass(platform::DesktopRewardedAds::kDefaultLoadMilliseconds);
  manager.ShowRewardAd([&] { ++rewards; });
  manager.ShowRewardAd([&] { ++rewards; });  // the ad in use is not ready twice
  EXPECT_EQ(log.lines.back(), "No Ad Availavle");
  pass(platform::DesktopRewardedAds::kDefaultWatchMilliseconds);
  // Two shows were asked for but one reward is paid, since the second request was refused and left
  // nothing behind.
  EXPECT_EQ(rewards, 1);

  // The next ad is requested when the show ends, so it needs another full loading time before it
  // is ready.
  EXPECT_FALSE(manager.rewardAds()[0]->IsAdReady());
  pass(platform::DesktopRewardedAds::kDefaultLoadMilliseconds);
  EXPECT_TRUE(manager.rewardAds()[0]->IsAdReady());
}

}  // namespace
}  // namespace game
