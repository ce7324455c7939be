/*
 * Ends battles through the shared fixture and checks the reward screen in two ways: by which
 * elements are shown and by colours sampled from headless pictures. A first win lays the gifts
 * over the screen, so those tests have to let the close button's wait pass and close the gifts
 * before they can use what lies beneath. Replays and losses go straight to the panel. The tests
 * that take pictures skip without a renderer, while the one about presses needs no pixels and runs
 * regardless.
 */
#include "game/scenes/reward_screen_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/battle_ui/reward_screen.h"
#include "game/services/adivery_ad.h"
#include "tests/game/scenes/end_screen_fixture.h"

namespace game {
namespace {

using testing::ColourAt;
using testing::EndScreenBattle;
using testing::IsDarkSlot;
using testing::IsStarGold;

constexpr const char* kPanel = "RewardCanvas/RewardScreen/Panel";
constexpr const char* kGifts = "RewardCanvas/RewardScreen/EmpireGift";

// Slots count from 0, so of the three Star(1) is the middle one.
std::string Star(int i) {
  return std::string(kPanel) + "/Win/StarSlot" + std::to_string(i);
}
std::string InPanel(const std::string& element) {
  return std::string(kPanel) + "/" + element;
}
std::string InGifts(const std::string& element) {
  return std::string(kGifts) + "/Panel/" + element;
}

// A player who has won level "1" already, with `stars` stars.
auto WonLevelOne(int stars) {
  // The count is captured by value because the returned function runs after this call has ended.
  // It replaces the whole list, which leaves level "1" as the only one with stars.
  return [stars](UserData& player) { player.starLevels = {stars}; };
}

TEST(RewardScreenLayout, PictureOfAFirstWinWithItsGiftsOverTheScreen) {
  EndScreenBattle b;
  if (b.render == nullptr) GTEST_SKIP() << "no headless renderer";
  b.EndBattle(true, 3);
  b.world.AdvanceRealTime(1.2);  // the bag and the gift have landed
  ASSERT_TRUE(b.Shown(kGifts));
  EXPECT_TRUE(b.Shown(InGifts("Gifts/Gift0"))) << "the first first-win gives the money boost";
  EXPECT_FALSE(b.Shown(InGifts("Gifts/Gift1")));
  // Taken while the gifts still cover the screen, to be compared with the same spot once they are
  // closed.
  const engine::Image covered = b.Picture("reward_first_win_headless.png");

  // The 1.2 seconds above also outlast the close button's one-second wait, so this press counts.
  b.Press(InGifts("Close"));
  ASSERT_FALSE(b.Shown(kGifts));
  const engine::Image open = b.Picture("reward_first_win_closed_headless.png");
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(IsStarGold(ColourAt(open, b.Where(Star(i)))))
        << "star " << i << " " << ColourAt(open, b.Where(Star(i)));
  }
  // The gifts' backdrop dims the reward screen's OK to well under its own light.
  // Left of the caption, on the button's gold face.
  const engine::Vec2 ok = b.Where(InPanel("Buttons/Ok")) - engine::Vec2{100, 0};
  // Doubling makes the check relative: against an open brightness of 400, a covered 150 passes
  // (300) and a covered 210 fails (420).
  EXPECT_LT(ColourAt(covered, ok).brightness() * 2, ColourAt(open, ok).brightness())
      << ColourAt(covered, ok) << " over " << ColourAt(open, ok);
}

TEST(RewardScreenLayout, PictureOfAReplayWithOneStarShowsTheOtherSlotsDark) {
  // Three stars are saved and the replay earns one, so the slots must follow this battle's result
  // and not the saved best.
  EndScreenBattle b(WonLevelOne(3));
  if (b.render == nullptr) GTEST_SKIP() << "no headless renderer";
  b.EndBattle(true, 1);
  EXPECT_FALSE(b.Shown(kGifts)) << "a replay brings no gifts";
  EXPECT_FALSE(b.Shown(InPanel("Win/Rewards/Gem")));
  const engine::Image picture = b.Picture("reward_replay_one_star_headless.png");
  EXPECT_TRUE(IsStarGold(ColourAt(picture, b.Where(Star(0)))))
      << ColourAt(picture, b.Where(Star(0)));
  for (int i : {1, 2}) {
    EXPECT_TRUE(IsDarkSlot(ColourAt(picture, b.Where(Star(i)))))
        << "star " << i << " " << ColourAt(picture, b.Where(Star(i)));
  }
}

TEST(RewardScreenLayout, PictureOfALossOffersTheRestartAndShowsNoStars) {
  EndScreenBattle b;
  if (b.render == nullptr) GTEST_SKIP() << "no headless renderer";
  b.EndBattle(false, 0);
  EXPECT_TRUE(b.Shown(InPanel("Lose")));
  EXPECT_FALSE(b.Shown(InPanel("Buttons/Ad")));
  const engine::Image picture = b.Picture("reward_loss_headless.png");
  const testing::Rgb restart = ColourAt(picture, b.Where(InPanel("Buttons/Reset")));
  // The limit on blue is what tells gold from a white or grey button.
  EXPECT_TRUE(restart.r > 180 && restart.g > 140 && restart.b < 130) << "gold button " << restart;
  // Where the middle star sits on a win, the loss panel shows its grey shield instead.
  const testing::Rgb middle = ColourAt(picture, b.Where(Star(1)));
  EXPECT_FALSE(IsStarGold(middle)) << middle;
}

TEST(RewardScreenLayout, PictureInPersianReadsFromTheTableWithTheSameMarks) {
  EndScreenBattle b(WonLevelOne(3));
  if (b.render == nullptr) GTEST_SKIP() << "no headless renderer";
  // The language is chosen before the battle ends, so the screen is filled in Persian from the
  // start.
  ASSERT_TRUE(b.strings->SelectLocale("fa"));
  b.EndBattle(true, 2);
  const engine::Image picture = b.Picture("reward_replay_fa_headless.png");
  engine::Label& title =
      *b.world.FindPath(InPanel("Win/Ribbon/Title"))->GetComponent<engine::Label>();
  // The expected title is looked up in the same table, so a reworded translation does not break
  // the test.
  EXPECT_EQ(title.text(), *b.strings->table().Find("TITLE_VICTORY", "fa"));
  // Persian lines stand about twice their size tall: the title's box lets it keep its size.
  EXPECT_GE(title.PreferredSize().y, title.fontSize() * 2.0f);
  EXPECT_GE(title.gameObject().GetComponent<engine::RectTransform>()->rect().height,
            title.PreferredSize().y);
  // Two stars fill slots 0 and 1, which makes slot 2 the first dark one.
  EXPECT_TRUE(IsStarGold(ColourAt(picture, b.Where(Star(1)))));
  EXPECT_TRUE(IsDarkSlot(ColourAt(picture, b.Where(Star(2)))));
}

TEST(RewardScreenLayout, WhileTheGiftsShowOnlyTheirCloseButtonTakesPresses) {
  EndScreenBattle b;
  RewardScreen& screen = b.screen();
  b.EndBattle(true, 3);
  ASSERT_TRUE(b.Shown(kGifts));
  // With an ad loaded, the empty request list below shows that the tap was blocked, not that there
  // was nothing to play.
  b.ads.Load(AdiveryAd::kRewardPlacement);
  // The point is kept because the same spot is tapped twice: blocked now, and leaving the scene
  // once the gifts are closed.
  const engine::Vec2 ok = b.Where(InPanel("Buttons/Ok"));
  b.Tap(ok);
  b.Tap(b.Where(InPanel("Buttons/Ad")));
  EXPECT_EQ(screen.leaveRequests(), 0);
  EXPECT_EQ(b.world.activeSceneName(), kGameScene);
  EXPECT_TRUE(b.ads.showRequests.empty());
  b.Press(InGifts("Close"));
  EXPECT_TRUE(b.Shown(kGifts)) << "the close button waits a second";

  b.world.AdvanceRealTime(1.1);
  // The same press as before now works, since only the wait stood in its way.
  b.Press(InGifts("Close"));
  EXPECT_FALSE(b.Shown(kGifts));
  b.Tap(ok);  // leaves: the battle scene, and the screen with it, are gone
  EXPECT_EQ(b.world.activeSceneName(), kMainUIScene);
}

TEST(RewardScreenLayout, PictureOfTheAbilityChestOpenedByThreeTaps) {
  // The saved stars cover level "1" only, so winning level "2" is a first win and its gifts must
  // be closed first.
  EndScreenBattle b(WonLevelOne(3), "2");  // level "2" rewards the dynamite
  if (b.render == nullptr) GTEST_SKIP() << "no headless renderer";
  b.EndBattle(true, 2);
  b.world.AdvanceRealTime(1.1);
  b.Press(InGifts("Close"));
  ASSERT_TRUE(b.Shown(InPanel("Win/Rewards/Ability")));
  // With an ability among the rewards, OK brings up the chest before anything else.
  b.Press(InPanel("Buttons/Ok"));
  const std::string chest = "RewardCanvas/RewardScreen/AbilityChest/Panel/";
  ASSERT_TRUE(b.Shown(chest + "Chest"));
  EXPECT_EQ(b.screen().abilityTitle->key(), "ability_dinamit");
  EXPECT_FALSE(b.Shown(chest + "AbilityIcon")) << "the chest holds it until it opens";
  b.Picture("reward_chest_closed_headless.png");
  b.Press(chest + "Chest");
  // Time has to run after each tap for the animator to reach the state checked next.
  b.world.AdvanceRealTime(0.6);
  EXPECT_EQ(b.screen().chestAnimator->currentState(), "TapChest");
  b.Picture("reward_chest_tapped_headless.png");
  b.Press(chest + "Chest");
  b.world.AdvanceRealTime(0.6);
  EXPECT_EQ(b.screen().chestAnimator->currentState(), "OpenChest");
  const engine::Image open = b.Picture("reward_chest_open_headless.png");
  // The dynamite's red sticks where the icon rose, and in the reward row once the chest goes.
  const testing::Rgb icon = ColourAt(open, b.Where(chest + "AbilityIcon"));
  EXPECT_TRUE(icon.r > 150 && icon.g < 100) << icon;
  // The third tap dismisses the chest, which uncovers the reward row sampled below.
  b.Press(chest + "Chest");
  EXPECT_FALSE(b.Shown(chest + "Chest"));
  const engine::Image row = b.Picture("reward_ability_item_headless.png");
  const testing::Rgb item = ColourAt(row, b.Where(InPanel("Win/Rewards/Ability/Icon")));
  EXPECT_TRUE(item.r > 150 && item.g < 100) << item;
}

}  // namespace
}  // namespace game
