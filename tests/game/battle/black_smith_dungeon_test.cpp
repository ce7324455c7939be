/*
 * Runs a blacksmith that turns fixed steps of game time into coins and checks what it pays, how
 * its bar fills and what its label reads. Forge builds the world with the orchestrator and the
 * smith; a test then hands production data and perhaps a saved record to Init, steps the world,
 * and reads the coins back from the orchestrator. Init has to come before the stepping, because an
 * idle smith pays nothing. The coin count lives in the orchestrator, so the label also follows
 * changes that the smith did not make.
 */
#include "game/battle/black_smith_dungeon.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/testing/test_world.h"
#include "game/battle/game_manager.h"
#include "game/data/config/level_resources.h"
#include "game/data/save/save_dungeon_data.h"

namespace game {
namespace {

// A battle orchestrator without a level (its start-up stops at once) and the blacksmith with
// its label and bar, in a world whose game time runs.
struct Forge {
  engine::testing::TestWorld world;
  GameManager* manager = nullptr;
  BlackSmithDungeon* smith = nullptr;
  engine::WorldText* label = nullptr;
  engine::SpriteRenderer* fill = nullptr;
  // Put back by the destructor, so the silenced log does not carry over into the next test.
  engine::Log::Sink previous;

  Forge() {
    previous = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    world.LoadScene("Game", [&](engine::World& w) {
      manager = &w.CreateObject("Battle").AddComponent<GameManager>();
      engine::GameObject& object = w.CreateObject("BlackSmith");
      smith = &object.AddComponent<BlackSmithDungeon>();
      label = &w.CreateObject("Coins", &object).AddComponent<engine::WorldText>();
      fill = &w.CreateObject("Fill", &object).AddComponent<engine::SpriteRenderer>();
      smith->energyText = label;
      smith->energyBar = fill;
    });
    // This frame must run before the time scale is set: start-up would otherwise stop time again
    // after the fixture had started it.
    world.StepFrames(1);
    // The orchestrator stops time behind its loading screen; these tests run it themselves.
    world.time().SetTimeScale(1.0f);
  }
  ~Forge() { engine::Log::SetSink(previous); }
};

DungeonData Dungeon(float speed, float multiply) {
  DungeonData dungeon;
  dungeon.ProductionSpeed = speed;
  dungeon.ProductionMultiply = multiply;
  // The second number of a pair is a percentage. Steps count from 1 and their bonuses replace each
  // other: step 2 gives 100 %, not 20 + 100.
  dungeon.SpeedUpgrades = {{50, 20.0f}, {120, 100.0f}};
  dungeon.MultiplyUpgrades = {{60, 50.0f}, {150, 100.0f}};
  return dungeon;
}

SaveDungeonLevel Bought(int speed, int multiply) {
  SaveDungeonLevel record;
  record.UpgradeSpeed = speed;
  record.UpgradeMultiply = multiply;
  return record;
}

struct ForgeCase {
  std::string name;
  float speed;
  float multiply;
  SaveDungeonLevel record;
  // Tells a missing record (null) from a record whose steps are 0; both must pay the plain batch.
  bool withRecord;
  // Fixed steps (0.02 s of game time each) of the first batch, and the coins it pays.
  int stepsPerBatch;
  int coinsPerBatch;
};

TEST(BlackSmithDungeon, PaysItsBatchEachTimeTheBarFills) {
  const std::vector<ForgeCase> cases = {
      {"half a batch a second, 3 coins: 3 coins per 2 s", 0.5f, 3.0f, {}, false, 100, 3},
      {"a record with nothing bought changes nothing", 0.5f, 3.0f, Bought(0, 0), true, 100, 3},
      {"a 50 % batch bonus on 3 pays 4 (4.5 truncated)", 0.5f, 3.0f, Bought(0, 1), true, 100, 4},
      {"a 100 % speed bonus halves the time", 0.5f, 3.0f, Bought(2, 0), true, 50, 3},
      {"the first speed step of 20 % on 5/6 batch a second makes one a second", 0.5f / 0.6f, 3.0f,
       Bought(1, 0), true, 50, 3},
      {"steps beyond the list are read as the last", 0.5f, 3.0f, Bought(9, 9), true, 50, 6},
      {"a negative step from a damaged file is none", 0.5f, 3.0f, Bought(-4, -1), true, 100, 3},
  };
  for (const ForgeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Forge forge;
    const DungeonData dungeon = Dungeon(c.speed, c.multiply);
    forge.smith->Init(c.withRecord ? &c.record : nullptr, dungeon);
    const int start = forge.manager->Coin();
    // Stops one step short: 99 steps of 0.02 s at half a batch a second fill the bar to 0.99.
    forge.world.StepFixed(c.stepsPerBatch - 1);
    EXPECT_EQ(forge.manager->Coin(), start) << "a step before the bar is full";
    EXPECT_GT(forge.fill->transform().localScale().x, 0.9f);
    forge.world.StepFixed(1);
    EXPECT_EQ(forge.manager->Coin(), start + c.coinsPerBatch);
    // Four more batches make five. A remainder lost or gained at each refill would shift one of
    // them past this step.
    forge.world.StepFixed(c.stepsPerBatch * 4);
    EXPECT_EQ(forge.manager->Coin(), start + 5 * c.coinsPerBatch) << "no drift over batches";
  }
}

TEST(BlackSmithDungeon, StandsStillWhilePausedOrBeforeARunAndRestartsItsBarOnInit) {
  Forge forge;
  const DungeonData dungeon = Dungeon(0.5f, 3.0f);
  // These 200 steps would be two batches, 6 coins, if the smith were already running.
  forge.world.StepFixed(200);
  EXPECT_EQ(forge.manager->Coin(), 0) << "idle until the lobby's play";
  forge.smith->Init(nullptr, dungeon);
  // 60 steps x 0.02 s x 0.5 fill the bar to 0.6, so no batch has been paid yet.
  forge.world.StepFixed(60);
  const float filled = forge.smith->energyAmount();
  forge.world.time().SetTimeScale(0.0f);
  forge.world.StepFrames(120);
  EXPECT_EQ(forge.smith->energyAmount(), filled);
  EXPECT_EQ(forge.manager->Coin(), 0);
  forge.world.time().SetTimeScale(1.0f);
  forge.smith->Init(nullptr, dungeon);
  EXPECT_EQ(forge.smith->energyAmount(), 0.0f);
  EXPECT_EQ(forge.fill->transform().localScale().x, 0.0f);
}

TEST(BlackSmithDungeon, TheLabelFollowsEveryChangeOfTheCoins) {
  Forge forge;
  EXPECT_EQ(forge.label->text(), "0");
  forge.manager->AddHammer(120);
  EXPECT_EQ(forge.label->text(), "120");
  forge.manager->AddCoin(-70);  // a tower bought
  EXPECT_EQ(forge.label->text(), "50");
  forge.manager->SellTower(35);  // a refund
  EXPECT_EQ(forge.label->text(), "85");
  // 50 batches a second x 0.02 s is one whole batch per step, so a single step pays 2 coins: 85
  // becomes 87.
  forge.smith->Init(nullptr, Dungeon(50.0f, 2.0f));
  forge.world.StepFixed(1);
  EXPECT_EQ(forge.label->text(), "87");
}

}  // namespace
}  // namespace game
