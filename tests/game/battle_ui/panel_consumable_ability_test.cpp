// The consumables bag and its explanation in the shipped battle: the lock and its unlock, the
// lockout, opening and closing through real taps, the explanation's pages and promise, a new
// player's first level, the dungeon's bag, and pictures of the open bag and the explanation.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/render/image.h"
#include "engine/ui/state_animator.h"
#include "game/data/save/save_system.h"
#include "game/services/audio_manager.h"
#include "tests/game/battle/consumable_fixture.h"

namespace game {
namespace {

using testing::ConsumableBattle;
using testing::Veteran;
constexpr auto kShrink = ConsumableAbilityType::Shirinker;
constexpr auto kTurret = ConsumableAbilityType::BoostTurret;
constexpr auto kMoney = ConsumableAbilityType::BoostMoney;

// Real seconds the unlock takes: to the centre, the lock's own animation, back.
constexpr double kUnlockSeconds =
    2 * PanelConsumableAbility::kUnlockMoveSeconds + PanelConsumableAbility::kUnlockHoldSeconds;

// The player's first battle: a new record's 20 potions, no level won, the explanation unseen.
std::function<void(UserData&)> NewPlayer() {
  return [](UserData&) {};
}

// Returns a step that writes a checkpoint of level 1 into the storage. The price steps are 1
// rather than the 0 of a fresh battle, so a test can tell restored steps from default ones. A
// failed ASSERT_TRUE leaves only the lambda, not the test that runs it.
std::function<void(platform::FakeStorage&)> CheckpointAtWave(int wave) {
  return [wave](platform::FakeStorage& storage) {
    SaveGameData saved;
    saved.levelName = "1";
    saved.waveIndex = wave;
    saved.health = 10;
    saved.coin = 100;
    saved.priceIndexItems = {1, 1, 1};
    ASSERT_TRUE(SaveSystem(storage).SetSaveGameData(saved));
  };
}

TEST(PanelConsumableAbility, TheBagIsLockedUntilALevelIsWonOrALaterWaveIsRestored) {
  struct Case {
    const char* name;
    bool won;
    const char* level;
    int restoredWave;  // -1: no checkpoint
    bool locked;
  };
  // The first and third cases differ only in the checkpoint, so the restored wave alone must open
  // the lock there.
  const Case cases[] = {
      {"a new player in level 1", false, "1", -1, true},
      {"a new player in the tutorial level", false, "0", -1, true},
      {"a new player's checkpoint of wave 3", false, "1", 3, false},
      {"a level won", true, "1", -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without a checkpoint an empty function is passed, so nothing is written to the storage.
    ConsumableBattle b(c.won ? Veteran(20) : NewPlayer(), {}, c.level, false,
                       c.restoredWave >= 0 ? CheckpointAtWave(c.restoredWave)
                                           : std::function<void(platform::FakeStorage&)>{});
    EXPECT_EQ(b.bag().isLock(), c.locked);
    EXPECT_EQ(b.bag().lockObject->activeSelf(), c.locked);
    if (c.restoredWave >= 0) {
      EXPECT_EQ(b.bag().GetPriceIndexItems(), (std::vector<int>{1, 1, 1})) << "restored steps";
    }
    // A locked bag takes no taps.
    b.Press(b.bag().bagButton);
    EXPECT_EQ(b.bag().isOpenBag(), !c.locked);
  }
}

TEST(PanelConsumableAbility, TheFirstWaveOfTheFirstLevelUnlocksTheBagWhilePausedThenResumes) {
  for (float speed : {1.0f, 2.0f}) {
    SCOPED_TRACE(speed);
    ConsumableBattle b(NewPlayer());
    // The speed is chosen before the unlock pauses the game; the run at 2 shows that resuming
    // restores this value and not simply 1.
    b.manager->SetTimeScale(speed);
    engine::Transform& bag = b.bag().bagButton->transform();
    // The resting place is noted before the first marker is tapped, because that tap sets the bag
    // moving.
    const engine::Vec3 home = bag.position();
    b.TapFirstMarker();
    EXPECT_TRUE(b.bag().unlocking());
    EXPECT_EQ(b.Scale(), 0.0f) << "paused for the unlock";
    // Stops 0.05 seconds after the move ends, while the bag is held at the centre and the lock
    // plays its animation.
    b.world.AdvanceRealTime(PanelConsumableAbility::kUnlockMoveSeconds + 0.05);
    EXPECT_NEAR(bag.position().x, 640.0f, 1.0f) << "at the screen's centre";
    EXPECT_NEAR(bag.position().y, 360.0f, 1.0f);
    // Dividing by the panel's own scale takes out the canvas scaling and leaves just the
    // enlargement of the button.
    EXPECT_NEAR(bag.lossyScale().x / b.bag().transform().lossyScale().x,
                PanelConsumableAbility::kUnlockScale, 0.01f);
    EXPECT_EQ(b.bag().lockObject->GetComponent<engine::StateAnimator>()->currentState(),
              PanelConsumableAbility::kUnLockState);
    EXPECT_TRUE(b.bag().isLock());
    // Together with the first advance this reaches 0.15 seconds before the end of the unlock; the
    // 0.3 that follows goes 0.15 past it.
    b.world.AdvanceRealTime(kUnlockSeconds - PanelConsumableAbility::kUnlockMoveSeconds - 0.2);
    EXPECT_TRUE(b.bag().isLock()) << "still on its way back";
    EXPECT_EQ(b.Scale(), 0.0f);
    b.world.AdvanceRealTime(0.3);
    EXPECT_FALSE(b.bag().isLock());
    EXPECT_FALSE(b.bag().lockObject->activeSelf());
    EXPECT_NEAR(bag.position().x, home.x, 0.5f);
    EXPECT_NEAR(bag.position().y, home.y, 0.5f);
    EXPECT_EQ(b.Scale(), speed) << "play resumes at the chosen speed";
  }
}

TEST(PanelConsumableAbility, UnLockDoesNothingToAnOpenBag) {
  ConsumableBattle b;
  b.StartFirstWave();
  // Called directly on a bag that has no lock. A scale still at 1 shows that no unlock pause was
  // started, which nothing would have ended.
  b.bag().UnLock();
  EXPECT_FALSE(b.bag().unlocking());
  EXPECT_EQ(b.Scale(), 1.0f);
}

TEST(PanelConsumableAbility, AUseClosesTheBagWhileTheEffectStartsAndEndsBehindIt) {
  ConsumableBattle b;
  b.StartFirstWave();
  b.OpenBag();
  ASSERT_TRUE(b.bag().isOpenBag());
  ASSERT_TRUE(b.bag().itemsTakePresses());
  BaseConsumableAbility& item = b.Item(kShrink);
  b.Use(kShrink);
  EXPECT_EQ(b.Potions(), 17) << "the shipped first price is 3";
  EXPECT_FALSE(b.bag().isOpenBag());
  b.world.AdvanceRealTime(0.2);
  EXPECT_FALSE(b.bag().panelOpen->activeSelf()) << "closed before the effect starts";
  // The column is folded flat by its scale while the item stays active in the hierarchy, so the
  // effect can start and count down with the bag closed.
  EXPECT_EQ(b.bag().parentAbility->transform().localScale().y, 0.0f);
  EXPECT_TRUE(item.gameObject().activeInHierarchy()) << "the item keeps running";
  ASSERT_TRUE(b.world.StepUntil([&] { return item.isActive(); }, 600));
  EXPECT_TRUE(b.manager->enemyManager->activeShirink());
  b.world.StepFixed(100);
  // 100 fixed steps of 0.02 seconds are 2 seconds of the effect, and the slider shows the share
  // that is left.
  EXPECT_NEAR(item.sliderImage->fillAmount(), 1.0f - 2.0f / item.duration(), 0.02f);
  ASSERT_TRUE(b.world.StepUntil([&] { return !item.isActive(); }, 3000));
  EXPECT_EQ(item.sliderImage->fillAmount(), 0.0f);
  // One paid use moves every item in the bag to its next price, not just the one bought: the money
  // boost goes from 2 to 4, the others from 3 to 5.
  for (const auto& other : b.bag().consumableAbilities()) {
    EXPECT_EQ(other->PriceIndex(), 1);
    EXPECT_EQ(other->priceText->text(), other->AbilityType() == kMoney ? "4" : "5");
  }
}

TEST(PanelConsumableAbility, TheBagIgnoresTapsForTheDurationAndASecondOfGameTime) {
  ConsumableBattle b;
  b.StartFirstWave();
  b.OpenBag();
  b.Use(kTurret);
  // A tap on another item as the column closes is no second use.
  b.Use(kMoney);
  // Only the turret boost's 3 potions are gone from the 20; a second use would have taken the
  // money boost's price as well.
  EXPECT_EQ(b.Potions(), 17);
  // The lockout outlasts the effect by kLockoutExtra, so the bag cannot be opened again while the
  // effect it started is still running.
  const float lockout = b.Item(kTurret).duration() + PanelConsumableAbility::kLockoutExtra;
  EXPECT_NEAR(b.bag().lockoutDuration(), lockout, 1e-5f);
  // The taps' frames ran a few steps of it already.
  const float ran = b.bag().lockoutTime();
  EXPECT_LT(ran, 0.1f);
  EXPECT_NEAR(b.bag().sliderImage->fillAmount(), 1.0f - ran / lockout, 1e-4f);

  // Paused, the lockout stands still.
  b.manager->SetPause(false);
  b.world.AdvanceRealTime(3.0);
  EXPECT_EQ(b.bag().lockoutTime(), ran);
  b.manager->SetPause(true);

  // The rest of the lockout in fixed steps of 0.02 seconds; 10 seconds, for example, would be 500.
  // Stopping 10 steps early leaves 10 / steps on the slider. Dividing by the remaining steps
  // instead of the whole lockout is close enough, as less than 0.1 seconds had run.
  const int steps = static_cast<int>(std::lround((lockout - ran) / 0.02f));
  b.world.StepFixed(steps - 10);
  EXPECT_TRUE(b.bag().activeDuration());
  EXPECT_NEAR(b.bag().sliderImage->fillAmount(), 10.0f / static_cast<float>(steps), 0.01f);
  b.Press(b.bag().bagButton);
  EXPECT_FALSE(b.bag().isOpenBag()) << "still locked out";
  // Two steps more than the 10 left over, so rounding in the step count cannot leave the lockout
  // just short of its end.
  b.world.StepFixed(12);
  EXPECT_FALSE(b.bag().activeDuration());
  EXPECT_EQ(b.bag().sliderImage->fillAmount(), 0.0f);
  b.OpenBag();
  EXPECT_TRUE(b.bag().isOpenBag());
  b.Press(b.bag().bagButton);
  b.world.AdvanceRealTime(0.2);
  EXPECT_FALSE(b.bag().isOpenBag()) << "a second tap closes it";
  EXPECT_FALSE(b.bag().panelOpen->activeSelf());
}

TEST(PanelConsumableAbility, TheWizardCrossesInTheSameRealTimeAtAnySpeedAndLaughsOnce) {
  for (float speed : {1.0f, 2.0f}) {
    SCOPED_TRACE(speed);
    ConsumableBattle b;
    b.StartFirstWave();
    b.manager->SetTimeScale(speed);
    const double flight = PanelConsumableAbility::kWizardInSeconds +
                          PanelConsumableAbility::kWizardTurnSeconds +
                          PanelConsumableAbility::kWizardOutSeconds;
    // Pressed directly on the item, so the bag need not be opened and no tap frames pass before
    // the flight is timed.
    b.Item(kShrink).Press();
    EXPECT_EQ(b.bag().wizardsSent(), 1);
    ASSERT_NE(b.world.FindPath("ConsumableWizard"), nullptr);
    // Looks 0.1 seconds before the end of the flight and then 0.1 after it. At speed 2 a flight
    // run on game time would be over in half the real time and fail the first look.
    b.world.AdvanceRealTime(flight - 0.1);
    EXPECT_NE(b.world.FindPath("ConsumableWizard"), nullptr);
    const AudioManager& audio = *AudioManager::Instance(b.world);
    EXPECT_EQ(b.world.GetSystem<engine::AudioSystem>()->effectsPlayed(audio.wizardLaugh), 1u);
    b.world.AdvanceRealTime(0.2);
    EXPECT_EQ(b.world.FindPath("ConsumableWizard"), nullptr) << "gone once across";
    EXPECT_EQ(b.world.FindPath("ConsumablePotionEffect"), nullptr);
  }
}

TEST(PanelConsumableAbility, AFreeUseKeepsTheStepAndTheItemShowsItsPriceAgain) {
  ConsumableBattle b(
      Veteran(0, [](UserData& player) { player.freeConsumableAbilities = {kMoney}; }));
  BaseConsumableAbility& item = b.Item(kMoney);
  EXPECT_TRUE(item.parentFree->activeSelf());
  EXPECT_FALSE(item.parentPrice->activeSelf());
  b.StartFirstWave();
  b.OpenBag();
  b.Use(kMoney);
  EXPECT_TRUE(item.starting());
  EXPECT_FALSE(item.parentFree->activeSelf());
  EXPECT_TRUE(item.parentPrice->activeSelf());
  EXPECT_EQ(item.priceText->text(), "2");
  // A paid use would have raised the steps to 1; after a free one the next purchase still costs
  // the first price.
  EXPECT_EQ(b.bag().GetPriceIndexItems(), (std::vector<int>{0, 0, 0}));
}

TEST(PanelConsumableAbility, ShortOfPotionsATapOpensTheExchangeAndChangesNothingElse) {
  ConsumableBattle b(Veteran(2));
  b.StartFirstWave();
  b.OpenBag();
  // The shrinker costs 3 and the player has 2. The refusal has to come before any effect of a use,
  // so the bag stays open, no lockout starts and no wizard is sent.
  b.Use(kShrink);
  EXPECT_TRUE(b.exchange().shown());
  EXPECT_EQ(b.Scale(), 0.0f) << "the exchange pauses a running game";
  EXPECT_TRUE(b.bag().isOpenBag());
  EXPECT_FALSE(b.bag().activeDuration());
  EXPECT_EQ(b.Potions(), 2);
  EXPECT_EQ(b.bag().wizardsSent(), 0);
}

TEST(PopupTutorialConsumableAbility, TheFirstOpeningExplainsPageByPageAndClosesOnlyFromTheLast) {
  ConsumableBattle b(
      Veteran(20, [](UserData& player) { player.tutorialConsumableAbility = false; }));
  PopupTutorialConsumableAbility& popup = b.explanation();
  b.StartFirstWave();
  // A speed other than 1 is needed to tell resuming at the chosen speed from resetting it.
  b.manager->SetTimeScale(2.0f);
  b.OpenBag();
  ASSERT_TRUE(popup.shown());
  EXPECT_EQ(b.Scale(), 0.0f) << "the explanation pauses a running game";
  EXPECT_TRUE(popup.pause());
  // The popup slides in on real time, as the game is paused; the presses below wait until it has
  // arrived.
  b.world.AdvanceRealTime(PopupTutorialConsumableAbility::kSlideSeconds + 0.05);

  ASSERT_EQ(popup.pageCount(), 3);
  EXPECT_EQ(popup.index(), 0);
  // A page's pictures run before, icon, after; index 1 is the ability's own icon.
  EXPECT_EQ(popup.picture(0), "tutorial/shirinker_before");
  EXPECT_EQ(popup.picture(1), "consumables/shirinker");
  EXPECT_EQ(popup.picture(2), "tutorial/shirinker_after");
  EXPECT_EQ(popup.titleText->key(), "consumable_shirinker");
  EXPECT_FALSE(popup.backButton->interactable());
  EXPECT_FALSE(popup.closeButton->gameObject().activeSelf());
  b.Press(popup.nextButton);
  b.Press(popup.nextButton);
  EXPECT_EQ(popup.index(), 2);
  EXPECT_EQ(popup.descriptionText->key(), "consumable_boost_money_desc");
  EXPECT_FALSE(popup.nextButton->interactable());
  EXPECT_TRUE(popup.closeButton->gameObject().activeSelf());
  // Out-of-range pages go to the nearest end: 7 becomes 2 and -3 becomes 0.
  popup.UpdateView(7);
  EXPECT_EQ(popup.index(), 2) << "paging clamps";
  popup.UpdateView(-3);
  EXPECT_EQ(popup.index(), 0);
  // The clamp left the popup on the first page, which has no close button, so two presses lead
  // back to the last.
  b.Press(popup.nextButton);
  b.Press(popup.nextButton);

  b.Press(popup.closeButton);
  b.world.AdvanceRealTime(PopupTutorialConsumableAbility::kSlideSeconds + 0.05);
  // The popup is deactivated only after its slide-out, so the time has to be advanced before this
  // is checked.
  EXPECT_FALSE(popup.gameObject().activeSelf());
  EXPECT_EQ(b.Scale(), 2.0f) << "resumed at the chosen speed";
  EXPECT_TRUE(b.SavedPlayer().tutorialConsumableAbility);

  // Not again on later openings; always from the guide button.
  b.Press(b.bag().bagButton);
  b.world.AdvanceRealTime(0.2);
  b.OpenBag();
  EXPECT_FALSE(popup.shown());
  b.Press(b.bag().guideButton);
  EXPECT_TRUE(popup.shown());
}

TEST(PopupTutorialConsumableAbility, ShownTwiceOrWhilePausedItResumesOnlyWhatItPaused) {
  ConsumableBattle b;
  PopupTutorialConsumableAbility& popup = b.explanation();
  b.StartFirstWave();
  b.Press(b.bag().guideButton);
  b.world.AdvanceRealTime(0.1);
  b.ui().ShowTutorialConsumableAbility();  // time already stopped by the first
  // The second showing finds time already stopped by the popup itself. It must keep its claim to
  // that pause, or the final close would leave the game standing.
  EXPECT_TRUE(popup.pause());
  EXPECT_EQ(popup.index(), 0);
  popup.Hide();
  popup.Hide();                            // one close
  b.ui().ShowTutorialConsumableAbility();  // again while sliding out
  b.world.AdvanceRealTime(1.0);
  EXPECT_TRUE(popup.gameObject().activeSelf()) << "the slide-out's end does not close it";
  EXPECT_EQ(b.Scale(), 0.0f);
  popup.Hide();
  b.world.AdvanceRealTime(1.0);
  EXPECT_EQ(b.Scale(), 1.0f);

  // Opened while paused: time stays with whoever stopped it.
  b.manager->SetPause(false);
  b.ui().ShowTutorialConsumableAbility();
  // The popup records that it stopped nothing, and so its close leaves the scale at 0 below.
  EXPECT_FALSE(popup.pause());
  popup.Hide();
  b.world.AdvanceRealTime(1.0);
  EXPECT_EQ(b.Scale(), 0.0f);
}

TEST(PopupTutorialConsumableAbility, APageShortOfItsPicturesHidesTheMissingOnes) {
  ConsumableBattle b(Veteran(20), [](GameConfig& config) {
    // Leaves the first page with its before picture alone; the icon and the after picture have
    // nothing to show.
    config.consumableAbilities.Abilities[0].TutorialsSprites.resize(1);
  });
  b.ui().ShowTutorialConsumableAbility();
  PopupTutorialConsumableAbility& popup = b.explanation();
  EXPECT_TRUE(popup.beforeImage->gameObject().activeSelf());
  EXPECT_FALSE(popup.iconImage->gameObject().activeSelf());
  EXPECT_FALSE(popup.afterImage->gameObject().activeSelf());
  // The pages share the same image objects, so turning to a complete page has to switch the hidden
  // ones on again.
  popup.UpdateView(1);
  EXPECT_TRUE(popup.afterImage->gameObject().activeSelf());
}

TEST(PanelConsumableAbility, ANewPlayersFirstLevelThroughTheRealTaps) {
  ConsumableBattle b(NewPlayer());
  ASSERT_EQ(b.Potions(), 20);
  b.TapFirstMarker();
  ASSERT_TRUE(b.bag().unlocking());
  b.world.AdvanceRealTime(kUnlockSeconds + 0.1);
  ASSERT_FALSE(b.bag().isLock());
  EXPECT_EQ(b.Scale(), 1.0f);

  b.OpenBag();
  PopupTutorialConsumableAbility& popup = b.explanation();
  ASSERT_TRUE(popup.shown()) << "the first opening explains";
  b.world.AdvanceRealTime(PopupTutorialConsumableAbility::kSlideSeconds + 0.05);
  b.Press(popup.nextButton);
  b.Press(popup.nextButton);
  b.Press(popup.closeButton);
  b.world.AdvanceRealTime(PopupTutorialConsumableAbility::kSlideSeconds + 0.05);
  EXPECT_EQ(b.Scale(), 1.0f);
  ASSERT_TRUE(b.bag().isOpenBag());

  b.Use(kShrink);
  const UserData saved = b.SavedPlayer();
  // The balance is not stored as one number but as potions collected minus potions consumed: 20 -
  // 3 = 17.
  EXPECT_EQ(saved.PotionCollect - saved.PotionConsume, 17);
  EXPECT_TRUE(saved.tutorialConsumableAbility);
  EXPECT_EQ(b.bag().pattionSourceText->text(), "17");
}

TEST(PanelConsumableAbility, ADungeonsBagLeavesOutTheMoneyBoostButItsExplanationDoesNot) {
  GameConfigResult loaded =
      LoadGameConfig(std::filesystem::path(GATEHOLD_SOURCE_DIR) / "assets" / "config");
  ASSERT_TRUE(loaded.config.has_value());
  // The configuration, storage and clock are declared before the world and so are destroyed after
  // it; LoadBattle is given all three.
  const GameConfig config = *loaded.config;
  platform::FakeStorage storage;
  platform::FakeClock clock;
  UserData player = CreateNewPlayer(config);
  // Veteran returns an edit function, applied here by hand to the new record before it is saved
  // for the battle to load.
  Veteran(20)(player);
  SaveSystem(storage).SaveData(player);
  engine::testing::TestWorld world;
  world.AddSystem(std::make_unique<engine::Input>());
  world.AddSystem(std::make_unique<engine::Physics2D>(world));
  testing::LoadBattle(world, config, storage, clock, "13", true);
  const GameManager& manager = *GameManager::Instance(world);
  ASSERT_TRUE(world.StepUntil([&] { return manager.loadingView->finished(); }, 600));
  GameUI& ui = *GameUI::Instance(world);
  const PanelConsumableAbility& bag = *ui.abilityPanel->panelConsumableAbility;
  ASSERT_EQ(bag.consumableAbilities().size(), 2u);
  EXPECT_EQ(bag.consumableAbilities()[0]->AbilityType(), kShrink);
  EXPECT_EQ(bag.consumableAbilities()[1]->AbilityType(), kTurret);
  // Separators follow the configuration's order: the money boost is last, so the turret
  // boost keeps its line.
  EXPECT_EQ(bag.lineCount(), 2);
  ui.ShowTutorialConsumableAbility();
  // The bag shows two abilities in a dungeon, yet the explanation keeps a page for each of the
  // three configured.
  EXPECT_EQ(ui.popupTutorialConsumableAbility->pageCount(), 3);
}

// Pictures for people: the open bag with its prices, then the explanation over the battle.
TEST(PanelConsumableAbility, PicturesOfTheOpenBagAndTheExplanation) {
  ConsumableBattle b(Veteran(2, [](UserData& player) { player.tutorialConsumableAbility = false; }),
                     {}, "1", true);
  if (b.render == nullptr) GTEST_SKIP() << "no headless renderer";
  b.StartFirstWave();
  EXPECT_TRUE(
      b.world.StepUntil([&] { return !b.manager->loadingView->gameObject().activeSelf(); }, 600));
  // Seen already for the first picture; the guide brings it back for the second.
  b.data->SetFinishTutorialConsumableAbility();
  b.OpenBag();
  b.world.StepFrames(2);
  engine::Image open = b.render->Capture(b.world);
  std::string error;
  EXPECT_TRUE(engine::SavePng(open, "consumable_bag_open_headless.png", &error)) << error;
  // The turret boost's price (3) is short of the 2 potions: red text where its plate is; the
  // money boost's (2) is covered and stays white.
  const engine::Vec2 plate =
      engine::testing::UiDriver::CentreOf(*b.Item(kTurret).parentPrice.get());
  // Counts red pixels in a patch 31 wide and 25 high that starts at the plate's centre and reaches
  // to its right.
  int red = 0;
  for (int dy = -12; dy <= 12; ++dy) {
    for (int dx = 0; dx <= 30; ++dx) {
      const int x = static_cast<int>(plate.x) + dx;
      // Screen points count y from the bottom and image rows from the top, hence the flip: in a
      // 720 high picture, y 100 is row 619.
      const int y = open.height - 1 - static_cast<int>(plate.y) + dy;
      const std::uint32_t pixel = open.Pixel(x, y);
      // Red sits in the top byte, then green and blue. 0xE02020FF has 224, 32 and 32 and counts as
      // red; white fails on its green.
      if ((pixel >> 24) > 200 && ((pixel >> 16) & 0xff) < 80 && ((pixel >> 8) & 0xff) < 80) ++red;
    }
  }
  EXPECT_GT(red, 10) << "a red price";

  b.Press(b.bag().guideButton);
  b.world.AdvanceRealTime(PopupTutorialConsumableAbility::kSlideSeconds + 0.1);
  engine::Image explained = b.render->Capture(b.world);
  EXPECT_TRUE(engine::SavePng(explained, "consumable_explanation_headless.png", &error)) << error;
  // The shrinker's purple badge in the middle of the panel.
  const engine::Vec2 badge =
      engine::testing::UiDriver::CentreOf(b.explanation().iconImage->gameObject());
  // Reads one pixel 40 to the left of the badge's centre, with the same flip of y as above.
  const std::uint32_t pixel = explained.Pixel(static_cast<int>(badge.x) - 40,
                                              explained.height - 1 - static_cast<int>(badge.y));
  const int r = static_cast<int>(pixel >> 24);
  const int g = static_cast<int>((pixel >> 16) & 0xff);
  const int blue = static_cast<int>((pixel >> 8) & 0xff);
  // Purple is tested loosely, as strong blue, some red and less green than red, so small
  // differences in shading do not matter.
  EXPECT_TRUE(r > 90 && blue > 130 && g < r) << r << "," << g << "," << blue;
}

}  // namespace
}  // namespace game
