/*
 * Converts the player record and the small records in its lists to and from the JSON save format.
 * For each type, to_json writes the keys, ReadFields reads them back through a field reader, and
 * from_json only builds that reader and hands over. The key strings are the stored format: one
 * changed on a single side no longer finds its value on reload, and one changed on both sides no
 * longer matches existing saves. UserData's functions carry the bulk, and OldUserData's build on
 * them by adding three keys.
 */
#include "game/data/player/user_data.h"

namespace game {

using detail::EnumListToJson;
using detail::EnumToJson;
using detail::FloatToJson;
using detail::JsonFieldReader;
using detail::RecordListToJson;

void to_json(SaveJson& json, const UpgradeData& record) {
  // Replaces whatever the caller's value held, so no key of an earlier record survives into this
  // one.
  json = SaveJson::object();
  json["towerType"] = EnumToJson(record.towerType);
  json["typeUpgrade"] = EnumToJson(record.typeUpgrade);
  json["upgradeLevel"] = record.upgradeLevel;
  // Assigned directly, a float would be widened to the library's double, and 0.1f would be stored
  // as about 0.10000000149.
  json["percent"] = FloatToJson(record.percent);
  json["turretLevelIndex"] = record.turretLevelIndex;
}

// Read picks the conversion from the member's type, so enums and floats need no helper here as
// they do in to_json.
void ReadFields(const JsonFieldReader& reader, UpgradeData& record) {
  reader.Read("towerType", record.towerType);
  reader.Read("typeUpgrade", record.typeUpgrade);
  reader.Read("upgradeLevel", record.upgradeLevel);
  reader.Read("percent", record.percent);
  reader.Read("turretLevelIndex", record.turretLevelIndex);
}

// The JSON library finds from_json by argument-dependent look-up, so it has to stay in the
// record's namespace with this signature.
void from_json(const SaveJson& json, UpgradeData& record) {
  ReadFields(JsonFieldReader(json, "UpgradeData"), record);
}

void to_json(SaveJson& json, const UpgradeAbilityData& record) {
  json = SaveJson::object();
  json["abilityType"] = EnumToJson(record.abilityType);
  // Holds an AbilityItemType, although UpgradeData uses the same key for a TypeUpgrade; the two
  // values are not interchangeable.
  json["typeUpgrade"] = EnumToJson(record.typeUpgrade);
  json["upgradeLevel"] = record.upgradeLevel;
  json["percent"] = FloatToJson(record.percent);
}

void ReadFields(const JsonFieldReader& reader, UpgradeAbilityData& record) {
  reader.Read("abilityType", record.abilityType);
  reader.Read("typeUpgrade", record.typeUpgrade);
  reader.Read("upgradeLevel", record.upgradeLevel);
  reader.Read("percent", record.percent);
}

void from_json(const SaveJson& json, UpgradeAbilityData& record) {
  ReadFields(JsonFieldReader(json, "UpgradeAbilityData"), record);
}

// The level is a zero-based index and each owned level is a record of its own: owning levels 0 and
// 2 of a tower takes two records.
void to_json(SaveJson& json, const PurchasedTower& record) {
  json = SaveJson::object();
  json["towerType"] = EnumToJson(record.towerType);
  json["level"] = record.level;
}

void ReadFields(const JsonFieldReader& reader, PurchasedTower& record) {
  reader.Read("towerType", record.towerType);
  reader.Read("level", record.level);
}

void from_json(const SaveJson& json, PurchasedTower& record) {
  ReadFields(JsonFieldReader(json, "PurchasedTower"), record);
}

void to_json(SaveJson& json, const UsedTower& record) {
  json = SaveJson::object();
  // The key is "tower" here, not "towerType" as in PurchasedTower, so the two records cannot be
  // read in each other's place.
  json["tower"] = EnumToJson(record.tower);
  json["level"] = record.level;
}

void ReadFields(const JsonFieldReader& reader, UsedTower& record) {
  reader.Read("tower", record.tower);
  reader.Read("level", record.level);
}

void from_json(const SaveJson& json, UsedTower& record) {
  ReadFields(JsonFieldReader(json, "UsedTower"), record);
}

// The enemy kind is stored beside its count, so a counter can be looked up by kind rather than by
// its position in the list.
void to_json(SaveJson& json, const KillEnemy& record) {
  json = SaveJson::object();
  json["enemyType"] = EnumToJson(record.enemyType);
  json["count"] = record.count;
}

void ReadFields(const JsonFieldReader& reader, KillEnemy& record) {
  reader.Read("enemyType", record.enemyType);
  reader.Read("count", record.count);
}

void from_json(const SaveJson& json, KillEnemy& record) {
  ReadFields(JsonFieldReader(json, "KillEnemy"), record);
}

void to_json(SaveJson& json, const PendingStorePurchase& record) {
  json = SaveJson::object();
  json["market"] = record.market;
  json["token"] = record.token;
  json["productId"] = record.productId;
}

void ReadFields(const JsonFieldReader& reader, PendingStorePurchase& record) {
  reader.Read("market", record.market);
  reader.Read("token", record.token);
  reader.Read("productId", record.productId);
}

void from_json(const SaveJson& json, PendingStorePurchase& record) {
  ReadFields(JsonFieldReader(json, "PendingStorePurchase"), record);
}

void to_json(SaveJson& json, const UserData& record) {
  json = SaveJson::object();
  // Collected and consumed amounts are stored as separate totals for coins, gems and potions; the
  // single Coin, Gem and Potion values exist only in OldUserData.
  json["CoinCollect"] = record.CoinCollect;
  json["CoinConsume"] = record.CoinConsume;
  json["GemCollect"] = record.GemCollect;
  json["GemConsume"] = record.GemConsume;
  json["PotionCollect"] = record.PotionCollect;
  json["PotionConsume"] = record.PotionConsume;
  // The write side chooses the helper by element type: RecordListToJson for lists of records,
  // EnumListToJson for lists of enums, plain assignment for lists the library converts itself.
  json["UpgradeDatas"] = RecordListToJson(record.UpgradeDatas);
  json["UpgradeAbilityDatas"] = RecordListToJson(record.UpgradeAbilityDatas);
  json["PurchasedTowers"] = RecordListToJson(record.PurchasedTowers);
  json["energyProductionLevelIndex"] = record.energyProductionLevelIndex;
  json["energyCapacityLevelIndex"] = record.energyCapacityLevelIndex;
  json["starLevels"] = record.starLevels;
  json["numberOfBuyAbilitySlot"] = record.numberOfBuyAbilitySlot;
  json["takenAbilities"] = EnumListToJson(record.takenAbilities);
  json["selectAbilities"] = EnumListToJson(record.selectAbilities);
  json["levelTutorial"] = record.levelTutorial;
  json["finishTutorial"] = record.finishTutorial;
  json["timeChest"] = record.timeChest;
  json["elapseTimeChest"] = record.elapseTimeChest;
  json["DailyRewardIndex"] = record.DailyRewardIndex;
  json["soundMusic"] = FloatToJson(record.soundMusic);
  json["soundEffect"] = FloatToJson(record.soundEffect);
  json["Language"] = record.Language;
  json["rate"] = record.rate;
  json["levelRateShow"] = record.levelRateShow;
  json["KillEnemies"] = RecordListToJson(record.KillEnemies);
  json["usedTowers"] = RecordListToJson(record.usedTowers);
  // Entry i is the flag of chest i, so the array order must survive the save: [true, false] means
  // chest 0 is claimed and chest 1 is not.
  json["ClaimMissionReward"] = record.ClaimMissionReward;
  json["returnNotificationId"] = record.returnNotificationId;
  json["returnOfferPackNotificationId"] = record.returnOfferPackNotificationId;
  json["BuyerType"] = EnumToJson(record.BuyerType);
  json["offerPackLevel"] = record.offerPackLevel;
  json["startOfferPackTime"] = record.startOfferPackTime;
  json["isCancelOfferPackPopup"] = record.isCancelOfferPackPopup;
  json["activeReturnOfferPack"] = record.activeReturnOfferPack;
  json["lastSessionTime"] = record.lastSessionTime;
  json["tutorialConsumableAbility"] = record.tutorialConsumableAbility;
  json["numberOfTimesLevel11"] = record.numberOfTimesLevel11;
  json["countWin"] = record.countWin;
  json["freeConsumableAbilities"] = EnumListToJson(record.freeConsumableAbilities);
  json["guideSuggestUpgrade"] = record.guideSuggestUpgrade;
  json["useSaveLoad"] = record.useSaveLoad;
  // Added after the first release: after every older key, so older readers skip them.
  json["pendingStorePurchases"] = RecordListToJson(record.pendingStorePurchases);
  json["creditedStorePurchases"] = record.creditedStorePurchases;
}

// Fields are read in the order to_json writes them, so the two lists can be compared line by line;
// a new field belongs in both.
void ReadFields(const JsonFieldReader& reader, UserData& record) {
  reader.Read("CoinCollect", record.CoinCollect);
  reader.Read("CoinConsume", record.CoinConsume);
  reader.Read("GemCollect", record.GemCollect);
  reader.Read("GemConsume", record.GemConsume);
  reader.Read("PotionCollect", record.PotionCollect);
  reader.Read("PotionConsume", record.PotionConsume);
  reader.Read("UpgradeDatas", record.UpgradeDatas);
  reader.Read("UpgradeAbilityDatas", record.UpgradeAbilityDatas);
  reader.Read("PurchasedTowers", record.PurchasedTowers);
  reader.Read("energyProductionLevelIndex", record.energyProductionLevelIndex);
  reader.Read("energyCapacityLevelIndex", record.energyCapacityLevelIndex);
  reader.Read("starLevels", record.starLevels);
  reader.Read("numberOfBuyAbilitySlot", record.numberOfBuyAbilitySlot);
  reader.Read("takenAbilities", record.takenAbilities);
  reader.Read("selectAbilities", record.selectAbilities);
  reader.Read("levelTutorial", record.levelTutorial);
  reader.Read("finishTutorial", record.finishTutorial);
  reader.Read("timeChest", record.timeChest);
  reader.Read("elapseTimeChest", record.elapseTimeChest);
  reader.Read("DailyRewardIndex", record.DailyRewardIndex);
  reader.Read("soundMusic", record.soundMusic);
  reader.Read("soundEffect", record.soundEffect);
  reader.Read("Language", record.Language);
  reader.Read("rate", record.rate);
  reader.Read("levelRateShow", record.levelRateShow);
  reader.Read("KillEnemies", record.KillEnemies);
  reader.Read("usedTowers", record.usedTowers);
  reader.Read("ClaimMissionReward", record.ClaimMissionReward);
  reader.Read("returnNotificationId", record.returnNotificationId);
  reader.Read("returnOfferPackNotificationId", record.returnOfferPackNotificationId);
  reader.Read("BuyerType", record.BuyerType);
  reader.Read("offerPackLevel", record.offerPackLevel);
  reader.Read("startOfferPackTime", record.startOfferPackTime);
  reader.Read("isCancelOfferPackPopup", record.isCancelOfferPackPopup);
  reader.Read("activeReturnOfferPack", record.activeReturnOfferPack);
  reader.Read("lastSessionTime", record.lastSessionTime);
  reader.Read("tutorialConsumableAbility", record.tutorialConsumableAbility);
  reader.Read("numberOfTimesLevel11", record.numberOfTimesLevel11);
  reader.Read("countWin", record.countWin);
  reader.Read("freeConsumableAbilities", record.freeConsumableAbilities);
  reader.Read("guideSuggestUpgrade", record.guideSuggestUpgrade);
  reader.Read("useSaveLoad", record.useSaveLoad);
  reader.Read("pendingStorePurchases", record.pendingStorePurchases);
  reader.Read("creditedStorePurchases", record.creditedStorePurchases);
}

void from_json(const SaveJson& json, UserData& record) {
  ReadFields(JsonFieldReader(json, "UserData"), record);
}

void to_json(SaveJson& json, const OldUserData& record) {
  // The base call comes first because it resets json to an empty object; placed after the lines
  // below, it would erase Coin, Gem and Potion. The cast selects the UserData overload; without it
  // the function would call itself without end.
  to_json(json, static_cast<const UserData&>(record));
  json["Coin"] = record.Coin;
  json["Gem"] = record.Gem;
  json["Potion"] = record.Potion;
}

void ReadFields(const JsonFieldReader& reader, OldUserData& record) {
  // The cast must be to a reference: it selects the UserData overload instead of recursing and
  // still fills the caller's own record. The same reader is passed on, so the base fields come
  // from the same JSON object as the three below.
  ReadFields(reader, static_cast<UserData&>(record));
  reader.Read("Coin", record.Coin);
  reader.Read("Gem", record.Gem);
  reader.Read("Potion", record.Potion);
}

// Needed although UserData has its own: without this overload an OldUserData argument would bind
// to that one, and the three extra keys would go unread.
void from_json(const SaveJson& json, OldUserData& record) {
  ReadFields(JsonFieldReader(json, "OldUserData"), record);
}

}  // namespace game
