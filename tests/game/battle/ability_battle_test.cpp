// Deck abilities in the shipped battle: the bar's buttons, aiming at roads through the real
// input path, the checkpoint, and a picture of the abilities at work.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/testing/ui_driver.h"
#include "game/battle/base_ability.h"
#include "game/battle/battle_layers.h"
#include "game/battle/camera_adjust.h"
#include "game/battle/enemy_manager.h"
#include "game/battle_ui/ability_panel.h"
#include "game/battle_ui/game_ui.h"
#include "game/battle_ui/top_button_action.h"
#include "tests/game/battle/tower_battle_fixture.h"

namespace game {
namespace {

using testing::TowerBattle;

const std::vector<AbilityType> kFive = {AbilityType::Ballon, AbilityType::Dinamit,
                                        AbilityType::Fire, AbilityType::portal,
                                        AbilityType::SlowZone};

void FiveAbilities(UserData& player) {
  player.takenAbilities = kFive;
  player.selectAbilities = kFive;
  player.GemCollect = 100;
}

struct AbilityBattle : TowerBattle {
  explicit AbilityBattle(bool draw = false) : TowerBattle("1", {}, FiveAbilities, draw) {}

  GameUI& ui() { return *manager->gameUI; }
  AbilityPanel& panel() { return *ui().abilityPanel; }
  AbilityButton& ButtonOf(AbilityType type) {
    for (const auto& button : panel().abilityButtons()) {
      if (button->abilityType() == type) return *button;
    }
    ADD_FAILURE() << "no button";
    return *panel().abilityButtons().front();
  }
  BaseAbility& AbilityOf(AbilityType type) {
    for (const auto& ability : manager->activeAbilities()) {
      if (ability->abilityType() == type) return *ability;
    }
    ADD_FAILURE() << "no ability";
    return *manager->activeAbilities().front();
  }
  // Full energy and every cooldown over, as after a long wait.
  void Ready() {
    ui().SetFullEnergy();
    std::vector<AbilityDataSave> over;
    for (AbilityType type : kFive)
      over.push_back({type, 1000.0f});
    ui().SetTimeAbilities(over);
    world.StepFrames(3);
  }
  // A point on the first road, `t` of the way from its start to its second point.
  engine::Vec2 OnRoad(float t, int path = 1) {
    const auto& points = manager->pathManager->GetPaths(path);
    return points[0] + (points[1] - points[0]) * t;
  }
  // Taps the button, then `target` on the map.
  void Place(AbilityType type, engine::Vec2 target) {
    Press(ButtonOf(type).button);
    TapWorld({target.x, target.y, 0});
  }
};

TEST(AbilityPanel, TheFiveButtonsCoolDownAndTheEnergyFillsOnceTheFirstWaveRuns) {
  AbilityBattle b;
  ASSERT_EQ(b.panel().abilityButtons().size(), 5u);
  ASSERT_EQ(b.manager->activeAbilities().size(), 5u);
  EXPECT_EQ(b.panel().energyBarUI->energyText->text(), "0/10");
  b.world.StepFrames(120);
  EXPECT_EQ(b.panel().energyBarUI->energyText->text(), "0/10") << "time waits for a marker";
  for (const auto& button : b.panel().abilityButtons())
    EXPECT_FALSE(button->button->interactable());
  b.StartFirstWave();
  b.world.StepFixed(50 * 4 + 5);  // a little over four seconds: two units
  EXPECT_EQ(b.panel().EnergyCount(), 2);
  for (const auto& ability : b.manager->activeAbilities())
    EXPECT_FALSE(ability->gameObject().activeSelf()) << "hidden until aimed";
}

TEST(GameManager, ARoadPressPlacesTheAimedAbilitySpendsItsCostAndRestartsItsCooldown) {
  AbilityBattle b;
  b.StartFirstWave();
  b.Ready();
  AbilityButton& button = b.ButtonOf(AbilityType::Dinamit);
  BaseAbility& dynamite = b.AbilityOf(AbilityType::Dinamit);
  ASSERT_TRUE(button.button->interactable());
  b.Press(button.button);
  EXPECT_TRUE(button.highlighted());
  EXPECT_TRUE(b.manager->IsSelectedAbility.Value());

  // Beside the roads (on open grass, clear of the interface): still aimed.
  engine::Camera& eye = *engine::Camera::main(b.world);
  const engine::Vec2 off = eye.ScreenToWorld({580.0f, 235.0f});
  ASSERT_GT(testing::DistanceToRoad(*b.manager->pathManager, off), 1.0f);
  b.TapWorld({off.x, off.y, 0});
  EXPECT_TRUE(b.manager->IsSelectedAbility.Value());
  EXPECT_FALSE(dynamite.isActive());

  // On the interface, with a road beneath it: nothing.
  const engine::Vec3 eyeAt = eye.transform().position();
  b.manager->cameraFix->SetActive(false);
  const engine::Vec2 road = b.OnRoad(0.5f);
  const engine::Vec2 bar = engine::testing::UiDriver::CentreOf(b.panel().energyBarUI->gameObject());
  const engine::Vec2 shift = road - eye.ScreenToWorld(bar);
  eye.transform().SetPosition(eyeAt + engine::Vec3{shift.x, shift.y, 0});
  ASSERT_NE(
      b.world.GetSystem<engine::Physics2D>()->OverlapPoint(eye.ScreenToWorld(bar), kRoadLayerMask),
      nullptr);
  b.Tap(bar);
  EXPECT_TRUE(b.manager->IsSelectedAbility.Value());
  EXPECT_FALSE(dynamite.isActive());
  eye.transform().SetPosition(eyeAt);
  b.manager->cameraFix->SetActive(true);

  // On a road: placed there, paid for, cooling.
  b.TapWorld({road.x, road.y, 0});
  EXPECT_TRUE(dynamite.isActive());
  EXPECT_NEAR(dynamite.transform().position().x, road.x, 0.05f);
  EXPECT_NEAR(dynamite.transform().position().y, road.y, 0.05f);
  EXPECT_FALSE(b.manager->IsSelectedAbility.Value());
  EXPECT_FALSE(button.highlighted());
  EXPECT_EQ(b.panel().EnergyCount(), 10 - button.Energy());
  EXPECT_TRUE(button.isTimerActive());
  EXPECT_LT(button.GetTime(), 0.1f);
  EXPECT_FALSE(button.button->interactable());
}

TEST(GameManager, EnergyAndCooldownsComeBackOnRebuiltButtonsWhenTheWaveIsReloaded) {
  AbilityBattle b;
  b.StartFirstWave();
  b.Ready();
  b.Place(AbilityType::Fire, b.OnRoad(0.6f));
  ASSERT_TRUE(b.AbilityOf(AbilityType::Fire).isActive());
  b.world.StepFixed(105);  // a little over one unit's time
  // The second wave begins: its start is what a checkpoint keeps.
  b.Press(b.ui().nextWaveButton);
  ASSERT_EQ(b.manager->waveManager->CurrentWaveIndex(), 1);
  b.world.StepFrames(2);
  b.Press(b.ui().topButtonAction->saveButton);
  const std::optional<SaveGameData> saved = b.data->saveSystem().loadGameData();
  ASSERT_TRUE(saved);
  const int energy = saved->energy;
  const std::vector<AbilityDataSave> times = saved->timeAbilities;
  EXPECT_EQ(energy, 10 - b.ButtonOf(AbilityType::Fire).Energy() + 1);
  ASSERT_EQ(times.size(), 5u);
  const auto fire = std::find_if(times.begin(), times.end(), [](const AbilityDataSave& t) {
    return t.abilityType == AbilityType::Fire;
  });
  ASSERT_NE(fire, times.end());
  EXPECT_NEAR(fire->timeSlider, 2.1f, 0.05f) << "the fire was cooling at the wave's start";

  // Play on: the energy fills, the cooldowns run.
  b.world.StepFixed(150);
  ASSERT_NE(b.panel().EnergyCount(), energy);
  const AbilityButton* before = &b.ButtonOf(AbilityType::Fire);

  b.Press(b.ui().topButtonAction->settingButton);
  b.world.AdvanceRealTime(0.2);
  engine::GameObject* reload = b.world.FindPath("PauseCanvas/PopupPause/Panel/LoadWave/LoadGem");
  ASSERT_NE(reload, nullptr);
  b.Tap(engine::testing::UiDriver::CentreOf(*reload));
  b.world.StepFrames(1);
  EXPECT_NE(&b.ButtonOf(AbilityType::Fire), before) << "the buttons are made anew";
  EXPECT_EQ(b.panel().EnergyCount(), energy);
  // The menu resumes play as it closes, so the restored cooldowns may have run a step on.
  const std::vector<AbilityDataSave> restored = b.panel().GetTimeAbilities();
  ASSERT_EQ(restored.size(), times.size());
  for (std::size_t i = 0; i < times.size(); ++i) {
    EXPECT_EQ(restored[i].abilityType, times[i].abilityType);
    EXPECT_NEAR(restored[i].timeSlider, times[i].timeSlider, 0.05f);
  }
  EXPECT_FALSE(b.AbilityOf(AbilityType::Fire).isActive()) << "the reload ends every ability";
}

TEST(GameManager, PictureOfTheBalloonTheFireAndTheSlowZoneAmongEnemies) {
  AbilityBattle b(true);
  if (b.render == nullptr) GTEST_SKIP() << "no headless renderer";
  b.StartFirstWave();
  // Until the first enemies are well along the first road.
  ASSERT_TRUE(b.world.StepUntil(
      [&] {
        for (const auto& enemy : b.manager->enemyManager->Enemies()) {
          if (enemy && enemy->transform().position().x > b.OnRoad(0.35f).x) return true;
        }
        return false;
      },
      6000));
  b.Ready();
  const engine::Vec2 fire = b.OnRoad(0.55f);
  const engine::Vec2 zone = b.OnRoad(0.8f);
  b.Place(AbilityType::Fire, fire);
  b.Place(AbilityType::SlowZone, zone);
  b.ui().SetFullEnergy();
  b.world.StepFrames(1);
  b.Place(AbilityType::Ballon, b.OnRoad(0.45f));
  b.world.StepFixed(40);
  for (AbilityType type : {AbilityType::Fire, AbilityType::SlowZone, AbilityType::Ballon})
    EXPECT_TRUE(b.AbilityOf(type).isActive());
  const engine::Image picture = b.render->Capture(b.world);
  std::string error;
  EXPECT_TRUE(engine::SavePng(picture, "abilities_headless.png", &error)) << error;
  // The fire patch's flames show orange around where it was placed (enemies may stand in
  // front of part of it).
  engine::Camera& eye = *engine::Camera::main(b.world);
  const engine::Vec2 at = eye.WorldToScreen(fire);
  int orange = 0;
  for (int dy = -40; dy <= 40; ++dy) {
    for (int dx = -40; dx <= 40; ++dx) {
      const int x = static_cast<int>(at.x) + dx;
      const int y = picture.height - 1 - static_cast<int>(at.y) + dy;
      if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) continue;
      const std::uint32_t pixel = picture.Pixel(x, y);
      const int red = static_cast<int>(pixel >> 24);
      const int green = static_cast<int>((pixel >> 16) & 0xff);
      const int blue = static_cast<int>((pixel >> 8) & 0xff);
      if (red > 200 && green > 90 && green < 200 && blue < 100) ++orange;
    }
  }
  EXPECT_GT(orange, 300);
}

}  // namespace
}  // namespace game
