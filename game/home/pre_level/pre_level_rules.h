#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/config/enumerations.h"
#include "game/data/config/tower_resource.h"
#include "game/data/player/user_data.h"

namespace game {

// The pre-level popup's title, fixed English: "Start Level 12", "Start Dungeon 13", and
// "Start Tutorial" for the tutorial level "0".
std::string PreLevelTitle(std::string_view name, bool dungeon);

// What one slot of a deck shows.
struct DeckSlot {
  enum class Face : std::uint8_t { Ability, Empty, Locked };
  Face face = Face::Empty;
  AbilityType ability = AbilityType::None;  // the ability shown (Ability)
  int priceIndex = -1;                      // its entry of the slot prices (Locked)
  bool nextToOpen = false;                  // the one locked slot that can be bought (Locked)

  bool operator==(const DeckSlot&) const = default;
};

// The faces of `slotCount` slots: slot 0 and the `boughtSlots` after it are open and hold the
// deck's entries in order; the rest are locked at their own price, slot i at entry i - 1, and
// only the first of them can be bought.
std::vector<DeckSlot> DeckSlots(int slotCount, int boughtSlots,
                                const std::vector<AbilityType>& deck);

// The deck after the mini deck equips `type`: appended while an open slot is free; on a full
// deck the ability of slot 0 makes room. Nothing when no slot of the `slotCount` can show it.
std::optional<std::vector<AbilityType>> EquipInMiniDeck(std::vector<AbilityType> deck,
                                                        AbilityType type, int boughtSlots,
                                                        int slotCount);

// The deck without its first entry of `type`; later entries move up a slot.
std::vector<AbilityType> UnEquip(std::vector<AbilityType> deck, AbilityType type);

// How the tutorial level makes sure the deck holds the dynamite its lesson needs.
struct DinamitFix {
  bool grant = false;                            // the player is given the ability
  std::optional<std::vector<AbilityType>> deck;  // the deck to store, when it changes

  bool operator==(const DinamitFix&) const = default;
};
DinamitFix DecideDinamit(const std::vector<AbilityType>& taken,
                         const std::vector<AbilityType>& deck);

// The pre-level popup's lag test, which asks more of a tower than the tower tab's upgrade arrow
// does: whether tower level `towerLevelIndex` of `tower` has an upgrade line whose next step
// (not its last) carries a required level between 1 and `levelNumber`, the chosen level's
// number. `records` are the player's upgrade records.
bool TowerLagsForLevel(const TowerData& tower, int towerLevelIndex, int levelNumber,
                       const std::vector<UpgradeData>& records);

// The upgrade screen's tab of a tower: archer 0, cannon 1, freeze 2, bowling 3.
int UpgradeTabOfTower(TowerType type);

// The win-streak view for a streak of `wins`: the bag opens from the first win; circles, links
// and gifts light up to the third.
struct GiftLook {
  bool bagOpen = false;
  int yellowCircles = 0;
  int yellowLines = 0;
  int gifts = 0;

  bool operator==(const GiftLook&) const = default;
};
GiftLook GiftLookForStreak(int wins);

}  // namespace game
