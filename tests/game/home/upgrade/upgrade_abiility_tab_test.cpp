/*
 * Drives the ability tab through real taps on a booted home and checks its button strip, upgrade
 * cards, badges and purchases. A test gives UpgradeBoot an edit of the player record, opens the
 * tab with OpenAbilities, then reads widgets through Shown and CardOf. The edit runs before the
 * home reads the record, so taken abilities and bought steps belong there, while balances can
 * still change later through SetBalances. Prices and texts come from the shipped configuration, so
 * the numbers expected here depend on it.
 */
#include "game/home/upgrade/upgrade_abiility_tab.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/home/missions/popup_mission_done.h"
#include "game/home/upgrade/ability_tab_button_ui.h"
#include "game/home/upgrade/card_upgrade_ability_ui.h"
#include "tests/game/home/upgrade/upgrade_fixture.h"

namespace game {
namespace {

using testing::Active;
using testing::UpgradeBoot;

// Keeps the strip's order, so an index into the result follows the visible buttons. The pointers
// stay owned by the tab.
std::vector<AbilityTabButtonUI*> Shown(const UpgradeAbiilityTab& tab) {
  std::vector<AbilityTabButtonUI*> shown;
  for (const auto& button : tab.tabButtons()) {
    if (button && button->gameObject().activeSelf()) shown.push_back(button.get());
  }
  return shown;
}

// Hidden cards are skipped even when their kind matches. Null means that no visible card has this
// kind, so callers that go on to use the card check it first.
CardUpgradeAbilityUI* CardOf(UpgradeBoot& u, AbilityItemType kind) {
  for (const auto& card : u.abilities().upgradeItems) {
    if (card && card->gameObject().activeSelf() && card->typeUpgrade() == kind) return card.get();
  }
  return nullptr;
}

// The screen has to be open before its tab button can be tapped, and both steps wait out their
// animation.
void OpenAbilities(UpgradeBoot& u) {
  u.Open();
  u.OpenTab(UpgradeScreen::kAbilityTab);
}

TEST(UpgradeAbiilityTab, ShowsTheDynamitesCardsWithItsEnergyCost) {
  UpgradeBoot u;
  OpenAbilities(u);
  ASSERT_TRUE(Active(&u.abilities().gameObject()));
  EXPECT_FALSE(Active(&u.towers().gameObject()));
  const std::vector<AbilityTabButtonUI*> buttons = Shown(u.abilities());
  ASSERT_EQ(buttons.size(), 1u);
  EXPECT_EQ(buttons[0]->abilityType(), AbilityType::Dinamit);
  // The fixture's player has taken the dynamite alone, so the front entry is the dynamite and its
  // configured energy is what both texts must show.
  const AbilityData dynamite = u.boot.data().GetTakenAbilities().front();
  EXPECT_EQ(buttons[0]->energyText->text(), std::to_string(dynamite.energy));
  EXPECT_EQ(u.abilities().energyText->text(), std::to_string(dynamite.energy));
  EXPECT_EQ(u.abilities().abilityType(), AbilityType::Dinamit);
  CardUpgradeAbilityUI* damage = CardOf(u, AbilityItemType::Damage);
  ASSERT_NE(damage, nullptr);
  EXPECT_EQ(damage->levelText->text(), "Level 0/5");
  EXPECT_EQ(damage->priceText->text(), "250");
  EXPECT_FALSE(Active(damage->badge.get())) << "100 gold do not buy a 250 gold step";
}

TEST(UpgradeAbiilityTab, TheButtonsBadgeLightsForAnAffordableStepButNotForALastOne) {
  // The edit runs after the fixture's own 100 gold and replaces it, leaving a balance of exactly
  // 250, the price of the first damage step.
  UpgradeBoot u([](UserData& player) { player.CoinCollect = player.CoinConsume + 250; });
  OpenAbilities(u);
  EXPECT_TRUE(Shown(u.abilities())[0]->badgeShown());
  EXPECT_TRUE(Active(CardOf(u, AbilityItemType::Damage)->badge.get()));

  // Every kind at its last step, affordable: only the cards show it.
  UpgradeBoot last([](UserData& player) {
    player.CoinCollect = player.CoinConsume + 100000;
    player.GemCollect = player.GemConsume + 100000;
    for (UpgradeAbilityData& record : player.UpgradeAbilityDatas) {
      // With four of five steps bought the fifth is still for sale, so the card keeps its badge
      // while the button, which ignores a last step, goes dark.
      if (record.abilityType == AbilityType::Dinamit) record.upgradeLevel = 4;
    }
  });
  OpenAbilities(last);
  EXPECT_FALSE(Shown(last.abilities())[0]->badgeShown());
  EXPECT_TRUE(Active(CardOf(last, AbilityItemType::Damage)->badge.get()));
}

TEST(UpgradeAbiilityTab, APurchaseIsSavedAndCompletesItsMissionOnce) {
  UpgradeBoot u;
  OpenAbilities(u);
  CardUpgradeAbilityUI* damage = CardOf(u, AbilityItemType::Damage);
  ASSERT_NE(damage, nullptr);
  u.Tap(damage->itemButton->gameObject());
  ASSERT_TRUE(Active(u.abilities().upgradeButton.get()));
  // One gold short of the 250 step: the tap must open the mini shop and leave the 249 untouched.
  // TookMiniShop also closes the shop, which would otherwise lie over the upgrade button for the
  // next tap.
  u.SetBalances(249, 10);
  u.Tap(u.abilities().upgradeButton->gameObject());
  EXPECT_TRUE(u.TookMiniShop(TypeCurrency::Gold));
  EXPECT_EQ(u.boot.data().coin(), 249);

  u.SetBalances(250, 10);
  u.Tap(u.abilities().upgradeButton->gameObject());
  EXPECT_EQ(u.boot.data().coin(), 0);
  bool saved = false;
  // Looks in the saved player rather than the live data, and the flag makes a missing record fail
  // instead of passing an empty loop.
  for (const UpgradeAbilityData& record : u.boot.SavedPlayer().UpgradeAbilityDatas) {
    if (record.abilityType == AbilityType::Dinamit &&
        record.typeUpgrade == AbilityItemType::Damage) {
      EXPECT_EQ(record.upgradeLevel, 1);
      EXPECT_FLOAT_EQ(record.percent, 10.0f);
      saved = true;
    }
  }
  EXPECT_TRUE(saved);
  EXPECT_EQ(damage->levelText->text(), "Level 1/5");
  // The panel has moved on to the second step without a new tap on the card.
  EXPECT_EQ(u.abilities().priceUpgrade->text(), "500");
  PopupMissionDone& toast = *u.home->popupMissionDone;
  EXPECT_TRUE(toast.gameObject().activeSelf());
  EXPECT_EQ(toast.missionData().MissionType, MissionType::UpgradeAbility);
  EXPECT_EQ(toast.missionData().Ability, AbilityType::Dinamit);

  // A second step of the same line completes nothing more.
  const int firstTarget = toast.missionData().TargetValue;
  u.SetBalances(500, 10);
  u.Tap(u.abilities().upgradeButton->gameObject());
  EXPECT_EQ(damage->levelText->text(), "Level 2/5");
  EXPECT_EQ(toast.missionData().TargetValue, firstTarget);
}

TEST(UpgradeAbiilityTab, TheStripFollowsTheTakenListWithoutDuplicates) {
  UpgradeBoot u([](UserData& player) {
    player.takenAbilities = {AbilityType::Dinamit, AbilityType::Fire};
  });
  OpenAbilities(u);
  EXPECT_EQ(Shown(u.abilities()).size(), 2u);
  u.OpenTab(UpgradeScreen::kTowerTab);
  u.OpenTab(UpgradeScreen::kAbilityTab);
  EXPECT_EQ(Shown(u.abilities()).size(), 2u);
  // Counts hidden buttons as well, so leftovers from the first opening that were merely switched
  // off would be caught here.
  EXPECT_EQ(u.abilities().tabButtons().size(), 2u);
  // Index 1 is the fire, second in the taken list.
  u.Tap(Shown(u.abilities())[1]->abilityButton->gameObject());
  EXPECT_EQ(u.abilities().abilityType(), AbilityType::Fire);
}

TEST(UpgradeAbiilityTab, NoAbilityTakenHidesTheStripAndTheCards) {
  UpgradeBoot u([](UserData& player) {
    // Both lists are emptied, since the fixture puts the dynamite in the deck as well as among the
    // taken abilities.
    player.takenAbilities.clear();
    player.selectAbilities.clear();
  });
  OpenAbilities(u);
  EXPECT_FALSE(Active(u.abilities().parentAbility.get()));
  EXPECT_FALSE(Active(u.abilities().parentUpgradeItems.get()));
}

}  // namespace
}  // namespace game
