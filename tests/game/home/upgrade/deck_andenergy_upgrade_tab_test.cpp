/*
 * Tests the deck and energy tab of the upgrade screen with players who own, carry and have bought
 * different things. Taps go through the slots, the cards and the popup, and the results are read
 * from the widgets, the live data and the saved player. Some tests call the home's equip and
 * remove handlers directly, to show that the tab keeps its rules without the popup in front. The
 * upgrade screen has to be opened before its deck tab, which is what OpenDeck does.
 */
#include "game/home/upgrade/deck_andenergy_upgrade_tab.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/home/deck/ability_slot.h"
#include "game/home/shell/popup_msg_box.h"
#include "game/home/upgrade/popup_deck_ui.h"
#include "tests/game/home/upgrade/upgrade_fixture.h"

namespace game {
namespace {

using testing::Active;
using testing::UpgradeBoot;

const std::vector<AbilityType> kThree = {AbilityType::Dinamit, AbilityType::SlowZone,
                                         AbilityType::Fire};

// The deck tab of a player who owns `taken`, has `deck` in the deck and bought `slots` slots.
UpgradeBoot DeckOf(std::vector<AbilityType> taken, std::vector<AbilityType> deck, int slots) {
  // The edit refers to this function's parameters, so it has to run while the boot is being built
  // and must not be kept for later.
  return UpgradeBoot([&](UserData& player) {
    player.takenAbilities = taken;
    player.selectAbilities = deck;
    player.numberOfBuyAbilitySlot = slots;
  });
}

AbilitySlot& Slot(UpgradeBoot& u, int index) {
  return *u.deck().slotAbilities[static_cast<std::size_t>(index)];
}

void OpenDeck(UpgradeBoot& u) {
  u.Open();
  u.OpenTab(UpgradeScreen::kDeckTab);
}

// The first slot is free, so slot i takes its price from entry i - 1 and the five slots need four
// prices.
TEST(DeckAndenergyUpgradeTab, ANewPlayerHasOneOpenSlotAndTheRestLockedAtTheirPrices) {
  UpgradeBoot u;
  OpenDeck(u);
  ASSERT_EQ(u.deck().slotAbilities.size(), 5u);
  EXPECT_FALSE(Slot(u, 0).isLock());
  EXPECT_EQ(Slot(u, 0).abilityType(), AbilityType::Dinamit);
  const std::vector<PriceValue>& prices = u.boot.data().abilities().slotPrices;
  for (int i = 1; i < 5; ++i) {
    EXPECT_TRUE(Slot(u, i).isLock()) << i;
    EXPECT_EQ(Slot(u, i).priceValue(), prices[static_cast<std::size_t>(i - 1)]) << i;
    EXPECT_TRUE(Active(Slot(u, i).lockObject.get())) << i;
  }
  EXPECT_EQ(Slot(u, 1).priceText->text(), "1000");
  EXPECT_TRUE(u.deck().abilityItems().empty()) << "the dynamite is in the deck";
  // An ability in the deck has no card, and the lookup then returns null. Callers that expect a
  // card have to make sure it is there.
  EXPECT_EQ(u.deck().GetAbilityButton(AbilityType::Dinamit), nullptr);
}

TEST(DeckAndenergyUpgradeTab, RemovingAndEquippingGoThroughThePopupAndTheSavedDeck) {
  UpgradeBoot u;
  OpenDeck(u);
  // The same popup serves both directions. Opened from a filled slot it shows its remove part, and
  // opened from a card its equip part.
  PopupDeckUI& popup = *u.deck().popupDeckUI;
  u.Tap(Slot(u, 0).abilitySlotButton->gameObject());
  u.Settle();
  ASSERT_TRUE(popup.shown());
  EXPECT_TRUE(Active(popup.parentRemove.get()));
  EXPECT_FALSE(Active(popup.parentEquip.get()));
  u.Tap(popup.removeButton->gameObject());
  u.Settle();
  EXPECT_FALSE(popup.shown());
  EXPECT_TRUE(u.boot.SavedPlayer().selectAbilities.empty());
  EXPECT_TRUE(Slot(u, 0).IsEmpty());
  // Looked up only now, because the card comes into being when the ability leaves the deck.
  engine::Button* card = u.deck().GetAbilityButton(AbilityType::Dinamit);
  ASSERT_NE(card, nullptr);

  u.Tap(card->gameObject());
  u.Settle();
  ASSERT_TRUE(popup.shown());
  EXPECT_TRUE(Active(popup.parentEquip.get()));
  EXPECT_FALSE(Active(popup.errorSlot.get()));
  u.Tap(popup.equipButton->gameObject());
  // Checked before the popup has settled, so a notice that flashes up during a successful equip
  // would be caught.
  EXPECT_FALSE(Active(popup.errorSlot.get()));
  u.Settle();
  EXPECT_FALSE(popup.shown());
  EXPECT_EQ(u.boot.SavedPlayer().selectAbilities, std::vector<AbilityType>{AbilityType::Dinamit});
  EXPECT_EQ(Slot(u, 0).abilityType(), AbilityType::Dinamit);
  EXPECT_TRUE(u.deck().abilityItems().empty());
}

// One open slot holding the dynamite leaves two cards and no room. Unlike the mini deck before a
// level, which replaces the first ability, this tab refuses.
TEST(DeckAndenergyUpgradeTab, EquippingOnAFullDeckPulsesTheNoticeAndWritesNothing) {
  UpgradeBoot u = DeckOf(kThree, {AbilityType::Dinamit}, 0);
  OpenDeck(u);
  ASSERT_EQ(u.deck().abilityItems().size(), 2u);
  PopupDeckUI& popup = *u.deck().popupDeckUI;
  u.Tap(u.deck().GetAbilityButton(AbilityType::Fire)->gameObject());
  u.Settle();
  u.Tap(popup.equipButton->gameObject());
  // A quarter of a second lands in the middle of the pulse, where the notice is larger than its
  // normal size.
  u.boot.world.AdvanceRealTime(0.25);
  EXPECT_TRUE(Active(popup.errorSlot.get()));
  EXPECT_GT(popup.errorSlot->transform().localScale().x, 1.0f) << "pulsing";
  EXPECT_TRUE(popup.shown()) << "the popup stays open";
  EXPECT_EQ(u.boot.SavedPlayer().selectAbilities, std::vector<AbilityType>{AbilityType::Dinamit});

  // Reached another way, the tab refuses too, with the fixed message.
  u.home->OnClickEquipItem(AbilityType::Fire);
  EXPECT_EQ(u.boot.data().userData().selectAbilities,
            std::vector<AbilityType>{AbilityType::Dinamit});
  EXPECT_EQ(u.home->popupMsgBox->msgText->text(),
            "You Cannot Equip Item.Because You Have Not Free Slots.");
}

// Two bought slots make three open ones, all filled. Removing the first closes the gap, so the
// empty place appears at the end and stays unlocked.
TEST(DeckAndenergyUpgradeTab, RemovingTheFirstOfThreeMovesTheOthersUp) {
  UpgradeBoot u = DeckOf(kThree, kThree, 2);
  OpenDeck(u);
  u.home->OnClickUnEquipItem(AbilityType::Dinamit);
  EXPECT_EQ(Slot(u, 0).abilityType(), AbilityType::SlowZone);
  EXPECT_EQ(Slot(u, 1).abilityType(), AbilityType::Fire);
  EXPECT_TRUE(Slot(u, 2).IsEmpty());
  EXPECT_FALSE(Slot(u, 2).isLock());
  EXPECT_EQ(u.boot.SavedPlayer().selectAbilities,
            (std::vector<AbilityType>{AbilityType::SlowZone, AbilityType::Fire}));
}

TEST(DeckAndenergyUpgradeTab, OnlyTheNextLockedSlotIsBoughtAtItsOwnPrice) {
  UpgradeBoot u;
  OpenDeck(u);
  // One short of the second slot's 1000 gold: the mini shop, nothing charged.
  u.SetBalances(999, 500);
  u.Tap(Slot(u, 1).abilitySlotButton->gameObject());
  EXPECT_TRUE(u.TookMiniShop(TypeCurrency::Gold));
  EXPECT_EQ(u.boot.data().coin(), 999);
  EXPECT_EQ(u.boot.data().userData().numberOfBuyAbilitySlot, 0);
  // A later slot ignores the tap, though its gems are there.
  u.Tap(Slot(u, 2).abilitySlotButton->gameObject());
  EXPECT_EQ(u.boot.data().gem(), 500);
  EXPECT_EQ(u.boot.data().userData().numberOfBuyAbilitySlot, 0);

  // Exactly the price is enough: 1000 gold goes to 0 and slot 1 opens empty. Slot 2 is still
  // locked, so one purchase opens one slot.
  u.SetBalances(1000, 500);
  u.Tap(Slot(u, 1).abilitySlotButton->gameObject());
  EXPECT_EQ(u.boot.data().coin(), 0);
  EXPECT_EQ(u.boot.SavedPlayer().numberOfBuyAbilitySlot, 1);
  EXPECT_FALSE(Slot(u, 1).isLock());
  EXPECT_TRUE(Slot(u, 1).IsEmpty());
  EXPECT_TRUE(Slot(u, 2).isLock());
}

TEST(DeckAndenergyUpgradeTab, EnergyStepsReadBackAndAFullyBoughtLineShowsItsMax) {
  UpgradeBoot u;
  OpenDeck(u);
  DeckAndenergyUpgradeTab& deck = u.deck();
  EXPECT_EQ(deck.energyProductionText->text(), "2/s");
  EXPECT_EQ(deck.energyCapacityText->text(), "10/15");
  EXPECT_EQ(deck.energyCapacityPriceText->text(), "10");
  // Just enough for one step of each line: 300 gold for production and 10 gems for capacity. Both
  // balances end at 0, which shows that each line draws on its own currency.
  u.SetBalances(300, 10);
  u.Tap(deck.upgradeEnergyProductionButton->gameObject());
  u.Tap(deck.upgradeEnergyCapacityButton->gameObject());
  EXPECT_EQ(deck.energyProductionText->text(), "1.9/s");
  EXPECT_EQ(deck.energyCapacityText->text(), "11/15");
  EXPECT_EQ(u.boot.data().coin(), 0);
  EXPECT_EQ(u.boot.data().gem(), 0);
  const UserData saved = u.boot.SavedPlayer();
  // Compared with a new player's index plus one, so the test does not rely on where the count
  // begins.
  EXPECT_EQ(saved.energyProductionLevelIndex, u.boot.NewPlayer().energyProductionLevelIndex + 1);
  EXPECT_EQ(saved.energyCapacityLevelIndex, u.boot.NewPlayer().energyCapacityLevelIndex + 1);
  // The next capacity step is 20 gems: one short asks the shop.
  u.Tap(deck.upgradeEnergyCapacityButton->gameObject());
  // The text stays at 11/15 and the button remains in place: a refused purchase must not look like
  // a finished line.
  EXPECT_TRUE(u.TookMiniShop(TypeCurrency::Gem));
  EXPECT_EQ(deck.energyCapacityText->text(), "11/15");
  EXPECT_TRUE(Active(deck.upgradeEnergyCapacityButton.get()));
  EXPECT_FALSE(Active(deck.maxEnergyCapacity.get()));

  // Index 4 is the end of both lines. The button then gives way to the max mark, and capacity
  // reads 15/15.
  UpgradeBoot full([](UserData& player) {
    player.energyCapacityLevelIndex = 4;
    player.energyProductionLevelIndex = 4;
  });
  OpenDeck(full);
  EXPECT_FALSE(Active(full.deck().upgradeEnergyCapacityButton.get()));
  EXPECT_TRUE(Active(full.deck().maxEnergyCapacity.get()));
  EXPECT_FALSE(Active(full.deck().upgradeEnergyProductionButton.get()));
  EXPECT_TRUE(Active(full.deck().maxEnergyProduction.get()));
  EXPECT_EQ(full.deck().energyCapacityText->text(), "15/15");
}

TEST(DeckAndenergyUpgradeTab, EachEditReadsTheDeckTheDataStoreHoldsNow) {
  UpgradeBoot u = DeckOf(kThree, {}, 2);
  OpenDeck(u);
  // Another screen replaces the deck after the tab was built.
  u.boot.data().SetSelectAbilities({AbilityType::Fire});
  u.home->OnClickEquipItem(AbilityType::Dinamit);
  EXPECT_EQ(u.boot.SavedPlayer().selectAbilities,
            (std::vector<AbilityType>{AbilityType::Fire, AbilityType::Dinamit}));
}

}  // namespace
}  // namespace game
