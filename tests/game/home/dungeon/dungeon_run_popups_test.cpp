/*
 * Ends dungeon runs by direct calls on the manager and checks the two popups that follow: the
 * collect popup, which banks skulls and can bank them again for an ad, and the win popup, which
 * grants milestones and the final chest. RunEnds stands for a fallen gate and ClearLastWave for a
 * cleared dungeon; both press the lobby's Play first, so the lobby must be open when they are
 * called. After a clear both popups are open, the win popup on top. Results are read from the
 * saved record and player as well as from the screen.
 */
#include "game/home/dungeon/popup_collect_dungeon.h"
#include "game/home/dungeon/win_dungeon_popup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/wave_manager.h"
#include "tests/game/home/dungeon/dungeon_fixture.h"

namespace game {
namespace {

using testing::DungeonBattle;
using testing::kCollect;
using testing::kLobby;
using testing::kWin;
using testing::TicketRecord;

std::string Collect(const std::string& path) {
  return std::string(kCollect) + path;
}
std::string Win(const std::string& path) {
  return std::string(kWin) + path;
}

// Plays a run from the lobby that earns `skulls` and ends as the gate falls.
void RunEnds(DungeonBattle& b, int skulls) {
  // Play comes first because the skull count starts afresh with the lobby's opening and the run.
  // The skulls are then added before the restart, which hands the count to the collect popup.
  b.PressAndSettle(std::string(kLobby) + "Play");
  b.manager().AddCoin(skulls);
  b.manager().RestartGame();
  b.Settle();
}

TEST(PopupCollectDungeon, BanksTheSkullsAtOnceAndTheAdBanksThemAgain) {
  DungeonBattle b;
  RunEnds(b, 9);
  ASSERT_TRUE(b.CollectOpen());
  EXPECT_EQ(b.Text(Collect("Skulls/Text")), "9");
  // The popup is still open here, so leaving the game at this point would not lose the skulls.
  EXPECT_EQ(b.SavedDungeon()->Skull, 9) << "banked before the popup closes";
  EXPECT_TRUE(b.Open(Collect("Ad")));
  b.LoadAd();
  b.Press(Collect("Ad"));
  // The second press must not request another ad, or one run could be rewarded twice.
  b.Press(Collect("Ad"));  // while it shows
  EXPECT_EQ(b.ads.showRequests.size(), 1u);
  b.EndAd(true);
  // The ad adds the run's amount once more: 9 + 9 = 18. The text keeps the two parts apart as "9
  // +9".
  EXPECT_EQ(b.SavedDungeon()->Skull, 18);
  EXPECT_EQ(b.Text(Collect("Skulls/Text")), "9 +9");
  EXPECT_FALSE(b.Open(Collect("Ad"))) << "one ad per popup";
  b.PressAndSettle(Collect("Close"));
  EXPECT_FALSE(b.CollectOpen());
  ASSERT_TRUE(b.LobbyOpen());
  EXPECT_EQ(b.LobbyText("Skulls/Text"), "18");
  EXPECT_EQ(b.SavedDungeon()->Skull, 18) << "closing banks nothing more";
}

TEST(PopupCollectDungeon, ARunWithoutSkullsStillOffersTheAdAndAnUnwatchedAdChangesNothing) {
  DungeonBattle b;
  // With no skulls the saved total cannot show whether the reward was given, so this test relies
  // on the popup's text.
  RunEnds(b, 0);
  EXPECT_EQ(b.Text(Collect("Skulls/Text")), "0");
  b.LoadAd();
  b.Press(Collect("Ad"));
  b.EndAd(false);
  // An ad closed early does not use up the offer, but another one has to be loaded before the next
  // press.
  EXPECT_TRUE(b.Open(Collect("Ad")));
  EXPECT_EQ(b.Text(Collect("Skulls/Text")), "0");
  b.LoadAd();
  b.Press(Collect("Ad"));
  b.EndAd(true);
  // The added "+0" is the visible sign that the reward was handled, as the total stays at 0.
  EXPECT_EQ(b.Text(Collect("Skulls/Text")), "0 +0");
  EXPECT_EQ(b.SavedDungeon()->Skull, 0);
}

TEST(PopupCollectDungeon, AnAdRewardAfterTheBattleHasGoneStillBanksTheSkulls) {
  DungeonBattle b;
  RunEnds(b, 6);
  b.LoadAd();
  b.Press(Collect("Ad"));
  // The collect popup goes away with its scene before the ad ends, so the reward has to be banked
  // without it: 6 + 6 = 12.
  b.world.LoadScene(kMainUIScene);
  b.world.StepFrames(2);
  b.EndAd(true);
  b.world.StepFrames(2);
  EXPECT_EQ(b.world.activeSceneName(), kMainUIScene);
  EXPECT_EQ(b.SavedDungeon()->Skull, 12);
}

// Milestones at waves 5 and 10 and the final chest at 20 (gems), the record's best wave `best`.
DungeonBattle::Options Cleared(int best) {
  DungeonBattle::Options options;
  // The two gem amounts differ, so a sum tells which were granted: 7, 40 or 47. Gold appears just
  // at wave 5, which makes a wrong grant of that milestone visible in the gold balance.
  options.editConfig = [](GameConfig& config) {
    config.levels.dungeons[0].RewardLevels = {{5, "dungeon/reward_gold", TypeCurrency::Gold, 100},
                                              {10, "dungeon/reward_gem", TypeCurrency::Gem, 7},
                                              {20, "dungeon/final_chest", TypeCurrency::Gem, 40}};
  };
  SaveDungeonLevel record = TicketRecord(platform::FakeClock{}, 5, StateTicketDungeon::Added);
  record.BestWave = best;
  options.record = record;
  return options;
}

// The run's last wave ends: the orchestrator restarts the run and opens the win popup.
void ClearLastWave(DungeonBattle& b) {
  b.PressAndSettle(std::string(kLobby) + "Play");
  // Wave indexes start at 0, so the last is the count less one. Jumping there makes the next
  // reward screen end the run as cleared, without playing the waves before it.
  b.manager().waveManager->SetWaveIndex(b.manager().waveManager->waveCount() - 1);
  b.manager().ShowRewardScreen(true);
  b.Settle();
}

TEST(WinDungeonPopup, AFirstClearGrantsTheMilestonesAboveTheBestAndTheChestOnce) {
  // A best of 7 lies between the first two milestones: wave 5 was paid earlier, waves 10 and 20
  // are new.
  DungeonBattle b(Cleared(7));
  const std::int64_t gold = b.data->coin();
  const std::int64_t gems = b.data->gem();
  ClearLastWave(b);
  ASSERT_TRUE(b.WinOpen());
  EXPECT_TRUE(b.CollectOpen()) << "the collect popup lies beneath";
  EXPECT_EQ(b.SavedDungeon()->BestWave, 20);
  const UserData player = b.SavedPlayer();
  EXPECT_EQ(player.GemCollect - player.GemConsume, gems + 7 + 40);
  EXPECT_EQ(player.CoinCollect - player.CoinConsume, gold);
  EXPECT_EQ(b.DesignEvents("Dungeon:"),
            (std::vector<std::string>{"Dungeon:13:10", "Dungeon:13:20"}));
  // The rows list the milestones' amounts whether or not this clear granted them: 100 gold is
  // shown although the gold balance has not moved.
  EXPECT_EQ(b.Text(Win("Popup/Reward0/Amount")), "100");
  EXPECT_EQ(b.Text(Win("Popup/Reward1/Amount")), "7");
  EXPECT_EQ(b.Text(Win("Chest/Reward/Gem/Amount")), "40");
  // True while the chest is still waiting to be opened; this is what makes OK open it instead of
  // going home.
  EXPECT_TRUE(b.win().isShowChest());

  // OK first opens the chest; it takes one tap per half second of real time.
  b.Press(Win("Popup/Ok"));
  ASSERT_TRUE(b.Open(Win("Chest")));
  EXPECT_EQ(b.world.activeSceneName(), kGameScene);
  // The three presses come at the same moment, so the pause between taps lets just the first one
  // count.
  for (int i = 0; i < 3; ++i)
    b.Press(Win("Chest/ChestButton"));
  EXPECT_EQ(b.win().numberTap(), 1);
  EXPECT_EQ(b.win().chestAnimator->currentState(), WinDungeonPopup::kTapChestState);
  // 0.6 s is longer than the half second between taps. Real time is advanced because game time may
  // be standing still under a popup.
  b.world.AdvanceRealTime(0.6);
  b.Press(Win("Chest/ChestButton"));
  EXPECT_EQ(b.win().chestAnimator->currentState(), WinDungeonPopup::kOpenChestState);
  EXPECT_TRUE(b.Open(Win("Chest/Reward/Gem")));
  EXPECT_FALSE(b.Open(Win("Chest/Reward/Gold")));
  b.world.AdvanceRealTime(0.6);
  // The third accepted tap closes the chest, after the first shook it and the second opened it.
  b.Press(Win("Chest/ChestButton"));
  EXPECT_FALSE(b.Open(Win("Chest")));

  // The lobby that the collect popup reopens grants nothing more for this run.
  b.collect().Hide();
  b.Settle();
  EXPECT_TRUE(b.LobbyOpen());
  EXPECT_EQ(b.data->gem(), gems + 47);
  EXPECT_EQ(b.SavedDungeon()->BestWave, 20);
  // The chest has been opened, so this time OK leaves for the home scene.
  b.Press(Win("Popup/Ok"));
  b.world.StepFrames(2);
  EXPECT_EQ(b.world.activeSceneName(), kMainUIScene);
  EXPECT_EQ(b.world.time().timeScale(), 1.0f);
}

TEST(WinDungeonPopup, ALaterClearGrantsNothingAndOkGoesHomeAtOnce) {
  // The best wave already equals the chest's wave, so no milestone is left to grant and no chest
  // waits.
  DungeonBattle b(Cleared(20));
  const std::int64_t gold = b.data->coin();
  const std::int64_t gems = b.data->gem();
  ClearLastWave(b);
  ASSERT_TRUE(b.WinOpen());
  EXPECT_FALSE(b.win().isShowChest());
  EXPECT_EQ(b.data->coin(), gold);
  EXPECT_EQ(b.data->gem(), gems);
  EXPECT_TRUE(b.DesignEvents("Dungeon:").empty());
  b.Press(Win("Popup/FinalChest"));
  EXPECT_FALSE(b.Open(Win("Chest"))) << "no chest to open";
  b.Press(Win("Popup/Ok"));
  b.world.StepFrames(2);
  EXPECT_EQ(b.world.activeSceneName(), kMainUIScene);
}

TEST(WinDungeonPopup, TheChestRowOpensAFreshChestToo) {
  // With no best wave all three milestones are new, which gives three events in the order of their
  // waves.
  DungeonBattle b(Cleared(0));
  ClearLastWave(b);
  b.Press(Win("Popup/FinalChest"));
  EXPECT_TRUE(b.Open(Win("Chest")));
  // Opening the chest from its row clears the flag as well, so OK would not open it a second time.
  EXPECT_FALSE(b.win().isShowChest());
  EXPECT_EQ(b.DesignEvents("Dungeon:"),
            (std::vector<std::string>{"Dungeon:13:5", "Dungeon:13:10", "Dungeon:13:20"}));
}

TEST(PopupCollectDungeon, PictureOfTheCollectAndTheWinPopups) {
  DungeonBattle::Options options = Cleared(7);
  options.draw = true;
  DungeonBattle b(options);
  if (b.render == nullptr) GTEST_SKIP() << "no headless renderer";
  RunEnds(b, 9);
  const engine::Image collect = b.Picture("dungeon_collect_headless.png");
  EXPECT_TRUE(b.ShowsColour(collect, Collect("Close"), 232, 194, 89, {-100, 0}));
  EXPECT_TRUE(b.ShowsColour(collect, Collect("Skulls"), 69, 51, 42, {-260, 0}));
  // Closing the collect popup brings the lobby back, which ClearLastWave needs for its press on
  // Play.
  b.PressAndSettle(Collect("Close"));
  ClearLastWave(b);
  ASSERT_TRUE(b.WinOpen());
  const engine::Image win = b.Picture("dungeon_win_headless.png");
  EXPECT_TRUE(b.ShowsColour(win, Win("Popup/Ok"), 232, 194, 89, {-100, 0}));
  // The same button, sampled further left: at -100 the point is on the gold face, at -200 it is
  // past the edge and on the brown panel.
  EXPECT_TRUE(b.ShowsColour(win, Win("Popup/Ok"), 69, 51, 42, {-200, 0}));
  b.PressAndSettle(Win("Popup/Ok"));
  b.Press(Win("Chest/ChestButton"));
  // Real time must pass between the taps, or the second would be ignored and the picture would
  // show a closed chest.
  b.world.AdvanceRealTime(0.6);
  b.Press(Win("Chest/ChestButton"));
  b.world.AdvanceRealTime(0.6);
  b.Picture("dungeon_chest_headless.png");
}

}  // namespace
}  // namespace game
