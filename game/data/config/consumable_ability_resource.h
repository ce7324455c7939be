#pragma once

#include <vector>

#include "game/data/config/config_types.h"
#include "game/data/config/enumerations.h"

namespace game {

struct ConsumableAbilityData {
  TextKey Title;
  TextKey Description;
  std::vector<SpriteId> TutorialsSprites;
  game::ConsumableAbilityType ConsumableAbilityType = game::ConsumableAbilityType::Shirinker;
  // Seconds.
  float Duration = 0.0f;
  float ShirinkPercent = 0.0f;
  float DamagePercent = 0.0f;
  float FireRatePercent = 0.0f;
  float MoneyPercent = 0.0f;
  TemplateName Prefab;
  // Potion price of the first, second, ... use in a battle; the last repeats.
  std::vector<int> Prices;

  bool operator==(const ConsumableAbilityData&) const = default;
};

struct ConsumableAbilityResource {
  std::vector<ConsumableAbilityData> Abilities;

  bool operator==(const ConsumableAbilityResource&) const = default;
};

}  // namespace game
