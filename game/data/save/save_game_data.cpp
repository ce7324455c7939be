/*
 * Converts the battle checkpoint and its tower and ability entries to and from JSON. For each
 * record, to_json builds an object from scratch, while from_json wraps the JSON in a reader
 * labelled with the record's name and passes it to ReadFields. The key strings appear once on each
 * side, so a renamed key must change in both, and files already saved would still hold the old
 * one.
 */
#include "game/data/save/save_game_data.h"

namespace game {

using detail::EnumToJson;
using detail::FloatToJson;
using detail::JsonFieldReader;
using detail::RecordListToJson;

void to_json(SaveJson& json, const TowerDataSave& record) {
  json = SaveJson::object();
  json["towerType"] = EnumToJson(record.towerType);
  json["level"] = record.level;
  json["position"] = detail::Vec2ToJson(record.position);
}

// No result is checked here, so a field that cannot be read does not keep the later ones from
// being tried.
void ReadFields(const JsonFieldReader& reader, TowerDataSave& record) {
  reader.Read("towerType", record.towerType);
  reader.Read("level", record.level);
  reader.Read("position", record.position);
}

void from_json(const SaveJson& json, TowerDataSave& record) {
  ReadFields(JsonFieldReader(json, "TowerDataSave"), record);
}

void to_json(SaveJson& json, const AbilityDataSave& record) {
  json = SaveJson::object();
  json["abilityType"] = EnumToJson(record.abilityType);
  json["timeSlider"] = FloatToJson(record.timeSlider);
}

void ReadFields(const JsonFieldReader& reader, AbilityDataSave& record) {
  reader.Read("abilityType", record.abilityType);
  reader.Read("timeSlider", record.timeSlider);
}

void from_json(const SaveJson& json, AbilityDataSave& record) {
  ReadFields(JsonFieldReader(json, "AbilityDataSave"), record);
}

void to_json(SaveJson& json, const SaveGameData& record) {
  json = SaveJson::object();
  json["levelName"] = record.levelName;
  json["waveIndex"] = record.waveIndex;
  json["towers"] = RecordListToJson(record.towers);
  json["health"] = record.health;
  json["coin"] = record.coin;
  json["energy"] = record.energy;
  json["timeAbilities"] = RecordListToJson(record.timeAbilities);
  // Saved by position, with no item id: index 2 is the price step of the third consumable in the
  // bag, so reordering the bag would give old checkpoints the wrong steps.
  json["priceIndexItems"] = record.priceIndexItems;
}

void ReadFields(const JsonFieldReader& reader, SaveGameData& record) {
  reader.Read("levelName", record.levelName);
  reader.Read("waveIndex", record.waveIndex);
  reader.Read("towers", record.towers);
  reader.Read("health", record.health);
  reader.Read("coin", record.coin);
  reader.Read("energy", record.energy);
  reader.Read("timeAbilities", record.timeAbilities);
  reader.Read("priceIndexItems", record.priceIndexItems);
}

void from_json(const SaveJson& json, SaveGameData& record) {
  ReadFields(JsonFieldReader(json, "SaveGameData"), record);
}

}  // namespace game
