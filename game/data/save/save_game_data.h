#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/data/config/enumerations.h"
#include "game/data/save/json_fields.h"

namespace game {

// A tower standing when the checkpoint was taken.
struct TowerDataSave {
  TowerType towerType = TowerType::None;
  std::int32_t level = 0;  // tower level index
  engine::Vec2 position;

  bool operator==(const TowerDataSave& other) const {
    return towerType == other.towerType && level == other.level && position.x == other.position.x &&
           position.y == other.position.y;
  }
};

// The cooldown state of one deck ability button.
struct AbilityDataSave {
  AbilityType abilityType = AbilityType::None;
  float timeSlider = 0.0f;

  bool operator==(const AbilityDataSave&) const = default;
};

// The battle checkpoint: the state at the start of the wave in progress.
struct SaveGameData {
  std::string levelName;  // a battle restores it only for this level
  std::int32_t waveIndex = 0;
  std::vector<TowerDataSave> towers;
  std::int32_t health = 0;
  std::int32_t coin = 0;
  std::int32_t energy = 0;
  std::vector<AbilityDataSave> timeAbilities;
  std::vector<std::int32_t> priceIndexItems;  // price step of each consumable, bag order

  bool operator==(const SaveGameData&) const = default;
};

void to_json(SaveJson& json, const TowerDataSave& record);
void from_json(const SaveJson& json, TowerDataSave& record);
void ReadFields(const detail::JsonFieldReader& reader, TowerDataSave& record);
void to_json(SaveJson& json, const AbilityDataSave& record);
void from_json(const SaveJson& json, AbilityDataSave& record);
void ReadFields(const detail::JsonFieldReader& reader, AbilityDataSave& record);
void to_json(SaveJson& json, const SaveGameData& record);
void from_json(const SaveJson& json, SaveGameData& record);
void ReadFields(const detail::JsonFieldReader& reader, SaveGameData& record);

}  // namespace game
