/*
 * Runs the battle's pause menu, its win-streak warning and its checkpoint reload inside a loaded
 * battle, then checks time scale, gate health, wave index, gems and the saved player. PopupBattle
 * does the setup in its constructor: it saves an edited player to fake storage, builds AppData
 * over that same storage, loads the battle scene and clears the loading screen. Tests then tap
 * elements by scene path, or call a handler directly where a tap would not prove enough. The
 * popups slide on real time, so a test advances real time before it checks that one has been put
 * away. Battles are built afresh for each case, so no player data or checkpoint leaks between
 * them.
 */
#include "game/battle_ui/popup_confirm_lose_empire_gift.h"
#include "game/battle_ui/popup_pause.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/locale/localization.h"
#include "engine/physics/physics2d.h"
#include "engine/render/render_system.h"
#include "engine/testing/test_world.h"
#include "engine/testing/ui_driver.h"
#include "engine/text/text_renderer.h"
#include "engine/ui/ui_system.h"
#include "game/battle/game_manager.h"
#include "game/battle/wave_manager.h"
#include "game/battle_ui/ability_panel.h"
#include "game/battle_ui/game_ui.h"
#include "game/battle_ui/loading_view.h"
#include "game/battle_ui/panel_consumable_ability.h"
#include "game/data/app_data.h"
#include "game/data/player/new_player.h"
#include "game/data/save/save_system.h"
#include "game/scenes/game_scene.h"
#include "game/scenes/main_ui_layout.h"
#include "game/scenes/scene_list.h"
#include "game/services/ad_manager.h"
#include "game/services/adivery_ad.h"
#include "game/shop_ui/popup_mini_shop.h"
#include "platform/ads/fake_rewarded_ads.h"
#include "platform/clock/fake_clock.h"
#include "platform/storage/fake_storage.h"
#include "tests/game/battle/battle_fixture.h"

namespace game {
namespace {

using testing::Entry;
using testing::MakeEnemyData;
using testing::MakePath;

// The tests tell outcomes apart by gate health: after 2 damage it reads 10 if nothing ran, 12
// after a restart and 7 after a checkpoint reload.
constexpr int kLevelHealth = 12;
constexpr int kLevelCoin = 200;
// Scene paths, extended by PressMenu and PressWarning with the panel and button name; renaming an
// object in the scene breaks them.
constexpr const char* kMenu = "PauseCanvas/PopupPause";
constexpr const char* kWarning = "ConfirmLoseEmpireCanvas/PopupConfirmLoseEmpireGift";

LevelData PopupLevel(std::string name) {
  LevelData level;
  level.nameLevel = std::move(name);
  level.coin = kLevelCoin;
  level.health = kLevelHealth;
  level.map.backgroundScale = {1, 1, 1};
  level.map.PathsList = {MakePath({{-8, 0}, {0, 0}, {8, 0}})};
  WaveData wave;
  // Far off at the start, so no enemy reaches the gate while a test presses buttons.
  wave.EnemiesWave = {Entry(EnemyType::Orc, 1, 1, 1.0f, 30.0f)};
  // Six equal waves give valid indices 0 to 5, so checkpoints at 3 and 4 can be loaded while one
  // at 9 lies beyond the level.
  level.waves = std::vector<WaveData>(6, wave);
  return level;
}

// Health 7 and coin 345 differ from the level's own 12 and 200, so a reload cannot be mistaken for
// a fresh start.
SaveGameData Checkpoint(std::string level, int waveIndex) {
  SaveGameData saved;
  saved.levelName = std::move(level);
  saved.waveIndex = waveIndex;
  saved.health = 7;
  saved.coin = 345;
  return saved;
}

// Level "1" in the shipped battle scene, started and running, with the real input, interface
// and string table, the scripted ad client, and a player the test shapes.
struct PopupBattle {
  // The config, storage, clock and ads are declared before the world, so they are destroyed after
  // it and outlast the components that were handed them.
  GameConfig config;
  platform::FakeStorage storage;
  platform::FakeClock clock;
  platform::FakeRewardedAds ads;
  engine::testing::TestWorld world;
  // These pointers own nothing: the world owns the systems and the AppData object. The renderer
  // stays null unless drawing was asked for and a headless one could be made.
  engine::Input* input = nullptr;
  engine::RenderSystem* render = nullptr;
  AppData* data = nullptr;
  std::vector<std::string> log;
  engine::Log::Sink previousSink;

  // `draw` adds the headless renderer (when this machine can make one), so the art is loaded.
  explicit PopupBattle(const std::function<void(UserData&)>& editPlayer = {}, bool draw = false) {
    config.levels.tuorialLevel = PopupLevel("0");
    config.levels.Levels = {PopupLevel("1"), PopupLevel("2")};
    config.enemies.enemies = {MakeEnemyData(EnemyType::Orc, 0.5f, 10, 2, 7)};
    config.gemSprite = "icons/gem";
    UserData player = CreateNewPlayer(config);
    // The gem balance is GemCollect minus GemConsume, so a player starts with 10 unless the test's
    // edit changes it. The edit runs after these defaults and before the save, so it has the last
    // word.
    player.GemCollect = 10;
    player.GemConsume = 0;
    if (editPlayer) editPlayer(player);
    // Must come before AppData is created, which is given this same storage.
    SaveSystem(storage).SaveData(player);
    // The sink captures this object, so a PopupBattle must stay at one address while its sink is
    // installed. When a test holds two battles, reverse destruction puts the sinks back in the
    // right order.
    previousSink = engine::Log::SetSink(
        [this](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
    input = &world.AddSystem(std::make_unique<engine::Input>());
    world.AddSystem(std::make_unique<engine::Physics2D>(world));
    std::string error;
    if (draw) {
      if (auto headless = engine::RenderSystem::CreateHeadless(1920, 1080)) {
        render = &world.AddSystem(std::move(headless));
        if (auto text = engine::TextRenderer::Create(error)) world.AddSystem(std::move(text));
      }
    }
    // The screen matches the headless renderer's 1920 by 1080, which makes the later tap at (960,
    // 540) the centre of the window.
    world.AddSystem(std::make_unique<engine::UiSystem>()).SetScreenSize({1920.0f, 1080.0f});
    auto table = engine::Localization::Load(
        std::string(GATEHOLD_SOURCE_DIR "/") + std::string(engine::Localization::kTablePath),
        error);
    EXPECT_NE(table, nullptr) << error;
    // A constructor cannot use a fatal assertion, so a failed load is recorded above and this
    // check keeps a null table out of the world.
    if (table) world.AddSystem(std::move(table));
    // Registered up front because leaving the battle through Exit loads this scene by name.
    world.scenes().Register(kMainUIScene, BuildMainUIScene);
    world.LoadScene("First", [&](engine::World& w) {
      engine::GameObject& keeper = w.CreateObject("AppData");
      data = &keeper.AddComponent<AppData>(config, storage, clock);
      // Keeps AppData and AdManager across the scene loads that follow; the tests still use both
      // after the battle has been replaced by the main scene.
      w.KeepAlive(keeper);
      keeper.AddComponent<AdManager>(ads);
    });
    data->SetCurrentNameLevel("1", false);
    world.LoadScene(kGameScene, BuildGameScene);
    // The limit of 600 turns a load that never finishes into a failed expectation instead of an
    // endless loop.
    EXPECT_TRUE(world.StepUntil([&] { return manager().loadingView->finished(); }, 600));
    Tap({960, 540});  // the loading screen's tap
    manager().StartRunWave();
    world.StepFrames(1);
    // A new player's first level: the consumables bag unlocks first, the battle standing still.
    const PanelConsumableAbility* bag =
        manager().gameUI->abilityPanel->panelConsumableAbility.get();
    // Waits at most 100 steps of 0.1, ten seconds of real time, and skips the wait when there is
    // no bag or it is not unlocking.
    for (int step = 0; step < 100 && bag != nullptr && bag->unlocking(); ++step) {
      world.AdvanceRealTime(0.1);
    }
  }
  // The old sink returns before the members are destroyed, so lines logged while the world is torn
  // down do not reach a dead log vector.
  ~PopupBattle() { engine::Log::SetSink(previousSink); }

  // Looks the manager up anew on each call and dereferences it, so this, menu() and warning() may
  // be called only while the battle scene is loaded. After an exit, use InBattle, MenuOpen or
  // WarningOpen.
  GameManager& manager() { return *GameManager::Instance(world); }
  PopupPause& menu() { return *manager().gameUI->popupPause; }
  PopupConfirmLoseEmpireGift& warning() { return *manager().gameUI->popupConfirmLoseEmpireGift; }
  // Steps two frames after the tap, so callers can read its result straight away.
  void Tap(engine::Vec2 screen) {
    input->Tap(screen);
    world.StepFrames(2);
  }
  // Presses the element at `path` where a player's finger would.
  void Press(const std::string& path) {
    engine::GameObject* element = world.FindPath(path);
    // A fatal assertion leaves just this helper, not the test that called it; the test goes on
    // without the press having happened.
    ASSERT_NE(element, nullptr) << path;
    Tap(engine::testing::UiDriver::CentreOf(*element));
  }
  void PressMenu(const std::string& button) { Press(std::string(kMenu) + "/Panel/" + button); }
  void PressWarning(const std::string& button) {
    Press(std::string(kWarning) + "/Popup/" + button);
  }
  // The settings button, then long enough for the menu's slide to end.
  void OpenMenu() {
    Press("HUD/Settings");
    world.AdvanceRealTime(0.2);
  }
  // Either reads false once the battle scene has gone.
  bool MenuOpen() { return Open(kMenu); }
  bool WarningOpen() { return Open(kWarning); }
  bool Open(std::string_view path) {
    engine::GameObject* object = world.FindPath(path);
    return object != nullptr && object->activeSelf();
  }
  bool InBattle() { return world.activeSceneName() == kGameScene; }
  float timeScale() const { return world.time().timeScale(); }
  // The battle's mini shop is open on the gem packs.
  bool GemMiniShopOpen() {
    const GameUI* ui = GameUI::Instance(world);
    const PopupMiniShop* shop = ui != nullptr ? ui->popupMiniShop.get() : nullptr;
    return shop != nullptr && shop->gameObject().activeSelf() &&
           shop->typeCurrency() == TypeCurrency::Gem;
  }
  // Reads the player back from storage through a new SaveSystem, so it shows what was really saved
  // and not what AppData holds in memory. It works after the battle is gone too.
  UserData Saved() { return SaveSystem(storage).LoadData(config); }
};

// Resuming must bring back the speed chosen before the pause: with speed 2, then pause, then the
// menu, the scale goes 2, 0, 0 and back to 2. A restart ends at 0 whatever the speed was, and an
// exit ends at 1 so the main scene does not inherit a paused or fast clock.
TEST(PopupPause, EachWayOutLeavesTheTimeScaleItPromises) {
  enum class Close { Resume, Restart, Exit };
  struct Case {
    const char* name;
    bool pausedFirst;
    bool fast;
    Close close;
    float expected;
  };
  const Case cases[] = {
      {"resume while running", false, false, Close::Resume, 1.0f},
      {"resume at speed 2", false, true, Close::Resume, 2.0f},
      {"resume after the pause button", true, false, Close::Resume, 1.0f},
      {"resume after the pause button at speed 2", true, true, Close::Resume, 2.0f},
      {"restart waits for the first marker", false, true, Close::Restart, 0.0f},
      {"restart while paused", true, false, Close::Restart, 0.0f},
      {"exit at speed 2", false, true, Close::Exit, 1.0f},
      {"exit while paused", true, false, Close::Exit, 1.0f},
  };
  for (const Case& c : cases) {
    PopupBattle b;
    if (c.fast) b.Press("HUD/Speed");
    if (c.pausedFirst) b.Press("HUD/Pause");
    // A pause hides the speed setting, so the paused cases expect 0 even when speed 2 was pressed
    // first.
    ASSERT_EQ(b.timeScale(), c.pausedFirst ? 0.0f : (c.fast ? 2.0f : 1.0f)) << c.name;
    b.OpenMenu();
    EXPECT_TRUE(b.MenuOpen()) << c.name;
    EXPECT_EQ(b.timeScale(), 0.0f) << c.name << ": the settings button pauses";
    switch (c.close) {
      case Close::Resume:
        b.PressMenu("Resume");
        break;
      case Close::Restart:
        b.PressMenu("Restart");
        break;
      case Close::Exit:
        b.PressMenu("Exit");
        break;
    }
    b.world.AdvanceRealTime(0.2);
    EXPECT_EQ(b.timeScale(), c.expected) << c.name;
    if (c.close == Close::Exit) {
      EXPECT_FALSE(b.InBattle()) << c.name;
      EXPECT_EQ(b.world.activeSceneName(), kMainUIScene) << c.name;
      // The menu went with the battle scene, so the slide-out checks below do not apply to an
      // exit.
      continue;
    }
    EXPECT_FALSE(b.MenuOpen()) << c.name << ": slid out and put away";
    EXPECT_FALSE(b.WarningOpen()) << c.name << ": no streak, no warning";
  }
}

// Covers two overlaps: showing a menu that is already open, and showing it again while the
// previous slide-out is still running. In both, one press on resume must be enough to restore the
// time scale.
TEST(PopupPause, ShownTwiceOrDuringItsSlideOutStillClosesOnceAndTakesNoPressesLeaving) {
  PopupBattle b;
  b.OpenMenu();
  b.manager().gameUI->ShowPopupPause();  // again while open
  b.PressMenu("Resume");
  EXPECT_EQ(b.timeScale(), 1.0f);
  // Sliding out: a press on restart must not restart (the gate would be healed).
  b.manager().SetDamage(2);
  // Calls the handlers directly, so the guard inside them is tested wherever the sliding buttons
  // are on screen.
  b.menu().OnRestartClick();
  b.menu().OnPlayClick();
  // The gate still at 10 shows the restart was ignored; a restart would have set it back to 12.
  EXPECT_EQ(b.manager().Health(), kLevelHealth - 2);
  EXPECT_EQ(b.timeScale(), 1.0f);
  b.world.AdvanceRealTime(0.2);
  EXPECT_FALSE(b.MenuOpen());

  // Opened again while the slide-out runs: the old slide does not put it away.
  b.OpenMenu();
  b.PressMenu("Resume");
  b.manager().SetPause(false);
  b.manager().gameUI->ShowPopupPause();
  // Longer than the 0.2 that is enough for a slide-out to end elsewhere, so a leftover slide would
  // have hidden the menu by now.
  b.world.AdvanceRealTime(0.3);
  EXPECT_TRUE(b.MenuOpen());
  EXPECT_EQ(b.timeScale(), 0.0f);
  b.PressMenu("Resume");
  EXPECT_EQ(b.timeScale(), 1.0f);
}

// The win-streak warning stands between the menu and restart, exit and the reload exactly while
// a streak runs on a level not won yet; once sure, it goes and its action runs once.
TEST(PopupPause, TheStreakWarningGuardsRestartExitAndReload) {
  enum class Action { Restart, Exit, Reload };
  struct Case {
    Action action;
    bool streak;
    bool won;
  };
  std::vector<Case> cases;
  // Builds all 3 x 2 x 2 = 12 combinations; the warning is due in three of them, one for each
  // action with a streak on a level not yet won.
  for (Action action : {Action::Restart, Action::Exit, Action::Reload}) {
    for (bool streak : {false, true}) {
      for (bool won : {false, true})
        cases.push_back({action, streak, won});
    }
  }
  for (const Case& c : cases) {
    const std::string name = std::string(c.action == Action::Restart ? "restart"
                                         : c.action == Action::Exit  ? "exit"
                                                                     : "reload") +
                             (c.streak ? " with a streak" : " without a streak") +
                             (c.won ? " on a won level" : " on a new level");
    PopupBattle b([&](UserData& player) {
      player.countWin = c.streak ? 2 : 0;
      // Level "1" is the first entry of Levels, so a single star entry marks it as won.
      if (c.won) player.starLevels = {3};
    });
    // Stored for all three actions, though just the reload uses it, and set before the menu opens
    // so that its reload button is there to press.
    b.data->saveSystem().SetSaveGameData(Checkpoint("1", 3));
    b.manager().SetDamage(2);
    b.OpenMenu();
    b.PressMenu(c.action == Action::Restart ? "Restart"
                : c.action == Action::Exit  ? "Exit"
                                            : "LoadWave/LoadGem");
    // Leaves time for the warning to slide in, or for the menu to slide out when there is no
    // warning.
    b.world.AdvanceRealTime(0.4);
    const bool warned = c.streak && !c.won;
    EXPECT_EQ(b.WarningOpen(), warned) << name;
    if (warned) {
      EXPECT_TRUE(b.InBattle()) << name << ": nothing runs before the player is sure";
      EXPECT_EQ(b.manager().Health(), kLevelHealth - 2) << name;
      EXPECT_TRUE(b.MenuOpen()) << name;
      // The picture follows the streak length less one: a streak of 2 lights index 1 and leaves
      // index 2 dark, while the exit test below lights index 2 with a streak of 3.
      EXPECT_TRUE(b.warning().imagesAbilities[1]->activeSelf()) << name;
      EXPECT_FALSE(b.warning().imagesAbilities[2]->activeSelf()) << name;
      // Taken before the press, because the popup may be destroyed with the battle; the reference
      // then tests false and the second click is skipped.
      const engine::Ref<PopupConfirmLoseEmpireGift> warning(&b.warning());
      b.PressWarning("Sure");
      // Sliding out (or gone with the battle): the action does not run again.
      if (warning) warning->OnSureClick();
      b.world.AdvanceRealTime(0.4);
      if (b.InBattle()) {
        EXPECT_FALSE(b.WarningOpen()) << name;
      }
    }
    // The outcome must be the same whether the action ran at once or after the warning, so these
    // checks do not look at whether it was shown.
    switch (c.action) {
      case Action::Restart:
        EXPECT_EQ(b.manager().Health(), kLevelHealth) << name;
        EXPECT_EQ(b.manager().waveManager->CurrentWaveIndex(), 0) << name;
        break;
      case Action::Exit:
        EXPECT_EQ(b.world.activeSceneName(), kMainUIScene) << name;
        EXPECT_EQ(b.timeScale(), 1.0f) << name;
        break;
      case Action::Reload:
        EXPECT_EQ(b.manager().Health(), 7) << name;
        EXPECT_EQ(b.manager().waveManager->CurrentWaveIndex(), 3) << name;
        // The balance starts at 10, so 9 means one charge; 8 would mean the extra click on the
        // warning had paid again.
        EXPECT_EQ(b.data->gem(), 9) << name << ": one gem, charged once";
        break;
    }
    if (b.InBattle()) {
      EXPECT_FALSE(b.MenuOpen()) << name;
    }
    // Leaving or reloading a level not won ends the streak; a won level keeps it.
    EXPECT_EQ(b.Saved().countWin, c.streak && c.won ? 2 : 0) << name;
  }
}

TEST(PopupPause, ExitWhenSureClearsTheStreakAndGoesHomeAtNormalSpeed) {
  PopupBattle b([](UserData& player) {
    player.countWin = 3;
    // Given to the player beforehand, so that the empty list at the end proves the abilities were
    // cleared along with the streak.
    player.freeConsumableAbilities = {ConsumableAbilityType::BoostMoney};
  });
  b.Press("HUD/Speed");
  b.OpenMenu();
  b.PressMenu("Exit");
  b.world.AdvanceRealTime(0.4);
  ASSERT_TRUE(b.WarningOpen());
  EXPECT_TRUE(b.warning().imagesAbilities[2]->activeSelf());
  b.PressWarning("Close");  // not sure: the menu is still there
  b.world.AdvanceRealTime(0.4);
  EXPECT_FALSE(b.WarningOpen());
  EXPECT_TRUE(b.MenuOpen());
  // Backing out of the warning must leave the saved streak as it was.
  EXPECT_EQ(b.Saved().countWin, 3);
  b.PressMenu("Exit");
  b.world.AdvanceRealTime(0.4);
  b.PressWarning("Sure");
  // No extra time is needed here: the two frames stepped by the tap are enough for the main scene
  // to be active.
  EXPECT_EQ(b.world.activeSceneName(), kMainUIScene);
  EXPECT_EQ(b.timeScale(), 1.0f);
  const UserData saved = b.Saved();
  EXPECT_EQ(saved.countWin, 0);
  EXPECT_TRUE(saved.freeConsumableAbilities.empty());
}

// The group is shown only for a checkpoint that names the current level and a wave the level has.
// Being short of gems does not hide it; that changes just the colour of the price.
TEST(PopupPause, TheReloadGroupOffersOnlyThisLevelsCheckpointAtItsPrice) {
  struct Case {
    const char* name;
    // Empty means nothing is stored, so the menu opens without any checkpoint.
    std::optional<SaveGameData> checkpoint;
    int gems;
    bool shown;
  };
  const Case cases[] = {
      {"wave index 4, no gems", Checkpoint("1", 4), 0, true},
      {"wave index 4, gems", Checkpoint("1", 4), 5, true},
      {"no checkpoint", std::nullopt, 5, false},
      {"another level's", Checkpoint("2", 4), 5, false},
      {"a wave the level lacks", Checkpoint("1", 9), 5, false},
  };
  for (const Case& c : cases) {
    PopupBattle b([&](UserData& player) {
      player.GemCollect = c.gems;
      player.GemConsume = 0;
    });
    if (c.checkpoint) b.data->saveSystem().SetSaveGameData(*c.checkpoint);
    b.OpenMenu();
    PopupPause& menu = b.menu();
    EXPECT_EQ(menu.parentLoadWave->activeSelf(), c.shown) << c.name;
    // Checked before hidden cases are skipped, because the gem count is shown with or without the
    // reload group.
    EXPECT_EQ(menu.gemValue->text(), std::to_string(c.gems)) << c.name;
    if (!c.shown) continue;
    // The label counts waves from one, so wave index 4 reads as wave 5.
    EXPECT_EQ(menu.loadWaveLocalize->gameObject().GetComponent<engine::Label>()->text(),
              "Load wave 5")
        << c.name;
    EXPECT_EQ(menu.loadGemPriceText->text(), "1") << c.name;
    // The price is 1: with 0 gems it takes the short colour, with 5 it stays white.
    EXPECT_EQ(menu.loadGemPriceText->color(),
              c.gems == 0 ? PopupPause::kShortColor : engine::Color::White())
        << c.name;
  }
}

TEST(PopupPause, ReloadForGemsAsksForTheShopWhenShortAndChargesAfterTheReload) {
  // With no gems, the press opens the gem shop over the still open, still paused menu, and the
  // wave index stays 0.
  PopupBattle shortOfGems([](UserData& player) { player.GemCollect = 0; });
  shortOfGems.data->saveSystem().SetSaveGameData(Checkpoint("1", 4));
  shortOfGems.OpenMenu();
  shortOfGems.PressMenu("LoadWave/LoadGem");
  EXPECT_TRUE(shortOfGems.GemMiniShopOpen());
  EXPECT_TRUE(shortOfGems.MenuOpen());
  EXPECT_EQ(shortOfGems.timeScale(), 0.0f);
  EXPECT_EQ(shortOfGems.manager().waveManager->CurrentWaveIndex(), 0);

  PopupBattle b;
  b.Press("HUD/Speed");
  b.data->saveSystem().SetSaveGameData(Checkpoint("1", 4));
  b.OpenMenu();
  b.PressMenu("LoadWave/LoadGem");
  // Read before any further real time passes: the reload takes effect within the press, not at the
  // end of the menu's slide.
  EXPECT_EQ(b.manager().waveManager->CurrentWaveIndex(), 4);
  EXPECT_EQ(b.manager().Health(), 7);
  EXPECT_EQ(b.manager().Coin(), 345);
  // Taken from the saved player, 10 - 1 = 9, so the charge has reached storage and not just the
  // label.
  EXPECT_EQ(b.Saved().GemCollect - b.Saved().GemConsume, 9);
  EXPECT_EQ(b.menu().gemValue->text(), "9");
  // The speed chosen before the menu opened survives the reload.
  EXPECT_EQ(b.timeScale(), 2.0f);
  b.world.AdvanceRealTime(0.2);
  EXPECT_FALSE(b.MenuOpen());
}

// The fake client lets the test decide when an ad ends and whether it paid, through the flag given
// to Close. The pending state must block a second request while one is showing, and must be
// released when the ad closes without a reward.
TEST(PopupPause, ReloadForAnAdReloadsOnlyOnTheRewardAndOnceAtATime) {
  const std::string placement(AdiveryAd::kRewardPlacement);
  PopupBattle b;
  b.data->saveSystem().SetSaveGameData(Checkpoint("1", 4));
  b.OpenMenu();
  b.ads.Load(placement);
  b.PressMenu("LoadWave/LoadAd");
  b.PressMenu("LoadWave/LoadAd");  // while the first is showing
  EXPECT_EQ(b.ads.showRequests.size(), 1u);
  EXPECT_TRUE(b.menu().adPending());
  // Closed early: nothing reloads, the menu stays; a new ad may be asked for.
  b.ads.Close(placement, false);
  // An unrewarded close must change nothing in the battle, so the wave is still the first.
  EXPECT_EQ(b.manager().waveManager->CurrentWaveIndex(), 0);
  EXPECT_TRUE(b.MenuOpen());
  b.ads.Load(placement);
  b.PressMenu("LoadWave/LoadAd");
  EXPECT_EQ(b.ads.showRequests.size(), 2u);
  b.ads.Close(placement, true);
  EXPECT_EQ(b.manager().waveManager->CurrentWaveIndex(), 4);
  EXPECT_EQ(b.manager().Health(), 7);
  EXPECT_EQ(b.timeScale(), 1.0f);
  EXPECT_EQ(b.data->gem(), 10) << "the ad pays for the reload";
  b.world.AdvanceRealTime(0.2);
  EXPECT_FALSE(b.MenuOpen());

  // The battle is left while the ad shows: the reward finds nothing to reload.
  PopupBattle gone;
  gone.data->saveSystem().SetSaveGameData(Checkpoint("1", 4));
  gone.OpenMenu();
  gone.ads.Load(placement);
  gone.PressMenu("LoadWave/LoadAd");
  // Replaces the battle directly, without the menu's own exit, so the ad request is still
  // outstanding when the scene goes.
  gone.world.LoadScene(kMainUIScene);
  gone.world.StepFrames(2);
  ASSERT_FALSE(gone.InBattle());
  // AdManager lives on the kept object, so the reward still arrives after the battle and its menu
  // are gone and has to cope with that.
  gone.ads.Close(placement, true);
  gone.world.StepFrames(2);
  EXPECT_EQ(gone.world.activeSceneName(), kMainUIScene);
  EXPECT_TRUE(gone.data->saveSystem().loadGameData()) << "the checkpoint is kept";
}

TEST(PopupPause, PictureOfTheMenuAndTheWarning) {
  // The streak of 2 is what makes the later restart press raise the warning; the last argument
  // asks for the renderer.
  PopupBattle b([](UserData& player) { player.countWin = 2; }, true);
  // Skipping ends the test here, so the render pointer is known to be set below.
  if (b.render == nullptr) GTEST_SKIP() << "no headless renderer";
  b.data->saveSystem().SetSaveGameData(Checkpoint("1", 4));
  b.OpenMenu();
  // The loading screen's clouds part on real time, so they go while the menu holds the game.
  EXPECT_TRUE(
      b.world.StepUntil([&] { return !b.manager().loadingView->gameObject().activeSelf(); }, 600));
  std::string error;
  // Checks just that the picture could be written; its content is not compared with anything.
  EXPECT_TRUE(b.render->SaveScreenshot(b.world, "pause_menu_headless.png", &error)) << error;
  b.PressMenu("Restart");
  b.world.AdvanceRealTime(0.4);
  EXPECT_TRUE(b.render->SaveScreenshot(b.world, "streak_warning_headless.png", &error)) << error;
}

}  // namespace
}  // namespace game
