/*
 * Checks how the player record becomes save text and comes back from it. FullyPopulated builds a
 * record with telling values, ToSaveText writes it, and ReadBack parses the text and converts it
 * to a record that is compared as a whole. One group of tests fixes the written form: key order,
 * enumerations as numbers, short floats. The other feeds hand-written JSON with absent or wrong
 * values and expects the reader to fall back to what a default-constructed record holds. The key
 * list is shared by the player test and the legacy test, so both follow a change to it.
 */
#include "game/data/player/user_data.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace game {
namespace {

// 2^53 + 1 = 9007199254740993 is the first whole number a double cannot hold; it would round to
// 9007199254740992. A counter that passes through a double on its way to or from the text
// therefore comes back changed and the comparison fails.
constexpr std::int64_t kAboveDoublePrecision = (std::int64_t{1} << 53) + 1;

// The literals below are tied to text and numbers expected in later tests, such as 0.6 for
// soundMusic and [4, 4, 3] for takenAbilities, so changing one here means changing it there too.
UserData FullyPopulated() {
  UserData user;
  user.CoinCollect = kAboveDoublePrecision;
  user.CoinConsume = kAboveDoublePrecision - 7;
  user.GemCollect = 9'000'000'000;
  user.GemConsume = 3;
  user.PotionCollect = 44;
  user.PotionConsume = 12;
  // 12.5 has an exact binary form but 0.1 has not, so the second entry is the one that shows
  // whether floats are written short.
  user.UpgradeDatas = {{TowerType::Archer, TypeUpgrade::Range, 2, 3, 12.5f},
                       {TowerType::Bowling, TypeUpgrade::Duration, 0, 1, 0.1f}};
  user.UpgradeAbilityDatas = {{AbilityType::portal, AbilityItemType::FireRate, 4, 33.3f}};
  user.PurchasedTowers = {{TowerType::Cannon, 0}, {TowerType::Freez, 2}};
  // A negative index has to survive the trip, so the reader cannot treat it as unsigned or as a
  // missing value.
  user.energyProductionLevelIndex = -1;
  user.energyCapacityLevelIndex = 3;
  user.starLevels = {3, 1, 2};
  user.numberOfBuyAbilitySlot = 2;
  // The repeated Fire is deliberate input: the list is a sequence, not a set, and both its
  // duplicates and its order must be kept.
  user.takenAbilities = {AbilityType::Fire, AbilityType::Fire, AbilityType::Ballon};
  user.selectAbilities = {AbilityType::Ballon};
  user.levelTutorial = 11;
  user.finishTutorial = true;
  user.timeChest = 638'000'000'000'000'001;  // a 2022 date in ticks, odd to catch rounding
  user.elapseTimeChest = kAboveDoublePrecision + 2;
  user.DailyRewardIndex = 6;
  user.soundMusic = 0.6f;
  user.soundEffect = 0.5f;
  user.Language = "zh-CN";
  user.rate = 5;
  user.levelRateShow = 4;
  user.KillEnemies = {{EnemyType::Orc, 17}, {EnemyType::Mamut, 1}};
  user.usedTowers = {{TowerType::Archer, 1}};
  user.ClaimMissionReward = {true, false, true};
  user.returnNotificationId = {101, 102};
  user.returnOfferPackNotificationId = 7;
  user.BuyerType = BuyerType::Whale;
  user.offerPackLevel = 2;
  // The three tick values end in 1, 3 and 5. Doubles of this size lie 128 apart, so all three
  // would round to the same number, and the different endings also reveal two time fields that
  // were swapped.
  user.startOfferPackTime = 638'000'000'000'000'003;
  user.isCancelOfferPackPopup = true;
  user.activeReturnOfferPack = true;
  user.lastSessionTime = 638'000'000'000'000'005;
  user.tutorialConsumableAbility = true;
  user.numberOfTimesLevel11 = 3;
  user.countWin = 2;
  user.freeConsumableAbilities = {ConsumableAbilityType::BoostMoney,
                                  ConsumableAbilityType::Shirinker};
  user.guideSuggestUpgrade = true;
  user.useSaveLoad = true;
  return user;
}

// Order matters here, not just presence. A key added to the record has to be inserted at the
// position where it is written, or both tests that use this list fail.
const std::vector<std::string> kUserDataKeys = {"CoinCollect",
                                                "CoinConsume",
                                                "GemCollect",
                                                "GemConsume",
                                                "PotionCollect",
                                                "PotionConsume",
                                                "UpgradeDatas",
                                                "UpgradeAbilityDatas",
                                                "PurchasedTowers",
                                                "energyProductionLevelIndex",
                                                "energyCapacityLevelIndex",
                                                "starLevels",
                                                "numberOfBuyAbilitySlot",
                                                "takenAbilities",
                                                "selectAbilities",
                                                "levelTutorial",
                                                "finishTutorial",
                                                "timeChest",
                                                "elapseTimeChest",
                                                "DailyRewardIndex",
                                                "soundMusic",
                                                "soundEffect",
                                                "Language",
                                                "rate",
                                                "levelRateShow",
                                                "KillEnemies",
                                                "usedTowers",
                                                "ClaimMissionReward",
                                                "returnNotificationId",
                                                "returnOfferPackNotificationId",
                                                "BuyerType",
                                                "offerPackLevel",
                                                "startOfferPackTime",
                                                "isCancelOfferPackPopup",
                                                "activeReturnOfferPack",
                                                "lastSessionTime",
                                                "tutorialConsumableAbility",
                                                "numberOfTimesLevel11",
                                                "countWin",
                                                "freeConsumableAbilities",
                                                "guideSuggestUpgrade",
                                                "useSaveLoad",
                                                "pendingStorePurchases",
                                                "creditedStorePurchases"};

// Collects the names in the order the JSON object yields them, so comparing the result with a
// vector checks names, count and order in one step.
std::vector<std::string> Keys(const SaveJson& json) {
  std::vector<std::string> keys;
  for (const auto& item : json.items())
    keys.push_back(item.key());
  return keys;
}

// If the text does not parse, the failure is recorded and a default record is returned, so the
// caller carries on without touching an empty optional. Tests that expect a default record would
// still match in that case; it is the EXPECT_TRUE that makes them fail.
UserData ReadBack(std::string_view text) {
  const auto json = ParseSaveText(text);
  EXPECT_TRUE(json.has_value());
  return json ? json->get<UserData>() : UserData{};
}

TEST(UserData, RoundTripsEveryFieldThroughSaveText) {
  const UserData user = FullyPopulated();
  const std::string text = ToSaveText(user);
  EXPECT_EQ(ReadBack(text), user);
  // Ticks stay exact as text too (a double would round them).
  EXPECT_NE(text.find("\"CoinCollect\": 9007199254740993"), std::string::npos);
  // Finding the plain digits also rules out an exponent or a trailing ".0", which the comparison
  // of records alone would not notice.
  EXPECT_NE(text.find("\"timeChest\": 638000000000000001"), std::string::npos);
}

TEST(UserData, WritesKeysInDeclarationOrderAndEnumerationsAsNumbers) {
  const SaveJson json = FullyPopulated();
  EXPECT_EQ(Keys(json), kUserDataKeys);
  // Nested records have an order of their own; the first element of each list stands for its type.
  EXPECT_EQ(Keys(json["UpgradeDatas"][0]),
            (std::vector<std::string>{"towerType", "typeUpgrade", "upgradeLevel", "percent",
                                      "turretLevelIndex"}));
  EXPECT_EQ(Keys(json["UpgradeAbilityDatas"][0]),
            (std::vector<std::string>{"abilityType", "typeUpgrade", "upgradeLevel", "percent"}));
  EXPECT_EQ(Keys(json["PurchasedTowers"][0]), (std::vector<std::string>{"towerType", "level"}));
  // The tower's key is "tower" here but "towerType" in PurchasedTowers, so the two records cannot
  // share one set of key names.
  EXPECT_EQ(Keys(json["usedTowers"][0]), (std::vector<std::string>{"tower", "level"}));
  EXPECT_EQ(Keys(json["KillEnemies"][0]), (std::vector<std::string>{"enemyType", "count"}));
  // Whale is stored as 3, Fire, Fire, Ballon as 4, 4, 3, and Range as 3. Renumbering these
  // enumerators would change what existing save text means.
  EXPECT_EQ(json["BuyerType"], 3);
  EXPECT_EQ(json["takenAbilities"], SaveJson::parse("[4, 4, 3]"));
  EXPECT_EQ(json["UpgradeDatas"][0]["typeUpgrade"], 3);
}

TEST(UserData, WritesFloatsInTheirShortestForm) {
  const std::string text = ToSaveText(FullyPopulated());
  // Widened to double, 0.6f prints as 0.6000000238..., so the comma right after 0.6 proves that no
  // further digits follow.
  EXPECT_NE(text.find("\"soundMusic\": 0.6,"), std::string::npos) << text;
  // No comma is searched for here because percent is the last key of an ability record. The check
  // still bites: 33.3f widened to double begins 33.29999.
  EXPECT_NE(text.find("\"percent\": 33.3"), std::string::npos);
  EXPECT_NE(text.find("\"percent\": 0.1,"), std::string::npos);
  EXPECT_NE(text.find("\n    \"CoinConsume\""), std::string::npos);  // indented
}

TEST(UserData, NewRecordReadsBackWithItsStartingBalances) {
  const UserData user = ReadBack(ToSaveText(UserData{}));
  EXPECT_EQ(user.CoinCollect - user.CoinConsume, 0);
  EXPECT_EQ(user.GemCollect - user.GemConsume, 0);
  // A balance is not stored; it is the collected total minus the consumed total. Coins and gems
  // start at zero, potions at 20.
  EXPECT_EQ(user.PotionCollect - user.PotionConsume, 20);
  EXPECT_EQ(user.returnOfferPackNotificationId, -1);
  EXPECT_TRUE(user.KillEnemies.empty());
  EXPECT_EQ(user, UserData{});
}

TEST(UserData, MissingKeysKeepConstructorValues) {
  // One known key and one unknown key: the first is applied, the second is ignored without
  // spoiling the rest.
  const UserData user = ReadBack(R"({"CoinCollect": 250, "unknownKey": [1, 2]})");
  UserData expected;
  expected.CoinCollect = 250;
  EXPECT_EQ(user, expected);
  // -1 is what the constructor sets; a reader that filled absent numbers with zero would be caught
  // here.
  EXPECT_EQ(user.returnOfferPackNotificationId, -1);
  EXPECT_TRUE(user.KillEnemies.empty());
}

TEST(UserData, HostileValuesKeepConstructorValues) {
  struct Case {
    const char* json;
    const char* what;
  };
  // Each text is valid JSON with one unusable value, which must be ignored rather than converted.
  // Plain casts would give believable results: 18446744073709551615 (2^64 - 1) would turn into -1
  // as a signed number, and 4294967296 (2^32) into 0 in 32 bits. 1e300 fits a double but not a
  // float.
  const Case cases[] = {
      {R"({"CoinCollect": "a lot"})", "string for a counter"},
      {R"({"CoinCollect": 1.5})", "fraction for a counter"},
      {R"({"CoinCollect": 18446744073709551615})", "beyond 64 bits signed"},
      {R"({"rate": 4294967296})", "beyond 32 bits"},
      {R"({"BuyerType": 9})", "enumeration out of range"},
      {R"({"BuyerType": -1})", "negative enumeration"},
      {R"({"finishTutorial": 1})", "number for a flag"},
      {R"({"soundMusic": 1e300})", "beyond float range"},
      {R"({"soundMusic": true})", "flag for a float"},
      {R"({"Language": 5})", "number for a string"},
      {R"({"KillEnemies": {"enemyType": 1}})", "object for a list"},
      {R"({"takenAbilities": "Fire"})", "string for a list"},
      {R"({"UpgradeDatas": null})", "null for a list"},
  };
  for (const Case& c : cases) {
    // Names the case in each failure message, including one raised inside ReadBack, which knows
    // nothing of the table.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ReadBack(c.json), UserData{});
  }
}

// Two rules are at work. Where an element stands for itself, a bad one is dropped: [1, 99, "x", 5]
// leaves abilities 1 and 5. Where the position carries the meaning, a bad one becomes zero or
// false so that later elements do not move up. In KillEnemies the bare 7 is no record and goes,
// while the out-of-range kind 40 becomes None.
TEST(UserData, BadListElementsAreDroppedOrZeroedInPlace) {
  const UserData user = ReadBack(R"({
    "takenAbilities": [1, 99, "x", 5],
    "starLevels": [3, "two", 1],
    "ClaimMissionReward": [true, 0, true],
    "KillEnemies": [{"enemyType": 1, "count": 2}, 7, {"enemyType": 40, "count": 3}]
  })");
  EXPECT_EQ(user.takenAbilities, (std::vector{AbilityType::Dinamit, AbilityType::portal}));
  EXPECT_EQ(user.starLevels, (std::vector<std::int32_t>{3, 0, 1}));  // level 3 keeps its place
  EXPECT_EQ(user.ClaimMissionReward, (std::vector<bool>{true, false, true}));
  // The record with a bad kind keeps its count but not the kind.
  EXPECT_EQ(user.KillEnemies, (std::vector<KillEnemy>{{EnemyType::Orc, 2}, {EnemyType::None, 3}}));
}

TEST(UserData, LegacyRecordWritesItsCountersAfterThePlayerKeys) {
  OldUserData old;
  old.Coin = 500;
  const SaveJson json = old;
  // Starting from the shared list keeps this test right when the player record gains a key; only
  // the three legacy counters are added behind it.
  std::vector<std::string> expected = kUserDataKeys;
  expected.insert(expected.end(), {"Coin", "Gem", "Potion"});
  EXPECT_EQ(Keys(json), expected);
  // The 500 coins are not carried over into CoinCollect; reading as a player skips the legacy keys
  // like other unknown ones.
  EXPECT_EQ(json.get<UserData>(), UserData{});  // read as a player, the old counters vanish
  EXPECT_EQ(json.get<OldUserData>().Coin, 500);
}

}  // namespace
}  // namespace game
