/*
 * Pins the JSON form of the checkpoint and dungeon records: key names and order, enums as numbers,
 * and the spelling of floats and large integers. Records are converted to JSON, turned into text,
 * parsed and converted back, and must come out equal. Broken fields must fall back to defaults
 * without spoiling the rest.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/data/save/save_dungeon_data.h"
#include "game/data/save/save_game_data.h"

namespace game {
namespace {

TEST(SaveGameData, WritesTowersWithTheirPositions) {
  SaveGameData checkpoint;
  checkpoint.levelName = "7";
  checkpoint.waveIndex = 3;
  checkpoint.towers = {{TowerType::Archer, 1, {2.5f, -1.25f}}, {TowerType::Freez, 0, {0.1f, 4}}};
  checkpoint.health = 18;
  checkpoint.coin = 250;
  checkpoint.energy = 4;
  checkpoint.timeAbilities = {{AbilityType::Dinamit, 0.75f}};
  checkpoint.priceIndexItems = {0, 2, 1};

  const SaveJson json = checkpoint;
  ASSERT_TRUE(json["towers"].is_array());
  ASSERT_EQ(json["towers"].size(), 2u);
  EXPECT_EQ(json["towers"][0],
            SaveJson::parse(R"({"towerType": 2, "level": 1, "position": {"x": 2.5, "y": -1.25}})"));
  // Compared as text, not as a value, so that 0.1f must be written as 0.1 and not as its longer
  // double expansion, and a whole float keeps its ".0".
  EXPECT_EQ(json["towers"][1].dump(), R"({"towerType":3,"level":0,"position":{"x":0.1,"y":4.0}})");
  std::vector<std::string> keys;
  for (const auto& item : json.items())
    keys.push_back(item.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"levelName", "waveIndex", "towers", "health", "coin",
                                            "energy", "timeAbilities", "priceIndexItems"}));

  const auto parsed = ParseSaveText(ToSaveText(json));
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->get<SaveGameData>(), checkpoint);
}

TEST(SaveGameData, MissingAndHostileFieldsKeepDefaults) {
  const auto json = ParseSaveText(
      R"({"levelName": "3", "towers": [{"towerType": 2, "position": "here"}, []], "coin": null})");
  ASSERT_TRUE(json);
  const auto checkpoint = json->get<SaveGameData>();
  EXPECT_EQ(checkpoint.levelName, "3");
  ASSERT_EQ(checkpoint.towers.size(), 1u);
  // The wrong-typed position and the absent level keep their defaults while the type is still
  // read. The second entry, an array instead of an object, is dropped, which leaves one tower.
  EXPECT_EQ(checkpoint.towers[0], (TowerDataSave{TowerType::Archer, 0, {}}));
  EXPECT_EQ(checkpoint.coin, 0);
  EXPECT_TRUE(checkpoint.timeAbilities.empty());
}

TEST(SaveDungeonData, RoundTripsWithExactTicks) {
  SaveDungeonData dungeons;
  // Both tick values exceed 2^53. 9007199254740993 is 2^53 + 1, which a double would round to
  // ...992, so a pass through floating point would show.
  dungeons.SaveDungeonsData.push_back({"101", 40, 12, 2, 1, 5, 638'000'000'000'000'009,
                                       9'007'199'254'740'993, StateTicketDungeon::NeedToAd, true,
                                       3});
  const std::string text = ToSaveText(dungeons);
  EXPECT_NE(text.find("\"realTimeTicket\": 9007199254740993"), std::string::npos);
  const auto parsed = ParseSaveText(text);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->get<SaveDungeonData>(), dungeons);
  EXPECT_EQ(SaveJson(dungeons)["SaveDungeonsData"][0]["State"], 2);
}

}  // namespace
}  // namespace game
