#pragma once

#include <cstdint>

namespace game {

// Enumerations shared by the configuration, the save files and the game's rules. The numbers
// are fixed: save files store these fields as numbers, and some rules compute with them (an
// offer type is a buyer class plus one; a dungeon flag is compared with a mode value).
// Value names are written out verbatim in pool names and analytics texts, typos included.

enum class TypeCurrency : std::uint8_t { Gold = 0, Gem = 1 };

enum class TowerType : std::uint8_t { None = 0, Cannon = 1, Archer = 2, Freez = 3, Bowling = 4 };

enum class EnemyType : std::uint8_t {
  None = 0,
  Orc = 1,
  Wich = 2,
  Bat = 3,
  Bat2 = 4,
  Dragon = 5,
  Vulture = 6,
  Gublin = 7,
  Wolf = 8,
  Chariot = 9,
  Monster1 = 10,
  Monster2 = 11,
  Mamut = 12,
};

// Gournd_Air targets and moves as both.
enum class MoveType : std::uint8_t { None = 0, Ground = 1, Air = 2, Gournd_Air = 3 };

enum class AbilityType : std::uint8_t {
  None = 0,
  Dinamit = 1,
  SlowZone = 2,
  Ballon = 3,
  Fire = 4,
  portal = 5,
};

enum class AbilityItemType : std::uint8_t {
  None = 0,
  Damage = 1,
  Duration = 2,
  CoolDown = 3,
  SlowPercent = 4,
  AreaDamage = 5,
  FireRate = 6,
};

enum class ConsumableAbilityType : std::uint8_t { Shirinker = 0, BoostTurret = 1, BoostMoney = 2 };

enum class ProjectileType : std::uint8_t {
  None = 0,
  Archer = 1,
  Cannon = 2,
  Freez = 3,
  Bowling = 4
};

// Stored as a 32-bit int, unlike the others; there is deliberately no value 0, so a record
// left at its zero default matches no upgrade kind.
enum class TypeUpgrade : std::int32_t {
  Damage = 1,
  FireRate = 2,
  Range = 3,
  SlowPercent = 4,
  Duration = 5,
};

enum class ShopType : std::uint8_t { None = 0, Golds = 1, Gems = 2, OfferPack = 3, RemoveAds = 4 };

enum class OfferPackType : std::uint8_t {
  Starter = 0,
  Converter = 1,
  Small = 2,
  Medium = 3,
  Big = 4,
  Return = 5,
};

enum class MissionType : std::uint8_t {
  CompleteLevel = 0,
  KillEnemy = 1,
  UseTower = 2,
  UpgradeTower = 3,
  UpgradeAbility = 4,
  FreeSlotAbility = 5,
};

enum class ModeType : std::uint8_t { Normal = 0, Dungeon = 1 };

enum class StateTicketDungeon : std::uint8_t { None = 0, Free = 1, NeedToAd = 2, Added = 3 };

// Ordered: a player's class is only ever raised.
enum class BuyerType : std::uint8_t { None = 0, Fish = 1, Dolphin = 2, Whale = 3 };

// There is no "nothing" value.
enum class MapItemType : std::uint8_t {
  Road1 = 0,
  Road2 = 1,
  Road3 = 2,
  Road4 = 3,
  Tree1 = 4,
  Tree2 = 5,
  Misc1 = 6,
  MiscTower = 7,
  StoneTower = 8,
  StoneTower2 = 9,
  Stone = 10,
  Bridge = 11,
  TowerZone = 12,
  Gate = 13,
  Arrow = 14,
  Tree3 = 15,
  House = 16,
  BlackSmith = 17,
};

enum class GuideType : std::uint8_t { Tower = 0, Tips = 1, Skills = 2, Enemy = 3 };

enum class CircleButtonState : std::uint8_t { None = 0, CreateTower = 1, UpgradeTower = 2 };

}  // namespace game
