#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/locale/localization.h"
#include "engine/physics/physics2d.h"
#include "engine/render/image.h"
#include "engine/render/render_system.h"
#include "engine/testing/test_world.h"
#include "engine/testing/ui_driver.h"
#include "engine/text/text_renderer.h"
#include "engine/ui/ui_system.h"
#include "game/battle/game_manager.h"
#include "game/battle_ui/game_ui.h"
#include "game/battle_ui/loading_view.h"
#include "game/battle_ui/popup_revive_view.h"
#include "game/battle_ui/reward_screen.h"
#include "game/data/app_data.h"
#include "game/data/player/new_player.h"
#include "game/data/save/save_system.h"
#include "game/scenes/game_scene.h"
#include "game/scenes/main_ui_layout.h"
#include "game/scenes/scene_list.h"
#include "game/services/ad_manager.h"
#include "platform/ads/fake_rewarded_ads.h"
#include "platform/clock/fake_clock.h"
#include "platform/storage/fake_storage.h"
#include "tests/game/battle/battle_fixture.h"

namespace game::testing {

inline constexpr int kScreenWidth = 1920;
inline constexpr int kScreenHeight = 1080;

inline LevelData EndScreenLevel(std::string name, AbilityType abilityReward = AbilityType::None) {
  LevelData level;
  level.nameLevel = std::move(name);
  level.coin = 200;
  level.health = 12;
  level.coinReward = 200;
  level.gemReward = 5;
  level.abilityReward = abilityReward;
  level.map.backgroundScale = {1, 1, 1};
  level.map.PathsList = {MakePath({{-8, 0}, {0, 0}, {8, 0}})};
  WaveData wave;
  // Far off, so no enemy reaches the gate while a test looks at the screens.
  wave.EnemiesWave = {Entry(EnemyType::Orc, 1, 1, 1.0f, 30.0f)};
  level.waves = {wave, wave};
  return level;
}

// The shipped battle scene on level "1" (or the name given) drawn by the headless renderer,
// when this machine can make one, with the string table and a player the test shapes; level
// "2" rewards the dynamite ability. The end screens are opened as the battle opens them.
struct EndScreenBattle {
  GameConfig config;
  platform::FakeStorage storage;
  platform::FakeClock clock;
  platform::FakeRewardedAds ads;
  engine::testing::TestWorld world;
  engine::Input* input = nullptr;
  engine::RenderSystem* render = nullptr;
  engine::Localization* strings = nullptr;
  AppData* data = nullptr;

  explicit EndScreenBattle(const std::function<void(UserData&)>& editPlayer = {},
                           const std::string& level = "1") {
    config.levels.tuorialLevel = EndScreenLevel("0");
    config.levels.Levels = {EndScreenLevel("1"), EndScreenLevel("2", AbilityType::Dinamit)};
    config.levels.revivePrices = {{TypeCurrency::Gem, 10}, {TypeCurrency::Gold, 300}};
    config.enemies.enemies = {MakeEnemyData(EnemyType::Orc, 0.5f, 10, 2, 7)};
    config.gemSprite = "icons/gem";
    config.goldSprite = "icons/gold";
    AbilityData dynamite;
    dynamite.abilityType = AbilityType::Dinamit;
    dynamite.name = "ability_dinamit";
    dynamite.icon = "abilities/dinamit";
    config.abilities.ablities = {dynamite};
    UserData player = CreateNewPlayer(config);
    if (editPlayer) editPlayer(player);
    SaveSystem(storage).SaveData(player);
    input = &world.AddSystem(std::make_unique<engine::Input>());
    world.AddSystem(std::make_unique<engine::Physics2D>(world));
    std::string error;
    if (auto headless = engine::RenderSystem::CreateHeadless(kScreenWidth, kScreenHeight)) {
      render = &world.AddSystem(std::move(headless));
      if (auto text = engine::TextRenderer::Create(error)) world.AddSystem(std::move(text));
    }
    world.AddSystem(std::make_unique<engine::UiSystem>())
        .SetScreenSize({static_cast<float>(kScreenWidth), static_cast<float>(kScreenHeight)});
    auto table = engine::Localization::Load(
        std::string(GATEHOLD_SOURCE_DIR "/") + std::string(engine::Localization::kTablePath),
        error);
    EXPECT_NE(table, nullptr) << error;
    if (table) strings = &world.AddSystem(std::move(table));
    world.scenes().Register(kMainUIScene, BuildMainUIScene);
    world.LoadScene("First", [&](engine::World& w) {
      engine::GameObject& keeper = w.CreateObject("AppData");
      data = &keeper.AddComponent<AppData>(config, storage, clock);
      w.KeepAlive(keeper);
      keeper.AddComponent<AdManager>(ads);
    });
    data->SetCurrentNameLevel(level, false);
    world.LoadScene(kGameScene, BuildGameScene);
    EXPECT_TRUE(world.StepUntil([&] { return manager().loadingView->finished(); }, 600));
    Tap({kScreenWidth / 2.0f, kScreenHeight / 2.0f});  // the loading screen's tap
    // The clouds part on real time; pictures wait for them to go.
    EXPECT_TRUE(
        world.StepUntil([&] { return !manager().loadingView->gameObject().activeSelf(); }, 600));
  }

  GameManager& manager() { return *GameManager::Instance(world); }
  RewardScreen& screen() { return *manager().gameUI->rewardScreen; }
  PopupReviveView& revive() { return *manager().gameUI->popupRevive; }

  // The battle's end as the orchestrator makes it: time stopped, then the hub's screen.
  void EndBattle(bool win, int stars) {
    world.time().SetTimeScale(0.0f);
    manager().gameUI->ShowRewardScreen(win, stars);
    world.StepFrames(2);
  }
  // The gate falls in a normal level: the hub opens the revive offer, which slides in.
  void GateFalls() {
    manager().gameUI->ShowRevivePopup();
    world.AdvanceRealTime(0.5);
  }

  void Tap(engine::Vec2 screen) {
    input->Tap(screen);
    world.StepFrames(2);
  }
  // Where a player's finger presses the element at `path`.
  engine::Vec2 Where(const std::string& path) {
    engine::GameObject* element = world.FindPath(path);
    EXPECT_NE(element, nullptr) << path;
    return element != nullptr ? engine::testing::UiDriver::CentreOf(*element) : engine::Vec2{};
  }
  void Press(const std::string& path) { Tap(Where(path)); }
  bool Shown(const std::string& path) {
    engine::GameObject* object = world.FindPath(path);
    return object != nullptr && object->activeInHierarchy();
  }

  // The screen as drawn now, also written to `file` in the test folder for a person to look at.
  engine::Image Picture(const std::string& file) {
    engine::Image image = render->Capture(world);
    std::string error;
    EXPECT_TRUE(engine::SavePng(image, file, &error)) << error;
    return image;
  }
};

// The colour of one screen point (origin bottom-left, as the interface has it) of a picture.
struct Rgb {
  int r = 0;
  int g = 0;
  int b = 0;
  int brightness() const { return r + g + b; }
};

inline Rgb ColourAt(const engine::Image& image, engine::Vec2 screen) {
  const int x = static_cast<int>(screen.x);
  const int y = image.height - 1 - static_cast<int>(screen.y);
  const std::uint32_t pixel = image.Pixel(x, y);
  return {static_cast<int>(pixel >> 24), static_cast<int>((pixel >> 16) & 0xff),
          static_cast<int>((pixel >> 8) & 0xff)};
}

inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
  return out << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// A lit star's gold: strong red and green, little blue.
inline bool IsStarGold(const Rgb& c) {
  return c.r > 200 && c.g > 150 && c.b < 110;
}
// The dark slot of a star not earned.
inline bool IsDarkSlot(const Rgb& c) {
  return c.brightness() < 200;
}
// The gem's cyan.
inline bool IsGemCyan(const Rgb& c) {
  return c.b > 200 && c.g > 170 && c.r < 170;
}

}  // namespace game::testing
