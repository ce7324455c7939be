/*
 * Opens a dungeon battle through the DungeonBattle fixture and presses the lobby's and refill
 * popup's buttons by path, comparing the labels on screen with the saved record and balances. A
 * test seeds its record, player or config through Options before the battle is built, since the
 * lobby reads them as it opens. Time passes in two ways: b.clock moves the ticket timers, while
 * b.world steps frames so that the views notice. A run is not fought here; reopening the lobby
 * with a wave number stands for its end.
 */
#include "game/home/dungeon/dungeon_popup_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/black_smith_dungeon.h"
#include "game/battle/wave_manager.h"
#include "game/scenes/palette.h"
#include "tests/game/home/dungeon/dungeon_fixture.h"

namespace game {
namespace {

using testing::DungeonBattle;
using testing::kLobby;
using testing::kReFill;
using testing::TicketRecord;

// Milliseconds, the unit that AdvanceMilliseconds takes.
constexpr std::int64_t kMinute = 60'000;

// The prefix is joined as it stands, with no slash added, so a path begins with the name of a
// child such as "Play".
std::string Lobby(const std::string& path) {
  return std::string(kLobby) + path;
}
std::string ReFill(const std::string& path) {
  return std::string(kReFill) + path;
}

// Only the record is set; the other options keep their defaults, and a test may still change them
// before it builds the battle.
DungeonBattle::Options WithRecord(SaveDungeonLevel record) {
  DungeonBattle::Options options;
  options.record = std::move(record);
  return options;
}

TEST(DungeonPopupView, ANeverPlayedDungeonOpensFreeAndPlayStartsTheFreePeriod) {
  // Without a record in the options the dungeon counts as never played, which is the state this
  // test needs.
  DungeonBattle b;
  ASSERT_TRUE(b.LobbyOpen());
  EXPECT_EQ(b.world.time().timeScale(), 0.0f) << "the lobby holds the game";
  EXPECT_EQ(b.LobbyText("Skulls/Text"), "0");
  EXPECT_EQ(b.LobbyText("BestWave/Text"), "0");
  EXPECT_EQ(b.LobbyText("Tickets/Total"), "FREE");
  EXPECT_EQ(b.LobbyText("Tickets/Timer/Text"), "20:00");
  EXPECT_FALSE(b.Open(Lobby("Tickets/TicketIcon")));
  EXPECT_TRUE(b.Open(Lobby("Milestones/Milestone0/Glow"))) << "the first milestone glows";
  EXPECT_FALSE(b.Open(Lobby("Milestones/Milestone1/Glow")));
  EXPECT_EQ(b.LobbyText("Milestones/Milestone0/Title"), "Wave 3");
  EXPECT_EQ(b.LobbyText("Milestones/NextReward/Amount"), "300");
  // Five minutes would show as 15:00 if the period were running. The frames give the view its
  // chance to refresh, so an unchanged text proves that no start time is set yet.
  b.clock.AdvanceMilliseconds(5 * kMinute);
  b.world.StepFrames(2);
  EXPECT_EQ(b.LobbyText("Tickets/Timer/Text"), "20:00") << "the free period waits for a play";

  b.PressAndSettle(Lobby("Play"));
  EXPECT_FALSE(b.LobbyOpen());
  EXPECT_EQ(b.world.time().timeScale(), 0.0f) << "the run waits for a next-wave marker";
  const auto saved = b.SavedDungeon();
  ASSERT_TRUE(saved);
  // The first play changes the state but gives no ticket. Both clocks are stamped in the same
  // step, because the ticket rules compare the current time with either of them, depending on
  // whether the device was rebooted.
  EXPECT_EQ(saved->State, StateTicketDungeon::Free);
  EXPECT_EQ(saved->ticket, 0);
  EXPECT_EQ(saved->timeTicket, b.clock.UtcNowTicks());
  EXPECT_EQ(saved->realTimeTicket, b.clock.ElapsedRealtimeMilliseconds());
  auto* smith = b.world.FindObjectOfType<BlackSmithDungeon>();
  ASSERT_NE(smith, nullptr);
  EXPECT_TRUE(smith->isActive());
  // The values without upgrades: a batch every 2 seconds, with a multiplier of 5. The upgrade test
  // below starts from the same base.
  EXPECT_FLOAT_EQ(smith->timePerSecond(), 2.0f);
  EXPECT_FLOAT_EQ(smith->multiply(), 5.0f);
}

TEST(DungeonPopupView, APlayPressedTwiceWhileItSlidesOutSpendsOneTicket) {
  // The record is stamped by a fresh FakeClock, which stands at the same moment as the battle's
  // own clock, so its ticket interval starts as the battle opens.
  DungeonBattle b(WithRecord(TicketRecord(platform::FakeClock{}, 5, StateTicketDungeon::Added)));
  EXPECT_EQ(b.LobbyText("Tickets/Total"), "5/5");
  EXPECT_FALSE(b.Open(Lobby("Tickets/Timer")));
  b.Press(Lobby("Play"));
  // There is no settling between the two presses, so the second one arrives while the popup is
  // still on its way out. If it counted, the record would hold 3 tickets instead of 4.
  b.Press(Lobby("Play"));
  EXPECT_EQ(b.SavedDungeon()->ticket, 4);
  EXPECT_EQ(b.SavedDungeon()->State, StateTicketDungeon::NeedToAd);
  b.Settle();
  // Wave 0 cannot beat any best wave, so this reopens the lobby without granting a milestone.
  b.ui().ShowDungeonPopup(0);
  b.Settle();
  EXPECT_EQ(b.LobbyText("Tickets/Total"), "4/5");
  EXPECT_EQ(b.LobbyText("Tickets/Timer/Text"), "30:00");
  // 30:00 less 10:30 leaves 19:30. One frame is enough for the visible timer to pick up the moved
  // clock.
  b.clock.AdvanceMilliseconds(10 * kMinute + 30'000);
  b.world.StepFrames(1);
  EXPECT_EQ(b.LobbyText("Tickets/Timer/Text"), "19:30") << "the timer counts while shown";
}

TEST(DungeonPopupView, EachOpeningStartsTheSkullCountAfreshSoTwoRunsBankEachOnce) {
  DungeonBattle b;
  b.PressAndSettle(Lobby("Play"));
  b.manager().AddCoin(7);  // kills pay skulls in a dungeon
  // Ends the run as a fallen gate does: the collect popup opens and banks the skulls, and closing
  // it brings the lobby back.
  b.manager().RestartGame();
  b.Settle();
  b.PressAndSettle(std::string(testing::kCollect) + "Close");
  ASSERT_TRUE(b.LobbyOpen());
  // The run's own count is cleared while the saved total keeps the 7. If it were carried over, the
  // second run would bank 7 + 4 = 11 on top of 7 and the total would read 18, not 11.
  EXPECT_EQ(b.manager().Skull(), 0);
  EXPECT_EQ(b.LobbyText("Skulls/Text"), "7");
  b.PressAndSettle(Lobby("Play"));
  b.manager().AddCoin(4);
  b.manager().RestartGame();
  b.Settle();
  b.PressAndSettle(std::string(testing::kCollect) + "Close");
  EXPECT_EQ(b.SavedDungeon()->Skull, 11);
  EXPECT_EQ(b.LobbyText("Skulls/Text"), "11");
}

TEST(DungeonPopupView, TheNextMilestoneShowsItsAmountAndCurrency) {
  SaveDungeonLevel record = TicketRecord(platform::FakeClock{}, 5, StateTicketDungeon::Added);
  // Exactly the wave of the first milestone, which checks that reaching a milestone's wave is
  // enough to claim it.
  record.BestWave = 3;
  DungeonBattle b(WithRecord(record));
  EXPECT_TRUE(b.Open(Lobby("Milestones/Milestone0/Claimed")));
  EXPECT_FALSE(b.Open(Lobby("Milestones/Milestone0/Reward")));
  EXPECT_TRUE(b.Open(Lobby("Milestones/Milestone1/Glow")));
  // The amount now belongs to the second milestone; it was 300 while the first was still ahead.
  EXPECT_EQ(b.LobbyText("Milestones/NextReward/Amount"), "10");
  auto* icon =
      b.world.FindPath(Lobby("Milestones/NextReward/Currency"))->GetComponent<engine::UiImage>();
  EXPECT_EQ(icon->color(), palette::kGem) << "headless, the icon shows the currency's colour";
  // The final chest's row never shows its amount.
  EXPECT_FALSE(b.Open(Lobby("Milestones/Milestone3/Reward")));
  // A best wave of 3 is far from the chest, so its row must not be marked as claimed either.
  EXPECT_FALSE(b.Open(Lobby("Milestones/Milestone3/Claimed")));
}

TEST(DungeonPopupView, ANewBestWaveGrantsOnlyTheMilestonesItPassedOnce) {
  DungeonBattle::Options options;
  // Replaces the milestones so that the old best of 5 and the new one of 12 enclose just one of
  // them, at wave 10. It is also the only one worth 7 gems, so the balance alone shows which was
  // granted.
  options.editConfig = [](GameConfig& config) {
    DungeonData& dungeon = config.levels.dungeons[0];
    dungeon.RewardLevels = {{5, "dungeon/reward_gold", TypeCurrency::Gold, 100},
                            {10, "dungeon/reward_gem", TypeCurrency::Gem, 7},
                            {15, "dungeon/reward_gold", TypeCurrency::Gold, 300},
                            {20, "dungeon/final_chest", TypeCurrency::Gem, 40}};
  };
  SaveDungeonLevel record = TicketRecord(platform::FakeClock{}, 5, StateTicketDungeon::Added);
  record.BestWave = 5;
  options.record = record;
  DungeonBattle b(options);
  // Balances are taken before the run, so the checks below measure the grants and do not depend on
  // what the fixture's player starts with.
  const std::int64_t gold = b.data->coin();
  const std::int64_t gems = b.data->gem();
  b.PressAndSettle(Lobby("Play"));
  // Reports a run that reached wave 12. Milestones above the old best and up to the new one are
  // granted: 10 qualifies, 5 equals the old best and was paid before, 15 is still ahead.
  b.ui().ShowDungeonPopup(12);
  b.Settle();
  EXPECT_EQ(b.SavedDungeon()->BestWave, 12);
  const UserData player = b.SavedPlayer();
  // The player file keeps running totals of what was collected and consumed; the balance is their
  // difference. Reading it from the save shows that the grant was stored and not just displayed.
  EXPECT_EQ(player.GemCollect - player.GemConsume, gems + 7);
  EXPECT_EQ(player.CoinCollect - player.CoinConsume, gold);
  EXPECT_TRUE(b.Open(Lobby("RewardBanner")));
  EXPECT_TRUE(b.Open(Lobby("RewardBanner/Ribbon/Rewards/Gem")));
  EXPECT_FALSE(b.Open(Lobby("RewardBanner/Ribbon/Rewards/Gold")));
  EXPECT_EQ(b.LobbyText("RewardBanner/Ribbon/Rewards/Gem/Amount"), "7");
  // One event per granted milestone, made of the dungeon's name and the milestone's wave, not the
  // wave that the run reached.
  EXPECT_EQ(b.DesignEvents("Dungeon:"), (std::vector<std::string>{"Dungeon:13:10"}));
  EXPECT_EQ(b.LobbyText("BestWave/Text"), "12");
  EXPECT_TRUE(b.Open(Lobby("Milestones/Milestone2/Glow")));

  b.PressAndSettle(Lobby("RewardBanner/Skip"));
  EXPECT_FALSE(b.Open(Lobby("RewardBanner")));
  b.PressAndSettle(Lobby("Play"));
  // The same wave again does not exceed the saved best of 12, so no milestone lies between the two
  // and neither banner nor event may follow.
  b.ui().ShowDungeonPopup(12);
  b.Settle();
  EXPECT_EQ(b.data->gem(), gems + 7) << "a milestone is granted once";
  EXPECT_FALSE(b.Open(Lobby("RewardBanner")));
  EXPECT_EQ(b.DesignEvents("Dungeon:").size(), 1u);
}

TEST(DungeonPopupView, UpgradesChargeSkullsInTheFileUntilTheListEnds) {
  SaveDungeonLevel record = TicketRecord(platform::FakeClock{}, 5, StateTicketDungeon::Added);
  record.Skull = 1000;
  // Leaves exactly one speed step to buy, so a single press reaches the end of the list.
  record.UpgradeSpeed = 3;
  DungeonBattle b(WithRecord(record));
  EXPECT_EQ(b.LobbyText("SpeedUpgrade/Value"), "0.85 /s");
  // The gain is counted from the rate without upgrades, not from the shown 0.85: the next step
  // gives 1 per second, which is 0.5 above the base of one batch in 2 seconds.
  EXPECT_EQ(b.LobbyText("SpeedUpgrade/Gain"), "+0.5 /s");
  EXPECT_EQ(b.LobbyText("SpeedUpgrade/Upgrade/Price"), "500");
  EXPECT_EQ(b.LobbyText("MultiplyUpgrade/Value"), "X5");
  EXPECT_EQ(b.LobbyText("MultiplyUpgrade/Gain"), "+X1.25");
  EXPECT_EQ(b.LobbyText("MultiplyUpgrade/Upgrade/Price"), "60");

  // The price of 500 is taken from 1000 skulls, and the record is saved at once, without waiting
  // for the lobby to close.
  b.Press(Lobby("SpeedUpgrade/Upgrade"));
  EXPECT_EQ(b.SavedDungeon()->Skull, 500);
  EXPECT_EQ(b.SavedDungeon()->UpgradeSpeed, 4);
  EXPECT_EQ(b.LobbyText("Skulls/Text"), "500");
  EXPECT_EQ(b.LobbyText("SpeedUpgrade/Value"), "1 /s");
  EXPECT_EQ(b.LobbyText("SpeedUpgrade/Upgrade/Price"), "MAX");
  EXPECT_FALSE(b.Open(Lobby("SpeedUpgrade/Gain")));
  EXPECT_FALSE(b.Open(Lobby("SpeedUpgrade/Upgrade/Skull")));
  EXPECT_FALSE(b.lobby().speedUpgradeButton->interactable());
  // The 500 skulls left would still pay the last price of 500, so it is the end of the list that
  // refuses this press, not a lack of skulls.
  b.Press(Lobby("SpeedUpgrade/Upgrade"));
  EXPECT_EQ(b.SavedDungeon()->Skull, 500) << "nothing more to buy";

  // The two upgrades have separate lists but share the skulls: 500 - 60 = 440, though the speed
  // list is already at its end.
  b.Press(Lobby("MultiplyUpgrade/Upgrade"));
  EXPECT_EQ(b.SavedDungeon()->Skull, 440);
  EXPECT_EQ(b.SavedDungeon()->UpgradeMultiply, 1);
  EXPECT_EQ(b.LobbyText("MultiplyUpgrade/Value"), "X6.25");
  EXPECT_EQ(b.LobbyText("MultiplyUpgrade/Gain"), "+X2.5");
  EXPECT_EQ(b.LobbyText("MultiplyUpgrade/Upgrade/Price"), "150");

  // The blacksmith works with what was bought.
  b.PressAndSettle(Lobby("Play"));
  auto* smith = b.world.FindObjectOfType<BlackSmithDungeon>();
  // Seconds per batch, down from 2 without upgrades. Both values must come from the record as it
  // was saved in the lobby.
  EXPECT_FLOAT_EQ(smith->timePerSecond(), 1.0f);
  EXPECT_FLOAT_EQ(smith->multiply(), 6.25f);
}

TEST(DungeonPopupView, AnUnaffordableUpgradeIsRedAndTakesNoPress) {
  SaveDungeonLevel record = TicketRecord(platform::FakeClock{}, 5, StateTicketDungeon::Added);
  // Enough for the first speed step at 50 but not for the next at 120, so one press moves the
  // price from white to red.
  record.Skull = 55;
  // Steps beyond the list, from a damaged file, read as the whole list bought.
  record.UpgradeMultiply = 40;
  DungeonBattle b(WithRecord(record));
  // The label is fetched once and read again after the purchase, so the popup has to update this
  // label in place and not build a new one.
  auto* price =
      b.world.FindPath(Lobby("SpeedUpgrade/Upgrade/Price"))->GetComponent<engine::Label>();
  EXPECT_EQ(price->text(), "50");
  EXPECT_EQ(price->color(), engine::Color::White());
  EXPECT_EQ(b.LobbyText("MultiplyUpgrade/Upgrade/Price"), "MAX");
  EXPECT_EQ(b.LobbyText("MultiplyUpgrade/Value"), "X12.5");
  b.Press(Lobby("SpeedUpgrade/Upgrade"));
  EXPECT_EQ(b.SavedDungeon()->Skull, 5);
  EXPECT_EQ(price->text(), "120");
  EXPECT_EQ(price->color(), (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
  // 5 skulls are short of 120: the press must change neither the skulls nor the number of steps.
  b.Press(Lobby("SpeedUpgrade/Upgrade"));
  EXPECT_EQ(b.SavedDungeon()->Skull, 5);
  EXPECT_EQ(b.SavedDungeon()->UpgradeSpeed, 1);
}

TEST(DungeonPopupView, ExitGoesHomeAtNormalSpeed) {
  DungeonBattle b;
  b.Press(Lobby("Exit"));
  // The scene change takes effect while frames are stepped, so the active scene is not checked
  // right after the press. The lobby had stopped time, and the home scene would stand still if the
  // scale were not set back to 1.
  b.world.StepFrames(2);
  EXPECT_EQ(b.world.activeSceneName(), kMainUIScene);
  EXPECT_EQ(b.world.time().timeScale(), 1.0f);
}

// --- the refill popup ---

DungeonBattle::Options Empty(std::int64_t gold, std::int64_t gems) {
  // No tickets, so Play leads to the refill popup, and a balance of exactly the given gold and
  // gems.
  DungeonBattle::Options options = WithRecord(TicketRecord(platform::FakeClock{}, 0));
  options.editPlayer = [gold, gems](UserData& player) {
    // A balance is collected minus consumed, so adding the wanted amount to what was consumed sets
    // it whatever the player spent before.
    player.CoinCollect = player.CoinConsume + gold;
    player.GemCollect = player.GemConsume + gems;
  };
  return options;
}

// Empties the tickets and opens the lobby again, as after a run.
void SpendAll(DungeonBattle& b) {
  // Works on a copy of the record, which must exist, and saves it back. Just the tickets change:
  // the refill count and the used ad stay, so prices keep climbing and the ad stays spent. The
  // lobby is then reopened so that it reads the new record.
  SaveDungeonLevel record = *b.data->GetSaveDungeon("13");
  record.ticket = 0;
  b.data->SaveDungeon(record);
  b.ui().ShowDungeonPopup(0);
  b.Settle();
}

TEST(PopupReFillDungeon, PricesClimbWithEachRefillAndStayAtTheLast) {
  DungeonBattle b(Empty(1000, 1000));
  EXPECT_EQ(b.LobbyText("Tickets/Total"), "0/5");
  // There are four different prices and five refills; the fifth repeats the last price, which
  // shows that the count may run past the end of the list.
  const std::vector<PriceValue> expected = {{TypeCurrency::Gold, 500},
                                            {TypeCurrency::Gem, 20},
                                            {TypeCurrency::Gem, 40},
                                            {TypeCurrency::Gem, 80},
                                            {TypeCurrency::Gem, 80}};
  // Expected balances, lowered by each price in the loop. From 1000 each they end at 500 gold and
  // 1000 - 20 - 40 - 80 - 80 = 780 gems.
  std::int64_t gold = b.data->coin();
  std::int64_t gems = b.data->gem();
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    // The first round starts without tickets. Later rounds begin after a play that left 4, so they
    // must be emptied or Play would start a run instead of opening the refill.
    if (i > 0) SpendAll(b);
    b.PressAndSettle(Lobby("Play"));
    ASSERT_TRUE(b.ReFillOpen());
    EXPECT_TRUE(b.LobbyOpen()) << "the lobby stays under it";
    EXPECT_EQ(b.refill().price(), expected[i]);
    EXPECT_EQ(b.Text(ReFill("Buy/Price")), std::to_string(expected[i].price));
    b.PressAndSettle(ReFill("Buy"));
    EXPECT_FALSE(b.ReFillOpen());
    (expected[i].TypeCurrency == TypeCurrency::Gold ? gold : gems) -= expected[i].price;
    EXPECT_EQ(b.data->coin(), gold);
    EXPECT_EQ(b.data->gem(), gems);
    // The saved count selects the next price, so it must go up by one with each refill.
    EXPECT_EQ(b.SavedDungeon()->CountReFill, static_cast<int>(i) + 1);
    EXPECT_EQ(b.LobbyText("Tickets/Total"), "5/5");
    // The refilled tickets are spent, not refilled again.
    b.PressAndSettle(Lobby("Play"));
    EXPECT_FALSE(b.LobbyOpen());
    EXPECT_EQ(b.SavedDungeon()->ticket, 4);
  }
  const std::vector<std::string> events = b.DesignEvents("ReFillDungeon:");
  ASSERT_EQ(events.size(), 5u);
  // The event holds the dungeon's name, the number of the refill starting at 1, and the price
  // paid.
  EXPECT_EQ(events.front(), "ReFillDungeon:13:1:500");
  EXPECT_EQ(events.back(), "ReFillDungeon:13:5:80");
}

TEST(PopupReFillDungeon, AShortBalanceAsksForTheMiniShopAndChargesNothing) {
  // 100 gold is short of the first price of 500. The 1000 gems must not be used in its place.
  DungeonBattle b(Empty(100, 1000));
  b.PressAndSettle(Lobby("Play"));
  auto* price = b.world.FindPath(ReFill("Buy/Price"))->GetComponent<engine::Label>();
  EXPECT_EQ(price->color(), (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
  b.PressAndSettle(ReFill("Buy"));
  EXPECT_TRUE(b.MiniShopOpen(TypeCurrency::Gold));
  EXPECT_TRUE(b.ReFillOpen()) << "the refill stays under the mini shop";
  EXPECT_EQ(b.data->coin(), 100);
  EXPECT_EQ(b.SavedDungeon()->ticket, 0);
  EXPECT_EQ(b.SavedDungeon()->CountReFill, 0);
  // The mini shop is closed first, and closing the refill after it must still lead back to the
  // lobby underneath.
  b.ui().popupMiniShop->Hide();
  b.Settle();
  b.PressAndSettle(ReFill("Close"));
  EXPECT_FALSE(b.ReFillOpen());
  EXPECT_TRUE(b.LobbyOpen());
}

TEST(PopupReFillDungeon, AnAdGivesOneTicketOnceUntilTheTicketsAreFullAgain) {
  DungeonBattle b(Empty(0, 0));
  b.PressAndSettle(Lobby("Play"));
  ASSERT_TRUE(b.Open(ReFill("Ad")));
  // An ad has to be loaded before the button can show it, and each showing uses it up, hence the
  // second LoadAd below.
  b.LoadAd();
  b.Press(ReFill("Ad"));
  b.Press(ReFill("Ad"));  // while the first is showing
  EXPECT_EQ(b.ads.showRequests.size(), 1u);
  b.EndAd(false);
  EXPECT_EQ(b.SavedDungeon()->ticket, 0) << "an ad closed early gives nothing";
  EXPECT_TRUE(b.ReFillOpen());
  b.LoadAd();
  b.Press(ReFill("Ad"));
  b.EndAd(true);
  b.Settle();
  // Both showings are counted, but just the one watched to its end brings a reward.
  EXPECT_EQ(b.AdEvents(platform::AdAction::Show), 2);
  EXPECT_EQ(b.AdEvents(platform::AdAction::RewardReceived), 1);
  EXPECT_EQ(b.SavedDungeon()->ticket, 1);
  EXPECT_TRUE(b.SavedDungeon()->useAdReFill);
  EXPECT_FALSE(b.ReFillOpen());
  EXPECT_EQ(b.LobbyText("Tickets/Total"), "1/5");

  // Spends the ticket from the ad, so that the next Play finds none and opens the refill again.
  b.PressAndSettle(Lobby("Play"));
  EXPECT_EQ(b.SavedDungeon()->ticket, 0);
  b.ui().ShowDungeonPopup(0);
  b.Settle();
  b.PressAndSettle(Lobby("Play"));
  ASSERT_TRUE(b.ReFillOpen());
  EXPECT_FALSE(b.Open(ReFill("Ad"))) << "one ad refill until the tickets are full";
  b.PressAndSettle(ReFill("Close"));
  // Three hours hold six intervals of 30 minutes, more than the five missing tickets. The supply
  // stops at 5, and being full is what allows the ad again.
  b.clock.AdvanceHours(3);
  b.world.StepFrames(1);
  EXPECT_EQ(b.LobbyText("Tickets/Total"), "5/5");
  EXPECT_FALSE(b.SavedDungeon()->useAdReFill);
  SpendAll(b);
  b.PressAndSettle(Lobby("Play"));
  EXPECT_TRUE(b.Open(ReFill("Ad")));
}

TEST(PopupReFillDungeon, AnAdRewardAfterTheBattleHasGoneStillAddsTheTicket) {
  DungeonBattle b(Empty(0, 0));
  b.PressAndSettle(Lobby("Play"));
  b.LoadAd();
  b.Press(ReFill("Ad"));
  // Leaves the battle while the ad is still showing, so its popups are gone when the reward
  // arrives. The reward must therefore reach the saved record without touching them.
  b.world.LoadScene(kMainUIScene);
  b.world.StepFrames(2);
  b.EndAd(true);
  b.world.StepFrames(2);
  EXPECT_EQ(b.world.activeSceneName(), kMainUIScene);
  EXPECT_EQ(b.SavedDungeon()->ticket, 1);
}

// The art's colours: the buttons' gold face, the panels' brown, the close button's red.
constexpr int kButtonGold[] = {232, 194, 89};
constexpr int kPanelBrown[] = {69, 51, 42};

TEST(DungeonPopupView, PictureOfTheLobbyWithTwoTicketsAndTheRefill) {
  DungeonBattle::Options options = WithRecord(TicketRecord(platform::FakeClock{}, 2));
  options.draw = true;
  DungeonBattle b(options);
  // Drawing is requested above, but a machine may have no renderer; the test is then skipped, not
  // failed.
  if (b.render == nullptr) GTEST_SKIP() << "no headless renderer";
  // 12:30 of the 30 minutes have passed: 17:30 remain and no ticket has been added yet.
  b.clock.AdvanceMilliseconds(12 * kMinute + 30'000);
  b.world.StepFrames(2);
  EXPECT_EQ(b.LobbyText("Tickets/Total"), "2/5");
  EXPECT_EQ(b.LobbyText("Tickets/Timer/Text"), "17:30");
  const engine::Image lobby = b.Picture("dungeon_lobby_headless.png");
  // Left of the caption, on the button's face.
  EXPECT_TRUE(b.ShowsColour(lobby, Lobby("Play"), kButtonGold[0], kButtonGold[1], kButtonGold[2],
                            {-100, 0}));
  // Between the upgrade cards and the milestones.
  EXPECT_TRUE(b.ShowsColour(lobby, Lobby("Tickets"), kPanelBrown[0], kPanelBrown[1], kPanelBrown[2],
                            {0, 70}));

  // With two tickets left Play would start a run, so they are removed before the refill popup can
  // be drawn.
  SpendAll(b);
  b.PressAndSettle(Lobby("Play"));
  ASSERT_TRUE(b.ReFillOpen());
  const engine::Image refill = b.Picture("dungeon_refill_headless.png");
  // Beside the close button's white cross.
  EXPECT_TRUE(b.ShowsColour(refill, ReFill("Close"), 216, 67, 59, {13, 0}));
  EXPECT_TRUE(b.ShowsColour(refill, ReFill("Buy"), kButtonGold[0], kButtonGold[1], kButtonGold[2],
                            {85, 0}));
}

}  // namespace
}  // namespace game
