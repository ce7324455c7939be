/*
 * Checks the daily chest and the rate prompt of AppData against fake clocks. Opening a chest
 * stores two due times, one on the wall clock and one on the boot clock, and CanOpenChest weighs
 * them to find the seconds left. The tests move the clocks apart between those two calls to show
 * which one counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/app_data.h"
#include "tests/game/app_data_fixture.h"

namespace game {
namespace {

using testing::AppDataFixture;

constexpr std::int64_t kHour = 3'600'000;

// A data store whose chest was opened with the boot clock at 1,000,000 ms.
struct ChestFixture : AppDataFixture {
  // The base has already built the store, so these rewards and this boot time take effect because
  // the store reads them when a chest is opened.
  ChestFixture() {
    config.dailyRewards.DailyRewards = {{1, 100, 0}, {2, 0, 5}};
    clock.SetElapsedRealtimeMilliseconds(1'000'000);
  }
  // The -1.0 start value shows up in a failure if CanOpenChest leaves its output untouched.
  double Remaining() {
    double seconds = -1.0;
    data->CanOpenChest(seconds);
    return seconds;
  }
};

TEST(AppData, ChestNeverOpenedCanOpenAtOnce) {
  ChestFixture f;
  double seconds = -1.0;
  EXPECT_TRUE(f.data->CanOpenChest(seconds));
  EXPECT_EQ(seconds, 0.0);
}

TEST(AppData, ChestWaitsForTheLaterClockUntilAReboot) {
  struct Case {
    const char* name;
    std::function<void(platform::FakeClock&)> after;
    double remaining;
  };
  const Case cases[] = {
      {"honest clocks, 10 h later", [](auto& c) { c.AdvanceHours(10); }, 14 * 3600.0},
      {"wall clock 20 h ahead",
       [](auto& c) {
         // The wall clock is 30 h on and would have 6 h to spare, but the boot clock still has 24
         // - 10 = 14 h left, and the longer wait wins.
         c.AdvanceHours(10);
         c.ShiftWallClockMilliseconds(20 * kHour);
       },
       14 * 3600.0},
      {"wall clock 4 h back",
       [](auto& c) {
         c.AdvanceHours(10);
         c.ShiftWallClockMilliseconds(-4 * kHour);
       },
       18 * 3600.0},
      // More than a day on the wall clock cannot be true: the boot clock decides.
      {"wall clock 3 days back",
       [](auto& c) {
         // The wall clock would ask for 24 - 10 + 72 = 86 h, more than a chest can ever wait.
         c.AdvanceHours(10);
         c.ShiftWallClockMilliseconds(-72 * kHour);
       },
       14 * 3600.0},
      {"after a reboot only the wall clock counts",
       [](auto& c) {
         // The wall clock moved 10 + 20 = 30 h, so 24 - 30 = -6 h. An overdue chest reports
         // negative seconds, not zero.
         c.AdvanceHours(10);
         c.Reboot(5'000);
         c.ShiftWallClockMilliseconds(20 * kHour);
       },
       -6 * 3600.0},
      {"honest clocks, a day later", [](auto& c) { c.AdvanceHours(24); }, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChestFixture f;
    EXPECT_EQ(f.data->OpenShopChest(), (ChestReward{100, 0}));
    c.after(f.clock);
    double seconds = -1.0;
    EXPECT_EQ(f.data->CanOpenChest(seconds), c.remaining <= 0.0);
    EXPECT_DOUBLE_EQ(seconds, c.remaining);
  }
}

TEST(AppData, ChestOpenedWithTheWallClockAheadWaitsOnlyItsOwnDay) {
  ChestFixture f;
  f.clock.ShiftWallClockMilliseconds(5 * 24 * kHour);
  f.data->OpenShopChest();
  f.clock.ShiftWallClockMilliseconds(-5 * 24 * kHour);  // the clock is honest again
  // The stored wall time is now 6 days away, over the one-day limit, so the boot clock decides.
  EXPECT_DOUBLE_EQ(f.Remaining(), 24 * 3600.0);
  f.clock.AdvanceHours(10);  // the boot clock counts the day down
  EXPECT_DOUBLE_EQ(f.Remaining(), 14 * 3600.0);
  f.clock.AdvanceHours(14);
  double seconds = -1.0;
  EXPECT_TRUE(f.data->CanOpenChest(seconds));
  // After a reboot only the wall clock is left; it is capped at a day.
  f.clock.Reboot();
  EXPECT_DOUBLE_EQ(f.Remaining(), 24 * 3600.0);
}

TEST(AppData, OpenShopChestCreditsTheDayAndStopsAtTheCalendarsEnd) {
  ChestFixture f;
  const std::int64_t now = f.clock.UtcNowTicks();
  EXPECT_EQ(f.data->OpenShopChest(), (ChestReward{100, 0}));
  EXPECT_EQ(f.writes(), 1);
  EXPECT_EQ(f.events, 1);
  UserData saved = f.Saved();
  EXPECT_EQ(saved.DailyRewardIndex, 1);
  // Ticks are 100 ns, so an hour is 36,000,000,000 of them. The next line holds the same day in
  // boot-clock milliseconds.
  EXPECT_EQ(saved.timeChest, now + 24 * 36'000'000'000LL);
  EXPECT_EQ(saved.elapseTimeChest, 1'000'000 + 86'400'000);
  EXPECT_EQ(saved.CoinCollect, f.start.CoinCollect + 100);

  // No time has passed since the first chest: OpenShopChest does not check the wait itself, so
  // callers ask CanOpenChest first.
  EXPECT_EQ(f.data->OpenShopChest(), (ChestReward{0, 5}));
  EXPECT_EQ(f.Saved().GemCollect, f.start.GemCollect + 5);
  const UserData afterLast = f.Saved();
  EXPECT_EQ(f.data->OpenShopChest(), ChestReward{});
  EXPECT_EQ(f.data->GetRewardDaily(), ChestReward{});
  EXPECT_EQ(f.writes(), 2);
  EXPECT_EQ(f.events, 2);
  EXPECT_EQ(f.data->userData(), afterLast);
}

TEST(AppData, RatePromptComesOncePerThreeLevelsUntilRated) {
  AppDataFixture f([](UserData& u) { u.starLevels = {3, 3, 3}; });
  EXPECT_TRUE(f.data->CanShowRatePopup());
  EXPECT_EQ(f.Saved().levelRateShow, 3);
  // The first call stored 3 in levelRateShow, so asking again at the same level count is refused
  // without another write.
  EXPECT_FALSE(f.data->CanShowRatePopup());
  EXPECT_EQ(f.writes(), 1);

  AppDataFixture four([](UserData& u) { u.starLevels = {3, 3, 3, 3}; });
  EXPECT_FALSE(four.data->CanShowRatePopup());
  AppDataFixture none;
  EXPECT_FALSE(none.data->CanShowRatePopup());

  // Six levels would be due for a prompt, so the refusal comes from the rating.
  AppDataFixture rated([](UserData& u) { u.starLevels = {3, 3, 3, 3, 3, 3}; });
  rated.data->SubmitRate(5);
  EXPECT_EQ(rated.Saved().rate, 5);
  EXPECT_FALSE(rated.data->CanShowRatePopup());
}

}  // namespace
}  // namespace game
