/*
 * Drives the tower manager, its zones and the build ring through a whole battle, mostly by the
 * taps a player would make. The tests cover what a press does to the ring, how zones follow the
 * towers standing on them, and how purchased upgrades and the timed boost change a tower's
 * numbers. Several of them restart the game midway, since selections, boosts and closed zones must
 * not outlive it. Each test builds its own battle, so no state passes between them.
 */
#include "game/battle/tower_manager.h"

#include <gtest/gtest.h>

#include "tests/game/battle/tower_battle_fixture.h"

namespace game {
namespace {

using testing::TowerBattle;

// Each row sets up a fresh battle, makes one press and compares the ring afterwards.
TEST(TowerZoneManager, PressesOpenCloseOrKeepTheRing) {
  enum class Press { OpenZone, TowerOnZone, EmptyGround, Interface };
  struct Case {
    const char* name;
    Press press;
    bool cancelable = true;
    bool aiming = false;
    bool ringOpenBefore = true;
    CircleButtonState expectedState;
    bool expectedOpen;
  };
  const Case cases[] = {
      {"an open zone opens the build ring", Press::OpenZone, true, false, false,
       CircleButtonState::CreateTower, true},
      {"a tower on its zone opens its upgrade ring", Press::TowerOnZone, true, false, false,
       CircleButtonState::UpgradeTower, true},
      {"empty ground closes the ring", Press::EmptyGround, true, false, true,
       CircleButtonState::CreateTower, false},
      {"empty ground under a camera lock keeps it", Press::EmptyGround, false, false, true,
       CircleButtonState::CreateTower, true},
      {"an aimed ability takes the press", Press::OpenZone, true, true, false,
       CircleButtonState::None, false},
      {"a press over the interface is not for the map", Press::Interface, true, false, true,
       CircleButtonState::CreateTower, true},
  };
  for (const Case& c : cases) {
    TowerBattle battle;
    battle.Build(1, 0);  // a tower on zone 1
    // Opened on zone 2, a free zone that no case presses, and before the lock and the aiming are
    // set, so neither can affect the opening.
    if (c.ringOpenBefore) battle.TapWorld(battle.Zone(2).transform().position());
    battle.towers->GetTowerZoneManager()->SetCancelable(c.cancelable);
    battle.manager->IsSelectedAbility.SetValue(c.aiming);
    // Noted before the press, because a closed ring has no state worth comparing afterwards.
    const CircleButtonState before =
        battle.ring->isShow() ? battle.ring->state() : CircleButtonState::None;
    switch (c.press) {
      case Press::OpenZone:
        battle.TapWorld(battle.Zone(3).transform().position());
        break;
      case Press::TowerOnZone:
        battle.TapWorld(battle.Zone(1).transform().position());
        break;
      case Press::EmptyGround:
        battle.TapWorld({0.0f, -4.5f, 0.0f});
        break;
      case Press::Interface:
        // Tapped at the button's place on the screen, unlike the other presses, which go through a
        // point in the world.
        battle.Tap(engine::testing::UiDriver::CentreOf(*battle.world.FindPath("HUD/Settings")));
        break;
    }
    EXPECT_EQ(battle.ring->isShow(), c.expectedOpen) << c.name;
    if (c.expectedOpen) {
      EXPECT_EQ(battle.ring->state(), c.expectedState) << c.name;
    } else {
      // For a ring expected to be closed, this checks the setup instead: unless the row says None,
      // the ring must have been open before the press, or "closes the ring" would pass without
      // anything closing.
      EXPECT_TRUE(c.expectedState == CircleButtonState::None || before != CircleButtonState::None)
          << c.name;
    }
  }
}

// Follows one battle through sale, restart and reload, so each part starts from what the one
// before left behind.
TEST(TowerManager, ZonesCloseUnderTowersAndOpenOnSaleRestartAndReload) {
  TowerBattle battle;
  TowerZoneManager& zones = *battle.towers->GetTowerZoneManager();
  // Zones 0 to 3 are used below.
  ASSERT_GE(zones.towerZones().size(), 4u);
  battle.Build(0, 0);
  battle.Build(1, 0);
  ASSERT_EQ(battle.towers->Towers().size(), 2u);
  EXPECT_EQ(zones.deactiveTowerZones().size(), 2u);

  // Sale: the zone it stood on opens again.
  battle.TapWorld(battle.Zone(0).transform().position());
  // A sale takes two taps on the slot; the zone is checked only after the second.
  battle.TapSlot(3);
  battle.TapSlot(3);
  EXPECT_TRUE(battle.Zone(0).IsActive());
  EXPECT_FALSE(battle.Zone(1).IsActive());

  // Restart: every tower goes, every zone opens, the previews stay.
  battle.TapWorld(battle.Zone(2).transform().position());
  // The ring must be open here, or the check that the restart closes it would prove nothing.
  ASSERT_TRUE(battle.ring->isShow());
  battle.towers->ResetGame();
  // One frame passes before the restart's results are read.
  battle.world.StepFrames(1);
  EXPECT_TRUE(battle.towers->Towers().empty());
  EXPECT_TRUE(zones.deactiveTowerZones().empty());
  EXPECT_TRUE(battle.Zone(1).IsActive());
  EXPECT_NE(battle.towers->previewTower(TowerType::Archer), nullptr);
  EXPECT_FALSE(battle.ring->isShow()) << "a restart closes the ring";

  // Checkpoint reload: towers at their places and levels, zones under them closed, no use
  // recorded; an unknown type is skipped and a level past the last is clamped.
  const auto usedBefore = battle.data->userData().usedTowers;
  const engine::Vec3 at2 = battle.Zone(2).transform().position();
  const engine::Vec3 at3 = battle.Zone(3).transform().position();
  // The unknown type and the last archer share zone 3, so the skipped entry must not take up the
  // zone. Two towers result: the first at level 1, the second asked for level 9 and held at 2, the
  // last index.
  battle.towers->SetLoadGame({{TowerType::Archer, 1, at2.xy()},
                              {static_cast<TowerType>(77), 0, at3.xy()},
                              {TowerType::Archer, 9, at3.xy()}});
  battle.world.AdvanceRealTime(0.4);  // the appearance settles
  ASSERT_EQ(battle.towers->Towers().size(), 2u);
  EXPECT_EQ(battle.towers->Towers()[0]->CurrentIndexLevel(), 1);
  EXPECT_EQ(battle.towers->Towers()[1]->CurrentIndexLevel(), 2);
  EXPECT_EQ(battle.towers->Towers()[0]->transform().position().xy(), at2.xy());
  EXPECT_FALSE(battle.Zone(2).IsActive());
  EXPECT_FALSE(battle.Zone(3).IsActive());
  EXPECT_EQ(battle.data->userData().usedTowers, usedBefore);
}

// Each upgrade names the tower level it applies to, so a percent for level 0 must not carry over
// to level 1.
TEST(TowerManager, BuiltAndLevelledTowersCarryThePlayersUpgradePercents) {
  TowerBattle battle("1", {}, [](UserData& player) {
    player.PurchasedTowers.push_back({TowerType::Archer, 1});
    // The third value is the tower level and the last the percent: damage and fire rate are raised
    // at level 0, range at level 1.
    player.UpgradeDatas = {{TowerType::Archer, TypeUpgrade::Damage, 0, 1, 50.0f},
                           {TowerType::Archer, TypeUpgrade::FireRate, 0, 1, 60.0f},
                           {TowerType::Archer, TypeUpgrade::Range, 1, 1, 10.0f}};
  });
  battle.Build(0, 0);
  ASSERT_EQ(battle.towers->Towers().size(), 1u);
  BaseTower& tower = *battle.towers->Towers()[0];
  // Archer level 0: damage 16, interval 0.8 s, range 3.5.
  EXPECT_FLOAT_EQ(tower.Damage(), 24.0f);
  // The percent speeds up firing, so it divides the interval: 0.8 / 1.6 = 0.5. Damage is
  // multiplied: 16 * 1.5 = 24.
  EXPECT_FLOAT_EQ(tower.FireRate(), 0.5f);
  EXPECT_FLOAT_EQ(tower.Range(), 3.5f);
  // The range circle is scaled to the range itself, so the two must change together.
  EXPECT_FLOAT_EQ(tower.radiusRange->transform().localScale().x, 3.5f);
  tower.LevelUp();
  // Level 1: damage 26, interval 0.7 s, range 3.8 raised by 10 %.
  EXPECT_FLOAT_EQ(tower.Damage(), 26.0f);
  // Back to the plain values of level 1, since the damage and fire rate upgrades were for level 0.
  EXPECT_FLOAT_EQ(tower.FireRate(), 0.7f);
  EXPECT_FLOAT_EQ(tower.Range(), 3.8f * 1.1f);
  EXPECT_EQ(tower.projectileType(), ProjectileType::Archer);
}

TEST(TowerManager, SellingATowerThatIsGoneChangesNothing) {
  TowerBattle battle;
  battle.Build(0, 0);
  BaseTower& tower = *battle.towers->Towers()[0];
  // Selects the tower so that the restart removes it while it is still the selected one.
  battle.towers->SetTowerSelect(tower);
  battle.towers->ResetGame();
  battle.world.StepFrames(1);
  // Read after the restart, so that only the sales below could change it.
  const int coins = battle.manager->Coin();
  battle.towers->SellSelectedTower();
  battle.manager->SellTower(0);
  EXPECT_EQ(battle.manager->Coin(), coins);
  EXPECT_TRUE(battle.towers->GetTowerZoneManager()->deactiveTowerZones().empty());
}

TEST(TowerManager, TheTurretBoostCoversTowersBuiltDuringItAndEndsOnTime) {
  TowerBattle battle;
  battle.StartFirstWave();
  battle.Build(0, 0);
  // The last argument is the duration in seconds. With these values the archer's interval drops
  // from 0.8 to 0.4.
  battle.towers->SetBoostTurret(20.0f, 50.0f, 2.0f);
  BaseTower& first = *battle.towers->Towers()[0];
  EXPECT_TRUE(first.boost());
  EXPECT_FLOAT_EQ(first.FireRate(), 0.8f / 2.0f);
  battle.Build(1, 0);
  ASSERT_EQ(battle.towers->Towers().size(), 2u);
  BaseTower& second = *battle.towers->Towers()[1];
  EXPECT_TRUE(second.boost()) << "built during the boost";
  // Just past the two seconds, which run from the call and not from when the second tower was
  // built.
  battle.world.AdvanceRealTime(2.1);
  EXPECT_FALSE(first.boost());
  EXPECT_FALSE(second.boost());
  EXPECT_FALSE(battle.towers->boost());
}

// The first boost would end at 2.0 s. The second starts after 1.5 s and must last until 3.5 s, so
// an end left over from before the restart would cut it short.
TEST(TowerManager, ABoostAfterARestartLastsItsWholeDuration) {
  TowerBattle battle;
  battle.StartFirstWave();
  battle.towers->SetBoostTurret(20.0f, 50.0f, 2.0f);
  battle.world.AdvanceRealTime(1.5);
  battle.towers->ResetGame();
  battle.Build(0, 0);
  battle.towers->SetBoostTurret(20.0f, 50.0f, 2.0f);
  BaseTower& tower = *battle.towers->Towers()[0];
  battle.world.AdvanceRealTime(1.0);  // the first boost's end has passed
  EXPECT_TRUE(tower.boost());
  // Brings the second boost to 2.1 s of its 2, so it must be over.
  battle.world.AdvanceRealTime(1.1);
  EXPECT_FALSE(tower.boost());
}

}  // namespace
}  // namespace game
