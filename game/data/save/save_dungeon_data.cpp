/*
 * Maps the dungeon progress records to and from save JSON. The outer record holds a list, whose
 * elements are written by the inner to_json and read by the inner ReadFields. Keys are matched by
 * text, so a name changed on one side alone reads as absent and the field quietly keeps its
 * default.
 */
#include "game/data/save/save_dungeon_data.h"

namespace game {

using detail::EnumToJson;
using detail::JsonFieldReader;

void to_json(SaveJson& json, const SaveDungeonLevel& record) {
  // Starts from an empty object, dropping previous content, so that the insertions below set the
  // key order.
  json = SaveJson::object();
  json["NameDungeon"] = record.NameDungeon;
  json["Skull"] = record.Skull;
  json["BestWave"] = record.BestWave;
  json["UpgradeSpeed"] = record.UpgradeSpeed;
  json["UpgradeMultiply"] = record.UpgradeMultiply;
  json["ticket"] = record.ticket;
  json["timeTicket"] = record.timeTicket;
  json["realTimeTicket"] = record.realTimeTicket;
  json["State"] = EnumToJson(record.State);
  json["useAdReFill"] = record.useAdReFill;
  json["CountReFill"] = record.CountReFill;
}

void ReadFields(const JsonFieldReader& reader, SaveDungeonLevel& record) {
  reader.Read("NameDungeon", record.NameDungeon);
  reader.Read("Skull", record.Skull);
  reader.Read("BestWave", record.BestWave);
  reader.Read("UpgradeSpeed", record.UpgradeSpeed);
  reader.Read("UpgradeMultiply", record.UpgradeMultiply);
  reader.Read("ticket", record.ticket);
  reader.Read("timeTicket", record.timeTicket);
  reader.Read("realTimeTicket", record.realTimeTicket);
  reader.Read("State", record.State);
  reader.Read("useAdReFill", record.useAdReFill);
  reader.Read("CountReFill", record.CountReFill);
}

void from_json(const SaveJson& json, SaveDungeonLevel& record) {
  // No error list is passed, so unreadable fields are logged.
  ReadFields(JsonFieldReader(json, "SaveDungeonLevel"), record);
}

void to_json(SaveJson& json, const SaveDungeonData& record) {
  json = SaveJson::object();
  json["SaveDungeonsData"] = detail::RecordListToJson(record.SaveDungeonsData);
}

void ReadFields(const JsonFieldReader& reader, SaveDungeonData& record) {
  // Elements that are not objects are dropped; a bad field inside one costs that field alone.
  reader.Read("SaveDungeonsData", record.SaveDungeonsData);
}

void from_json(const SaveJson& json, SaveDungeonData& record) {
  ReadFields(JsonFieldReader(json, "SaveDungeonData"), record);
}

}  // namespace game
