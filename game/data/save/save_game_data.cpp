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

void from_json(const SaveJson& json, TowerDataSave& record) {
  const JsonFieldReader reader(json, "TowerDataSave");
  reader.Read("towerType", record.towerType);
  reader.Read("level", record.level);
  reader.Read("position", record.position);
}

void to_json(SaveJson& json, const AbilityDataSave& record) {
  json = SaveJson::object();
  json["abilityType"] = EnumToJson(record.abilityType);
  json["timeSlider"] = FloatToJson(record.timeSlider);
}

void from_json(const SaveJson& json, AbilityDataSave& record) {
  const JsonFieldReader reader(json, "AbilityDataSave");
  reader.Read("abilityType", record.abilityType);
  reader.Read("timeSlider", record.timeSlider);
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
  json["priceIndexItems"] = record.priceIndexItems;
}

void from_json(const SaveJson& json, SaveGameData& record) {
  const JsonFieldReader reader(json, "SaveGameData");
  reader.Read("levelName", record.levelName);
  reader.Read("waveIndex", record.waveIndex);
  reader.Read("towers", record.towers);
  reader.Read("health", record.health);
  reader.Read("coin", record.coin);
  reader.Read("energy", record.energy);
  reader.Read("timeAbilities", record.timeAbilities);
  reader.Read("priceIndexItems", record.priceIndexItems);
}

}  // namespace game
