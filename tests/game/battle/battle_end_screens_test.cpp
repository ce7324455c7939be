/*
 * Drives the reward screen and the revive popup inside the real battle scene, with storage, clock,
 * ads and analytics replaced by fakes. RewardBattle saves a player, loads a first scene that
 * creates the data store and the ad manager, then loads the battle and steps it until the loading
 * view has finished. Tests set up an ending through GameManager, call the views' click handlers
 * directly, and compare what is shown with a fresh read of the player file. An ad moves on when a
 * test calls Load or Close on the fake, so a test decides what happens while one is showing.
 */
#include "game/battle_ui/popup_revive_view.h"
#include "game/battle_ui/reward_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/input/input.h"
#include "engine/physics/physics2d.h"
#include "engine/testing/test_world.h"
#include "game/battle/game_manager.h"
#include "game/battle_ui/game_ui.h"
#include "game/battle_ui/loading_view.h"
#include "game/data/app_data.h"
#include "game/data/player/new_player.h"
#include "game/data/save/save_system.h"
#include "game/scenes/game_scene.h"
#include "game/services/ad_manager.h"
#include "game/services/adivery_ad.h"
#include "game/services/analytics_manager.h"
#include "platform/ads/fake_rewarded_ads.h"
#include "platform/analytics/fake_app_analytics.h"
#include "platform/analytics/fake_game_analytics.h"
#include "platform/clock/fake_clock.h"
#include "platform/storage/fake_storage.h"
#include "tests/game/battle/battle_fixture.h"

namespace game {
namespace {

using testing::Entry;
using testing::MakeEnemyData;
using testing::MakePath;

// Builds a small two-wave level whose numbers the expectations rely on. Health 12 sets the damage
// amounts used below, and the 200 coin reward gives 50 on a replay (200 / 4). Changing either
// means recalculating the tests.
LevelData RewardLevel(std::string name) {
  LevelData level;
  level.nameLevel = std::move(name);
  level.coin = 200;
  level.health = 12;
  level.coinReward = 200;
  level.gemReward = 5;
  // Each level offers the same ability, so a test that wants no chest has to list it in the
  // player's takenAbilities.
  level.abilityReward = AbilityType::Dinamit;
  level.map.backgroundScale = {1, 1, 1};
  level.map.PathsList = {MakePath({{-8, 0}, {0, 0}, {8, 0}})};
  WaveData wave;
  wave.EnemiesWave = {Entry(EnemyType::Orc, 2, 1, 1.0f, 2.0f)};
  level.waves = {wave, wave};
  return level;
}

// A normal level's battle over a player the test shapes, with the scripted ad client.
struct RewardBattle {
  // The scene's components are handed the config, storage, clock and ads, so these are declared
  // before the world. Members are destroyed in reverse order, which tears the world down while
  // they still exist.
  GameConfig config;
  platform::FakeStorage storage;
  platform::FakeClock clock;
  platform::FakeRewardedAds ads;
  engine::testing::TestWorld world;
  // Not owned here: the component belongs to the kept-alive object in the world, and the pointer
  // is filled in while the first scene is built.
  AppData* data = nullptr;

  // Calls editPlayer after the new player is made and before it is saved, so the battle starts
  // from the edited player. An empty function leaves the new player as it is.
  explicit RewardBattle(const std::string& level = "1",
                        const std::function<void(UserData&)>& editPlayer = {}) {
    config.levels.tuorialLevel = RewardLevel("0");
    config.levels.Levels = {RewardLevel("1"), RewardLevel("2")};
    config.enemies.enemies = {MakeEnemyData(EnemyType::Orc, 2.0f, 10, 2, 7)};
    // Order matters: the first revive costs 50 gold and the second 8 gems.
    config.levels.revivePrices = {{TypeCurrency::Gold, 50}, {TypeCurrency::Gem, 8}};
    AbilityData dynamite;
    dynamite.abilityType = AbilityType::Dinamit;
    dynamite.name = "Ability_Dinamit";
    config.abilities.ablities = {dynamite};
    UserData player = CreateNewPlayer(config);
    if (editPlayer) editPlayer(player);
    SaveSystem(storage).SaveData(player);
    world.AddSystem(std::make_unique<engine::Input>());
    world.AddSystem(std::make_unique<engine::Physics2D>(world));
    // The battle load replaces this scene, so the object holding the data store and ad manager is
    // kept alive across it.
    world.LoadScene("First", [&](engine::World& w) {
      engine::GameObject& keeper = w.CreateObject("AppData");
      data = &keeper.AddComponent<AppData>(config, storage, clock);
      w.KeepAlive(keeper);
      keeper.AddComponent<AdManager>(ads);
    });
    // The level has to be chosen before the battle scene is loaded, because that scene is built
    // for the current level. The false means it is not a dungeon run.
    data->SetCurrentNameLevel(level, false);
    world.LoadScene(kGameScene, BuildGameScene);
    world.StepUntil([&] { return manager().loadingView->finished(); }, 200);
  }
  GameManager& manager() { return *GameManager::Instance(world); }
  RewardScreen& screen() { return *manager().gameUI->rewardScreen; }
  PopupReviveView& revive() { return *manager().gameUI->popupRevive; }
  bool Shown(const engine::Ref<engine::GameObject>& object) { return object->activeSelf(); }
  bool Shown(const engine::Ref<engine::Button>& button) {
    return button->gameObject().activeSelf();
  }
  std::string Text(const engine::Ref<engine::Label>& label) { return label->text(); }
  // Reads through a new SaveSystem over the same storage, so a test sees what was really written
  // and not the data store's copy in memory.
  UserData Saved() { return SaveSystem(storage).LoadData(config); }
};

// A new player holds 100 coins and 10 gems, which is where the sums below start. The first win
// adds 200 coins and 5 gems; the replay adds 200 / 4 = 50 coins and no gems.
TEST(RewardScreen, AFirstWinCreditsEverythingAndAReplayAQuarterOfTheCoins) {
  SaveGameData own;
  own.levelName = "1";
  own.health = 5;
  RewardBattle first;
  // Stored only after the battle has booted, so its health of 5 is not loaded. The battle still
  // has 12, and 12 - 6 leaves the 6 behind the two stars.
  first.data->saveSystem().SetSaveGameData(own);
  first.manager().SetDamage(6);  // 6 lives left: two stars
  first.manager().ShowRewardScreen(true);
  RewardScreen& screen = first.screen();
  EXPECT_TRUE(screen.gameObject().activeSelf());
  EXPECT_TRUE(first.Shown(screen.parentWin));
  EXPECT_FALSE(first.Shown(screen.parentLose));
  EXPECT_TRUE(first.Shown(screen.stars[0]));
  EXPECT_TRUE(first.Shown(screen.stars[1]));
  EXPECT_FALSE(first.Shown(screen.stars[2]));
  EXPECT_EQ(first.Text(screen.coinText), "200");
  EXPECT_EQ(first.Text(screen.gemText), "5");
  EXPECT_TRUE(first.Shown(screen.adButton));
  EXPECT_FALSE(first.Shown(screen.resetButton));
  EXPECT_TRUE(screen.newLevelWin());
  UserData saved = first.Saved();
  // One entry per won level: the new player had none, so this win adds the first.
  EXPECT_EQ(saved.starLevels, (std::vector<std::int32_t>{2}));
  EXPECT_EQ(saved.CoinCollect, 100 + 200);
  EXPECT_EQ(saved.GemCollect, 10 + 5);
  EXPECT_FALSE(first.data->saveSystem().loadGameData()) << "the won level's checkpoint goes";
  EXPECT_TRUE(first.Shown(screen.parentEmpireGift)) << "a first win starts the streak";
  EXPECT_TRUE(first.Shown(screen.itemsEmpireGifts[0]));
  EXPECT_FALSE(first.Shown(screen.itemsEmpireGifts[1]));
  EXPECT_FALSE(screen.closeEmpireGiftButton->interactable());
  // The gift panel's close button is locked at first and unlocks within 1.1 seconds of real time.
  // Game time stands still on this screen, so the delay cannot depend on it.
  first.world.AdvanceRealTime(1.1);
  EXPECT_TRUE(screen.closeEmpireGiftButton->interactable());

  SaveGameData other = own;
  other.levelName = "2";
  RewardBattle replay("1", [](UserData& player) {
    // A star entry for level 1 marks it as already won, which turns the next win into a replay.
    player.starLevels = {3};
    player.takenAbilities = {AbilityType::Dinamit};
  });
  replay.data->saveSystem().SetSaveGameData(other);
  replay.manager().ShowRewardScreen(true);
  RewardScreen& again = replay.screen();
  EXPECT_EQ(replay.Text(again.coinText), "50");
  EXPECT_EQ(replay.Text(again.gemText), "0");
  EXPECT_FALSE(replay.Shown(again.parentGemItem));
  EXPECT_FALSE(replay.Shown(again.parentAbilityItem)) << "the ability is already taken";
  EXPECT_FALSE(replay.Shown(again.parentEmpireGift));
  EXPECT_EQ(replay.Saved().CoinCollect, 100 + 50);
  // The replay neither appends a second entry nor changes the three stars already earned.
  EXPECT_EQ(replay.Saved().starLevels, (std::vector<std::int32_t>{3}));
  EXPECT_TRUE(replay.data->saveSystem().loadGameData()) << "another level's checkpoint stays";
}

// Covers the two endings that pay nothing: a tutorial win leaves the starting 100 coins alone, and
// a loss clears the saved win streak.
TEST(RewardScreen, TheTutorialLevelCreditsNothingAndALossOffersTheRestart) {
  RewardBattle tutorial("0");
  tutorial.manager().ShowRewardScreen(true);
  RewardScreen& screen = tutorial.screen();
  EXPECT_TRUE(tutorial.Shown(screen.tutorialSuccessParent));
  EXPECT_FALSE(tutorial.Shown(screen.parentRewardRow));
  EXPECT_FALSE(tutorial.Shown(screen.adButton));
  EXPECT_EQ(tutorial.Saved().CoinCollect, 100);

  // Starts with a streak of two, so the zero checked after the loss is a real change.
  RewardBattle loss("1", [](UserData& player) { player.countWin = 2; });
  loss.manager().SetDamage(12);
  loss.manager().ShowRewardScreen(false);
  RewardScreen& lost = loss.screen();
  EXPECT_TRUE(loss.Shown(lost.parentLose));
  EXPECT_FALSE(loss.Shown(lost.parentWin));
  EXPECT_TRUE(loss.Shown(lost.resetButton));
  EXPECT_FALSE(loss.Shown(lost.adButton));
  EXPECT_EQ(loss.Saved().countWin, 0);

  // Restart, then a first win in the same scene: credited, with the gifts.
  lost.OnResetClick();
  EXPECT_FALSE(lost.gameObject().activeSelf());
  // A battle reports its end once, so this second call gets through only because the restart has
  // made the battle ready to end again.
  loss.manager().ShowRewardScreen(true);
  EXPECT_TRUE(lost.newLevelWin());
  // The total holds the win's 200 and nothing from the loss before it.
  EXPECT_EQ(loss.Saved().CoinCollect, 100 + 200);
  EXPECT_TRUE(loss.Shown(lost.parentEmpireGift));
}

// Both battles are replays, so the base reward is 50 coins and the ad adds 12, which is 50 / 4
// with the fraction dropped.
TEST(RewardScreen, TheAdBonusIsPaidOnceAndStillWhenTheScreenHasGone) {
  RewardBattle b("1", [](UserData& player) { player.starLevels = {3}; });
  b.manager().ShowRewardScreen(true);
  RewardScreen& screen = b.screen();
  const std::string placement(AdiveryAd::kRewardPlacement);
  // The fake has no ad ready until this call, and a click without one makes no show request.
  b.ads.Load(placement);
  screen.OnAdClick();
  screen.OnAdClick();  // while the first is showing
  EXPECT_EQ(b.ads.showRequests.size(), 1u);
  // The true means the ad was watched to the end. The bonus is paid at this point, not on the
  // click.
  b.ads.Close(placement, true);
  EXPECT_EQ(b.Text(screen.coinText), "50 +12");
  EXPECT_FALSE(b.Shown(screen.adButton));
  EXPECT_EQ(b.Saved().CoinCollect, 100 + 50 + 12);

  // An early close pays nothing and leaves the button usable once an ad is ready again.
  RewardBattle early("1", [](UserData& player) { player.starLevels = {3}; });
  early.manager().ShowRewardScreen(true);
  early.ads.Load(placement);
  early.screen().OnAdClick();
  // Closed with false, so no reward was earned and the button has to stay visible for another try.
  early.ads.Close(placement, false);
  EXPECT_TRUE(early.Shown(early.screen().adButton));
  early.ads.Load(placement);
  early.screen().OnAdClick();
  EXPECT_EQ(early.ads.showRequests.size(), 2u);
  // The battle is left before the ad ends: the reward is still the player's.
  early.world.Destroy(early.screen().gameObject());
  // A frame passes between destroying the screen and ending the ad, so the result arrives with the
  // screen gone. Paying the bonus must therefore not depend on the screen object.
  early.world.StepFrames(1);
  early.ads.Close(placement, true);
  EXPECT_EQ(early.Saved().CoinCollect, 100 + 50 + 12);
}

TEST(RewardScreen, TheAdRequestIsReportedAlsoWhenNoAdIsReady) {
  platform::FakeGameAnalytics gameEvents;
  platform::FakeAppAnalytics appEvents;
  // The clients are set through a static call, so they apply beyond this battle. They are set
  // before it is built and cleared at the end of the test.
  AnalyticsManager::UseClients(&gameEvents, &appEvents);
  RewardBattle b("1", [](UserData& player) { player.starLevels = {3}; });
  b.manager().ShowRewardScreen(true);
  // Counts the ad events with the Show action afresh on each call, skipping events of other kinds.
  const auto shows = [&gameEvents] {
    return std::count_if(gameEvents.events.begin(), gameEvents.events.end(), [](const auto& e) {
      const auto* ad = std::get_if<platform::AdEvent>(&e);
      return ad != nullptr && ad->action == platform::AdAction::Show;
    });
  };
  // The report and the ad are separate: this click adds a Show event while the ad client receives
  // no request.
  b.screen().OnAdClick();  // no ad is ready
  EXPECT_EQ(shows(), 1);
  EXPECT_TRUE(b.ads.showRequests.empty());
  b.ads.Load(std::string(AdiveryAd::kRewardPlacement));
  b.screen().OnAdClick();
  EXPECT_EQ(shows(), 2);
  // Both fakes are locals of this test, so the pointers must be cleared before they go out of
  // scope or later tests would report to dead objects.
  AnalyticsManager::UseClients(nullptr, nullptr);
}

// With an untaken ability the first OK opens the chest instead of leaving. Three accepted taps
// close the chest, and only then does OK ask to leave.
TEST(RewardScreen, AnUntakenAbilityOpensTheChestOnTheFirstOkAndTheSecondLeaves) {
  RewardBattle b;
  b.manager().ShowRewardScreen(true);
  RewardScreen& screen = b.screen();
  EXPECT_TRUE(b.Shown(screen.parentAbilityItem));
  screen.OnOkClick();
  EXPECT_EQ(screen.leaveRequests(), 0);
  EXPECT_TRUE(b.Shown(screen.abilityParent));
  EXPECT_EQ(screen.abilityTitle->key(), "Ability_Dinamit");
  // The ability is already saved before the chest gets its first tap. The list is copied to a
  // local because Saved() returns a new value each time, and both iterators must come from the
  // same vector.
  const std::vector<AbilityType> taken = b.Saved().takenAbilities;
  EXPECT_NE(std::find(taken.begin(), taken.end(), AbilityType::Dinamit), taken.end());

  screen.OnChestClick();
  screen.OnChestClick();  // within half a second: ignored
  EXPECT_EQ(screen.numberTap(), 1);
  // Moves past the half-second tap guard, so the next tap counts.
  b.world.AdvanceRealTime(0.6);
  screen.OnChestClick();
  EXPECT_EQ(screen.numberTap(), 2);
  b.world.AdvanceRealTime(0.6);
  screen.OnChestClick();
  EXPECT_FALSE(b.Shown(screen.abilityParent));

  screen.OnOkClick();
  EXPECT_EQ(screen.leaveRequests(), 1);
}

// Starts with 100 gold and 10 gems to spend: enough for the first revive at 50 gold, and for the
// second at 8 gems until the test takes 5 gems away.
TEST(PopupReviveView, RevivesAtRisingPricesAndSendsTheShortToTheShop) {
  RewardBattle b("1", [](UserData& player) {
    player.CoinCollect = 100;
    player.CoinConsume = 0;
    player.GemCollect = 10;
    player.GemConsume = 0;
  });
  b.manager().StartRunWave();
  // Exactly the level's health, so the gate falls. SetDamage returns false and the popup opens
  // with time stopped.
  EXPECT_FALSE(b.manager().SetDamage(12));
  PopupReviveView& popup = b.revive();
  EXPECT_TRUE(popup.gameObject().activeSelf());
  EXPECT_EQ(b.world.time().timeScale(), 0.0f);
  EXPECT_EQ(popup.price(), (PriceValue{TypeCurrency::Gold, 50}));
  EXPECT_EQ(b.Text(popup.priceText), "50");
  EXPECT_EQ(popup.priceText->color(), engine::Color::White());
  popup.OnReviveClick();
  popup.OnReviveClick();  // sliding out: not a second purchase
  EXPECT_EQ(popup.countRevive(), 1);
  EXPECT_EQ(b.manager().Health(), 10);
  EXPECT_EQ(b.world.time().timeScale(), 1.0f);
  // Spending raises the consumed total and leaves the collected one alone. The value of 50 also
  // shows that the second click was not charged.
  EXPECT_EQ(b.Saved().CoinConsume, 50);

  // A revive restores 10 health, so 10 damage brings the gate down again and the popup moves on to
  // the second price.
  EXPECT_FALSE(b.manager().SetDamage(10));
  EXPECT_EQ(popup.price(), (PriceValue{TypeCurrency::Gem, 8}));
  b.data->AddGem(-5);  // 5 gems: short of 8
  // Shown again so that the price colour is worked out from the lowered gem balance.
  popup.Show();
  EXPECT_EQ(popup.priceText->color(), PopupReviveView::kShortColor);
  popup.OnReviveClick();
  EXPECT_EQ(popup.countRevive(), 1) << "short of gems: the shop, no revive";
  EXPECT_EQ(b.manager().Health(), 0);
  EXPECT_EQ(b.world.time().timeScale(), 0.0f);
}

TEST(PopupReviveView, OnceSlidOutItLeavesNothingOverTheBattleUnlessShownAgain) {
  // Sets the balance to 100 whatever the new player has already consumed, enough for the 50 gold
  // revive.
  RewardBattle b("1", [](UserData& player) { player.CoinCollect = player.CoinConsume + 100; });
  b.manager().StartRunWave();
  b.manager().SetDamage(12);
  PopupReviveView& popup = b.revive();
  popup.OnReviveClick();
  ASSERT_EQ(popup.countRevive(), 1);
  EXPECT_TRUE(popup.gameObject().activeSelf()) << "still sliding out";
  // Steps a little past the slide's length so that its end has certainly been handled.
  b.world.AdvanceRealTime(PopupReviveView::kSlideSeconds + 0.1);
  EXPECT_FALSE(popup.gameObject().activeSelf());

  // Shown again while the slide out runs: the late end of that slide leaves it up.
  b.manager().SetDamage(10);
  ASSERT_TRUE(popup.gameObject().activeSelf());
  // Hide starts a slide out and Show follows before any time passes, so the end of the first slide
  // is still pending when the popup is up again.
  popup.Hide();
  popup.Show();
  b.world.AdvanceRealTime(PopupReviveView::kSlideSeconds + 0.1);
  EXPECT_TRUE(popup.gameObject().activeSelf());
  EXPECT_TRUE(popup.shown());
}

// The first close only warns that the streak will be lost, and the second gives up. A player
// without a streak loses on the first close.
TEST(PopupReviveView, GivingUpWarnsOnceWhileAStreakRunsThenLoses) {
  RewardBattle b("1", [](UserData& player) { player.countWin = 2; });
  b.manager().StartRunWave();
  b.manager().SetDamage(12);
  PopupReviveView& popup = b.revive();
  // One gift image is lit for each win in the streak, so two wins light the first two and leave
  // the third dark.
  EXPECT_TRUE(popup.imagesAbilities[0]->activeSelf());
  EXPECT_TRUE(popup.imagesAbilities[1]->activeSelf());
  EXPECT_FALSE(popup.imagesAbilities[2]->activeSelf());
  popup.OnCloseClick();
  EXPECT_TRUE(popup.sureClose());
  EXPECT_TRUE(popup.parentLoseGift->activeSelf());
  EXPECT_FALSE(popup.parentDescription->activeSelf());
  EXPECT_EQ(b.manager().gameUI->rewardScreenRequests(), 0);
  popup.OnCloseClick();
  // Giving up ends in the same reward screen request as any other ending, here as a loss with no
  // stars.
  EXPECT_EQ(b.manager().gameUI->rewardScreenRequests(), 1);
  EXPECT_FALSE(b.manager().gameUI->lastWin());
  EXPECT_EQ(b.manager().gameUI->lastStars(), 0);
  EXPECT_EQ(b.Saved().countWin, 0);
  EXPECT_EQ(b.world.time().timeScale(), 0.0f);

  RewardBattle noStreak;
  noStreak.manager().SetDamage(12);
  noStreak.revive().OnCloseClick();
  EXPECT_EQ(noStreak.manager().gameUI->rewardScreenRequests(), 1) << "no streak: no warning";
}

}  // namespace
}  // namespace game
