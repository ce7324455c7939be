// Whole battles over the shipped configuration, played through the real input path at the
// fast-forward speed, then judged by what the player file holds when it is read afresh.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <variant>

#include "game/battle/enemy_manager.h"
#include "game/battle/game_manager.h"
#include "game/battle/wave_manager.h"
#include "game/battle_ui/game_ui.h"
#include "game/battle_ui/popup_revive_view.h"
#include "game/battle_ui/reward_screen.h"
#include "game/battle_ui/top_button_action.h"
#include "game/data/save/save_system.h"
#include "game/scenes/scene_list.h"
#include "game/services/analytics_manager.h"
#include "game/services/audio_manager.h"
#include "platform/analytics/fake_app_analytics.h"
#include "platform/analytics/fake_game_analytics.h"
#include "tests/game/battle/tower_battle_fixture.h"

namespace game {
namespace {

using testing::ScriptedPlayer;
using testing::TowerBattle;

// Frames between two looks of the scripted player (0.5 s of real time, 3 s of battle at 6x).
constexpr int kFramesPerLook = 30;
// Enough looks for any shipped level at the fast-forward speed; a stuck battle ends the loop.
constexpr int kMaxLooks = 2000;

// Records the game's analytics events while it lives.
struct RecordedAnalytics {
  platform::FakeGameAnalytics game;
  platform::FakeAppAnalytics app;
  // The manager is handed pointers to this object's members, so they must be taken back before the
  // object dies; the destructor does that.
  RecordedAnalytics() { AnalyticsManager::UseClients(&game, &app); }
  ~RecordedAnalytics() { AnalyticsManager::UseClients(nullptr, nullptr); }
  // A copy would clear the shared clients in its own destructor while the first recorder was still
  // in use.
  RecordedAnalytics(const RecordedAnalytics&) = delete;
  RecordedAnalytics& operator=(const RecordedAnalytics&) = delete;

  // Events are variants of several types. One that is not a progression gives a null pointer here
  // and is not counted.
  int Progressions(platform::ProgressionStatus status) const {
    return static_cast<int>(std::count_if(game.events.begin(), game.events.end(), [&](auto& e) {
      const auto* progression = std::get_if<platform::ProgressionEvent>(&e);
      return progression != nullptr && progression->status == status;
    }));
  }
};

// What the battle asked of the (silent) audio.
struct Sounds {
  // Both members are references into the running world, so a Sounds value must be read before that
  // world quits.
  const engine::AudioSystem& audio;
  const AudioManager& clips;
  // The clip is named by a pointer to a member of AudioManager, so a caller writes
  // &AudioManager::build and the id is looked up in this battle's manager.
  std::uint64_t Played(engine::AudioClipId AudioManager::*clip) const {
    return audio.effectsPlayed(clips.*clip);
  }
};

Sounds BattleSounds(engine::World& world) {
  const auto* audio = world.GetSystem<engine::AudioSystem>();
  const AudioManager* manager = AudioManager::Instance(world);
  EXPECT_NE(audio, nullptr);
  EXPECT_NE(manager, nullptr);
  return {*audio, *manager};
}

// An empty reference counts as not shown, and an object that is itself active under a hidden
// parent does too.
bool Shown(const engine::Ref<engine::GameObject>& object) {
  return object && object->activeInHierarchy();
}
bool Shown(const engine::Ref<engine::Button>& button) {
  return button && button->gameObject().activeInHierarchy();
}

// A new player who has bought the archer's second level at home, so the ring offers the
// upgrade, plays level "1": builds, upgrades, saves the checkpoint during the third wave,
// clears the last wave with the gate untouched, closes the streak gifts and presses OK.
TEST(GameManager, AWonBattleLeavesThreeStarsAndTheFirstWinRewardsInThePlayerFile) {
  TowerBattle battle("1", {}, [](UserData& player) {
    // Tower levels count from 0, so 1 is the archer's second level.
    player.PurchasedTowers.push_back({TowerType::Archer, 1});
  });
  const UserData before = battle.SavedPlayer();
  // The rewards checked at the end belong to a first win, so the player must start without any
  // stars or a streak.
  ASSERT_TRUE(before.starLevels.empty());
  ASSERT_EQ(before.countWin, 0);
  // A copy: the data store goes with the battle scene.
  const LevelData level = *battle.data->GetCurrentLevelData();
  GameManager& manager = *battle.manager;
  GameUI& ui = *manager.gameUI;
  TopButtonAction& topButtons = *ui.topButtonAction;
  ScriptedPlayer player(battle, true);
  // Spending before the first wave puts towers on the field before any enemy walks.
  player.Spend();
  battle.StartFirstWave();
  battle.FastForward();
  ASSERT_EQ(battle.world.time().timeScale(), GameManager::kFastForwardSpeed);

  // Wave indices count from 0, so this is the third wave.
  constexpr int kSaveWave = 2;
  bool saved = false;
  // Ends when the battle asks for its result screen, or after 2000 looks if it never does.
  for (int look = 0; look < kMaxLooks && ui.rewardScreenRequests() == 0; ++look) {
    battle.world.StepFrames(kFramesPerLook);
    player.Spend();
    // The button may not take presses at a given look, so the attempt is repeated until it
    // succeeds once. If wave index 2 passes without a chance, saved stays false and the assertion
    // after the loop reports it.
    if (!saved && manager.waveManager->CurrentWaveIndex() == kSaveWave &&
        topButtons.saveButton->interactable()) {
      battle.Press(topButtons.saveButton);
      const std::optional<SaveGameData> checkpoint = battle.data->saveSystem().loadGameData();
      ASSERT_TRUE(checkpoint) << "the save button wrote the checkpoint";
      EXPECT_TRUE(battle.storage.Exists(SaveSystem::kSaveGamePath));
      EXPECT_EQ(checkpoint->levelName, "1");
      EXPECT_EQ(checkpoint->waveIndex, kSaveWave);
      // The checkpoint holds the towers as they stood when the wave began. Whatever the scripted
      // player has built or upgraded since then, even in this same look, must not be in it.
      EXPECT_EQ(checkpoint->towers, manager.startWaveTowers());
      EXPECT_TRUE(ui.popupWaveSaved->gameObject().activeSelf()) << "the toast drops in";
      saved = true;
    }
  }
  ASSERT_TRUE(saved) << "the save button was never pressable during wave " << kSaveWave + 1;
  EXPECT_GT(player.upgrades(), 0) << "the ring upgraded towers";
  EXPECT_EQ(ui.revivePopupRequests(), 0);
  ASSERT_EQ(ui.rewardScreenRequests(), 1) << "the last wave was cleared";
  EXPECT_EQ(manager.waveManager->CurrentWaveIndex(), manager.waveManager->waveCount() - 1);
  EXPECT_EQ(manager.Health(), level.health) << "no enemy reached the gate";
  EXPECT_TRUE(ui.lastWin());
  EXPECT_EQ(ui.lastStars(), 3);
  // Game time stands still behind the result screen, so from here on only real time moves
  // anything.
  EXPECT_EQ(battle.world.time().timeScale(), 0.0f);

  const Sounds sounds = BattleSounds(battle.world);
  EXPECT_EQ(sounds.audio.musicStarts(), 1u);
  EXPECT_EQ(sounds.audio.music(), sounds.clips.inGameMusic);
  EXPECT_GT(sounds.Played(&AudioManager::archerShoot), 0u) << "the archers' shots";
  EXPECT_EQ(sounds.Played(&AudioManager::freezShoot), 0u) << "no ice tower stood";
  EXPECT_EQ(sounds.Played(&AudioManager::cannonShoot), 0u) << "nor a cannon";
  // Towers standing plus upgrades equals the number of builds because no tower leaves the field in
  // this battle. If the scripted player ever sold one, this sum would come out too low.
  EXPECT_EQ(sounds.Played(&AudioManager::build),
            manager.towerManager->Towers().size() + static_cast<std::size_t>(player.upgrades()))
      << "one build sound per tower built or upgraded";
  EXPECT_EQ(sounds.Played(&AudioManager::damage), 0u) << "the gate was never hit";
  EXPECT_EQ(sounds.Played(&AudioManager::endGame), 1u);

  RewardScreen& screen = *ui.rewardScreen;
  ASSERT_TRUE(screen.gameObject().activeInHierarchy());
  EXPECT_TRUE(Shown(screen.parentWin));
  for (const auto& star : screen.stars)
    EXPECT_TRUE(Shown(star));
  EXPECT_EQ(screen.coinText->text(), std::to_string(level.coinReward));
  EXPECT_EQ(screen.gemText->text(), std::to_string(level.gemReward));
  ASSERT_TRUE(Shown(screen.parentEmpireGift)) << "a first win starts the streak";
  // The gift panel's close button has to wait out a delay. It runs on real time, since the game
  // clock is stopped, and the extra 0.1 s takes it safely past the end.
  battle.world.AdvanceRealTime(RewardScreen::kGiftCloseDelay + 0.1);
  battle.Press(screen.closeEmpireGiftButton);
  EXPECT_FALSE(Shown(screen.parentEmpireGift));
  battle.Press(screen.okButton);  // the screen is gone with the scene from here on
  battle.world.StepFrames(2);
  EXPECT_EQ(battle.world.activeSceneName(), kMainUIScene);
  // The scale must return to 1 on leaving the battle, or the home scene would inherit the stopped
  // clock.
  EXPECT_EQ(battle.world.time().timeScale(), 1.0f);
  // The world is shut down before the file is read, so the checks below see what was stored and
  // not what was still in memory.
  battle.world.Quit();

  const UserData after = battle.SavedPlayer();
  EXPECT_EQ(after.starLevels, (std::vector<std::int32_t>{3})) << "level 1 won with three stars";
  // Collected and consumed amounts are running totals, so the reward is the difference between the
  // two readings, and unchanged consumed totals show that the battle cost the player nothing.
  EXPECT_EQ(after.CoinCollect - before.CoinCollect, level.coinReward);
  EXPECT_EQ(after.GemCollect - before.GemCollect, level.gemReward);
  EXPECT_EQ(after.CoinConsume, before.CoinConsume);
  EXPECT_EQ(after.GemConsume, before.GemConsume);
  // Levels are won in order: with one result stored, level "2" is the next to play.
  EXPECT_EQ(after.starLevels.size(), 1u);
  EXPECT_EQ(after.countWin, 1) << "the streak advanced";
  EXPECT_EQ(after.freeConsumableAbilities,
            (std::vector<ConsumableAbilityType>{ConsumableAbilityType::BoostMoney}));
  // A new save system over the same storage has nothing cached, so an empty result means that the
  // checkpoint is really gone.
  EXPECT_FALSE(SaveSystem(battle.storage).loadGameData()) << "the won level's checkpoint went";
  EXPECT_FALSE(battle.storage.Exists(SaveSystem::kSaveGamePath));
  for (const auto& [name, content] : battle.storage.files())
    EXPECT_EQ(name.find(".damaged"), std::string::npos) << name;
}

// A player two first wins into a streak, with gems for the first revive only, plays level "3"
// without towers: the gate falls, one revive is bought, the gate falls again, the dearer second
// offer is declined past the streak warning, and the loss is shown.
TEST(GameManager, ABattleLostAfterOneReviveChargesItOnceAndEndsTheStreak) {
  // Declared before the battle and therefore destroyed after it, so events sent while the battle
  // is torn down still find their clients.
  RecordedAnalytics analytics;
  TowerBattle battle("3", {}, [](UserData& player) {
    // Two stored results make level "3" the next to play. The two free abilities stand for the
    // running streak, which the loss has to wipe out.
    player.starLevels = {3, 3};
    player.countWin = 2;
    player.freeConsumableAbilities = {ConsumableAbilityType::BoostMoney,
                                      ConsumableAbilityType::Shirinker};
    // The gems held are the collected total minus the consumed total, so this gives exactly 25,
    // whatever a new player starts with.
    player.GemCollect = player.GemConsume + 25;
  });
  const UserData before = battle.SavedPlayer();
  // Prices go by the number of revives already bought in the battle: 0 for the first offer, 1 for
  // the second.
  const PriceValue first = battle.data->GetRevivePrice(0);
  const PriceValue second = battle.data->GetRevivePrice(1);
  ASSERT_EQ(first.TypeCurrency, TypeCurrency::Gem);
  ASSERT_EQ(second.TypeCurrency, TypeCurrency::Gem);
  // These two checks guard the scenario against changed prices: 25 gems must cover the first offer
  // and leave too little for the second.
  ASSERT_GE(battle.data->gem(), first.price);
  ASSERT_LT(battle.data->gem() - first.price, second.price) << "short for the second";
  GameManager& manager = *battle.manager;
  GameUI& ui = *manager.gameUI;
  PopupReviveView& popup = *ui.popupRevive;
  int gateHits = 0;
  int lastHealth = manager.Health();
  const engine::Subscription hits = manager.SubscribeChangeHealth([&](int health) {
    // Health also rises, from 0 to 10 at the revive, so only a drop counts as a hit.
    if (health < lastHealth) ++gateHits;
    lastHealth = health;
  });
  battle.StartFirstWave();
  battle.FastForward();

  const auto gateFalls = [&](int times) {
    // The count runs over the whole battle, so the second fall is awaited with 2, not with another
    // 1. The limit of 2000 x 30 = 60000 makes a battle that never gets there fail instead of
    // hanging.
    return battle.world.StepUntil([&] { return ui.revivePopupRequests() >= times; },
                                  kMaxLooks * kFramesPerLook);
  };
  ASSERT_TRUE(gateFalls(1));
  EXPECT_EQ(manager.Health(), 0);
  EXPECT_EQ(battle.world.time().timeScale(), 0.0f);
  // The popup slides on real time because the fallen gate has stopped the game clock. The added
  // 0.1 s makes sure the slide is over before anything is pressed.
  battle.world.AdvanceRealTime(PopupReviveView::kSlideSeconds + 0.1);  // the popup slides in
  ASSERT_TRUE(popup.shown());
  EXPECT_EQ(popup.price(), first);
  EXPECT_EQ(popup.priceText->text(), std::to_string(first.price));
  battle.Press(popup.reviveButton);
  EXPECT_EQ(popup.countRevive(), 1);
  EXPECT_EQ(manager.Health(), 10);
  EXPECT_EQ(battle.world.time().timeScale(), GameManager::kFastForwardSpeed)
      << "play resumes at the chosen speed";
  battle.world.AdvanceRealTime(PopupReviveView::kSlideSeconds + 0.1);  // and slides out
  EXPECT_FALSE(popup.gameObject().activeInHierarchy()) << "nothing of it covers the battle";
  EXPECT_GT(manager.enemyManager->Enemies().size(), 0u) << "the battle goes on";
  // Pressing the button while the battle is fast sets it back to normal speed. That the press
  // arrives also shows that the popup no longer lies over the top buttons; the call below speeds
  // the battle up again.
  battle.Press(ui.topButtonAction->fastButton);
  EXPECT_EQ(battle.world.time().timeScale(), 1.0f) << "the top buttons take presses again";
  battle.FastForward();

  ASSERT_TRUE(gateFalls(2));
  battle.world.AdvanceRealTime(PopupReviveView::kSlideSeconds + 0.1);
  ASSERT_TRUE(popup.shown());
  EXPECT_EQ(popup.price(), second);
  EXPECT_EQ(popup.priceText->text(), std::to_string(second.price));
  // After the first purchase the remaining gems no longer cover the price, and the label's colour
  // says so.
  EXPECT_EQ(popup.priceText->color(), PopupReviveView::kShortColor);
  // With a streak running, the first press only brings up the warning about the gifts. The battle
  // is given up at the second press of the same button.
  battle.Press(popup.closeButton);
  EXPECT_TRUE(popup.sureClose()) << "a running streak warns first";
  EXPECT_TRUE(Shown(popup.parentLoseGift));
  EXPECT_EQ(ui.rewardScreenRequests(), 0);
  battle.Press(popup.closeButton);
  ASSERT_EQ(ui.rewardScreenRequests(), 1);
  EXPECT_FALSE(ui.lastWin());
  EXPECT_EQ(ui.lastStars(), 0);
  EXPECT_EQ(battle.world.time().timeScale(), 0.0f);
  battle.world.AdvanceRealTime(PopupReviveView::kSlideSeconds + 0.1);

  RewardScreen& screen = *ui.rewardScreen;
  ASSERT_TRUE(screen.gameObject().activeInHierarchy());
  EXPECT_TRUE(Shown(screen.parentLose));
  EXPECT_FALSE(Shown(screen.parentWin));
  EXPECT_TRUE(Shown(screen.resetButton));
  EXPECT_FALSE(Shown(screen.adButton));
  EXPECT_FALSE(popup.gameObject().activeInHierarchy());
  const Sounds sounds = BattleSounds(battle.world);
  // Without this check a battle in which nothing reached the gate would satisfy the next
  // comparison with 0 on both sides.
  EXPECT_GT(gateHits, 0);
  EXPECT_EQ(sounds.Played(&AudioManager::damage), static_cast<std::uint64_t>(gateHits))
      << "one damage sound per gate hit";
  // The press on the fast button above adds no click, and the two presses on the close button have
  // their own sound.
  EXPECT_EQ(sounds.Played(&AudioManager::click), 1u) << "the revive";
  EXPECT_EQ(sounds.Played(&AudioManager::backClick), 2u) << "the close and its confirmation";
  EXPECT_EQ(sounds.Played(&AudioManager::endGame), 1u);
  EXPECT_EQ(sounds.Played(&AudioManager::build), 0u) << "no tower was built";
  battle.Press(screen.okButton);
  battle.world.StepFrames(2);
  EXPECT_EQ(battle.world.activeSceneName(), kMainUIScene) << "OK reaches the home scene";
  battle.world.Quit();

  const UserData after = battle.SavedPlayer();
  // The second offer was shown and declined, so the consumed total rises by the first price and no
  // more.
  EXPECT_EQ(after.GemConsume - before.GemConsume, first.price) << "one revive charged";
  EXPECT_EQ(after.GemCollect, before.GemCollect);
  EXPECT_EQ(after.CoinCollect, before.CoinCollect);
  EXPECT_EQ(after.CoinConsume, before.CoinConsume);
  EXPECT_EQ(after.starLevels, before.starLevels) << "no stars for a lost level";
  EXPECT_EQ(after.countWin, 0) << "the loss ended the streak";
  EXPECT_TRUE(after.freeConsumableAbilities.empty());
  // The gate fell twice, but the fall that was bought back is not reported as a failure.
  EXPECT_EQ(analytics.Progressions(platform::ProgressionStatus::Fail), 1) << "one failed level";
  EXPECT_EQ(analytics.Progressions(platform::ProgressionStatus::Complete), 0);
}

}  // namespace
}  // namespace game
