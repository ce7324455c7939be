// A new player's whole road through the game's scenes on an empty data folder, through the
// real input and interface modules: the start-up screen, the home, the first season's map,
// level "1", its battle won by a scripted player, OK, and back home with the result on the map
// and in the player file. Each screen's picture is written into the test folder.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/key.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/render_system.h"
#include "engine/testing/ui_driver.h"
#include "game/battle/game_manager.h"
#include "game/battle/path_manager.h"
#include "game/battle/tower_manager.h"
#include "game/battle/wave_manager.h"
#include "game/battle_ui/circle_button.h"
#include "game/battle_ui/game_ui.h"
#include "game/battle_ui/loading_view.h"
#include "game/battle_ui/next_wave_view.h"
#include "game/battle_ui/reward_screen.h"
#include "game/home/level_map/level_item_view.h"
#include "game/home/level_map/level_ui.h"
#include "game/home/main_ui.h"
#include "game/home/pre_level/popup_confirm_level.h"
#include "game/home/settings/popup_language.h"
#include "game/home/startup/splash_screen.h"
#include "game/scenes/game_scene.h"
#include "tests/game/battle/tower_battle_fixture.h"
#include "tests/game/home/home_fixture.h"

namespace game {
namespace {

using testing::HomeBoot;

constexpr int kFramesPerLook = 30;
constexpr int kMaxLooks = 2000;

// The battle as the scripted player needs it: its managers and a finger on the screen.
struct BattleHands {
  HomeBoot& boot;
  GameManager* manager = nullptr;
  AppData* data = nullptr;
  TowerManager* towers = nullptr;
  CircleButton* ring = nullptr;

  void Tap(engine::Vec2 screen) {
    boot.input->Tap(screen);
    boot.world.StepFrames(2);
  }
  void TapWorld(engine::Vec3 position) {
    Tap(engine::Camera::main(boot.world)->WorldToScreen(position.xy()));
  }
  void TapSlot(std::size_t slot) {
    Tap(engine::testing::UiDriver::CentreOf(ring->buttons[slot]->gameObject()));
  }
  TowerZone& Zone(std::size_t index) { return *towers->GetTowerZoneManager()->towerZones()[index]; }
  void Build(std::size_t zone, std::size_t slot) {
    TapWorld(Zone(zone).transform().position());
    TapSlot(slot);
    TapSlot(slot);
  }
};

// Whether something bright is drawn at the centre of `element` on screen: not the dimmed
// backdrop of a popup, not an empty screen.
bool Shows(const engine::Image& picture, engine::GameObject& element) {
  const engine::Vec2 centre = engine::testing::UiDriver::CentreOf(element);
  const std::uint32_t pixel =
      picture.Pixel(static_cast<int>(centre.x), picture.height - 1 - static_cast<int>(centre.y));
  const auto channel = [pixel](int shift) { return static_cast<int>((pixel >> shift) & 0xFF); };
  return channel(24) + channel(16) + channel(8) > 300;
}

TEST(HomeFlow, ANewPlayerStartsWinsLevelOneAndFindsLevelTwoOpen) {
  // Every screen on the road finds its art and its texts: no error is logged on the way.
  std::vector<std::string> errors;
  const engine::Subscription listening =
      engine::Log::Listen([&errors](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
      });
  HomeBoot boot(testing::ShippedConfig(), /*draw=*/true);
  // Relative names land in the test folder of the build tree.
  const std::string folder;
  boot.Start();
  SplashScreen& splash = *boot.world.FindObjectOfType<SplashScreen>();
  PopupLanguage& language = *splash.popupLanguage;
  boot.world.AdvanceRealTime(2.1);
  ASSERT_TRUE(splash.buttonShown());
  ASSERT_TRUE(language.gameObject().activeInHierarchy()) << "no language stored yet";
  const engine::Image start = boot.Capture(folder + "home_flow_start.png");
  EXPECT_TRUE(Shows(start, language.LanguageButton("fa")->gameObject()));
  boot.Tap(language.LanguageButton("en")->gameObject());
  EXPECT_EQ(language.highlighted(), "en");
  boot.Tap(language.closeButton->gameObject());
  boot.world.AdvanceRealTime(0.4);
  const engine::SpriteStore& sprites = boot.world.GetSystem<engine::RenderSystem>()->sprites();
  const int rastersBeforeTheHome = sprites.rasterCount();
  boot.Tap(splash.tapToStartButton->gameObject());
  boot.world.StepFrames(2);
  ASSERT_EQ(boot.world.activeSceneName(), kMainUIScene);

  MainUI& home = *MainUI::Instance(boot.world);
  boot.world.AdvanceRealTime(home.transitionDuration);
  const engine::Image homePicture = boot.Capture(folder + "home_flow_home.png");
  EXPECT_EQ(sprites.rasterCount(), rastersBeforeTheHome)
      << "the start-up screen's wait left art of the home's first screen to rasterise";
  EXPECT_TRUE(Shows(homePicture, home.seasonItems[0]->seasonButton->gameObject()));
  boot.Tap(home.seasonItems[0]->seasonButton->gameObject());
  boot.world.AdvanceRealTime(MainUI::kMapFillDelay + 0.4);
  LevelUI& map = *home.levelUI;
  ASSERT_FALSE(map.levelItems().empty());
  LevelItemView& first = *map.levelItems()[0];
  ASSERT_TRUE(first.gameObject().activeSelf());
  boot.Capture(folder + "home_flow_map.png");
  boot.Tap(first.levelButton->gameObject());
  PopupConfirmLevel& preLevel = *home.popupConfirmLevel;
  boot.world.AdvanceRealTime(0.3);
  ASSERT_TRUE(preLevel.shown());
  EXPECT_EQ(preLevel.titleText->text(), "Start Level 1");
  boot.Capture(folder + "home_flow_pre_level.png");
  boot.Tap(preLevel.playButton->gameObject());
  boot.world.StepFrames(2);
  ASSERT_EQ(boot.world.activeSceneName(), kGameScene);

  GameManager& manager = *GameManager::Instance(boot.world);
  ASSERT_TRUE(boot.world.StepUntil([&] { return manager.loadingView->finished(); }, 600));
  BattleHands hands{boot, &manager, &boot.data(), manager.towerManager.get(),
                    manager.circleButton.get()};
  hands.Tap({640, 360});  // the loading screen's tap
  testing::ScriptedPlayerOf<BattleHands> player(hands);
  player.Spend();
  NextWaveView* marker = manager.pathManager->GetNextWaveByIndex(0);
  ASSERT_NE(marker, nullptr);
  hands.Tap(engine::testing::UiDriver::CentreOf(marker->waveStartButton->gameObject()));
  boot.input->KeyPressed(engine::Key::F);
  boot.world.StepFrames(1);
  boot.input->KeyReleased(engine::Key::F);
  GameUI& ui = *manager.gameUI;
  for (int look = 0; look < kMaxLooks && ui.rewardScreenRequests() == 0; ++look) {
    boot.world.StepFrames(kFramesPerLook);
    player.Spend();
  }
  ASSERT_EQ(ui.rewardScreenRequests(), 1);
  ASSERT_TRUE(ui.lastWin());
  RewardScreen& reward = *ui.rewardScreen;
  boot.world.AdvanceRealTime(RewardScreen::kGiftCloseDelay + 0.1);
  if (reward.parentEmpireGift && reward.parentEmpireGift->activeInHierarchy()) {
    boot.Tap(reward.closeEmpireGiftButton->gameObject());
  }
  boot.Capture(folder + "home_flow_reward.png");
  boot.Tap(reward.okButton->gameObject());
  boot.world.StepFrames(2);
  ASSERT_EQ(boot.world.activeSceneName(), kMainUIScene);

  MainUI& back = *MainUI::Instance(boot.world);
  boot.Tap(back.seasonItems[0]->seasonButton->gameObject());
  boot.world.AdvanceRealTime(MainUI::kMapFillDelay + 0.4);
  const LevelUI& after = *back.levelUI;
  ASSERT_GE(after.levelItems().size(), 2u);
  EXPECT_GT(after.levelItems()[0]->star(), 0) << "level 1 shows its stars";
  EXPECT_TRUE(after.levelItems()[1]->gameObject().activeSelf()) << "level 2 is open";
  EXPECT_EQ(after.levelItems()[1]->animator->currentState(), LevelItemView::kCurrentState);
  boot.Capture(folder + "home_flow_map_after.png");

  const UserData saved = boot.SavedPlayer();
  ASSERT_EQ(saved.starLevels.size(), 1u);
  EXPECT_GT(saved.starLevels[0], 0);
  EXPECT_EQ(saved.Language, "en");
  EXPECT_TRUE(errors.empty()) << errors.size() << " errors, the first: " << errors.front();
}

}  // namespace
}  // namespace game
