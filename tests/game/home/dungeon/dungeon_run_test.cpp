// Whole dungeon runs of the shipped dungeon "13", played through the real input path: the
// lobby's Play, a next-wave marker, towers from the ring, then the collect popup; judged by
// what the dungeon and player files hold when they are read afresh.

#include <gtest/gtest.h>

#include <optional>

#include "game/battle/black_smith_dungeon.h"
#include "game/battle/game_manager.h"
#include "game/battle/wave_manager.h"
#include "game/battle_ui/game_ui.h"
#include "game/home/dungeon/dungeon_popup_view.h"
#include "game/home/dungeon/popup_collect_dungeon.h"
#include "game/home/dungeon/win_dungeon_popup.h"
#include "tests/game/battle/tower_battle_fixture.h"

namespace game {
namespace {

using testing::ScriptedPlayer;
using testing::TowerBattle;

// Frames between two looks of the scripted player (0.5 s of real time, 3 s of battle at 6x).
constexpr int kFramesPerLook = 30;
constexpr int kMaxLooks = 1500;

// Dungeon "13" with the gate's health set for the test.
TowerBattle Dungeon(int health) {
  return TowerBattle(
      "13", [health](GameConfig& config) { config.levels.dungeons[0].health = health; }, {}, false,
      {}, true);
}

bool Shown(const engine::Component* view) {
  return view != nullptr && view->gameObject().activeInHierarchy();
}

std::optional<SaveDungeonLevel> SavedDungeon(TowerBattle& b) {
  for (const SaveDungeonLevel& record : SaveSystem(b.storage).LoadDungeonData().SaveDungeonsData) {
    if (record.NameDungeon == "13") return record;
  }
  return std::nullopt;
}

// The lobby waits under the loading screen's clouds; once they part, Play.
void Play(TowerBattle& b) {
  ASSERT_TRUE(
      b.world.StepUntil([&] { return !b.manager->loadingView->gameObject().activeSelf(); }, 600));
  GameUI& ui = *b.manager->gameUI;
  ASSERT_TRUE(Shown(ui.dungeonPopup.get()));
  b.world.AdvanceRealTime(0.4);
  b.Press(ui.dungeonPopup->playButton);
  b.world.AdvanceRealTime(0.4);
  ASSERT_FALSE(Shown(ui.dungeonPopup.get()));
  EXPECT_EQ(b.world.time().timeScale(), 0.0f) << "time waits for a marker";
}

TEST(DungeonRun, AFallenGateEndsTheRunInTheCollectPopupAndItsSkullsAreBanked) {
  TowerBattle b = Dungeon(6);
  GameUI& ui = *b.manager->gameUI;
  Play(b);
  auto* smith = b.world.FindObjectOfType<BlackSmithDungeon>();
  ASSERT_NE(smith, nullptr);
  ScriptedPlayer player(b);
  player.Spend();
  b.StartFirstWave();
  const int coins = b.manager->Coin();
  b.world.StepFixed(100);  // 2 s of game time: one batch of the blacksmith's
  EXPECT_EQ(b.manager->Coin(), coins + 5);
  EXPECT_EQ(smith->energyText->text(), std::to_string(coins + 5));
  b.FastForward();
  for (int look = 0; look < kMaxLooks && !Shown(ui.popupCollectDungeon.get()); ++look) {
    b.world.StepFrames(kFramesPerLook);
    player.Spend();
  }
  ASSERT_TRUE(Shown(ui.popupCollectDungeon.get()));
  EXPECT_FALSE(Shown(ui.popupWinDungeon.get()));
  const int skulls = ui.popupCollectDungeon->amountCollect();
  EXPECT_GT(skulls, 0) << "the archers killed something before the gate fell";
  EXPECT_EQ(b.world.time().timeScale(), 0.0f);
  b.world.AdvanceRealTime(0.4);
  b.Press(ui.popupCollectDungeon->closeButton);
  b.world.AdvanceRealTime(0.7);
  EXPECT_TRUE(Shown(ui.dungeonPopup.get()));
  EXPECT_EQ(b.manager->Skull(), 0);

  const std::optional<SaveDungeonLevel> saved = SavedDungeon(b);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->Skull, skulls);
  EXPECT_EQ(saved->State, StateTicketDungeon::Free);
  EXPECT_EQ(saved->timeTicket, b.clock.UtcNowTicks());
  EXPECT_EQ(saved->realTimeTicket, b.clock.ElapsedRealtimeMilliseconds());
  EXPECT_EQ(saved->BestWave, ui.popupCollectDungeon->waveIndex());
}

TEST(DungeonRun, ARunClearedAtTheFastSpeedEndsInTheWinPopupWithItsRewardsInThePlayerFile) {
  // A gate that never falls: the run lasts to its last wave.
  TowerBattle b = Dungeon(1'000'000);
  GameUI& ui = *b.manager->gameUI;
  const UserData before = b.SavedPlayer();
  Play(b);
  b.StartFirstWave();
  b.FastForward();
  for (int look = 0; look < kMaxLooks && !Shown(ui.popupWinDungeon.get()); ++look)
    b.world.StepFrames(kFramesPerLook);
  ASSERT_TRUE(Shown(ui.popupWinDungeon.get()));
  EXPECT_TRUE(Shown(ui.popupCollectDungeon.get()));
  EXPECT_TRUE(ui.popupWinDungeon->isShowChest());
  const UserData after = b.SavedPlayer();
  // The shipped milestones: 300 gold at wave 3, 10 gems at 5, 1000 gold at 8, the chest's 40.
  EXPECT_EQ((after.CoinCollect - after.CoinConsume) - (before.CoinCollect - before.CoinConsume),
            1300);
  EXPECT_EQ((after.GemCollect - after.GemConsume) - (before.GemCollect - before.GemConsume), 50);
  EXPECT_EQ(SavedDungeon(b)->BestWave, 10);
}

}  // namespace
}  // namespace game
