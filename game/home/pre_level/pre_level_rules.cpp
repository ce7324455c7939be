/*
 * Answers the pre-level popup's questions without touching shared state: each function works from
 * the values and player records it is given and returns a title, slot faces, a changed deck or a
 * verdict, leaving any storing to the caller. Decks are vectors whose index is the slot number,
 * and the functions that draw, fill and repair them rely on that order.
 */
#include "game/home/pre_level/pre_level_rules.h"

#include <algorithm>

namespace game {

namespace {

constexpr std::string_view kTutorialLevel = "0";

}  // namespace

std::string PreLevelTitle(std::string_view name, bool dungeon) {
  // Tested before the dungeon flag, so level "0" gets the tutorial title even when `dungeon` is
  // set.
  if (name == kTutorialLevel) return "Start Tutorial";
  std::string title = dungeon ? "Start Dungeon " : "Start Level ";
  title += name;
  return title;
}

std::vector<DeckSlot> DeckSlots(int slotCount, int boughtSlots,
                                const std::vector<AbilityType>& deck) {
  std::vector<DeckSlot> slots;
  for (int i = 0; i < slotCount; ++i) {
    DeckSlot slot;
    // With slotCount 5 and boughtSlots 2, slots 0 to 2 are open, slot 3 is locked at price entry 2
    // and is next to open, and slot 4 is locked at entry 3. An open slot past the deck's end keeps
    // the default Empty face.
    if (i > boughtSlots) {
      slot.face = DeckSlot::Face::Locked;
      slot.priceIndex = i - 1;
      slot.nextToOpen = i == boughtSlots + 1;
    } else if (static_cast<std::size_t>(i) < deck.size()) {
      slot.face = DeckSlot::Face::Ability;
      slot.ability = deck[static_cast<std::size_t>(i)];
    }
    slots.push_back(slot);
  }
  return slots;
}

std::optional<std::vector<AbilityType>> EquipInMiniDeck(std::vector<AbilityType> deck,
                                                        AbilityType type, int boughtSlots,
                                                        int slotCount) {
  const auto open = static_cast<std::size_t>(std::max(boughtSlots, 0)) + 1;
  // With boughtSlots 4 and slotCount 3, a deck of three is below the five open slots, yet no
  // fourth slot exists to show the ability, so nothing is returned.
  if (deck.size() < open) {
    // Some slot in slot order must show no ability: the next one after the deck's entries.
    if (deck.size() >= static_cast<std::size_t>(std::max(slotCount, 0))) return std::nullopt;
  } else if (!deck.empty()) {
    deck = UnEquip(std::move(deck), deck.front());
  }
  deck.push_back(type);
  return deck;
}

std::vector<AbilityType> UnEquip(std::vector<AbilityType> deck, AbilityType type) {
  // A type the deck lacks leaves it as it came.
  if (const auto at = std::find(deck.begin(), deck.end(), type); at != deck.end()) deck.erase(at);
  return deck;
}

DinamitFix DecideDinamit(const std::vector<AbilityType>& taken,
                         const std::vector<AbilityType>& deck) {
  DinamitFix fix;
  const auto has = [](const std::vector<AbilityType>& list) {
    return std::find(list.begin(), list.end(), AbilityType::Dinamit) != list.end();
  };
  if (!has(taken)) {
    fix.grant = true;
    // The deck is replaced whole here, even when it held other abilities.
    fix.deck = std::vector<AbilityType>{AbilityType::Dinamit};
    return fix;
  }
  if (deck.empty()) {
    fix.deck = std::vector<AbilityType>{AbilityType::Dinamit};
  } else if (!has(deck)) {
    // Overwriting slot 0 keeps the deck's length, so no further open slot is needed. A deck that
    // already holds the ability leaves `fix.deck` unset: nothing to store.
    std::vector<AbilityType> changed = deck;
    changed.front() = AbilityType::Dinamit;
    fix.deck = std::move(changed);
  }
  return fix;
}

bool TowerLagsForLevel(const TowerData& tower, int towerLevelIndex, int levelNumber,
                       const std::vector<UpgradeData>& records) {
  if (!tower.TowerUpgradeData || towerLevelIndex < 0 ||
      static_cast<std::size_t>(towerLevelIndex) >=
          tower.TowerUpgradeData->UpgradeTowerLevels.size()) {
    return false;
  }
  const UpgradeTowerLevel& level =
      tower.TowerUpgradeData->UpgradeTowerLevels[static_cast<std::size_t>(towerLevelIndex)];
  for (const UpgradeTowerData& line : level.upgradeTowerDatas) {
    const auto record = std::find_if(records.begin(), records.end(), [&](const UpgradeData& d) {
      return d.towerType == tower.towerType && d.turretLevelIndex == towerLevelIndex &&
             d.typeUpgrade == line.typeUpgrade;
    });
    // A line the player has no record for cannot make the tower lag.
    if (record == records.end()) continue;
    // Index of the step to take next: of five steps, 0 to 3 are tested and 4 is passed over.
    // Casting the size before subtracting makes an empty list give -1, which skips the line
    // instead of wrapping to a huge unsigned value.
    const int next = record->upgradeLevel;
    // The last step never asks: a line one step short of full is ripe enough.
    if (next < 0 || next >= static_cast<int>(line.upgradeTowerDatas.size()) - 1) continue;
    const int required = line.upgradeTowerDatas[static_cast<std::size_t>(next)].requiredLevel;
    // For level 12, a step requiring 10 counts as lag, one requiring 13 does not, and a
    // requirement of 0 never does.
    if (required >= 1 && required <= levelNumber) return true;
  }
  return false;
}

int UpgradeTabOfTower(TowerType type) {
  switch (type) {
    case TowerType::Cannon:
      return 1;
    case TowerType::Freez:
      return 2;
    case TowerType::Bowling:
      return 3;
    default:
      return 0;
  }
}

GiftLook GiftLookForStreak(int wins) {
  // Two wins light 2 circles, 2 lines and 2 gifts; five are cut to 3, giving 3, 2 and 3, since
  // three circles have only two links between them. A negative streak counts as none.
  const int lit = std::clamp(wins, 0, 3);
  return {lit > 0, lit, std::min(lit, 2), lit};
}

}  // namespace game
