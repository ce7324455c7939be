/*
 * Plays through the missions popup of the home, from the badges and the choice of a chest to the
 * claim and its reward, and then the toast that announces a finished mission. The fixture saves a
 * prepared player, enters the home and keeps pointers to the popup, so Enter must come before Open
 * or any helper. Claims are checked on screen, in memory and in the saved file. The toast is
 * tested under both the home and the battle interface with one shared round trip.
 */
#include "game/home/missions/popup_mission.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/battle_ui/game_ui.h"
#include "game/home/main_ui.h"
#include "game/home/missions/chest_mission_item_view.h"
#include "game/home/missions/mission_item_view.h"
#include "game/home/missions/popup_mission_done.h"
#include "game/scenes/missions_layout.h"
#include "tests/game/home/home_fixture.h"

namespace game {
namespace {

using testing::HomeBoot;

// Completes every mission of the shipped first chest (wood).
void CompleteWoodChest(UserData& player) {
  player.starLevels = {3, 3, 3};
  player.KillEnemies = {{EnemyType::Orc, 50}};
  // Saved tower levels count from 0, so 1 meets a mission for level 2. In the same way, an upgrade
  // at level 1 completes step 0.
  player.usedTowers = {{TowerType::Archer, 1}};
  player.UpgradeAbilityDatas = {{AbilityType::Dinamit, AbilityItemType::Damage, 1, 10.0f}};
  player.numberOfBuyAbilitySlot = 1;
  player.takenAbilities = {AbilityType::Dinamit};
}

// Completes every mission of the three shipped chests.
void CompleteEveryChest(UserData& player) {
  CompleteWoodChest(player);
  // From here on the wood chest's records are replaced by larger ones that still satisfy it; only
  // takenAbilities is kept from the call above.
  player.starLevels.assign(12, 3);
  player.KillEnemies = {
      {EnemyType::Orc, 50}, {EnemyType::Wolf, 60}, {EnemyType::Bat, 80}, {EnemyType::Mamut, 5}};
  player.usedTowers = {{TowerType::Archer, 1},
                       {TowerType::Cannon, 2},
                       {TowerType::Freez, 2},
                       {TowerType::Bowling, 2}};
  player.UpgradeAbilityDatas = {{AbilityType::Dinamit, AbilityItemType::Damage, 1, 10.0f},
                                {AbilityType::SlowZone, AbilityItemType::SlowPercent, 2, 20.0f},
                                {AbilityType::Fire, AbilityItemType::Damage, 3, 30.0f}};
  player.numberOfBuyAbilitySlot = 3;
}

class PopupMissionTest : public ::testing::Test {
 protected:
  void Enter(UserData player) {
    // Puts the player past the tutorial, so that no lesson gets in the way of the taps.
    player.levelTutorial = 6;
    player.finishTutorial = true;
    // No rating prompt over the popup.
    player.rate = 5;
    boot.SavePlayer(player);
    boot.EnterHome();
    home = MainUI::Instance(boot.world);
    ASSERT_NE(home, nullptr);
    popup = home->popupMission.get();
    ASSERT_NE(popup, nullptr);
  }
  // Opens the popup from the home's button and waits for the slide.
  void Open() {
    boot.Tap(home->missionButton->gameObject());
    // A chest is selected only when the slide has ended, so the rows and the claim button are of
    // no use before that.
    boot.world.AdvanceRealTime(PopupMission::kSlideSeconds + 0.1);
  }
  ChestMissionItemView& Chest(int i) { return *popup->chestItems[static_cast<std::size_t>(i)]; }
  bool Badge(int i) { return Chest(i).badge->activeSelf(); }
  bool ClaimOn() { return popup->claimButton->interactable(); }
  // The rows are shared by the chests and hidden when not needed, so the active ones are counted
  // rather than the size of the list.
  int RowsShown() {
    int shown = 0;
    for (const auto& row : popup->missionItems)
      shown += row->gameObject().activeSelf();
    return shown;
  }

  HomeBoot boot;
  MainUI* home = nullptr;
  PopupMission* popup = nullptr;
};

TEST_F(PopupMissionTest, BadgesAreCountedOnceAtTheHomesStart) {
  UserData player = boot.NewPlayer();
  CompleteWoodChest(player);
  Enter(player);
  EXPECT_TRUE(Badge(0));
  EXPECT_FALSE(Badge(1));
  EXPECT_TRUE(home->missionBadge->activeSelf());
  EXPECT_EQ(popup->indexOfShowBadges(), std::vector<int>{0});
  // Finishing a mission meanwhile shows in the rows, not in the badges.
  boot.data().AllLevelCompleteCheat();
  Open();
  popup->OnChestClick(1);
  EXPECT_FALSE(Badge(1));
  EXPECT_TRUE(popup->missionItems[0]->IsDone()) << "level 6 won with three stars";
}

TEST_F(PopupMissionTest, OpensOnTheFirstUnclaimedChestWithClaimOffUntilSelected) {
  UserData player = boot.NewPlayer();
  CompleteWoodChest(player);
  Enter(player);
  boot.Tap(home->missionButton->gameObject());
  // -1 stands for no chest selected, which lasts until the slide ends.
  EXPECT_EQ(popup->indexOfChestSelected(), -1);
  EXPECT_FALSE(ClaimOn()) << "nothing is selected during the slide";
  // Calls the handler directly, past the disabled button, so the handler itself has to refuse
  // while nothing is selected.
  popup->OnClaimClick();
  EXPECT_FALSE(boot.SavedPlayer().ClaimMissionReward[0]) << "a press during the slide";
  boot.world.AdvanceRealTime(PopupMission::kSlideSeconds + 0.1);
  EXPECT_EQ(popup->indexOfChestSelected(), 0);
  EXPECT_TRUE(ClaimOn());
  EXPECT_EQ(Chest(0).countClaimMissionText->text(), "5/5");
  EXPECT_TRUE(Chest(0).countClaimMissionText->gameObject().activeSelf());
}

TEST_F(PopupMissionTest, AClaimCreditsTheChestOnceAndMovesTheStartOn) {
  UserData player = boot.NewPlayer();
  CompleteWoodChest(player);
  Enter(player);
  Open();
  const std::int64_t gold = boot.data().coin();
  const std::int64_t gems = boot.data().gem();
  boot.Tap(popup->claimButton->gameObject());
  boot.Tap(popup->claimButton->gameObject());
  // The second tap meets a button that is already off, and this call goes round the button
  // altogether. The reward may still be credited only once.
  popup->OnClaimClick();
  const MissionCollectionItem& wood = boot.data().missions()[0];
  EXPECT_EQ(boot.data().coin(), gold + wood.GoldReward);
  EXPECT_EQ(boot.data().gem(), gems + wood.GemReward);
  const UserData saved = boot.SavedPlayer();
  EXPECT_TRUE(saved.ClaimMissionReward[0]);
  // The file and the player in memory must agree, so the reward and the claimed flag are saved
  // together.
  EXPECT_EQ(saved.CoinCollect, boot.data().userData().CoinCollect);
  EXPECT_FALSE(ClaimOn());
  // Unlike a mission finished meanwhile, a claim updates the badges at once. This was the only one
  // shown, so the home's badge goes out too.
  EXPECT_FALSE(Badge(0));
  EXPECT_FALSE(home->missionBadge->activeSelf());
  EXPECT_EQ(popup->indexOfStart(), 1);
  EXPECT_EQ(popup->goldText->text(), std::to_string(wood.GoldReward));
  EXPECT_TRUE(popup->rewardParent->gameObject().activeSelf());
  // The reward bubble hides by itself after its time, with no further press.
  boot.world.AdvanceRealTime(PopupMission::kBubbleShownSeconds + 0.1);
  EXPECT_FALSE(popup->rewardParent->gameObject().activeSelf());
}

TEST_F(PopupMissionTest, AnUnfinishedChestCannotBeClaimed) {
  Enter(boot.NewPlayer());
  Open();
  EXPECT_FALSE(ClaimOn());
  // The direct call shows that the handler checks the missions itself and does not rely on the
  // button being off.
  popup->OnClaimClick();
  EXPECT_FALSE(boot.SavedPlayer().ClaimMissionReward[0]);
}

TEST_F(PopupMissionTest, WithEveryChestClaimedItOpensChestZeroWithClaimOff) {
  UserData player = boot.NewPlayer();
  player.ClaimMissionReward.assign(boot.config.missions.Missions.size(), true);
  Enter(player);
  // -1 means that no chest is left to claim; the popup then falls back to chest 0.
  EXPECT_EQ(popup->indexOfStart(), -1);
  Open();
  EXPECT_EQ(popup->indexOfChestSelected(), 0);
  EXPECT_FALSE(ClaimOn());
}

TEST_F(PopupMissionTest, ClaimingChestZeroWhileStartingOnTheLastKeepsTheStart) {
  UserData player = boot.NewPlayer();
  CompleteEveryChest(player);
  Enter(player);
  Open();
  // Chest 0 is left out on purpose. The start begins at 0 and goes to 1 and then 2 as the two
  // claims are made, whichever chests they are for.
  for (int chest : {1, 2}) {
    popup->OnChestClick(chest);
    popup->OnClaimClick();
  }
  ASSERT_EQ(popup->indexOfStart(), 2) << "each claim moves the start one chest on";
  popup->OnChestClick(0);
  ASSERT_TRUE(ClaimOn());
  popup->OnClaimClick();
  EXPECT_TRUE(boot.SavedPlayer().ClaimMissionReward[0]);
  // Index 2 is the last of the three chests, so this claim must not push the start past the end.
  EXPECT_EQ(popup->indexOfStart(), 2);
}

TEST_F(PopupMissionTest, AChestShowsItsOwnRowsAndCount) {
  Enter(boot.NewPlayer());
  Open();
  const int gold = 2;
  ASSERT_EQ(boot.data().missions()[gold].MissionItems.size(), 6u);
  popup->OnChestClick(gold);
  EXPECT_EQ(RowsShown(), 6);
  EXPECT_EQ(Chest(gold).countClaimMissionText->text(), "0/6");
  popup->OnChestClick(0);
  // Going from six missions to five has to hide the sixth row, which would otherwise still show
  // the other chest's mission.
  EXPECT_EQ(RowsShown(), 5);
  EXPECT_FALSE(Chest(gold).countClaimMissionText->gameObject().activeSelf());
}

// The toast drops in, rests four seconds and rises away, on real time.
void ExpectToastRoundTrip(engine::testing::TestWorld& world, PopupMissionDone& toast,
                          const std::function<void()>& push) {
  // Read before the push, since the push moves the toast above this place.
  const engine::Vec2 rest = toast.mainPosition();
  push();
  ASSERT_TRUE(toast.gameObject().activeSelf());
  const auto& rect = engine::RectTransform::Of(toast.gameObject());
  EXPECT_GT(rect.anchoredPosition().y, rest.y) << "starts above its place";
  world.AdvanceRealTime(PopupMissionDone::kSlideSeconds + 0.05);
  EXPECT_EQ(rect.anchoredPosition(), rest);
  // Together with the 0.05 s above, the toast has now rested 3.85 s of its four.
  world.AdvanceRealTime(PopupMissionDone::kRestSeconds - 0.2);
  EXPECT_EQ(rect.anchoredPosition(), rest) << "still resting";
  // This brings the time since arrival to 4.15 s plus one slide, which covers the rest and the
  // whole way out.
  world.AdvanceRealTime(0.3 + PopupMissionDone::kSlideSeconds);
  EXPECT_FALSE(toast.gameObject().activeSelf());
}

TEST_F(PopupMissionTest, ASlotMissionDropsTheToastAtHome) {
  Enter(boot.NewPlayer());
  PopupMissionDone& toast = *home->popupMissionDone;
  // Only the player's data is touched here; the toast has to come from the home hearing that a
  // mission was finished.
  ExpectToastRoundTrip(boot.world, toast,
                       [&] { boot.data().BuyAbilityStlot(boot.config.abilities.slotPrices[0]); });
  EXPECT_EQ(toast.missionData().MissionType, MissionType::FreeSlotAbility);
  // The missions popup shows the row done.
  Open();
  // Row 4 of the first chest is the mission for one ability slot.
  EXPECT_TRUE(popup->missionItems[4]->IsDone());
  EXPECT_TRUE(popup->missionItems[4]->doneGameObject->activeSelf());
}

TEST(PopupMissionDone, TheBattleInterfaceFillsItsOwnToast) {
  engine::testing::TestWorld world;
  world.AddSystem(std::make_unique<engine::UiSystem>()).SetScreenSize({1280.0f, 720.0f});
  auto& ui = world.CreateObject("GameUI").AddComponent<GameUI>();
  // There is no home in this world, so the toast is built on its own and handed to the interface
  // before Init. The world owns it and GameUI only points to it.
  ui.popupMissionDone = &BuildMissionToast(world);
  world.StepFrames(1);
  ui.Init();
  MissionItem mission;
  mission.MissionType = MissionType::KillEnemy;
  mission.TargetValue = 10;
  ExpectToastRoundTrip(world, *ui.popupMissionDone, [&] { ui.ShowMissionDone(mission); });
  EXPECT_EQ(ui.popupMissionDone->missionData(), mission);
}

TEST_F(PopupMissionTest, ASecondToastWithinTheRestIsSentAwayByTheFirstsTimer) {
  Enter(boot.NewPlayer());
  PopupMissionDone& toast = *home->popupMissionDone;
  MissionItem first;
  first.Description = "mission_freeslotability";
  MissionItem second = first;
  // The two missions differ only in this value, which is enough for the comparison to tell which
  // one the toast holds.
  second.TargetValue = 2;
  home->ShowMissionDone(first);
  // The first toast has now rested for one second, so three seconds of its timer remain.
  boot.world.AdvanceRealTime(PopupMissionDone::kSlideSeconds + 1.0);
  home->ShowMissionDone(second);
  EXPECT_EQ(toast.missionData(), second);
  // The first timer ends 4 s after the first arrival.
  boot.world.AdvanceRealTime(PopupMissionDone::kRestSeconds - 1.0 +
                             PopupMissionDone::kSlideSeconds + 0.1);
  // With a slide of S seconds, 2S + 4.1 s have passed since the first push, and the first timer
  // has the toast gone at 2S + 4. A timer restarted by the second push would keep it until 2S + 5,
  // so it would still be visible here.
  EXPECT_FALSE(toast.gameObject().activeSelf());
}

}  // namespace
}  // namespace game
