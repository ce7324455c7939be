/*
 * Runs the assembled battle scene on a small config and a stored player, and checks loading,
 * checkpoints, pause and speed, coins, the gate, the bars on screen and aimed abilities. A case
 * makes a Battle and, except where the loading itself is timed, calls Boot to bring the loading
 * bar to its end. A first tap then closes the loading screen; on a fresh start time still stands
 * until a marker tap or StartRunWave begins the first wave. The order Boot, tap, start therefore
 * matters in cases that need running time. The expected figures, such as 5 health, 120 coins and 3
 * waves, come from SmallLevel.
 */
#include "game/battle/game_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/testing/test_world.h"
#include "engine/testing/ui_driver.h"
#include "game/battle/enemy_manager.h"
#include "game/battle/path_manager.h"
#include "game/battle/wave_manager.h"
#include "game/battle_ui/add_coin_view.h"
#include "game/battle_ui/game_ui.h"
#include "game/battle_ui/loading_view.h"
#include "game/battle_ui/next_wave_view.h"
#include "game/battle_ui/source_bar_ui.h"
#include "game/battle_ui/top_button_action.h"
#include "game/data/app_data.h"
#include "game/data/player/new_player.h"
#include "game/data/save/save_system.h"
#include "game/scenes/game_scene.h"
#include "game/services/analytics_manager.h"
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

LevelData SmallLevel(std::string name) {
  LevelData level;
  level.nameLevel = std::move(name);
  // The coins and health of a fresh start; cases recognise by them that no checkpoint was applied.
  level.coin = 120;
  level.health = 5;
  level.map.backgroundScale = {1, 1, 1};
  level.map.PathsList = {MakePath({{-8, 0}, {0, 0}, {8, 0}})};
  for (int w = 0; w < 3; ++w) {
    WaveData wave;
    // Waves of 2, 3 and 4 orcs. The closing 2.0 is the first arrival in seconds, which the
    // checkpoint case sees as the countdown "2".
    wave.EnemiesWave = {Entry(EnemyType::Orc, 2 + w, 1, 1.0f, 2.0f)};
    level.waves.push_back(wave);
  }
  // Lies along the path: centred on 0 with a scale of 16, the path's length from -8 to 8. The
  // aiming case presses on it and beside it.
  MapItem road;
  road.position = {0, 0, 0};
  road.scale = {16, 1, 1};
  level.map.mapItems = {road};
  return level;
}

GameConfig SmallConfig() {
  GameConfig config;
  config.levels.tuorialLevel = SmallLevel("0");
  config.levels.Levels = {SmallLevel("1")};
  DungeonData dungeon;
  // Assigns just the level part of the dungeon; the fields a dungeon adds keep their defaults.
  static_cast<LevelData&>(dungeon) = SmallLevel("1");  // a dungeon may share a level's name
  config.levels.dungeons = {dungeon};
  config.enemies.enemies = {MakeEnemyData(EnemyType::Orc, 2.0f, 10, 2, 7)};
  // The one ability in the config. The last case relies on Fire being absent.
  AbilityData dynamite;
  dynamite.abilityType = AbilityType::Dinamit;
  dynamite.prefab = "DinamitAbility";
  dynamite.duration = 2;
  dynamite.coolDown = 10;
  config.abilities.ablities = {dynamite};
  config.abilities.EnergyCapacity = 10;
  return config;
}

// The real battle scene over a data store with an in-memory data folder.
struct Battle {
  // The world is declared after config, storage and clock, so it is destroyed before them and the
  // scene can use them to its end.
  GameConfig config = SmallConfig();
  platform::FakeStorage storage;
  platform::FakeClock clock;
  engine::testing::TestWorld world;
  // Owned by the world, kept here so that cases can send taps and keys.
  engine::Input* input = nullptr;
  AppData* data = nullptr;

  explicit Battle(bool dungeon = false, const SaveGameData* checkpoint = nullptr) {
    // A player who has won a level: the first wave plays no unlock of the consumables bag.
    UserData player = CreateNewPlayer(config);
    player.starLevels = {3};
    // Must be written before LoadBattle, which starts the scene over this same storage.
    SaveSystem(storage).SaveData(player);
    input = &world.AddSystem(std::make_unique<engine::Input>());
    world.AddSystem(std::make_unique<engine::Physics2D>(world));
    // A null checkpoint means that the player has no saved battle.
    data = &testing::LoadBattle(world, config, storage, clock, "1", dungeon, checkpoint);
  }
  GameManager& manager() { return *GameManager::Instance(world); }
  LoadingView& loading() { return *manager().loadingView; }
  WaveManager& waves() { return *manager().waveManager; }
  float scale() { return world.time().timeScale(); }

  // Runs the start-up, noting each new loading-bar value.
  std::vector<float> Boot() {
    std::vector<float> bar;
    // The frame limit keeps a start-up that hangs from hanging the test; the case then fails on
    // what it expects of a finished one.
    for (int frame = 0; frame < 200 && !loading().finished(); ++frame) {
      world.StepFrames(1);
      // Equal neighbours are dropped, so the result lists the bar's steps and not its frames.
      if (bar.empty() || bar.back() != loading().value()) bar.push_back(loading().value());
    }
    return bar;
  }
  void Tap(engine::Vec2 screen) {
    input->Tap(screen);
    world.StepFrames(2);
  }
  // Where the marker's button is on screen.
  static engine::Vec2 ScreenOf(const NextWaveView& marker) {
    // Taken from the button itself, so a tap still lands if the marker is laid out elsewhere.
    return engine::testing::UiDriver::CentreOf(marker.waveStartButton->gameObject());
  }
};

TEST(GameManager, FreshStartFillsTheBarInTenStepsAndWaitsForAMarkerTap) {
  Battle b;
  const std::vector<float> bar = b.Boot();
  EXPECT_EQ(bar,
            (std::vector<float>{0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f}));
  EXPECT_EQ(b.manager().Health(), 5);
  EXPECT_EQ(b.manager().Coin(), 120);
  // Loading is over, yet time stands: it is the player who starts a fresh battle.
  EXPECT_EQ(b.scale(), 0.0f);
  // Pools of the level's enemy types and every pool without one.
  EXPECT_EQ(b.manager().pools().size(), 1u + 4u + 1u);

  NextWaveView* marker = b.manager().pathManager->GetNextWaveByIndex(0);
  ASSERT_NE(marker, nullptr);
  // The tap that closes the loading screen lands on the marker, and is taken only once.
  b.Tap(b.ScreenOf(*marker));
  EXPECT_TRUE(b.loading().tapped());
  EXPECT_EQ(b.scale(), 0.0f) << "the first wave still waits for its marker";
  EXPECT_TRUE(marker->shown());

  // The same spot as before, but with the loading screen gone the tap reaches the marker and
  // starts both the wave and the clock.
  b.Tap(b.ScreenOf(*marker));
  EXPECT_FALSE(marker->shown());
  EXPECT_TRUE(b.waves().isRunWave());
  EXPECT_EQ(b.scale(), 1.0f);
}

// The start-up keeps to its schedule: the tap to start shows within a frame of the loading's
// designed wait, whatever the frames cost. A slow frame (the first drawn one rasterises the
// loading view's art) is taken out of the wait, and frames that do not divide a step no longer
// round every step up.
TEST(GameManager, TheLoadingEndsOnItsDesignedTimeWhateverItsFramesCost) {
  struct Case {
    const char* name;
    double frame;
    // The length of the one frame right after the start; the frames after it go back to `frame`.
    double secondFrame;
  };
  for (const Case c : {Case{"60 frames a second", 1.0 / 60.0, 1.0 / 60.0},
                       Case{"a slow first drawn frame", 1.0 / 60.0, 0.25},
                       Case{"16 ms frames", 0.016, 0.016}, Case{"40 ms frames", 0.04, 0.04}}) {
    Battle b;
    b.world.SetFrameDelta(c.frame);
    b.world.StepFrames(1);  // the battle starts, and its start-up with it
    // Unscaled time, because the battle's own clock stands still while it loads.
    const double started = b.world.time().unscaledTime();
    b.world.SetFrameDelta(c.secondFrame);
    b.world.StepFrames(1);
    b.world.SetFrameDelta(c.frame);
    ASSERT_TRUE(b.world.StepUntil([&] { return b.loading().finished(); }, 600)) << c.name;
    const double took = b.world.time().unscaledTime() - started;
    // The tiny allowance covers rounding in the sum of the frame times.
    EXPECT_GE(took, GameManager::kLoadingSeconds - 1e-9) << c.name;
    // The end can be seen at a frame's end at the earliest, so it may come up to one frame late.
    // The slow case gets no more than that: its quarter-second frame still leaves an allowance of
    // a sixtieth, so the time has to be made up by the end.
    EXPECT_LT(took, GameManager::kLoadingSeconds + c.frame + 1e-9) << c.name;
  }
}

TEST(TopButtonAction, SaveWritesTheCheckpointFromTheSecondWaveAndShowsTheToast) {
  Battle b;
  b.Boot();
  NextWaveView* marker = b.manager().pathManager->GetNextWaveByIndex(0);
  ASSERT_NE(marker, nullptr);
  b.Tap(b.ScreenOf(*marker));  // closes the loading screen
  b.Tap(b.ScreenOf(*marker));  // starts the first wave
  b.world.StepFrames(2);
  GameUI& ui = *GameUI::Instance(b.world);
  TopButtonAction& buttons = *ui.topButtonAction;
  EXPECT_FALSE(buttons.saveButton->interactable()) << "no checkpoint of the first wave";

  // Moves on to the second wave, index 1, the first for which saving is offered.
  b.waves().NextWave();
  b.world.StepFrames(2);
  ASSERT_TRUE(buttons.saveButton->interactable());
  buttons.saveButton->onClick().Invoke();
  // Read back through the save system, which shows that the button wrote the checkpoint and did
  // not merely show the toast.
  const auto saved = b.data->saveSystem().loadGameData();
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->levelName, "1");
  EXPECT_TRUE(ui.popupWaveSaved->gameObject().activeSelf());
  b.world.time().SetTimeScale(0.0f);  // the toast runs on real time
  b.world.AdvanceRealTime(3.5);
  EXPECT_FALSE(ui.popupWaveSaved->gameObject().activeSelf());

  buttons.resetButton->onClick().Invoke();
  b.world.StepFrames(2);
  // Resetting starts the battle over from its first wave.
  EXPECT_EQ(b.waves().CurrentWaveIndex(), 0);
}

TEST(GameManager, TheStartUpReportsTheLevelStart) {
  platform::FakeGameAnalytics gameEvents;
  platform::FakeAppAnalytics appEvents;
  // The clients are shared by the whole process and point to the two local fakes above. They must
  // be taken out again before the fakes go out of scope, or later cases would report to dead
  // objects.
  AnalyticsManager::UseClients(&gameEvents, &appEvents);
  {
    // The inner block ends the battle while the fakes are still in place, so events sent on the
    // way out have somewhere to go.
    Battle b;
    b.Boot();
  }
  AnalyticsManager::UseClients(nullptr, nullptr);
  const platform::GameEvent start =
      platform::ProgressionEvent{platform::ProgressionStatus::Start, "Season1", "level_1", {}};
  ASSERT_FALSE(gameEvents.events.empty());
  // The start must be the first event of all, not just one among others.
  EXPECT_EQ(gameEvents.events.front(), start);
}

TEST(GameManager, ACheckpointOfThisLevelRestoresItsWaveWhileLoadingKeepsTimeStopped) {
  SaveGameData saved;
  saved.levelName = "1";
  saved.waveIndex = 1;
  // Health and coins differ from the level's own 5 and 120, so the checks below can tell a
  // restored battle from a fresh one.
  saved.health = 3;
  saved.coin = 999;
  Battle b(false, &saved);
  b.Boot();
  EXPECT_EQ(b.manager().Health(), 3);
  EXPECT_EQ(b.manager().Coin(), 999);
  EXPECT_EQ(b.waves().CurrentWaveIndex(), 1);
  EXPECT_TRUE(b.data->userData().useSaveLoad);
  // Waiting alone must not start the restored wave; the countdown begins with the tap.
  b.world.AdvanceRealTime(5.0);
  EXPECT_EQ(b.scale(), 0.0f) << "time stays stopped behind the loading screen";
  EXPECT_FALSE(b.waves().isRunWave());

  // A tap in the corner, away from the marker, is enough to close the loading screen. A restored
  // battle then runs at once and counts down to its wave, where a fresh one would wait for its
  // marker.
  b.Tap({5, 5});
  EXPECT_EQ(b.scale(), 1.0f);
  NextWaveView* marker = b.manager().pathManager->GetNextWaveByIndex(0);
  EXPECT_TRUE(marker->countingDown());
  EXPECT_EQ(marker->countdownText->text(), "2");
  // No enemy until the countdown (2 s, the first arrival) ends.
  b.world.StepFixed(90);
  EXPECT_TRUE(b.manager().enemyManager->Enemies().empty());
  EXPECT_FALSE(b.waves().isRunWave());
  // The 90 steps above fall short of the two seconds; these 15 go past them.
  b.world.StepFixed(15);
  EXPECT_TRUE(b.waves().isRunWave());
}

TEST(GameManager, CheckpointsOfOtherLevelsAndInDungeonsAreIgnored) {
  SaveGameData other;
  // The battle is played on level "1", so this checkpoint must leave no trace. Its health of 1 and
  // wave 2 would be plain to see against a fresh 5 and 0.
  other.levelName = "7";
  other.waveIndex = 2;
  other.health = 1;
  Battle b(false, &other);
  b.Boot();
  EXPECT_EQ(b.manager().Health(), 5);
  EXPECT_EQ(b.waves().CurrentWaveIndex(), 0);

  SaveGameData same;
  same.levelName = "1";
  same.waveIndex = 2;
  same.health = 1;
  Battle dungeon(true, &same);
  dungeon.Boot();
  EXPECT_EQ(dungeon.manager().Health(), 5) << "dungeon \"1\" is not level \"1\"";
  EXPECT_EQ(dungeon.waves().CurrentWaveIndex(), 0);
  // The checkpoint belongs to the level of that name and must still be there when the player
  // returns to it.
  EXPECT_TRUE(dungeon.data->saveSystem().loadGameData().has_value()) << "nor is it deleted";
}

TEST(GameManager, PauseAndSpeedFollowTheButtonsAndHoldingF) {
  enum Op { Speed, Pause, Resume, HoldF, SetOne };
  struct Case {
    std::vector<Op> ops;
    // The speed the world runs at after the operations, 0 during a pause.
    float expectedScale;
    // The speed the player has chosen, which a pause leaves alone so that resuming can go back to
    // it.
    float expectedChosen;
  };
  // Starting from 1, the speed button goes to 2 and then back to 1; from the 6 that F gives, it
  // goes to 1. After Speed and Pause the world stands at 0 while the choice remains 2, and Resume
  // brings the 2 back.
  const std::vector<Case> cases = {
      {{Speed}, 2, 2},         {{Speed, Speed}, 1, 1},
      {{Speed, Pause}, 0, 2},  {{Speed, Pause, Resume}, 2, 2},
      {{Pause, Speed}, 2, 2},  // the speed button also resumes
      {{Pause, HoldF}, 6, 6},  // so does holding F
      {{HoldF, Speed}, 1, 1},  {{HoldF, Pause, Resume}, 6, 6},
      {{Speed, SetOne}, 1, 1},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    Battle b;
    b.Boot();
    b.Tap({5, 5});
    // Starts the first wave directly, without a tap on the marker.
    b.manager().StartRunWave();
    for (Op op : cases[i].ops) {
      switch (op) {
        case Speed:
          b.manager().SpeedButton();
          break;
        case Pause:
          // The argument reads as "running": false pauses and true resumes.
          b.manager().SetPause(false);
          break;
        case Resume:
          b.manager().SetPause(true);
          break;
        case SetOne:
          b.manager().SetTimeScale(1);
          break;
        case HoldF:
          // Holds the key for two frames and lets go. The speed of 6 remains after the release, as
          // the expected values show.
          b.input->KeyPressed(engine::Key::F);
          b.world.StepFrames(2);
          b.input->KeyReleased(engine::Key::F);
          b.world.StepFrames(1);
          break;
      }
    }
    EXPECT_EQ(b.scale(), cases[i].expectedScale) << "case " << i;
    EXPECT_EQ(b.manager().timeScale(), cases[i].expectedChosen) << "case " << i;
  }
}

TEST(GameManager, AddCoinPaysByModeAndBoost) {
  struct Case {
    bool dungeon;
    float boostPercent;  // 0: no boost
    int amount;
    int coinChange;
    int skullChange;
  };
  // Income grows by the boost and loses its fraction: 7 at 25 % is 8.75 and pays 8. Spending is
  // not boosted, so -50 stays -50. In a dungeon income goes to skulls, 10 at 50 % giving 15, while
  // spending still comes out of the coins.
  for (const Case c :
       {Case{false, 0, 10, 10, 0}, Case{false, 25, 7, 8, 0}, Case{false, 50, -50, -50, 0},
        Case{true, 0, -50, -50, 0}, Case{true, 0, 10, 0, 10}, Case{true, 50, 10, 0, 15}}) {
    Battle b(c.dungeon);
    b.Boot();
    if (c.boostPercent > 0) b.manager().SetBoostMoney(c.boostPercent);
    const int coin = b.manager().Coin();
    const int skull = b.manager().Skull();
    b.manager().AddCoin(c.amount);
    // Compared as a change, since the level hands out 120 coins at the start.
    EXPECT_EQ(b.manager().Coin() - coin, c.coinChange) << c.dungeon << " " << c.amount;
    EXPECT_EQ(b.manager().Skull() - skull, c.skullChange) << c.dungeon << " " << c.amount;
  }
}

// SetDamage tells whether the gate still stands: 5 - 2 leaves 3 and true, 3 - 3 leaves 0 and
// false. The third hit finds the gate already down and must neither take health below zero nor ask
// for the revive popup again.
TEST(GameManager, TheGateFallsOnceWhenTwoEnemiesReachItInOneStep) {
  Battle b;
  b.Boot();
  EXPECT_TRUE(b.manager().SetDamage(2));
  EXPECT_FALSE(b.manager().SetDamage(3));
  EXPECT_FALSE(b.manager().SetDamage(3));
  EXPECT_EQ(b.manager().Health(), 0);
  EXPECT_EQ(b.manager().gameUI->revivePopupRequests(), 1);
  EXPECT_EQ(b.scale(), 0.0f);
}

TEST(SourceBarUI, ShowsHealthCoinsAndWavesAsTheyChange) {
  Battle b;
  b.Boot();
  SourceBarUI& bar = *b.manager().gameUI->sourceBarUI;
  EXPECT_EQ(bar.healthText->text(), "5");
  EXPECT_EQ(bar.cointText->text(), "120");
  EXPECT_EQ(bar.waveText->text(), "1/3");
  // Skulls are earned in dungeons, so a level hides their counter.
  EXPECT_FALSE(bar.skullParent->activeSelf());
  b.manager().AddCoin(-130);
  EXPECT_EQ(bar.cointText->text(), "-10") << "a negative balance keeps its sign";
  // More damage than the 5 health left; the bar stops at 0, unlike the coins, which may go
  // negative.
  b.manager().SetDamage(9);
  EXPECT_EQ(bar.healthText->text(), "0");
  b.waves().NextWave();
  // The bar counts waves from one, so index 1 of three reads "2/3".
  EXPECT_EQ(bar.waveText->text(), "2/3");

  Battle dungeon(true);
  dungeon.Boot();
  SourceBarUI& skulls = *dungeon.manager().gameUI->sourceBarUI;
  EXPECT_TRUE(skulls.skullParent->activeSelf());
  dungeon.manager().AddCoin(4);
  EXPECT_EQ(skulls.skullText->text(), "4");
}

TEST(TopButtonAction, WaitForTheFirstWaveThenTogglePauseAndSpeed) {
  Battle b;
  b.Boot();
  TopButtonAction& buttons = *b.manager().gameUI->topButtonAction;
  EXPECT_FALSE(buttons.pauseButton->interactable());
  EXPECT_FALSE(buttons.fastButton->interactable());
  // Closing the loading screen is not enough to free the buttons; that takes the start of the
  // first wave.
  b.Tap({5, 5});
  b.manager().StartRunWave();
  EXPECT_TRUE(buttons.pauseButton->interactable());

  buttons.PauseToggle();
  EXPECT_EQ(b.scale(), 0.0f);
  buttons.SpeedToggle();  // resumes at 2
  EXPECT_EQ(b.scale(), 2.0f);
  EXPECT_EQ(buttons.timeText->text(), "2X");
  // Two toggles are a pause and a resume. The chosen 2 has to survive them.
  buttons.PauseToggle();
  buttons.PauseToggle();
  EXPECT_EQ(b.scale(), 2.0f) << "resuming restores the chosen speed";
  buttons.SpeedToggle();
  EXPECT_EQ(buttons.timeText->text(), "1X");
  EXPECT_EQ(b.scale(), 1.0f);
}

TEST(GameUI, TheFirstBannerComesAGameSecondAfterTheWaveStartsAndTheButtonWaitsForIt) {
  Battle b;
  b.Boot();
  GameUI& ui = *b.manager().gameUI;
  b.Tap({5, 5});
  b.world.AdvanceRealTime(3.0);
  EXPECT_EQ(ui.bannersShown(), 0) << "time stands still before the first wave";
  // Called directly, past the button's own state, to show that the handler itself holds back
  // before the first wave.
  ui.NextWaveOnClick();
  EXPECT_EQ(b.waves().CurrentWaveIndex(), 0) << "the button waits for the first wave";

  b.manager().StartRunWave();
  // The banner waits a second of game time: 45 steps fall short of it, and the next 10 pass it.
  b.world.StepFixed(45);
  EXPECT_EQ(ui.bannersShown(), 0);
  b.world.StepFixed(10);
  EXPECT_EQ(ui.bannersShown(), 1);

  ui.NextWaveOnClick();
  EXPECT_EQ(b.waves().CurrentWaveIndex(), 1);
  // The button is blocked at once, before it has slid away, so a quick second tap cannot skip
  // another wave.
  EXPECT_FALSE(ui.nextWaveButton->interactable());
  b.world.StepFixed(30);
  EXPECT_FALSE(ui.nextWaveButton->gameObject().activeSelf()) << "it slides away for good";
  EXPECT_EQ(ui.bannersShown(), 2) << "later waves show their banner at once";
}

TEST(AddCoinView, ShowsTheRewardAndTheBoostBonusThenGoesBackToItsPool) {
  Battle b;
  b.Boot();
  b.Tap({5, 5});
  // With 50 % a reward of 30 brings a second view with 15, the bonus alone and not the sum.
  b.manager().SetBoostMoney(50);
  b.manager().SpawnAddCoin(30, {1, 1, 0});
  std::vector<AddCoinView*> shown;
  for (AddCoinView* view : b.world.FindObjectsOfType<AddCoinView>())
    shown.push_back(view);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0]->coinText->text(), "+30");
  EXPECT_EQ(shown[0]->coinText->color(), engine::Color::White());
  EXPECT_EQ(shown[1]->coinText->text(), "+15");
  EXPECT_EQ(shown[1]->coinText->color(), AddCoinView::kBonusColor);
  EXPECT_FALSE(shown[1]->coinText->enabled()) << "the bonus follows 0.4 s later";
  // Just past the 0.4 s by which the bonus trails the reward.
  b.world.AdvanceRealTime(0.45);
  EXPECT_TRUE(shown[1]->coinText->enabled());
  b.world.AdvanceRealTime(0.6);
  // The views are hidden and not destroyed, which is why the pointers collected above can still be
  // read here.
  EXPECT_FALSE(shown[0]->gameObject().activeSelf());
  EXPECT_FALSE(shown[1]->gameObject().activeSelf());
}

TEST(GameManager, AnAimedAbilityFiresOnlyAtARoadPress) {
  struct Recorder : GameUI {
    // Notes each ability the manager reports as fired, in order, in place of the interface's usual
    // reaction.
    std::vector<AbilityType> fired;
    void ActiveAbility(AbilityType type) override { fired.push_back(type); }
  };
  Battle b;
  // The deck is filled before Boot, so that the start-up finds the ability and makes it;
  // activeAbilities is read afterwards.
  b.data->RewardAbility(AbilityType::Dinamit);
  b.data->SetSelectAbilities({AbilityType::Dinamit});
  // Swap in a recording hub; the rest of the scene keeps its own.
  Recorder& recorder = b.world.CreateObject("Recorder").AddComponent<Recorder>();
  // Swapped before Boot as well, so the whole battle from the start-up on talks to the recorder.
  b.manager().gameUI = &recorder;
  b.Boot();
  b.Tap({5, 5});
  b.manager().StartRunWave();
  engine::Camera& eye = *engine::Camera::main(b.world);
  ASSERT_EQ(b.manager().activeAbilities().size(), 1u);
  BaseAbility& dynamite = *b.manager().activeAbilities()[0];

  b.Tap(eye.WorldToScreen({2, 0}));  // on the road, but nothing is aimed
  EXPECT_TRUE(recorder.fired.empty());

  b.manager().SelectAbility(AbilityType::Dinamit);
  EXPECT_TRUE(b.manager().IsSelectedAbility.Value());
  EXPECT_EQ(b.manager().selectedAbility(), &dynamite);
  // A press off the road is ignored rather than taken as a cancel, so the player can try again
  // without choosing the ability anew.
  b.Tap(eye.WorldToScreen({2, 3}));  // beside the road: still aimed
  EXPECT_TRUE(recorder.fired.empty());
  EXPECT_TRUE(b.manager().IsSelectedAbility.Value());
  b.Tap(eye.WorldToScreen({-3, 0.2f}));
  ASSERT_EQ(recorder.fired, std::vector<AbilityType>{AbilityType::Dinamit});
  EXPECT_TRUE(dynamite.isActive());
  // The ability lands where the press was, at y = 0.2, and is not drawn to the middle of the road
  // at y = 0. The tolerance covers the way to screen coordinates and back.
  EXPECT_NEAR(dynamite.transform().position().x, -3.0f, 0.05f);
  EXPECT_NEAR(dynamite.transform().position().y, 0.2f, 0.05f);
  // Firing ends the aiming, so another press on the road does nothing until an ability is selected
  // again.
  EXPECT_FALSE(b.manager().IsSelectedAbility.Value());
}

TEST(GameManager, AKindOutsideTheDeckAimsNothing) {
  Battle b;
  b.Boot();
  b.manager().SelectAbility(AbilityType::Fire);
  EXPECT_TRUE(b.manager().IsSelectedAbility.Value()) << "the roads still turn green";
  // The flag can thus be set while no ability is selected. Code that acts on the flag has to check
  // this pointer for null first.
  EXPECT_EQ(b.manager().selectedAbility(), nullptr);
}

}  // namespace
}  // namespace game
