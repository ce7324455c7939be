#pragma once

#include <vector>

#include "game/data/config/config_types.h"
#include "game/data/config/enumerations.h"

namespace game {

struct MissionItem {
  SpriteId IconMission;
  TextKey Description;
  game::MissionType MissionType = game::MissionType::CompleteLevel;
  EnemyType Enemy = EnemyType::None;
  TowerType Tower = TowerType::None;
  AbilityType Ability = AbilityType::None;
  // Not read by the game.
  game::TypeUpgrade UpgradeType = game::TypeUpgrade{0};
  AbilityItemType AbilityUpgrade = AbilityItemType::None;
  int TargetValue = 0;

  bool operator==(const MissionItem&) const = default;
};

// A reward chest and its missions.
struct MissionCollectionItem {
  SpriteId CloseChestSprit;
  SpriteId OpenChestSprite;
  int GoldReward = 0;
  int GemReward = 0;
  std::vector<MissionItem> MissionItems;

  bool operator==(const MissionCollectionItem&) const = default;
};

// A chest's index in this list is its mission index everywhere.
struct MissionData {
  std::vector<MissionCollectionItem> Missions;

  bool operator==(const MissionData&) const = default;
};

}  // namespace game
