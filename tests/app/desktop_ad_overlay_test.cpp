/*
 * Takes the overlay through one rewarded ad: hidden at first, shown while the ad is watched,
 * closed by a tap and hidden again. The test moves the clock, dispatches the pending ad events and
 * steps the frames by hand, so nothing waits on real time.
 */
#include "app/desktop_ad_overlay.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/testing/test_world.h"
#include "engine/testing/ui_driver.h"
#include "engine/ui/ui_system.h"
#include "platform/ads/desktop_rewarded_ads.h"
#include "platform/clock/fake_clock.h"

namespace app {
namespace {

TEST(DesktopAdOverlay, ShowsWhileAnAdIsWatchedAndItsCloseEndsItWithoutTheReward) {
  platform::FakeClock clock;
  platform::DesktopRewardedAds ads(clock, [](std::string_view) {});
  std::vector<bool> closes;
  // Only the close callback is given. It stores isRewarded, so the list shows both how many closes
  // came and whether each earned the reward.
  platform::AdListenerRegistration listener =
      ads.AddListener({nullptr, nullptr, [&](const platform::RewardedAdClosed& c) {
                         closes.push_back(c.isRewarded);
                       }});
  engine::testing::TestWorld world;
  world.AddSystem(std::make_unique<engine::UiSystem>()).SetScreenSize({1920.0f, 1080.0f});
  DesktopAdOverlay& overlay = DesktopAdOverlay::Create(world, ads);
  engine::testing::UiDriver pointer(world);
  world.StepFrames(1);
  engine::Transform* panelTransform = overlay.transform().Find("Panel");
  ASSERT_NE(panelTransform, nullptr);
  engine::GameObject* panel = &panelTransform->gameObject();
  EXPECT_FALSE(panel->activeSelf());

  ads.Configure("app");
  ads.PrepareRewardedAd("p");
  // Moves the clock by the whole default load time, so the ad is due when the events are
  // dispatched.
  clock.AdvanceMilliseconds(platform::DesktopRewardedAds::kDefaultLoadMilliseconds);
  ads.DispatchPending();
  ads.Show("p");
  world.StepFrames(1);
  EXPECT_TRUE(panel->activeSelf());

  ASSERT_TRUE(pointer.Tap("DesktopAdOverlay/Panel/Close"));
  ads.DispatchPending();
  EXPECT_EQ(closes, std::vector<bool>{false});
  world.StepFrames(1);
  EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
}  // namespace app
