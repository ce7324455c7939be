/*
 * Plays the ring of buttons that opens over a free zone or a standing tower, through taps on the
 * world and on its slots. A tap on a zone or a tower opens the ring in its create or upgrade
 * state; the first tap on a slot arms it and the second carries it out. Coins move on that second
 * tap alone, so the tests note the balance beforehand and compare differences. The checks span the
 * ring, the tower manager, the zone and the battle's coins, since one purchase or sale changes
 * them together.
 */
#include "game/battle_ui/circle_button.h"

#include <gtest/gtest.h>

#include "game/battle_ui/game_ui.h"
#include "game/battle_ui/source_bar_ui.h"
#include "tests/game/battle/tower_battle_fixture.h"

namespace game {
namespace {

using testing::TowerBattle;

TEST(CircleButton, BuildsWithTwoTapsOnTheSameSlotAndChargesThePrice) {
  TowerBattle battle;
  const int coins = battle.manager->Coin();
  battle.TapWorld(battle.Zone(0).transform().position());
  ASSERT_TRUE(battle.ring->isShow());
  EXPECT_EQ(battle.ring->state(), CircleButtonState::CreateTower);
  ASSERT_EQ(battle.ring->towerDatas().size(), 1u);  // level "1" allows the archer alone
  EXPECT_EQ(battle.ring->slotSprite(0), "towers/archer_1");
  // Slot 3 holds the sale in the upgrade state; for a free zone it shows the plain slot.
  EXPECT_EQ(battle.ring->slotSprite(3), "ui/ring_slot");

  battle.TapSlot(0);
  EXPECT_EQ(battle.ring->slotSprite(0), "ui/ring_confirm");
  // The preview is a tower of its own, fetched by type. It is hidden again after the purchase, and
  // the bought tower is the single entry in Towers.
  BaseTower* preview = battle.towers->previewTower(TowerType::Archer);
  ASSERT_NE(preview, nullptr);
  EXPECT_TRUE(preview->gameObject().activeSelf());
  EXPECT_EQ(preview->transform().position().xy(), battle.Zone(0).transform().position().xy());
  EXPECT_EQ(battle.manager->Coin(), coins) << "the first tap charges nothing";

  battle.TapSlot(0);
  EXPECT_FALSE(battle.ring->isShow());
  EXPECT_FALSE(preview->gameObject().activeSelf());
  ASSERT_EQ(battle.towers->Towers().size(), 1u);
  EXPECT_EQ(battle.manager->Coin(), coins - 70);
  EXPECT_FALSE(battle.Zone(0).IsActive());
  EXPECT_FALSE(battle.Zone(0).flag->activeSelf());
}

TEST(CircleButton, ShortOfCoinsTheFirstTapClosesTheRingAndChargesNothing) {
  TowerBattle battle;
  // Takes away the whole balance and adds 60, so the result is 60 whatever the level starts with.
  battle.manager->AddCoin(-battle.manager->Coin() + 60);  // archers cost 70
  battle.TapWorld(battle.Zone(0).transform().position());
  ASSERT_TRUE(battle.ring->isShow());
  EXPECT_EQ(battle.ring->coinTexts[0]->color(), CircleButton::kShortColor);
  EXPECT_EQ(battle.ring->coinTexts[0]->text(), "70");
  battle.TapSlot(0);
  EXPECT_FALSE(battle.ring->isShow());
  EXPECT_EQ(battle.manager->Coin(), 60);
  EXPECT_TRUE(battle.towers->Towers().empty());
  // The refused tap is answered outside the ring, on the coin label of the source bar.
  EXPECT_EQ(GameUI::Instance(battle.world)->sourceBarUI->cointText->color(),
            SourceBarUI::kShortColor)
      << "the coin label pulses";
}

TEST(CircleButton, PricesAreRecolouredEveryHalfSecondOfGameTimeOnly) {
  TowerBattle battle;
  battle.manager->AddCoin(-battle.manager->Coin() + 60);
  battle.TapWorld(battle.Zone(0).transform().position());
  ASSERT_EQ(battle.ring->coinTexts[0]->color(), CircleButton::kShortColor);
  // 80 coins now cover the price of 70, but the colour stays until the next refresh.
  battle.manager->AddCoin(20);
  // Before the first wave time stands still: no refresh.
  battle.world.AdvanceRealTime(1.0);
  EXPECT_EQ(battle.ring->coinTexts[0]->color(), CircleButton::kShortColor);
  battle.world.time().SetTimeScale(1.0f);
  // Just past the half second, so one refresh has certainly run.
  battle.world.AdvanceRealTime(0.6);
  EXPECT_EQ(battle.ring->coinTexts[0]->color(), engine::Color::White());
}

TEST(CircleButton, SellsForHalfThePaidLevelsWithTwoTapsAndReopensTheZone) {
  // Index 0 is one paid level: 70 / 2 = 35. Index 2 is three: 70 x 3 / 2 = 105.
  for (const int levelIndex : {0, 2}) {
    TowerBattle battle;
    battle.Build(0, 0);
    ASSERT_EQ(battle.towers->Towers().size(), 1u);
    BaseTower& tower = *battle.towers->Towers()[0];
    // Sets the level without a purchase. The balance is read after building, so the sale is the
    // one change measured.
    tower.SetLevel(levelIndex);
    const int coins = battle.manager->Coin();
    battle.TapWorld(tower.transform().position());
    ASSERT_TRUE(battle.ring->isShow());
    EXPECT_EQ(battle.ring->state(), CircleButtonState::UpgradeTower);
    EXPECT_EQ(battle.ring->sellPrice(), levelIndex == 0 ? 35 : 105);  // 70 x levels / 2
    EXPECT_EQ(battle.ring->coinTexts[3]->text(), levelIndex == 0 ? "35" : "105");
    // With one possible upgrade, slot 0 and the sale in slot 3 are what remains.
    EXPECT_FALSE(battle.ring->buttons[1]->gameObject().activeSelf());
    EXPECT_FALSE(battle.ring->buttons[2]->gameObject().activeSelf());
    battle.TapSlot(3);
    EXPECT_TRUE(battle.ring->sellConfirm());
    EXPECT_EQ(battle.ring->slotSprite(3), "ui/ring_confirm");
    EXPECT_EQ(battle.towers->Towers().size(), 1u);
    battle.TapSlot(3);
    EXPECT_FALSE(battle.ring->isShow());
    EXPECT_TRUE(battle.towers->Towers().empty());
    EXPECT_EQ(battle.manager->Coin(), coins + (levelIndex == 0 ? 35 : 105));
    EXPECT_TRUE(battle.Zone(0).IsActive()) << "the zone it stood on opens again";
  }
}

TEST(CircleButton, UpgradesAnOwnedNextLevelAndShowsTheMaxSpriteAtTheTop) {
  // Level "1" allows two archer levels; the player owns all three.
  TowerBattle battle("1", {}, [](UserData& player) {
    player.PurchasedTowers.push_back({TowerType::Archer, 1});
    player.PurchasedTowers.push_back({TowerType::Archer, 2});
  });
  battle.Build(0, 0);
  BaseTower& tower = *battle.towers->Towers()[0];
  const int coins = battle.manager->Coin();
  battle.TapWorld(tower.transform().position());
  ASSERT_EQ(battle.ring->towerDatas().size(), 1u);
  // Sprite names count levels from 1, level indexes from 0: archer_2 is index 1.
  EXPECT_EQ(battle.ring->slotSprite(0), "towers/archer_2");
  battle.TapSlot(0);
  BaseTower* preview = battle.towers->previewTower(TowerType::Archer);
  EXPECT_TRUE(preview->gameObject().activeSelf());
  EXPECT_EQ(preview->CurrentIndexLevel(), 1) << "the preview shows the next level";
  battle.TapSlot(0);
  EXPECT_EQ(tower.CurrentIndexLevel(), 1);
  EXPECT_EQ(battle.manager->Coin(), coins - 70);
  EXPECT_FLOAT_EQ(tower.Range(), 3.8f);

  // At the level's allowed top the slot is inert; selling stays possible.
  battle.TapWorld(tower.transform().position());
  // The player owns index 2 as well, but the level's limit of two wins, so no upgrade is offered.
  EXPECT_TRUE(battle.ring->towerDatas().empty());
  battle.TapSlot(0);
  EXPECT_EQ(tower.CurrentIndexLevel(), 1);
  // Unlike a tap without enough coins, a tap on the inert slot leaves the ring open.
  EXPECT_TRUE(battle.ring->isShow());

  // A tower at level index 2 of three shows the max sprite.
  tower.SetLevel(2);
  battle.TapWorld(tower.transform().position());
  EXPECT_EQ(battle.ring->slotSprite(0), "ui/ring_max");
}

TEST(CircleButton, StaysSixtyUnitsInsideTheCanvasNearACorner) {
  TowerBattle battle;
  battle.manager->ShowCreateTowerView(
      engine::Camera::main(battle.world)->ScreenToWorldPoint({1.0f, 1.0f, 0.0f}));
  // The position is measured from the canvas centre, hence the negative values at the lower left.
  // With a canvas 1000 wide and a ring 200 wide, x would stop at -(500 - 100 - 60) = -340.
  auto* rect = battle.ring->gameObject().GetComponent<engine::RectTransform>();
  const engine::Vec2 canvas = battle.ring->canvasRectTransform->size();
  const engine::Vec2 at = rect->anchoredPosition();
  EXPECT_FLOAT_EQ(at.x, -(canvas.x / 2.0f - rect->size().x / 2.0f - 60.0f));
  EXPECT_FLOAT_EQ(at.y, -(canvas.y / 2.0f - rect->size().y / 2.0f - 60.0f));
}

// A picture for people: towers firing at the first wave, the ring open over a free zone with
// its first tap's preview standing there.
TEST(CircleButton, PictureOfABattleWithTheRingOpen) {
  TowerBattle battle("1", {}, {}, true);
  if (battle.render == nullptr) GTEST_SKIP() << "no headless renderer";
  battle.Build(0, 0);
  battle.Build(1, 0);
  battle.StartFirstWave();
  battle.world.StepFrames(600);
  // Zones 0 and 1 carry towers by now; zone 2 is still free and opens the ring for building.
  battle.TapWorld(battle.Zone(2).transform().position());
  battle.TapSlot(0);
  ASSERT_TRUE(battle.ring->hasActivePreview());
  std::string error;
  EXPECT_TRUE(battle.render->SaveScreenshot(battle.world, "tower_ring_headless.png", &error))
      << error;
}

}  // namespace
}  // namespace game
