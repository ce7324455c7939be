/*
 * Runs the whole home scene with a prepared player and checks its page slides, tabs, resource bar,
 * shop shortcut, offer popup, tutorial gate and message box. A test saves the player first, then
 * enters the home, acts through taps or pointer input, and reads positions, texts or the saved
 * file. Slides are looked at twice: right after the action, to see the direction, and again once
 * their duration has passed, to see the resting place.
 */
#include "game/home/main_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/testing/ui_driver.h"
#include "game/home/shell/home_bottom_menu.h"
#include "game/home/shell/popup_msg_box.h"
#include "game/home/shell/resource_bar_ui.h"
#include "game/services/audio_manager.h"
#include "game/shop_ui/popup_offer_pack.h"
#include "game/shop_ui/shop_screen.h"
#include "game/tutorial/tutorial_ui_manager.h"
#include "tests/game/home/home_fixture.h"

namespace game {
namespace {

using testing::HomeBoot;

// Looks the instance up on every call because loading a scene replaces it; a reference taken
// before LoadScene must not be used after it.
MainUI& Home(HomeBoot& boot) {
  MainUI* home = MainUI::Instance(boot.world);
  EXPECT_NE(home, nullptr);
  return *home;
}

// An x of 0 means the page is fully shown; plus or minus one canvas width means it waits off the
// right or left edge.
float PageX(MainUI& home, int page) {
  return home.panels[static_cast<std::size_t>(page)]->anchoredPosition().x;
}

TEST(MainUI, StartsOnPageZeroSlidingInFromTheRightWithOnlyItsTabSelected) {
  HomeBoot boot;
  boot.EnterHome();
  MainUI& home = Home(boot);
  ASSERT_EQ(home.panels.size(), 2u) << "a page for each of the two seasons";
  const float width = home.canvasRect->rect().width;
  // EnterHome has already let part of the slide run, so page 0 is somewhere between the right edge
  // and its place.
  EXPECT_GT(PageX(home, 0), 0.0f);
  EXPECT_LT(PageX(home, 0), width);
  EXPECT_EQ(PageX(home, 1), width) << "the other page waits off the right edge";
  boot.world.AdvanceRealTime(home.transitionDuration);
  EXPECT_EQ(PageX(home, 0), 0.0f);
  EXPECT_EQ(home.currentPageIndex(), 0);
  EXPECT_TRUE(home.homeButtons[0]->selected());
  EXPECT_FALSE(home.homeButtons[1]->selected());
}

TEST(MainUI, ASwipeTurnsThePageOnlyPastTheThresholdAndNeverPastTheEnds) {
  struct Case {
    float dx;
    int page;
  };
  for (const Case& c : {Case{-100.0f, 0}, Case{-101.0f, 1}, Case{101.0f, 0}}) {
    // Each case gets its own home, so each swipe starts from page 0.
    HomeBoot boot;
    boot.EnterHome();
    MainUI& home = Home(boot);
    const auto clicks = boot.audio->effectsPlayed();
    engine::testing::UiDriver driver(boot.world);
    driver.Down({640.0f, 400.0f});
    driver.Move({640.0f + c.dx * 0.5f, 400.0f});
    // The whole distance from the press counts, not the last step: for dx -101 each move covers
    // only 50.5, yet the page turns.
    driver.Move({640.0f + c.dx, 400.0f});
    driver.Up({640.0f + c.dx, 400.0f});
    EXPECT_EQ(home.currentPageIndex(), c.page) << "dx " << c.dx;
    // A swipe that asks for a page plays the click, even the one past the first page.
    EXPECT_EQ(boot.audio->effectsPlayed() - clicks, c.dx == -100.0f ? 0u : 1u) << "dx " << c.dx;
  }
}

TEST(MainUI, ATabShowsItsPageFromTheSideItLiesOn) {
  HomeBoot boot;
  boot.EnterHome();
  MainUI& home = Home(boot);
  boot.world.AdvanceRealTime(home.transitionDuration);
  const float width = home.canvasRect->rect().width;
  boot.Tap(home.homeButtons[1]->gameObject());
  EXPECT_EQ(home.currentPageIndex(), 1);
  EXPECT_TRUE(home.homeButtons[1]->selected());
  EXPECT_FALSE(home.homeButtons[0]->selected());
  EXPECT_GT(PageX(home, 1), 0.0f) << "coming in from the right";
  EXPECT_LT(PageX(home, 0), 0.0f) << "leaving to the left";
  boot.world.AdvanceRealTime(home.transitionDuration);
  EXPECT_EQ(PageX(home, 1), 0.0f);
  // The page that left rests exactly one width to the left, ready to come back from that side.
  EXPECT_EQ(PageX(home, 0), -width);
}

TEST(MainUI, TheResourceBarShowsPlainDigitsAndFollowsEveryChange) {
  HomeBoot boot;
  UserData player = boot.NewPlayer();
  player.CoinCollect += 12345;
  boot.SavePlayer(player);
  boot.EnterHome();
  MainUI& home = Home(boot);
  EXPECT_EQ(home.resourceBarUI->coinText->text(), "12345");
  EXPECT_EQ(home.resourceBarUI->gemText->text(), "0");
  boot.data().AddGem(7);
  // No frame is stepped after AddGem, so the bar has to update from the change event itself.
  EXPECT_EQ(home.resourceBarUI->gemText->text(), "7");
}

TEST(MainUI, AfterTheHomeUnloadsTheChangeEventReachesNothingAndTheNextHomeReadsTheBalance) {
  HomeBoot boot;
  // An almost empty scene to go to, so that the home is unloaded with nothing in its place.
  boot.world.scenes().Register("Next", [](engine::World& w) { w.CreateObject("next"); });
  boot.EnterHome();
  boot.world.LoadScene("Next");
  boot.world.StepFrames(1);
  ASSERT_EQ(MainUI::Instance(boot.world), nullptr);
  // The balance changes while no home exists. A handler left behind by the old resource bar would
  // be called here on destroyed objects.
  boot.data().AddCoin(40);
  boot.world.LoadScene(kMainUIScene);
  boot.world.StepFrames(2);
  // The new bar did not exist when the coins were added, so it can know the 40 only by reading the
  // balance as it starts.
  EXPECT_EQ(Home(boot).resourceBarUI->coinText->text(), "40");
}

TEST(MainUI, TheGoldShortcutOpensTheOffersTabOnlyAtTutorialProgressFour) {
  for (int progress : {3, 4}) {
    HomeBoot boot;
    UserData player = boot.NewPlayer();
    player.levelTutorial = progress;
    player.takenAbilities = {AbilityType::Dinamit};
    boot.SavePlayer(player);
    boot.EnterHome();
    boot.Tap(Home(boot).resourceBarUI->shopGoldButton->gameObject());
    boot.world.AdvanceRealTime(0.3);
    const ShopScreen& shop = *Home(boot).shopScreen;
    EXPECT_TRUE(shop.gameObject().activeSelf()) << progress;
    // Progress 3 lands on the gold tab and 4 on the offers, which matches GoldShortcutShopTab
    // giving 1 and 0.
    EXPECT_EQ(shop.selectedTab(), progress == 4 ? ShopScreen::kOffersTab : ShopScreen::kGoldTab)
        << progress;
  }
}

TEST(MainUI, TheOfferPopupShowsOnceInTwoHomeLoads) {
  HomeBoot boot;
  UserData player = boot.NewPlayer();
  player.levelTutorial = 2;
  player.startOfferPackTime = boot.clock.UtcNowTicks();
  player.isCancelOfferPackPopup = true;
  boot.SavePlayer(player);
  boot.EnterHome();
  EXPECT_TRUE(Home(boot).popupOfferPack->shown());
  // The home is loaded again within the same run, so the record of the first showing has to
  // outlive the MainUI that made it.
  boot.world.LoadScene(kMainUIScene);
  boot.world.StepFrames(2);
  EXPECT_FALSE(Home(boot).popupOfferPack->shown());
  // The forced variant has no once-per-run check.
  Home(boot).CheckAndShowOfferPackForce();
  EXPECT_TRUE(Home(boot).popupOfferPack->shown());
}

TEST(MainUI, TheTutorialGateReadsAndWritesThePlayerFile) {
  // The first fields describe the saved player, plays says whether a tutorial is active once the
  // home is up, and the After fields are what the player file must then hold.
  struct Case {
    const char* name;
    int progress;
    int wins;
    std::vector<AbilityType> taken;
    bool ownsFreez;
    bool ownsBowling;
    bool plays;
    int progressAfter;
    std::vector<AbilityType> takenAfter;
    std::vector<AbilityType> deckAfter;
  };
  using enum AbilityType;
  // A lesson plays only at its own number of wins: progress 1 plays after one win but not after
  // two. Owning the tower a lesson teaches skips it and moves the progress on, from 2 to 3 for
  // freeze and from 4 to 5 for bowling. A new player without dynamite gets it both as taken and in
  // the deck, while one who already has it keeps the deck as it was.
  const std::vector<Case> cases = {
      {"new player without dynamite", 0, 0, {}, false, false, true, 0, {Dinamit}, {Dinamit}},
      {"new player with dynamite",
       0,
       0,
       {Dinamit, Fire},
       false,
       false,
       true,
       0,
       {Dinamit, Fire},
       {Fire}},
      {"second block after one win", 1, 1, {Dinamit}, false, false, true, 1, {Dinamit}, {}},
      {"second block waits for one win", 1, 2, {Dinamit}, false, false, false, 1, {Dinamit}, {}},
      {"freeze lesson", 2, 4, {Dinamit}, false, false, true, 2, {Dinamit}, {}},
      {"freeze owned: skipped", 2, 4, {Dinamit}, true, false, false, 3, {Dinamit}, {}},
      {"bowling lesson", 4, 5, {Dinamit}, false, false, true, 4, {Dinamit}, {}},
      {"bowling owned: skipped", 4, 5, {Dinamit}, false, true, false, 5, {Dinamit}, {}},
      {"lesson due in battle", 3, 4, {Dinamit}, false, false, false, 3, {Dinamit}, {}},
  };
  for (const Case& c : cases) {
    HomeBoot boot;
    UserData player = boot.NewPlayer();
    player.levelTutorial = c.progress;
    player.starLevels.assign(static_cast<std::size_t>(c.wins), 3);
    player.takenAbilities = c.taken;
    // Only the case with two abilities starts with a deck, so it can show that an existing choice
    // is not overwritten.
    player.selectAbilities = c.taken == std::vector<AbilityType>{Dinamit, Fire}
                                 ? std::vector<AbilityType>{Fire}
                                 : std::vector<AbilityType>{};
    // Replaces the whole list, so the freeze and bowling towers are owned only where the case adds
    // them.
    player.PurchasedTowers = {{TowerType::Archer, 0}};
    if (c.ownsFreez) player.PurchasedTowers.push_back({TowerType::Freez, 0});
    if (c.ownsBowling) player.PurchasedTowers.push_back({TowerType::Bowling, 0});
    boot.SavePlayer(player);
    boot.EnterHome();
    const TutorialUIManager* tutorial = TutorialUIManager::Instance(boot.world);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->Active(), c.plays) << c.name;
    // Read back from the file rather than from memory, so a gate that changed the player without
    // saving would fail.
    const UserData saved = boot.SavedPlayer();
    EXPECT_EQ(saved.levelTutorial, c.progressAfter) << c.name;
    EXPECT_EQ(saved.takenAbilities, c.takenAfter) << c.name;
    EXPECT_EQ(saved.selectAbilities, c.deckAfter) << c.name;
  }
}

TEST(MainUI, TheMessageBoxSlidesInWithItsTextAndClosesOnItsButton) {
  HomeBoot boot;
  boot.EnterHome();
  MainUI& home = Home(boot);
  PopupMsgBox& box = *home.popupMsgBox;
  home.ShowPopupMsg("You Cannot Equip Item.Because You Have Not Free Slots.");
  EXPECT_TRUE(box.gameObject().activeInHierarchy());
  EXPECT_EQ(box.msgText->text(), "You Cannot Equip Item.Because You Have Not Free Slots.");
  // The box starts below its place and rises to it.
  EXPECT_LT(box.box->anchoredPosition().y, box.mainPosition.y);
  boot.world.AdvanceRealTime(PopupMsgBox::kSlideSeconds);
  // The slide has to end exactly on mainPosition; the comparison has no tolerance.
  EXPECT_EQ(box.box->anchoredPosition(), box.mainPosition);
  boot.Tap(box.closePopup->gameObject());
  // Closing slides the box out first and hides it only at the end, so the object is checked after
  // the full slide plus a small margin.
  boot.world.AdvanceRealTime(PopupMsgBox::kSlideSeconds + 0.05);
  EXPECT_FALSE(box.gameObject().activeInHierarchy());
}

}  // namespace
}  // namespace game
