#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/config/enumerations.h"
#include "game/data/save/json_fields.h"

namespace game {

// One dungeon's saved state, keyed by the dungeon's level name.
struct SaveDungeonLevel {
  std::string NameDungeon;
  std::int32_t Skull = 0;
  std::int32_t BestWave = 0;
  std::int32_t UpgradeSpeed = 0;     // blacksmith speed steps bought
  std::int32_t UpgradeMultiply = 0;  // blacksmith amount steps bought
  std::int32_t ticket = 0;
  std::int64_t timeTicket = 0;      // UTC ticks from which the ticket timer counts
  std::int64_t realTimeTicket = 0;  // device up-time in milliseconds at that same moment
  StateTicketDungeon State = StateTicketDungeon::None;
  bool useAdReFill = false;
  std::int32_t CountReFill = 0;

  bool operator==(const SaveDungeonLevel&) const = default;
};

// The dungeon progress file: at most one record per dungeon name.
struct SaveDungeonData {
  std::vector<SaveDungeonLevel> SaveDungeonsData;

  bool operator==(const SaveDungeonData&) const = default;
};

void to_json(SaveJson& json, const SaveDungeonLevel& record);
void from_json(const SaveJson& json, SaveDungeonLevel& record);
void ReadFields(const detail::JsonFieldReader& reader, SaveDungeonLevel& record);
void to_json(SaveJson& json, const SaveDungeonData& record);
void from_json(const SaveJson& json, SaveDungeonData& record);
void ReadFields(const detail::JsonFieldReader& reader, SaveDungeonData& record);

}  // namespace game
