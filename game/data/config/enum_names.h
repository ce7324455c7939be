/*
 * Ties each enumeration value to its written name in compile-time tables, and offers four look-ups
 * over them: all values, value to name, name to value, and whether a number is declared. Each
 * table is a specialization of EnumNames, and the function templates at the end work by scanning
 * its kEntries from the front. The compiler doesn't compare a table with its enumeration, so a new
 * enumerator must be added here by hand, at its numeric place. Until then it has no name, can't be
 * read by name and is left out of EnumValues.
 */
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "game/data/config/enumerations.h"
#include "game/tutorial/tutorial_data.h"

namespace game {

// The written names of the shared enumerations, exactly as declared. Configuration files name
// enumeration values this way; pool names and analytics texts are built from them.
template <class E>
struct EnumNames;

// The value comes first and the name second; the look-ups unpack entries in this order.
template <class E>
using EnumEntry = std::pair<E, std::string_view>;

// The entries are variadic because the preprocessor splits arguments at commas even inside braces;
// __VA_ARGS__ joins them again. The array takes its length from the list, so no count needs
// updating. EnumNames has no general definition, so using a look-up on an enumeration without a
// table fails to compile.
#define GATEHOLD_ENUM_NAMES(Type, ...)                           \
  template <>                                                    \
  struct EnumNames<Type> {                                       \
    static constexpr EnumEntry<Type> kEntries[] = {__VA_ARGS__}; \
    static constexpr std::string_view kTypeName = #Type;         \
  }

GATEHOLD_ENUM_NAMES(TypeCurrency, {TypeCurrency::Gold, "Gold"}, {TypeCurrency::Gem, "Gem"});
// CheckTowers walks this table and demands a tower for each entry except None, so adding a kind
// here makes every configuration without such a tower fail.
GATEHOLD_ENUM_NAMES(TowerType, {TowerType::None, "None"}, {TowerType::Cannon, "Cannon"},
                    {TowerType::Archer, "Archer"}, {TowerType::Freez, "Freez"},
                    {TowerType::Bowling, "Bowling"});
GATEHOLD_ENUM_NAMES(EnemyType, {EnemyType::None, "None"}, {EnemyType::Orc, "Orc"},
                    {EnemyType::Wich, "Wich"}, {EnemyType::Bat, "Bat"}, {EnemyType::Bat2, "Bat2"},
                    {EnemyType::Dragon, "Dragon"}, {EnemyType::Vulture, "Vulture"},
                    {EnemyType::Gublin, "Gublin"}, {EnemyType::Wolf, "Wolf"},
                    {EnemyType::Chariot, "Chariot"}, {EnemyType::Monster1, "Monster1"},
                    {EnemyType::Monster2, "Monster2"}, {EnemyType::Mamut, "Mamut"});
// Names must match the enumerators letter for letter, odd spellings such as Gournd_Air included,
// because files and pool names use them as they stand.
GATEHOLD_ENUM_NAMES(MoveType, {MoveType::None, "None"}, {MoveType::Ground, "Ground"},
                    {MoveType::Air, "Air"}, {MoveType::Gournd_Air, "Gournd_Air"});
// The lower-case portal is the declared spelling; EnumFromName finds nothing for "Portal".
GATEHOLD_ENUM_NAMES(AbilityType, {AbilityType::None, "None"}, {AbilityType::Dinamit, "Dinamit"},
                    {AbilityType::SlowZone, "SlowZone"}, {AbilityType::Ballon, "Ballon"},
                    {AbilityType::Fire, "Fire"}, {AbilityType::portal, "portal"});
GATEHOLD_ENUM_NAMES(AbilityItemType, {AbilityItemType::None, "None"},
                    {AbilityItemType::Damage, "Damage"}, {AbilityItemType::Duration, "Duration"},
                    {AbilityItemType::CoolDown, "CoolDown"},
                    {AbilityItemType::SlowPercent, "SlowPercent"},
                    {AbilityItemType::AreaDamage, "AreaDamage"},
                    {AbilityItemType::FireRate, "FireRate"});
// There is no None entry, so a walk over these values needs no skip, unlike one over TowerType.
GATEHOLD_ENUM_NAMES(ConsumableAbilityType, {ConsumableAbilityType::Shirinker, "Shirinker"},
                    {ConsumableAbilityType::BoostTurret, "BoostTurret"},
                    {ConsumableAbilityType::BoostMoney, "BoostMoney"});
// Archer and Cannon have swapped numbers compared with TowerType, where Cannon is 1 and Archer 2.
// Casting one enumeration to the other would mix them up, though the names agree.
GATEHOLD_ENUM_NAMES(ProjectileType, {ProjectileType::None, "None"},
                    {ProjectileType::Archer, "Archer"}, {ProjectileType::Cannon, "Cannon"},
                    {ProjectileType::Freez, "Freez"}, {ProjectileType::Bowling, "Bowling"});
// The numbers start at 1, so EnumName gives an empty view for 0. The config writer leaves such a
// field out, and CheckTowerUpgrades rejects it.
GATEHOLD_ENUM_NAMES(TypeUpgrade, {TypeUpgrade::Damage, "Damage"},
                    {TypeUpgrade::FireRate, "FireRate"}, {TypeUpgrade::Range, "Range"},
                    {TypeUpgrade::SlowPercent, "SlowPercent"}, {TypeUpgrade::Duration, "Duration"});
GATEHOLD_ENUM_NAMES(ShopType, {ShopType::None, "None"}, {ShopType::Golds, "Golds"},
                    {ShopType::Gems, "Gems"}, {ShopType::OfferPack, "OfferPack"},
                    {ShopType::RemoveAds, "RemoveAds"});
// The order matters beyond the names, since an offer type is a buyer class plus one: Fish is 1 and
// gives Small, 2; Whale is 3 and gives Big, 4.
GATEHOLD_ENUM_NAMES(OfferPackType, {OfferPackType::Starter, "Starter"},
                    {OfferPackType::Converter, "Converter"}, {OfferPackType::Small, "Small"},
                    {OfferPackType::Medium, "Medium"}, {OfferPackType::Big, "Big"},
                    {OfferPackType::Return, "Return"});
GATEHOLD_ENUM_NAMES(MissionType, {MissionType::CompleteLevel, "CompleteLevel"},
                    {MissionType::KillEnemy, "KillEnemy"}, {MissionType::UseTower, "UseTower"},
                    {MissionType::UpgradeTower, "UpgradeTower"},
                    {MissionType::UpgradeAbility, "UpgradeAbility"},
                    {MissionType::FreeSlotAbility, "FreeSlotAbility"});
GATEHOLD_ENUM_NAMES(ModeType, {ModeType::Normal, "Normal"}, {ModeType::Dungeon, "Dungeon"});
GATEHOLD_ENUM_NAMES(StateTicketDungeon, {StateTicketDungeon::None, "None"},
                    {StateTicketDungeon::Free, "Free"}, {StateTicketDungeon::NeedToAd, "NeedToAd"},
                    {StateTicketDungeon::Added, "Added"});
GATEHOLD_ENUM_NAMES(BuyerType, {BuyerType::None, "None"}, {BuyerType::Fish, "Fish"},
                    {BuyerType::Dolphin, "Dolphin"}, {BuyerType::Whale, "Whale"});
// Tree3 stands after Arrow because entries follow the numbers, and Tree3 is 15; moving it next to
// Tree2 would break the ascending order of EnumValues.
GATEHOLD_ENUM_NAMES(MapItemType, {MapItemType::Road1, "Road1"}, {MapItemType::Road2, "Road2"},
                    {MapItemType::Road3, "Road3"}, {MapItemType::Road4, "Road4"},
                    {MapItemType::Tree1, "Tree1"}, {MapItemType::Tree2, "Tree2"},
                    {MapItemType::Misc1, "Misc1"}, {MapItemType::MiscTower, "MiscTower"},
                    {MapItemType::StoneTower, "StoneTower"},
                    {MapItemType::StoneTower2, "StoneTower2"}, {MapItemType::Stone, "Stone"},
                    {MapItemType::Bridge, "Bridge"}, {MapItemType::TowerZone, "TowerZone"},
                    {MapItemType::Gate, "Gate"}, {MapItemType::Arrow, "Arrow"},
                    {MapItemType::Tree3, "Tree3"}, {MapItemType::House, "House"},
                    {MapItemType::BlackSmith, "BlackSmith"});
// This enumeration and the two position ones below come from the tutorial header, not from
// enumerations.h.
GATEHOLD_ENUM_NAMES(TypeTutorialGameObjectClick, {TypeTutorialGameObjectClick::None, "None"},
                    {TypeTutorialGameObjectClick::TowerZone, "TowerZone"},
                    {TypeTutorialGameObjectClick::Tower, "Tower"},
                    {TypeTutorialGameObjectClick::Road, "Road"});
GATEHOLD_ENUM_NAMES(VuzuvPosition, {VuzuvPosition::Left, "Left"}, {VuzuvPosition::Right, "Right"},
                    {VuzuvPosition::Center, "Center"});
GATEHOLD_ENUM_NAMES(HandPosition, {HandPosition::BottomLeft, "BottomLeft"},
                    {HandPosition::Top, "Top"}, {HandPosition::BottomRight, "BottomRight"});
GATEHOLD_ENUM_NAMES(GuideType, {GuideType::Tower, "Tower"}, {GuideType::Tips, "Tips"},
                    {GuideType::Skills, "Skills"}, {GuideType::Enemy, "Enemy"});
GATEHOLD_ENUM_NAMES(CircleButtonState, {CircleButtonState::None, "None"},
                    {CircleButtonState::CreateTower, "CreateTower"},
                    {CircleButtonState::UpgradeTower, "UpgradeTower"});

#undef GATEHOLD_ENUM_NAMES

// Every declared value, in ascending numeric order (the order in which the game walks them).
template <class E>
constexpr auto EnumValues() {
  // The size is known at compile time, so the result can be used in constant expressions and in a
  // plain range-for.
  std::array<E, std::size(EnumNames<E>::kEntries)> values{};
  // Copies the table order without sorting, so the order promised above depends on how the entries
  // are written. An index isn't the value either: for TypeUpgrade, element 0 is Damage, which is
  // 1.
  for (std::size_t i = 0; i < values.size(); ++i)
    values[i] = EnumNames<E>::kEntries[i].first;
  return values;
}

// The declared name of a value, or an empty view for a number outside the enumeration.
template <class E>
constexpr std::string_view EnumName(E value) {
  for (const auto& [entry, name] : EnumNames<E>::kEntries) {
    // The view points to a string literal, so it stays valid for the whole run.
    if (entry == value) return name;
  }
  // Callers use the empty result as a test for undeclared values. None is declared and returns
  // "None", so that test doesn't catch it.
  return {};
}

// The value with exactly this name (case matters), if any.
template <class E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
  for (const auto& [entry, entryName] : EnumNames<E>::kEntries) {
    // The whole text must match: "Cannon" is found, while "cannon" and "Cannon " are not.
    if (entryName == name) return entry;
  }
  // Nothing is returned rather than a default, so the caller must decide what an unknown name
  // means.
  return std::nullopt;
}

// Whether a stored number is a declared value (save files are outside input).
template <class E, class Number>
constexpr bool IsEnumValue(Number number) {
  for (const auto& [entry, name] : EnumNames<E>::kEntries) {
    // The entry is converted to the number's type, not the number to the enumeration. For an 8-bit
    // enumeration the other way would cut 260 down to 4 and accept it as TowerType::Bowling; as an
    // int, 260 matches nothing.
    if (static_cast<Number>(entry) == number) return true;
  }
  return false;
}

}  // namespace game
