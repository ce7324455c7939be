/*
 * Ties the JSON keys of the configuration records to their members, without reading or writing
 * anything itself. A visitor is handed one field after another and does the work; a field that is
 * itself a record has its own overload for the visitor to go on with. Fields arrive as non-const
 * references, so a reader can fill them and a writer can go through the same list. The keys are
 * the file format: changing a spelling here, odd ones included, cuts off the files that use it. A
 * member without a line here is passed over by both sides.
 */
#pragma once

// The field list of every configuration record, in declaration order, written once and walked
// by the reader and the writer. A visitor is called as v(key, field) or, for a record that may
// live in a file of its own, v(key, field, folder): the JSON then may hold the file's id in
// place of the object.

#include "game/data/config/game_config.h"

namespace game::detail {

// Key case counts, since JSON member names are case-sensitive: this record has TypeCurrency where
// UpgradeValue and TowerPrice have typeCurrency.
template <class V>
void VisitFields(V& v, PriceValue& r) {
  v("TypeCurrency", r.TypeCurrency);
  v("price", r.price);
}

// One step of an upgrade line, shared by tower lines, ability lines and the two energy lists, so a
// key changed here changes all of them.
template <class V>
void VisitFields(V& v, UpgradeValue& r) {
  v("price", r.price);
  v("typeCurrency", r.typeCurrency);
  v("upgradePercent", r.upgradePercent);
  v("requiredLevel", r.requiredLevel);
}

template <class V>
void VisitFields(V& v, TowerPrice& r) {
  v("price", r.price);
  v("typeCurrency", r.typeCurrency);
}

template <class V>
void VisitFields(V& v, TowerLevelsData& r) {
  v("name", r.name);
  v("description", r.description);
  v("coin", r.coin);
  v("sprite", r.sprite);
  v("damage", r.damage);
  v("fireRate", r.fireRate);
  v("range", r.range);
  v("areaDamage", r.areaDamage);
  v("duration", r.duration);
  v("slowPercent", r.slowPercent);
  v("countAttack", r.countAttack);
  v("maxHeat", r.maxHeat);
  v("coolPerSecond", r.coolPerSecond);
  v("heatPerSecond", r.heatPerSecond);
  v("towerPrice", r.towerPrice);
}

template <class V>
void VisitFields(V& v, UpgradeTowerData& r) {
  v("name", r.name);
  v("shortDescription", r.shortDescription);
  v("description", r.description);
  v("typeUpgrade", r.typeUpgrade);
  v("upgradeTowerDatas", r.upgradeTowerDatas);
}

template <class V>
void VisitFields(V& v, UpgradeTowerLevel& r) {
  // Matched by value, not by place in the list: UpgradeTowerDatas searches for the entry that
  // carries the asked index.
  v("towerLevelIndex", r.towerLevelIndex);
  // The same key has two meanings: here it lists the upgrade lines of one tower level, while
  // inside UpgradeTowerData it lists the steps of one line.
  v("upgradeTowerDatas", r.upgradeTowerDatas);
}

template <class V>
void VisitFields(V& v, TowerUpgradeData& r) {
  v("UpgradeTowerLevels", r.UpgradeTowerLevels);
}

template <class V>
void VisitFields(V& v, TowerData& r) {
  v("name", r.name);
  v("description", r.description);
  v("towerType", r.towerType);
  v("TowerUpgradeData", r.TowerUpgradeData);
  v("sprite", r.sprite);
  v("prefab", r.prefab);
  v("coin", r.coin);
  // The place in this list is the level index, counted from 0, so reordering the entries changes
  // what owned levels and upgrade records refer to.
  v("levels", r.levels);
}

template <class V>
void VisitFields(V& v, TowerResource& r) {
  // A tower may be a file of its own in this folder, named by its id in the list. The list's order
  // is also the order in which towersCurrentLevel() offers towers.
  v("towers", r.towers, "towers");
}

template <class V>
void VisitFields(V& v, EnemyData& r) {
  v("name", r.name);
  v("enemyType", r.enemyType);
  v("damage", r.damage);
  v("maxHealth", r.maxHealth);
  v("speed", r.speed);
  v("reward", r.reward);
}

template <class V>
void VisitFields(V& v, EnemyResources& r) {
  v("enemies", r.enemies, "enemies");
}

template <class V>
void VisitFields(V& v, MapItem& r) {
  v("position", r.position);
  v("rotation", r.rotation);
  v("itemType", r.itemType);
  v("scale", r.scale);
}

// DistanceFromPointToEnd is filled by the battle, so it is not part of the file format.
template <class V>
void VisitFields(V& v, Paths& r) {
  v("pathPoints", r.pathPoints);
  v("startPaths", r.startPaths);
}

template <class V>
void VisitFields(V& v, MapData& r) {
  v("mapItems", r.mapItems);
  v("backgroundScale", r.backgroundScale);
  v("PathsList", r.PathsList);
}

template <class V>
void VisitFields(V& v, TurretLevel& r) {
  v("turret", r.turret);
  // A number of levels, not an index: 2 allows level indexes 0 and 1.
  v("level", r.level);
}

template <class V>
void VisitFields(V& v, EnemiesWaveData& r) {
  v("enemyType", r.enemyType);
  v("count", r.count);
  v("pathNumber", r.pathNumber);
  v("interval", r.interval);
  v("timeToSpwn", r.timeToSpwn);
}

template <class V>
void VisitFields(V& v, WaveData& r) {
  v("EnemiesWave", r.EnemiesWave);
}

template <class V>
void VisitFields(V& v, LevelData& r) {
  // Text in the file, yet it has to read as a decimal number: list levels are named from "1" in
  // list order and the tutorial level "0".
  v("nameLevel", r.nameLevel);
  v("seasonLevel", r.seasonLevel);
  v("map", r.map, "maps");  // kMapsFolder
  v("star", r.star);
  v("coin", r.coin);
  v("health", r.health);
  v("coinReward", r.coinReward);
  v("gemReward", r.gemReward);
  v("abilityReward", r.abilityReward);
  v("turretLevels", r.turretLevels);
  v("waves", r.waves);
  v("reqiredAbilities", r.reqiredAbilities);
}

template <class V>
void VisitFields(V& v, UpgradeDungeons& r) {
  v("Price", r.Price);
  v("Percent", r.Percent);
}

template <class V>
void VisitFields(V& v, RewardDungeon& r) {
  // Milestones have to rise strictly and stay within the dungeon's number of waves; CheckDungeon
  // reports those that do not.
  v("WaveReward", r.WaveReward);
  v("LevelIcon", r.LevelIcon);
  v("TypeCurrencyReward", r.TypeCurrencyReward);
  v("amountReward", r.amountReward);
}

template <class V>
void VisitFields(V& v, DungeonData& r) {
  // Walks the inherited level fields first with the same visitor, so a dungeon is one flat JSON
  // object and a field added to LevelData's list reaches dungeons too. The cast is what selects
  // the LevelData overload; without it this function would call itself without end. It casts to a
  // reference, so no copy is made and a reader fills the dungeon itself.
  VisitFields(v, static_cast<LevelData&>(r));
  // Counted in won levels, from 1 to the length of the level list.
  v("levelRelated", r.levelRelated);
  v("ProductionSpeed", r.ProductionSpeed);
  v("ProductionMultiply", r.ProductionMultiply);
  v("SpeedUpgrades", r.SpeedUpgrades);
  v("MultiplyUpgrades", r.MultiplyUpgrades);
  v("RewardLevels", r.RewardLevels);
  v("reFillPrice", r.reFillPrice);
}

template <class V>
void VisitFields(V& v, LevelResources& r) {
  v("Levels", r.Levels, "levels");
  v("dungeons", r.dungeons, "dungeons");
  // Uses the same folder as Levels, so the ids of the tutorial level and of the list levels share
  // one set of names.
  v("tuorialLevel", r.tuorialLevel, "levels");
  v("revivePrices", r.revivePrices);
}

template <class V>
void VisitFields(V& v, AbilityUpgradeData& r) {
  v("name", r.name);
  v("shortDescription", r.shortDescription);
  v("description", r.description);
  v("abilityTypeUpgrade", r.abilityTypeUpgrade);
  v("upgradeAbilitiesLevel", r.upgradeAbilitiesLevel);
}

template <class V>
void VisitFields(V& v, AbilityUpgrade& r) {
  v("AbilityUpgradeDatas", r.AbilityUpgradeDatas);
}

template <class V>
void VisitFields(V& v, AbilityData& r) {
  v("name", r.name);
  v("description", r.description);
  v("abilityType", r.abilityType);
  v("abilityUpgrade", r.abilityUpgrade);
  v("prefab", r.prefab);
  v("icon", r.icon);
  v("damage", r.damage);
  v("duration", r.duration);
  v("coolDown", r.coolDown);
  v("slowPercent", r.slowPercent);
  v("areaDamage", r.areaDamage);
  v("fireRate", r.fireRate);
  v("energy", r.energy);
}

template <class V>
void VisitFields(V& v, EnergyUpgrade& r) {
  v("energyProduction", r.energyProduction);
  v("energyCapacity", r.energyCapacity);
}

template <class V>
void VisitFields(V& v, AbilityResources& r) {
  v("EnergyProductionPerSecond", r.EnergyProductionPerSecond);
  v("EnergyCapacity", r.EnergyCapacity);
  v("EnergyUpgrade", r.EnergyUpgrade);
  // The key and the folder are spelled differently, and both spellings are part of the file
  // layout.
  v("ablities", r.ablities, "abilities");
  v("slotPrices", r.slotPrices);
}

template <class V>
void VisitFields(V& v, ProductData& r) {
  v("productId", r.productId);
  v("title", r.title);
  v("description", r.description);
  v("icon", r.icon);
  v("price", r.price);
  v("shopType", r.shopType);
  v("amount", r.amount);
}

// Unlike ProductData this record mostly uses capitalised keys, with productId the exception; a key
// in the other case is a different key.
template <class V>
void VisitFields(V& v, OfferPackData& r) {
  v("productId", r.productId);
  v("Title", r.Title);
  v("OfferPackType", r.OfferPackType);
  v("NumberOfCollection", r.NumberOfCollection);
  v("AmountGold", r.AmountGold);
  v("AmountGem", r.AmountGem);
  v("GoldSprite", r.GoldSprite);
  v("GemSprite", r.GemSprite);
  v("Price", r.Price);
  v("DiscountPercent", r.DiscountPercent);
  v("DiscountPrice", r.DiscountPrice);
  v("Duration", r.Duration);
  v("CoolDown", r.CoolDown);
}

template <class V>
void VisitFields(V& v, MarketConfig& r) {
  v("marketName", r.marketName);
  v("marketId", r.marketId);
  v("goldProducts", r.goldProducts);
  v("gemProducts", r.gemProducts);
  v("OfferPacks", r.OfferPacks);
}

template <class V>
void VisitFields(V& v, MarketResources& r) {
  v("markets", r.markets, "markets");
}

template <class V>
void VisitFields(V& v, DailyReward& r) {
  v("DayNumber", r.DayNumber);
  v("RewardGold", r.RewardGold);
  v("RewardGem", r.RewardGem);
}

template <class V>
void VisitFields(V& v, DailyRewardData& r) {
  v("DailyRewards", r.DailyRewards);
}

// The target fields are visited whatever the MissionType is, so this list holds no rule about
// which of them a mission uses.
template <class V>
void VisitFields(V& v, MissionItem& r) {
  v("IconMission", r.IconMission);
  v("Description", r.Description);
  v("MissionType", r.MissionType);
  v("Enemy", r.Enemy);
  v("Tower", r.Tower);
  v("Ability", r.Ability);
  v("UpgradeType", r.UpgradeType);
  v("AbilityUpgrade", r.AbilityUpgrade);
  v("TargetValue", r.TargetValue);
}

template <class V>
void VisitFields(V& v, MissionCollectionItem& r) {
  v("CloseChestSprit", r.CloseChestSprit);
  v("OpenChestSprite", r.OpenChestSprite);
  v("GoldReward", r.GoldReward);
  v("GemReward", r.GemReward);
  v("MissionItems", r.MissionItems);
}

template <class V>
void VisitFields(V& v, MissionData& r) {
  v("Missions", r.Missions);
}

template <class V>
void VisitFields(V& v, ConsumableAbilityData& r) {
  v("Title", r.Title);
  v("Description", r.Description);
  v("TutorialsSprites", r.TutorialsSprites);
  v("ConsumableAbilityType", r.ConsumableAbilityType);
  v("Duration", r.Duration);
  v("ShirinkPercent", r.ShirinkPercent);
  v("DamagePercent", r.DamagePercent);
  v("FireRatePercent", r.FireRatePercent);
  v("MoneyPercent", r.MoneyPercent);
  v("Prefab", r.Prefab);
  v("Prices", r.Prices);
}

template <class V>
void VisitFields(V& v, ConsumableAbilityResource& r) {
  v("Abilities", r.Abilities);
}

template <class V>
void VisitFields(V& v, PottionItem& r) {
  v("ValuePottion", r.ValuePottion);
  v("ExchangeGemPrice", r.ExchangeGemPrice);
  v("Icon", r.Icon);
}

template <class V>
void VisitFields(V& v, PottionsData& r) {
  v("PottionItems", r.PottionItems);
}

template <class V>
void VisitFields(V& v, HintItem& r) {
  v("Title", r.Title);
  v("Description", r.Description);
  v("Image", r.Image);
}

template <class V>
void VisitFields(V& v, HintLoadingData& r) {
  v("ModeType", r.ModeType);
  v("GuideType", r.GuideType);
  v("HintItems", r.HintItems);
}

template <class V>
void VisitFields(V& v, HintResources& r) {
  v("Guides", r.Guides);
  v("HintSaveLoad", r.HintSaveLoad);
}

template <class V>
void VisitFields(V& v, TutorialData& r) {
  v("TargetClickable", r.TargetClickable);
  v("TargetShowOnly", r.TargetShowOnly);
  v("typeGameObjectObject", r.typeGameObjectObject);
  v("indexGameObject", r.indexGameObject);
  v("linkNext", r.linkNext);
  v("vuzuvPos", r.vuzuvPos);
  v("TitleLocalization", r.TitleLocalization);
  v("HandPosition", r.HandPosition);
}

template <class V>
void VisitFields(V& v, TutorialResources& r) {
  v("battleSteps", r.battleSteps);
  v("homeSteps", r.homeSteps);
}

// The configuration's root files: one per data store root, plus the data store's own fields.
template <class V>
void VisitRootFiles(V& v, GameConfig& r) {
  // Each key stands for a root file: CheckLevels, for example, reports the levels root under
  // levels.json. A root added to GameConfig needs its line here, or the reader and the writer pass
  // over it.
  v("towers", r.towers);
  v("enemies", r.enemies);
  v("levels", r.levels);
  v("abilities", r.abilities);
  v("markets", r.markets);
  v("dailyRewards", r.dailyRewards);
  v("missions", r.missions);
  v("consumableAbilities", r.consumableAbilities);
  v("pottionDate", r.pottionDate);
  v("guides", r.guides);
  v("tutorials", r.tutorials);
}

// The data store's own designer-set fields, kept in a root file of their own.
template <class V>
void VisitDataStoreFields(V& v, GameConfig& r) {
  // Kept apart from VisitRootFiles because the keys there stand for one file each, while these
  // three are fields of one shared file.
  v("maximumUgradeTurret", r.maximumUgradeTurret);
  v("gemSprite", r.gemSprite);
  v("goldSprite", r.goldSprite);
}

}  // namespace game::detail
