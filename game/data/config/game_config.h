#pragma once

#include "game/data/config/ability_resources.h"
#include "game/data/config/config_types.h"
#include "game/data/config/consumable_ability_resource.h"
#include "game/data/config/daily_reward_data.h"
#include "game/data/config/enemy_resources.h"
#include "game/data/config/hint_resources.h"
#include "game/data/config/level_resources.h"
#include "game/data/config/market_resources.h"
#include "game/data/config/mission_data.h"
#include "game/data/config/pottions_data.h"
#include "game/data/config/tower_resource.h"
#include "game/data/config/tutorial_resources.h"

namespace game {

// The whole configuration tree, loaded once at start and read-only afterwards (except the path
// distances a battle fills in). Field names are the data store's root fields.
struct GameConfig {
  TowerResource towers;
  EnemyResources enemies;
  LevelResources levels;
  AbilityResources abilities;
  MarketResources markets;
  DailyRewardData dailyRewards;
  MissionData missions;
  ConsumableAbilityResource consumableAbilities;
  PottionsData pottionDate;
  HintResources guides;
  TutorialResources tutorials;
  // Designer-set fields of the data store that are not records.
  int maximumUgradeTurret = 0;
  SpriteId gemSprite;
  SpriteId goldSprite;

  bool operator==(const GameConfig&) const = default;
};

}  // namespace game
