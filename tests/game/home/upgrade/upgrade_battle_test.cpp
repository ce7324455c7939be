// What the upgrade screen buys reaches the battle, through the real input path: a tower step
// and a deck edited on the deck tab, then level "1" played from the map.

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/camera.h"
#include "engine/testing/ui_driver.h"
#include "game/battle/base_tower.h"
#include "game/battle/game_manager.h"
#include "game/battle/tower_manager.h"
#include "game/battle_ui/ability_button.h"
#include "game/battle_ui/ability_panel.h"
#include "game/battle_ui/circle_button.h"
#include "game/battle_ui/game_ui.h"
#include "game/battle_ui/loading_view.h"
#include "game/home/level_map/level_item_view.h"
#include "game/home/pre_level/popup_confirm_level.h"
#include "game/home/upgrade/item_upgrade_turret_level.h"
#include "game/home/upgrade/popup_deck_ui.h"
#include "game/home/upgrade/upgrade_item.h"
#include "game/scenes/game_scene.h"
#include "tests/game/home/upgrade/upgrade_fixture.h"

namespace game {
namespace {

using testing::UpgradeBoot;

// Runs one purchase and one deck change through the home, then plays on in the same world, so the
// battle sees what the home stored. The ASSERTs guard stages that the later taps depend on.
TEST(UpgradeBattle, TheArchersBoughtDamageAndTheDeckFromTheDeckTabReachLevelOne) {
  UpgradeBoot u([](UserData& player) {
    player.takenAbilities = {AbilityType::Dinamit, AbilityType::Fire};
    // One bought slot gives the deck two open ones. The dynamite fills the first, and without the
    // purchase the fire would find no free slot.
    player.numberOfBuyAbilitySlot = 1;
  });
  u.Open();
  UpgradeTowerTab& towers = u.towers();
  // The level has to be selected first, because the search below accepts only active rows.
  u.Tap(towers.turretLevels[0]->levelButton->gameObject());
  u.Settle();
  UpgradeItem* damage = nullptr;
  for (const auto& row : towers.upgradeItems) {
    if (row && row->gameObject().activeSelf() && row->typeUpgrade() == TypeUpgrade::Damage) {
      damage = row.get();
    }
  }
  ASSERT_NE(damage, nullptr);
  u.Tap(damage->itemButton->gameObject());
  u.Tap(towers.upgradeButton->gameObject());
  // The fixture's 100 gold pays for exactly one damage step, so a zero balance shows that the step
  // was bought.
  ASSERT_EQ(u.boot.data().coin(), 0);

  u.OpenTab(UpgradeScreen::kDeckTab);
  engine::Button* fire = u.deck().GetAbilityButton(AbilityType::Fire);
  ASSERT_NE(fire, nullptr);
  // Tapping the ability opens the deck popup, and the equip button can be tapped once that has
  // settled.
  u.Tap(fire->gameObject());
  u.Settle();
  u.Tap(u.deck().popupDeckUI->equipButton->gameObject());
  u.Settle();
  // Order matters in both comparisons: the dynamite was in the deck already and the fire is added
  // behind it.
  const std::vector<AbilityType> deck = {AbilityType::Dinamit, AbilityType::Fire};
  ASSERT_EQ(u.boot.data().userData().selectAbilities, deck);
  // The upgrade screen has to slide away before the level buttons of the map can take taps.
  u.Tap(u.screen->backButton->gameObject());
  u.Settle();

  u.Tap(u.map->levelItems()[0]->levelButton->gameObject());
  u.Settle(0.4);
  PopupConfirmLevel& preLevel = *u.home->popupConfirmLevel;
  ASSERT_TRUE(preLevel.shown());
  u.Tap(preLevel.playButton->gameObject());
  u.boot.world.StepFrames(2);
  ASSERT_EQ(u.boot.world.activeSceneName(), kGameScene);
  // Fetched after the scene change. From here on the test uses the battle's objects and u.boot, no
  // longer the home's widgets.
  GameManager& manager = *GameManager::Instance(u.boot.world);
  ASSERT_TRUE(u.boot.world.StepUntil([&] { return manager.loadingView->finished(); }, 600));
  u.boot.input->Tap({640, 360});  // the loading screen's tap
  u.boot.world.StepFrames(2);

  std::vector<AbilityType> battleDeck;
  for (const auto& button : manager.gameUI->abilityPanel->abilityButtons()) {
    // Empty places in the panel are skipped, so the lists compare by the abilities present.
    if (button) battleDeck.push_back(button->abilityType());
  }
  EXPECT_EQ(battleDeck, deck);

  // An archer built on the first zone hits 5 % harder than configured.
  TowerManager& built = *manager.towerManager;
  TowerZone& zone = *built.GetTowerZoneManager()->towerZones()[0];
  // The frames after the tap let the battle react before the next position is worked out.
  const auto tap = [&](engine::Vec2 screen) {
    u.boot.input->Tap(screen);
    u.boot.world.StepFrames(2);
  };
  // The zone lies in the world, so the camera turns its position into screen pixels, while the
  // ring's buttons are UI elements with a centre of their own.
  tap(engine::Camera::main(u.boot.world)->WorldToScreen(zone.transform().position().xy()));
  CircleButton& ring = *manager.circleButton;
  // The first ring button takes two taps before a tower is expected.
  tap(engine::testing::UiDriver::CentreOf(ring.buttons[0]->gameObject()));
  tap(engine::testing::UiDriver::CentreOf(ring.buttons[0]->gameObject()));
  ASSERT_FALSE(built.Towers().empty());
  const BaseTower& archer = *built.Towers().front();
  ASSERT_EQ(archer.GetTowerType(), TowerType::Archer);
  // The unmodified configured damage. One step adds 5 percent, so a base of 20 would have to give
  // 21.
  const float base = u.boot.data().GetTowerData(TowerType::Archer)->levels[0].damage;
  EXPECT_FLOAT_EQ(archer.Damage(), base * 1.05f);
}

}  // namespace
}  // namespace game
