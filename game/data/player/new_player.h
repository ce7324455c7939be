#pragma once

#include "game/data/player/user_data.h"

namespace game {

struct GameConfig;

// A new player's record built from the configuration: an upgrade line per tower kind, tower
// level and upgrade kind; the tower levels whose price is below 1 owned; an upgrade line per
// ability and ability value kind (None included); a zero kill counter per enemy kind; one
// unclaimed flag per mission chest; no energy step bought; music 0.6, effects 0.5.
UserData CreateNewPlayer(const GameConfig& config);

// A record whose kill counters are missing gets a zero counter per enemy kind, and its chest
// flags are reset to one unclaimed flag per chest. True when it changed the record.
bool RepairKillEnemies(UserData& user, const GameConfig& config);

// Adds the records that configuration entries added after the player was created need (tower
// levels, abilities, enemy kinds, mission chests), with the values a new player would get.
// Existing records never change. True when anything was added.
bool AddRecordsForNewContent(UserData& user, const GameConfig& config);

}  // namespace game
