#pragma once

// The shipped "Game" scene over the shipped configuration, with a player who taps through the
// real input and interface modules: zones and towers on the map, the ring's slots on screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/key.h"
#include "engine/locale/localization.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/testing/test_world.h"
#include "engine/testing/ui_driver.h"
#include "engine/text/text_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "game/battle/base_tower.h"
#include "game/battle/game_manager.h"
#include "game/battle/path_manager.h"
#include "game/battle/tower_manager.h"
#include "game/battle/wave_manager.h"
#include "game/battle_ui/ability_panel.h"
#include "game/battle_ui/circle_button.h"
#include "game/battle_ui/game_ui.h"
#include "game/battle_ui/loading_view.h"
#include "game/battle_ui/next_wave_view.h"
#include "game/battle_ui/panel_consumable_ability.h"
#include "game/data/app_data.h"
#include "game/data/config/load_game_config.h"
#include "game/data/player/new_player.h"
#include "game/data/save/save_system.h"
#include "game/scenes/game_scene.h"
#include "game/scenes/main_ui_layout.h"
#include "game/scenes/scene_list.h"
#include "platform/clock/fake_clock.h"
#include "platform/storage/fake_storage.h"
#include "tests/game/battle/battle_fixture.h"

namespace game::testing {

struct TowerBattle {
  // `editConfig`, `editPlayer` and `editFiles` (the data folder) shape the battle before it
  // boots; with `dungeon`, `level` names a dungeon.
  explicit TowerBattle(const std::string& level = "1",
                       const std::function<void(GameConfig&)>& editConfig = {},
                       const std::function<void(UserData&)>& editPlayer = {}, bool draw = false,
                       const std::function<void(platform::FakeStorage&)>& editFiles = {},
                       bool dungeon = false) {
    GameConfigResult loaded =
        LoadGameConfig(std::filesystem::path(GATEHOLD_SOURCE_DIR) / "assets" / "config");
    EXPECT_TRUE(loaded.config.has_value());
    config = std::move(*loaded.config);
    if (editConfig) editConfig(config);
    UserData player = CreateNewPlayer(config);
    if (editPlayer) editPlayer(player);
    SaveSystem(storage).SaveData(player);
    if (editFiles) editFiles(storage);
    // The reward screen's OK leaves for the home scene, as in the game.
    world.scenes().Register(kMainUIScene, BuildMainUIScene);
    input = &world.AddSystem(std::make_unique<engine::Input>());
    world.AddSystem(std::make_unique<engine::Physics2D>(world));
    if (draw) {
      if (auto headless = engine::RenderSystem::CreateHeadless(1280, 720)) {
        render = &world.AddSystem(std::move(headless));
        std::string error;
        if (auto text = engine::TextRenderer::Create(error)) world.AddSystem(std::move(text));
        // A picture shows the player's texts, as the game writes them.
        if (auto strings = engine::Localization::Load(
                (std::filesystem::path(GATEHOLD_SOURCE_DIR) / engine::Localization::kTablePath)
                    .string(),
                error))
          world.AddSystem(std::move(strings));
      }
    }
    // The interface sees the camera's screen, as the render system tells it in the game.
    world.AddSystem(std::make_unique<engine::UiSystem>()).SetScreenSize({1280.0f, 720.0f});
    data = &testing::LoadBattle(world, config, storage, clock, level, dungeon);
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
  // A press on an interface button where the player sees it.
  void Press(const engine::Ref<engine::Button>& button) {
    ASSERT_TRUE(button);
    Tap(engine::testing::UiDriver::CentreOf(button->gameObject()));
  }
  // A short hold of F: the battle runs at the developer's fast-forward speed from then on.
  void FastForward() {
    input->KeyPressed(engine::Key::F);
    world.StepFrames(1);
    input->KeyReleased(engine::Key::F);
    world.StepFrames(1);
  }
  // The player file read afresh from the data folder, as the next launch reads it.
  UserData SavedPlayer() { return SaveSystem(storage).LoadData(config); }
  TowerZone& Zone(std::size_t index) { return *towers->GetTowerZoneManager()->towerZones()[index]; }
  // Taps the first wave's marker.
  void TapFirstMarker() {
    NextWaveView* marker = manager->pathManager->GetNextWaveByIndex(0);
    ASSERT_NE(marker, nullptr);
    Tap(engine::testing::UiDriver::CentreOf(marker->waveStartButton->gameObject()));
    ASSERT_TRUE(manager->waveManager->isRunWave());
  }
  // Taps the first wave's marker; in a new player's first level the battle then stands still
  // while the consumables bag unlocks, and this waits for it as the player does (real time).
  void StartFirstWave() {
    TapFirstMarker();
    const PanelConsumableAbility* bag = manager->gameUI->abilityPanel->panelConsumableAbility.get();
    for (int step = 0; step < 100 && bag != nullptr && bag->unlocking(); ++step) {
      world.AdvanceRealTime(0.1);
    }
    ASSERT_TRUE(bag == nullptr || !bag->unlocking());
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

// Distance from a point to the nearest stretch of any path.
inline float DistanceToRoad(const PathManager& paths, engine::Vec2 at) {
  float best = std::numeric_limits<float>::max();
  for (int p = 1; p <= paths.pathCount(); ++p) {
    const auto& points = paths.GetPaths(p);
    for (std::size_t i = 1; i < points.size(); ++i) {
      const engine::Vec2 a = points[i - 1];
      const engine::Vec2 ab = points[i] - a;
      const float t = std::clamp(
          ((at.x - a.x) * ab.x + (at.y - a.y) * ab.y) / std::max(ab.SquaredLength(), 1e-6f), 0.0f,
          1.0f);
      best = std::min(best, engine::Distance(at, a + ab * t));
    }
  }
  return best;
}

// A player who taps through the ring: archers on the zones nearest the road whenever the coins
// allow and, with `upgrade`, first the next level of every standing archer the ring offers.
// `Battle` gives the battle's managers (`manager`, `data`, `towers`, `ring`) and taps
// (`TapWorld`, `TapSlot`, `Build`), as TowerBattle does.
template <class Battle>
class ScriptedPlayerOf {
 public:
  explicit ScriptedPlayerOf(Battle& battle, bool upgrade = false)
      : battle_(battle), upgrade_(upgrade) {
    const auto& zones = battle.towers->GetTowerZoneManager()->towerZones();
    for (std::size_t i = 0; i < zones.size(); ++i)
      order_.push_back(i);
    const PathManager& paths = *battle.manager->pathManager;
    std::sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
      return DistanceToRoad(paths, zones[a]->transform().position().xy()) <
             DistanceToRoad(paths, zones[b]->transform().position().xy());
    });
  }

  void Spend() {
    const TowerData* archer = battle_.data->GetTowerData(TowerType::Archer);
    ASSERT_NE(archer, nullptr);
    if (upgrade_) {
      // A copy: the list is the tower manager's and a tap may change it.
      const std::vector<engine::Ref<BaseTower>> towers = battle_.towers->Towers();
      for (const engine::Ref<BaseTower>& ref : towers) {
        BaseTower* tower = ref.get();
        if (tower == nullptr || tower->CurrentIndexLevel() != 0) continue;
        if (battle_.manager->Coin() < archer->coin) break;
        battle_.TapWorld(tower->restPosition());
        if (!battle_.ring->isShow() || battle_.ring->towerDatas().empty()) continue;
        battle_.TapSlot(0);
        battle_.TapSlot(0);
        if (ref && ref->CurrentIndexLevel() == 1) ++upgrades_;
      }
    }
    while (next_ < order_.size() && battle_.manager->Coin() >= archer->coin) {
      battle_.Build(order_[next_++], 0);
    }
  }
  int upgrades() const { return upgrades_; }

 private:
  Battle& battle_;
  bool upgrade_;
  std::vector<std::size_t> order_;
  std::size_t next_ = 0;
  int upgrades_ = 0;
};

using ScriptedPlayer = ScriptedPlayerOf<TowerBattle>;

}  // namespace game::testing
