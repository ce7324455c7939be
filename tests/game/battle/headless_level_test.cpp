/*
 * Plays one level end to end without a window. The config is read from the source tree, a world
 * with input, physics and, where available, rendering is built around fake storage and a fake
 * clock, and taps drive the UI. The test steps the world until a condition holds, then reads the
 * managers and the UI counters. Stages that later ones depend on are ASSERTs, so a failure there
 * ends the test at once.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/input/input.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/testing/test_world.h"
#include "engine/testing/ui_driver.h"
#include "game/battle/enemy_manager.h"
#include "game/battle/game_manager.h"
#include "game/battle/path_manager.h"
#include "game/battle/wave_manager.h"
#include "game/battle_ui/game_ui.h"
#include "game/battle_ui/loading_view.h"
#include "game/battle_ui/next_wave_view.h"
#include "game/data/app_data.h"
#include "game/data/config/load_game_config.h"
#include "game/scenes/game_scene.h"
#include "platform/clock/fake_clock.h"
#include "platform/storage/fake_storage.h"
#include "tests/game/battle/battle_fixture.h"

namespace game {
namespace {

// Level "1" from the shipped configuration, played with no towers: the player taps to start,
// taps the marker, and the enemies walk to the gate until it falls.
TEST(GameManager, AWholeLevelWithoutTowersEndsAtTheFallenGate) {
  GameConfigResult loaded =
      LoadGameConfig(std::filesystem::path(GATEHOLD_SOURCE_DIR) / "assets" / "config");
  ASSERT_TRUE(loaded.config.has_value());
  // Locals are destroyed in reverse order, so the config, storage and clock handed to LoadBattle
  // outlive the world declared after them.
  platform::FakeStorage storage;
  platform::FakeClock clock;
  engine::testing::TestWorld world;
  auto& input = world.AddSystem(std::make_unique<engine::Input>());
  world.AddSystem(std::make_unique<engine::Physics2D>(world));
  // Stays null when no headless renderer can be created; the level is then still played and just
  // the screenshot checks are skipped.
  engine::RenderSystem* render = nullptr;
  if (auto headless = engine::RenderSystem::CreateHeadless(1280, 720)) {
    render = &world.AddSystem(std::move(headless));
  }
  testing::LoadBattle(world, *loaded.config, storage, clock, "1");
  GameManager& manager = *GameManager::Instance(world);

  ASSERT_TRUE(world.StepUntil([&] { return manager.loadingView->finished(); }, 600));
  input.Tap({640, 360});
  world.StepFrames(2);
  NextWaveView* marker = manager.pathManager->GetNextWaveByIndex(0);
  ASSERT_TRUE(marker->shown());
  const engine::Vec2 at =
      engine::testing::UiDriver::CentreOf(marker->waveStartButton->gameObject());
  input.Tap(at);
  world.StepFrames(2);
  ASSERT_TRUE(manager.waveManager->isRunWave()) << "the marker tap starts the first wave";
  // A new player's first level: the battle stands still while the consumables bag unlocks.
  EXPECT_EQ(world.time().timeScale(), 0.0f);
  // Real time has to be advanced here, since scaled time stands still at a time scale of 0.
  world.AdvanceRealTime(4.5);
  EXPECT_EQ(world.time().timeScale(), 1.0f);

  bool pictured = false;
  const bool fell = world.StepUntil(
      [&] {
        if (!pictured && manager.enemyManager->Enemies().size() >= 4 && render != nullptr) {
          std::string error;
          EXPECT_TRUE(render->SaveScreenshot(world, "battle_headless_level.png", &error)) << error;
          pictured = true;
        }
        // Either ending stops the stepping, so a wrong reward screen is reported by the counts
        // below rather than by running through all 36,000 steps.
        return manager.gameUI->revivePopupRequests() > 0 ||
               manager.gameUI->rewardScreenRequests() > 0;
      },
      60 * 60 * 10);
  ASSERT_TRUE(fell);
  EXPECT_EQ(manager.gameUI->revivePopupRequests(), 1);
  EXPECT_EQ(manager.gameUI->rewardScreenRequests(), 0);
  EXPECT_EQ(manager.Health(), 0);
  EXPECT_EQ(world.time().timeScale(), 0.0f) << "play holds while the revive is offered";
  if (render != nullptr) {
    EXPECT_TRUE(pictured);
  }
}

}  // namespace
}  // namespace game
