/*
 * Exercises the daily reward calendar where the player meets it, inside the shop. Calendar saves a
 * player with a chosen number of claimed days, boots the home, opens the shop by tapping and keeps
 * pointers to the views. The tests then press day buttons, move the fake clock and compare the
 * view with the live and saved player data. Enter has to run before the other helpers, since view
 * is null until then.
 */
#include "game/home/daily/daily_reward_view.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "engine/ui/label.h"
#include "game/home/daily/daily_reward_item.h"
#include "game/home/main_ui.h"
#include "game/shop_ui/offer_pack_ui.h"
#include "game/shop_ui/shop_screen.h"
#include "tests/game/home/home_fixture.h"

namespace game {
namespace {

using testing::HomeBoot;

TEST(DailyRewardItem, TheCountdownShowsWholeHoursMinutesAndSeconds) {
  struct Case {
    double seconds;
    const char* text;
  };
  // Fractions are cut, not rounded: 86399.9 gives 23:59:59, where rounding would give 24:00:00.
  // Hours run on past 24 instead of turning into days, and negative time shows as zero.
  for (const Case& c :
       {Case{25 * 3600.0, "25:00:00"}, Case{24 * 3600.0, "24:00:00"}, Case{86399.9, "23:59:59"},
        Case{3661.0, "01:01:01"}, Case{-5.0, "00:00:00"}, Case{0.4, "00:00:00"}}) {
    EXPECT_EQ(FormatDailyCountdown(c.seconds), c.text) << c.seconds;
  }
}

// The home with the calendar open.
struct Calendar {
  // The home with a player who has claimed `claimed` days, the last one `hoursAgo` hours ago.
  void Enter(int claimed, double hoursAgo = 30.0) {
    UserData player = boot.NewPlayer();
    player.levelTutorial = 6;
    player.finishTutorial = true;
    player.DailyRewardIndex = claimed;
    // With no day claimed there is no wait to describe, so the new player's own times stand.
    if (claimed > 0) {
      const auto ago = static_cast<std::int64_t>(hoursAgo * 3600'000);
      // Holds the moment the next claim opens, 24 hours after the last one, in ticks of 100 ns
      // (10,000 to the millisecond). With the default 30 hours, 86,400,000 - 108,000,000 =
      // -21,600,000 ms, so it opened six hours ago.
      player.timeChest = boot.clock.UtcNowTicks() + (86'400'000 - ago) * 10'000;
      // The same moment on the elapsed-time clock, in plain milliseconds. The two have to agree,
      // or the player would look as if a clock had been changed.
      player.elapseTimeChest = boot.clock.ElapsedRealtimeMilliseconds() + 86'400'000 - ago;
    }
    // Saved before the home is entered, so that the boot loads this player.
    boot.SavePlayer(player);
    boot.EnterHome();
    MainUI* home = MainUI::Instance(boot.world);
    ASSERT_NE(home, nullptr);
    ASSERT_NE(home->shopScreen.get(), nullptr);
    offers = home->shopScreen->offerPackUI.get();
    ASSERT_NE(offers, nullptr);
    view = offers->dailyRewardView.get();
    ASSERT_NE(view, nullptr);
    // The shop button opens the shop on its offers tab, the calendar's.
    boot.Tap(home->shopButton->gameObject());
    // Waits out the slide and the scroll with a small margin, so that later taps find the buttons
    // at rest.
    boot.world.AdvanceRealTime(ShopScreen::kSlideSeconds + ShopScreen::kScrollSeconds + 0.1);
    ASSERT_TRUE(view->gameObject().activeInHierarchy());
  }
  DailyRewardItem& Day(int index) { return *view->item(index); }
  // Gives -1 when no day is current, which is the expected state once the calendar is finished.
  int Current() {
    int current = -1;
    for (int i = 0; i < static_cast<int>(view->itemCount()); ++i) {
      if (Day(i).isCurrent()) current = i;
    }
    return current;
  }
  std::string Label(int index) { return Day(index).titleClaimText->text(); }

  HomeBoot boot;
  OfferPackUI* offers = nullptr;
  DailyRewardView* view = nullptr;
};

class DailyRewardViewTest : public ::testing::Test, public Calendar {};

TEST(DailyRewardView, BuildsADayPerRewardSelectingTheNextToClaim) {
  struct Case {
    int claimed;
    int current;
  };
  // With 3 claimed, days 0 to 2 show as claimed, day 3 offers its claim and days 4 to 6 are
  // locked. With 7 claimed none is locked and none is current.
  for (const Case& c : {Case{0, 0}, Case{3, 3}, Case{7, -1}}) {
    Calendar run;
    run.Enter(c.claimed);
    ASSERT_EQ(run.view->itemCount(), 7u);
    EXPECT_EQ(run.Current(), c.current) << c.claimed;
    for (int i = 0; i < 7; ++i) {
      EXPECT_EQ(run.Day(i).claimed->activeSelf(), i < c.claimed) << c.claimed << " day " << i;
      EXPECT_EQ(run.Day(i).lockObject->activeSelf(), i > c.claimed) << c.claimed << " day " << i;
      EXPECT_EQ(run.Day(i).claim->activeSelf(), i == c.current) << c.claimed << " day " << i;
    }
  }
}

TEST_F(DailyRewardViewTest, DayOneCanBeClaimedAtTheFirstLaunch) {
  Enter(0);
  EXPECT_TRUE(view->CanClaim(0));
  EXPECT_FALSE(view->CanClaim(1));
  EXPECT_TRUE(view->GetButton(0)->interactable());
  // The offers section answers the home tutorial for the calendar.
  EXPECT_EQ(offers->GetDailyItemButton(0), view->GetButton(0));
  EXPECT_TRUE(offers->CanCliamDailyItem(0));
  EXPECT_FALSE(offers->CanCliamDailyItem(1));
  // One past the last day gives null, not an out-of-range access.
  EXPECT_EQ(offers->GetDailyItemButton(7), nullptr);
  EXPECT_EQ(Label(0), "Claim");
  EXPECT_EQ(Day(0).amountRewardText->text(), "100");
}

TEST_F(DailyRewardViewTest, AClaimCreditsSavesAsksOneReminderAndCountsTheNextDayDown) {
  Enter(0);
  const std::int64_t gold = boot.data().coin();
  // The boot may have scheduled reminders of its own, so the claim is measured as a difference.
  const std::size_t reminders = boot.notifications.fake.scheduled.size();
  boot.Tap(view->GetButton(0)->gameObject());
  EXPECT_EQ(boot.data().coin(), gold + 100);
  const UserData saved = boot.SavedPlayer();
  EXPECT_EQ(saved.DailyRewardIndex, 1);
  EXPECT_EQ(saved.CoinCollect, boot.data().userData().CoinCollect);
  EXPECT_EQ(boot.notifications.fake.scheduled.size(), reminders + 1);
  // The same press's refresh made day 2 current, counting a full day down.
  EXPECT_EQ(Current(), 1);
  EXPECT_FALSE(view->CanClaim(1));
  EXPECT_EQ(Label(1), "24:00:00");
  // One millisecond is enough to change the label: 86,399.999 seconds are cut to 23:59:59. The
  // frame step lets the view rewrite it.
  boot.clock.AdvanceMilliseconds(1);
  boot.world.StepFrames(1);
  EXPECT_EQ(Label(1), "23:59:59");
  EXPECT_TRUE(Day(0).claimed->activeSelf());
  // A second press on the claimed day does nothing.
  boot.Tap(view->GetButton(0)->gameObject());
  EXPECT_EQ(boot.data().userData().DailyRewardIndex, 1);
  // The label turns to the claim text when the data store allows it.
  boot.clock.AdvanceMilliseconds(86'400'000);
  boot.world.StepFrames(1);
  EXPECT_TRUE(view->CanClaim(1));
  EXPECT_EQ(Label(1), "Claim");
}

TEST_F(DailyRewardViewTest, TheGrandChestOpensAndThenNothingIsSelected) {
  // Six days claimed 30 hours ago leave the last day, index 6, open at once.
  Enter(6);
  ASSERT_TRUE(view->CanClaim(6));
  EXPECT_TRUE(Day(6).chestClose->activeSelf());
  // The chest pays gold and gems together, so it has an amount label for each and hides the single
  // reward icon.
  EXPECT_FALSE(Day(6).iconReward->gameObject().activeSelf());
  EXPECT_EQ(Day(6).amountGoldChest->text(), "800");
  EXPECT_EQ(Day(6).amountGemChest->text(), "25");
  const std::int64_t gems = boot.data().gem();
  boot.Tap(view->GetButton(6)->gameObject());
  EXPECT_EQ(boot.data().gem(), gems + 25);
  EXPECT_TRUE(Day(6).rewardChest->activeSelf());
  EXPECT_TRUE(Day(6).chestOpen->activeSelf());
  EXPECT_FALSE(Day(6).chestClose->activeSelf());
  EXPECT_EQ(Current(), -1);
  for (int i = 0; i < 7; ++i)
    EXPECT_FALSE(view->CanClaim(i));
  // The reveal closes by itself on real time; the extra tenth of a second takes the test past its
  // end.
  boot.world.AdvanceRealTime(DailyRewardItem::kRevealShownSeconds + 0.1);
  EXPECT_FALSE(Day(6).rewardChest->activeSelf());
}

TEST_F(DailyRewardViewTest, ADayShowsItsOneCurrency) {
  Enter(0);
  // Gold and gems share this one label, and indices start at 0, so the messages name the day and
  // its currency.
  EXPECT_EQ(Day(2).amountRewardText->text(), "10") << "day 3 gives gems";
  EXPECT_EQ(Day(3).amountRewardText->text(), "300") << "day 4 gives gold";
}

}  // namespace
}  // namespace game
