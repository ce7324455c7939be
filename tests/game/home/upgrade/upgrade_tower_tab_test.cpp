/*
 * Exercises the tower tab from a player's taps: levels and steps bought in order, prices met
 * exactly or missed by one, the zooming guide, offers and the map's badge. Tests boot their own
 * home with UpgradeBoot, and some boot several to start from a fresh record. Level and RowOf find
 * the live widgets, Record finds what was saved, and SelectArcherDamage brings the archer's damage
 * step into the right-hand panel. Time moves only when a test advances it, so the guide's delays
 * can be checked from both sides.
 */
#include "game/home/upgrade/upgrade_tower_tab.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/canvas_group.h"
#include "game/home/upgrade/item_upgrade_turret_level.h"
#include "game/home/upgrade/upgrade_item.h"
#include "tests/game/home/upgrade/upgrade_fixture.h"

namespace game {
namespace {

using testing::Active;
using testing::UpgradeBoot;

// The index is zero-based and not checked: 0 is the tower's first level.
ItemUpgradeTurretLevel& Level(UpgradeBoot& u, int index) {
  return *u.towers().turretLevels[static_cast<std::size_t>(index)];
}

// Hidden rows do not count, so null also means that the selected level lists no such row at the
// moment.
UpgradeItem* RowOf(UpgradeBoot& u, TypeUpgrade kind) {
  for (const auto& row : u.towers().upgradeItems) {
    if (row && row->gameObject().activeSelf() && row->typeUpgrade() == kind) return row.get();
  }
  return nullptr;
}

// The result points into player, which must outlive it. That is why callers first copy the saved
// player into a local variable. Null means that no record matches all three keys.
const UpgradeData* Record(const UserData& player, TowerType tower, int level, TypeUpgrade kind) {
  for (const UpgradeData& record : player.UpgradeDatas) {
    if (record.towerType == tower && record.turretLevelIndex == level &&
        record.typeUpgrade == kind) {
      return &record;
    }
  }
  return nullptr;
}

// Taps the cross of the zoomed guide, outside the picture.
void CloseGuide(UpgradeBoot& u) {
  engine::Transform* cross = u.towers().closeGuideButton->transform().Find("Cross");
  // A failed ASSERT leaves this helper only, and the calling test runs on.
  ASSERT_NE(cross, nullptr);
  u.Tap(cross->gameObject());
}

// Opens the archer's first level and its damage row in the right-hand panel.
UpgradeItem& SelectArcherDamage(UpgradeBoot& u) {
  u.Open();
  u.Tap(Level(u, 0).levelButton->gameObject());
  u.Settle();
  UpgradeItem* damage = RowOf(u, TypeUpgrade::Damage);
  // An ASSERT cannot be used here, because it needs a function that returns void.
  EXPECT_NE(damage, nullptr);
  u.Tap(damage->itemButton->gameObject());
  // This is the row on screen, so its texts can be read again after a purchase.
  return *damage;
}

TEST(UpgradeTowerTab, ANewPlayerSeesTheMapBadgeAndTheArchersLevels) {
  UpgradeBoot u;
  EXPECT_TRUE(Active(u.map->badgeUpgradeButton.get())) << "100 gold buy the first damage step";
  u.Open();
  ASSERT_TRUE(u.screen->shown());
  EXPECT_TRUE(Active(&u.towers().gameObject()));
  // The archer is selected without a tap, which SelectArcherDamage relies on.
  EXPECT_EQ(u.towers().towerType(), TowerType::Archer);
  // Level 1 owned; level 2 buyable at 800, not affordable; level 3 behind.
  EXPECT_EQ(Level(u, 0).priceText->key(), "TITLE_PURCHASED");
  EXPECT_FLOAT_EQ(Level(u, 0).canvasGroup->alpha(), 1.0f);
  EXPECT_EQ(Level(u, 1).priceText->text(), "800");
  EXPECT_FALSE(Active(Level(u, 1).badge.get()));
  EXPECT_FLOAT_EQ(Level(u, 1).canvasGroup->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(Level(u, 2).canvasGroup->alpha(), 0.4f);
  EXPECT_EQ(u.towers().GetLevelButton(1), Level(u, 1).levelButton.get());
  // An index beyond the levels gives null.
  EXPECT_EQ(u.towers().GetLevelButton(7), nullptr);

  u.Tap(Level(u, 0).levelButton->gameObject());
  u.Settle();
  UpgradeItem* damage = RowOf(u, TypeUpgrade::Damage);
  ASSERT_NE(damage, nullptr);
  EXPECT_EQ(damage->levelText->text(), "Level 0/5");
  EXPECT_TRUE(Active(damage->badge.get()));
  EXPECT_FALSE(Active(damage->arrowMinimumUpdate.get()));
}

TEST(UpgradeTowerTab, AStepBoughtWithExactlyTheBalanceIsSavedAndThePanelMovesOn) {
  UpgradeBoot u;
  UpgradeItem& damage = SelectArcherDamage(u);
  // Sets the boundary explicitly: 100 gold for a step of 100 must be enough and leave zero.
  u.SetBalances(100, 10);
  ASSERT_TRUE(Active(u.towers().upgradeButton.get()));
  EXPECT_EQ(u.towers().priceUpgrade->text(), "100");
  u.Tap(u.towers().upgradeButton->gameObject());
  EXPECT_EQ(u.boot.data().coin(), 0);
  const UserData saved = u.boot.SavedPlayer();
  const UpgradeData* record = Record(saved, TowerType::Archer, 0, TypeUpgrade::Damage);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->upgradeLevel, 1);
  // One bought step stores its 5 percent in the record.
  EXPECT_FLOAT_EQ(record->percent, 5.0f);
  EXPECT_EQ(damage.levelText->text(), "Level 1/5");
  // The panel shows the next step, now too dear.
  EXPECT_EQ(u.towers().priceUpgrade->text(), "200");
  EXPECT_FALSE(Active(damage.badge.get()));
  // Paying with the last coin must not count as too poor.
  EXPECT_FALSE(u.TookMiniShop(TypeCurrency::Gold));
}

TEST(UpgradeTowerTab, AStepOneShortAsksTheMiniShopAndChargesNothing) {
  UpgradeBoot u;
  SelectArcherDamage(u);
  u.SetBalances(99, 10);
  u.Tap(u.towers().upgradeButton->gameObject());
  EXPECT_TRUE(u.TookMiniShop(TypeCurrency::Gold));
  EXPECT_EQ(u.boot.data().coin(), 99);
  const UserData saved = u.boot.SavedPlayer();
  const UpgradeData* record = Record(saved, TowerType::Archer, 0, TypeUpgrade::Damage);
  // A refused purchase may leave no record or one still at level 0, and both mean that nothing was
  // bought.
  EXPECT_TRUE(record == nullptr || record->upgradeLevel == 0);
}

TEST(UpgradeTowerTab, TheLastStepLeavesTheMaxButtonInPlaceOfTheUpgrade) {
  UpgradeBoot u([](UserData& player) {
    for (UpgradeData& record : player.UpgradeDatas) {
      if (record.towerType == TowerType::Archer && record.turretLevelIndex == 0 &&
          record.typeUpgrade == TypeUpgrade::Damage) {
        // Four of five steps are bought, so one remains. This needs the new player to have the
        // record already: if none matched, the panel would offer the first step at 100 instead of
        // the 800 expected below.
        record.upgradeLevel = 4;
      }
    }
  });
  UpgradeItem& damage = SelectArcherDamage(u);
  u.SetBalances(800, 10);
  EXPECT_EQ(u.towers().priceUpgrade->text(), "800");
  u.Tap(u.towers().upgradeButton->gameObject());
  EXPECT_EQ(u.boot.data().coin(), 0);
  EXPECT_EQ(damage.levelText->text(), "Level 5/5");
  // The upgrade button gives way to the max button, since there is no sixth step to price.
  EXPECT_FALSE(Active(u.towers().upgradeButton.get()));
  EXPECT_TRUE(Active(u.towers().maxButton.get()));
}

TEST(UpgradeTowerTab, ALevelIsBoughtOnlyAfterThePreviousAndOnlyWhenAffordable) {
  UpgradeBoot u;
  u.Open();
  // The third level is behind the second: no buy button.
  u.Tap(Level(u, 2).levelButton->gameObject());
  EXPECT_TRUE(Active(u.towers().lockUpgradeItems.get()));
  EXPECT_EQ(u.towers().lockText->key(), "TITLE_LOCK_TURRETLEVEL");
  EXPECT_FALSE(Active(u.towers().upgradeButton.get()));

  // Level 1 is owned, so the second level can be bought and the lock text changes from locked to
  // buy.
  u.Tap(Level(u, 1).levelButton->gameObject());
  EXPECT_EQ(u.towers().lockText->key(), "TITLE_BUY_TURRET");
  ASSERT_TRUE(Active(u.towers().upgradeButton.get()));
  // One gold short: the shop is asked, the level stays unowned and the 799 remain.
  u.SetBalances(799, 10);
  u.Tap(u.towers().upgradeButton->gameObject());
  EXPECT_TRUE(u.TookMiniShop(TypeCurrency::Gold));
  EXPECT_FALSE(u.boot.data().IsPurchasedTower(TowerType::Archer, 1));
  EXPECT_EQ(u.boot.data().coin(), 799);

  // The same button works again because TookMiniShop has closed the shop above it.
  u.SetBalances(800, 10);
  u.Tap(u.towers().upgradeButton->gameObject());
  EXPECT_TRUE(u.boot.data().IsPurchasedTower(TowerType::Archer, 1));
  EXPECT_EQ(u.boot.data().coin(), 0);
  EXPECT_EQ(Level(u, 1).priceText->key(), "TITLE_PURCHASED");
  // The level now owned lists its own upgrade rows; the third is no longer behind.
  EXPECT_FALSE(Active(u.towers().lockUpgradeItems.get()));
  EXPECT_NE(RowOf(u, TypeUpgrade::Damage), nullptr);
  // Owning the second level lifts the fade from the third, from 0.4 to 1.
  EXPECT_FLOAT_EQ(Level(u, 2).canvasGroup->alpha(), 1.0f);
}

TEST(UpgradeTowerTab, LevelItemsBeyondTheTowersLevelsAreHidden) {
  UpgradeBoot u;
  u.Open();
  for (int tower = 0; tower < 4; ++tower) {
    u.Tap(u.towers().turretButtons[static_cast<std::size_t>(tower)]->gameObject());
    // TowerOfButton gives the tower behind the button just tapped, so the count comes from the
    // data and not from a number written here.
    const TowerData* data = u.boot.data().GetTowerData(TowerOfButton(tower));
    ASSERT_NE(data, nullptr);
    for (std::size_t i = 0; i < u.towers().turretLevels.size(); ++i) {
      // For a tower of three levels, items 0 to 2 must be active and the rest hidden. Going
      // through all towers in one home also shows that items hidden for one tower come back for
      // another that needs them.
      EXPECT_EQ(u.towers().turretLevels[i]->gameObject().activeSelf(), i < data->levels.size())
          << "tower " << tower << " level " << i;
    }
  }
}

// The guided entry, on the fake real clock.
TEST(UpgradeTowerTab, TheGuideZoomsOnceInThePlayersLifeAndClosesByItself) {
  UpgradeBoot u;
  u.screen->ShowUpgradeWithGuide(0);
  // Stops 0.05 s after the slide, before the zoom begins, to show that the record is already saved
  // by then.
  u.boot.world.AdvanceRealTime(UpgradeScreen::kSlideSeconds + 0.05);
  EXPECT_TRUE(u.boot.SavedPlayer().guideSuggestUpgrade) << "saved before the wait";
  u.boot.world.AdvanceRealTime(0.4);  // 0.45 s after the slide
  EXPECT_FALSE(u.towers().guideZoomed());
  // The checks at 0.45 s and 0.55 s enclose the start of the zoom, and those at 2.45 s and 2.55 s
  // enclose its end.
  u.boot.world.AdvanceRealTime(0.1);  // 0.55 s
  EXPECT_TRUE(u.towers().guideZoomed());
  EXPECT_TRUE(Active(u.towers().closeGuideButton.get()));
  // A tap on the picture while zoomed changes nothing.
  u.Tap(u.towers().showGuideButton->gameObject());
  EXPECT_TRUE(u.towers().guideZoomed());
  u.boot.world.AdvanceRealTime(1.9);  // 2.45 s
  EXPECT_TRUE(u.towers().guideZoomed());
  u.boot.world.AdvanceRealTime(0.1);  // 2.55 s
  EXPECT_FALSE(u.towers().guideZoomed());
  EXPECT_FALSE(Active(u.towers().closeGuideButton.get()));

  // The second entry uses the same home and player, so the mark saved by the first one is already
  // set.
  u.screen->Hide();
  u.Settle();
  u.screen->ShowUpgradeWithGuide(0);
  u.boot.world.AdvanceRealTime(3.0);
  EXPECT_FALSE(u.towers().guideZoomed()) << "the second guided entry does not zoom";
}

TEST(UpgradeTowerTab, AManualCloseEndsTheZoomAndTheTimerDoesNothingAfter) {
  UpgradeBoot u;
  u.Open();
  // Without the guided entry, a tap on the picture starts the zoom.
  u.Tap(u.towers().showGuideButton->gameObject());
  u.Settle(0.4);
  ASSERT_TRUE(u.towers().guideZoomed());
  CloseGuide(u);
  u.Settle(0.4);
  EXPECT_FALSE(u.towers().guideZoomed());

  // A fresh home is needed, because the guided zoom happens once for a player.
  UpgradeBoot guided;
  guided.screen->ShowUpgradeWithGuide(0);
  // Long enough for the slide and the delay before the zoom, and well short of the automatic
  // close.
  guided.boot.world.AdvanceRealTime(0.7);
  ASSERT_TRUE(guided.towers().guideZoomed());
  CloseGuide(guided);
  guided.Settle(0.4);
  // Zoomed again by hand before the auto-close would have run: the old timer stays away.
  guided.Tap(guided.towers().showGuideButton->gameObject());
  // The waits add up to 0.7 + 0.4 + 2.0 = 3.1 s since the entry. A timer left over from the first
  // zoom would have closed the second by now.
  guided.boot.world.AdvanceRealTime(2.0);  // past the first entry's 2.5 s
  EXPECT_TRUE(guided.towers().guideZoomed());
}

TEST(UpgradeTowerTab, ShowRunsTheOfferCheckUnlessTheOffersWereTurnedDown) {
  // Far enough into the game for offers, and too poor for the next upgrades. Closing the offer
  // turns it down, so each entry gets a home of its own.
  const auto offerPlayer = [](UserData& player) { player.levelTutorial = 4; };
  UpgradeBoot fromMap(offerPlayer);
  // The result is ignored; the call is there to clear the popup, so that a later one can only come
  // from opening the screen.
  fromMap.TookOfferPopup();  // the home's own offer at its start
  fromMap.Open();
  EXPECT_TRUE(fromMap.TookOfferPopup());

  UpgradeBoot fromTower(offerPlayer);
  fromTower.TookOfferPopup();
  // Index 2 is the third tower button, the Freez checked below.
  fromTower.screen->ShowWithTurretSelect(2);
  fromTower.Settle();
  EXPECT_TRUE(fromTower.TookOfferPopup());
  EXPECT_EQ(fromTower.towers().towerType(), TowerType::Freez);

  UpgradeBoot guided(offerPlayer);
  guided.TookOfferPopup();
  guided.screen->ShowUpgradeWithGuide(1);
  guided.Settle();
  EXPECT_FALSE(guided.TookOfferPopup()) << "the guided entry checks none";

  UpgradeBoot turnedDown(offerPlayer);
  turnedDown.TookOfferPopup();
  // Sets the refusal directly, so this home differs from the first in that flag alone.
  turnedDown.boot.data().SetCancelOfferPackPopup(true);
  turnedDown.Open();
  EXPECT_FALSE(turnedDown.TookOfferPopup());
}

TEST(UpgradeTowerTab, HideRefreshesTheMapsBadge) {
  UpgradeBoot u;
  SelectArcherDamage(u);
  u.Tap(u.towers().upgradeButton->gameObject());
  ASSERT_EQ(u.boot.data().coin(), 0);
  // The gold is already gone, and taking the 10 gems as well leaves nothing that could keep the
  // badge lit.
  u.SetBalances(0, 0);
  EXPECT_TRUE(Active(u.map->badgeUpgradeButton.get())) << "still as it was";
  u.Tap(u.screen->backButton->gameObject());
  // The badge is already off before the slide ends, while the screen object goes inactive after
  // it.
  EXPECT_FALSE(Active(u.map->badgeUpgradeButton.get()));
  u.Settle();
  EXPECT_FALSE(u.screen->gameObject().activeSelf());
}

}  // namespace
}  // namespace game
