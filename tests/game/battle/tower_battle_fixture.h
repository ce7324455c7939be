#pragma once

// The shipped "Game" scene over the shipped configuration, with a player who taps through the
// real input and interface modules: zones and towers on the map, the ring's slots on screen.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/input/input.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/testing/test_world.h"
#include "engine/testing/ui_driver.h"
#include "engine/text/text_renderer.h"
#include "engine/ui/ui_system.h"
#include "game/battle/game_manager.h"
#include "game/battle/path_manager.h"
#include "game/battle/tower_manager.h"
#include "game/battle/wave_manager.h"
#include "game/battle_ui/circle_button.h"
#include "game/battle_ui/loading_view.h"
#include "game/battle_ui/next_wave_view.h"
#include "game/data/app_data.h"
#include "game/data/config/load_game_config.h"
#include "game/data/player/new_player.h"
#include "game/data/save/save_system.h"
#include "game/scenes/game_scene.h"
#include "platform/clock/fake_clock.h"
#include "platform/storage/fake_storage.h"
#include "tests/game/battle/battle_fixture.h"

namespace game::testing {

struct TowerBattle {
  // `editConfig` and `editPlayer` shape the battle before it boots.
  explicit TowerBattle(const std::string& level = "1",
                       const std::function<void(GameConfig&)>& editConfig = {},
                       const std::function<void(UserData&)>& editPlayer = {}, bool draw = false) {
    GameConfigResult loaded =
        LoadGameConfig(std::filesystem::path(GATEHOLD_SOURCE_DIR) / "assets" / "config");
    EXPECT_TRUE(loaded.config.has_value());
    config = std::move(*loaded.config);
    if (editConfig) editConfig(config);
    UserData player = CreateNewPlayer(config);
    if (editPlayer) editPlayer(player);
    SaveSystem(storage).SaveData(player);
    input = &world.AddSystem(std::make_unique<engine::Input>());
    world.AddSystem(std::make_unique<engine::Physics2D>(world));
    if (draw) {
      if (auto headless = engine::RenderSystem::CreateHeadless(1280, 720)) {
        render = &world.AddSystem(std::move(headless));
        std::string error;
        if (auto text = engine::TextRenderer::Create(error)) world.AddSystem(std::move(text));
      }
    }
    // The interface sees the camera's screen, as the render system tells it in the game.
    world.AddSystem(std::make_unique<engine::UiSystem>()).SetScreenSize({1280.0f, 720.0f});
    data = &testing::LoadBattle(world, config, storage, clock, level);
    manager = GameManager::Instance(world);
    EXPECT_TRUE(world.StepUntil([&] { return manager->loadingView->finished(); }, 600));
    Tap({640, 360});  // the loading screen's tap
    towers = manager->towerManager.get();
    ring = manager->circleButton.get();
  }

  void Tap(engine::Vec2 screen) {
    input->Tap(screen);
    world.StepFrames(2);
  }
  void TapWorld(engine::Vec3 position) {
    Tap(engine::Camera::main(world)->WorldToScreen(position.xy()));
  }
  void TapSlot(std::size_t slot) {
    Tap(engine::testing::UiDriver::CentreOf(ring->buttons[slot]->gameObject()));
  }
  TowerZone& Zone(std::size_t index) { return *towers->GetTowerZoneManager()->towerZones()[index]; }
  void StartFirstWave() {
    NextWaveView* marker = manager->pathManager->GetNextWaveByIndex(0);
    ASSERT_NE(marker, nullptr);
    Tap(engine::Camera::main(world)->WorldToScreen(marker->transform().position().xy()));
    ASSERT_TRUE(manager->waveManager->isRunWave());
  }
  // Builds the ring's slot `slot` on zone `zone` with two taps.
  void Build(std::size_t zone, std::size_t slot) {
    TapWorld(Zone(zone).transform().position());
    TapSlot(slot);
    TapSlot(slot);
  }

  GameConfig config;
  platform::FakeStorage storage;
  platform::FakeClock clock;
  engine::testing::TestWorld world;
  engine::Input* input = nullptr;
  engine::RenderSystem* render = nullptr;
  AppData* data = nullptr;
  GameManager* manager = nullptr;
  TowerManager* towers = nullptr;
  CircleButton* ring = nullptr;
};

}  // namespace game::testing
