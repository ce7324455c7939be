/*
 * Checks how a wave becomes a time-ordered spawn queue and how the manager releases it, moves from
 * wave to wave and ends the battle. The schedule is tested on its own first; the other tests start
 * a BattleScene with a two-path level and read the manager, the enemy registry, the path markers
 * and the calls recorded by the scene's battle. The wave clock stands still until the first wave
 * is started, by a marker tap or directly, so tests that expect enemies have to start it before
 * stepping. Paths are numbered from 1 in wave entries and from 0 in markers and direction lines.
 */
#include "game/battle/wave_manager.h"

#include <gtest/gtest.h>

#include "game/battle/spawn_event.h"
#include "tests/game/battle/battle_fixture.h"

namespace game {
namespace {

using testing::BattleScene;
using testing::Entry;
using testing::MakeEnemyData;
using testing::MakePath;

// Orc x3 on path 1 every 2 s from 5 s, and one bat on path 2 at 1 s.
WaveData SmallWave() {
  WaveData wave;
  // The arguments are kind, count, path, seconds between enemies and seconds until the first, so
  // the orcs come at 5, 7 and 9 s. The bat is listed last but comes first, which makes the
  // schedule sort.
  wave.EnemiesWave = {Entry(EnemyType::Orc, 3, 1, 2.0f, 5.0f), Entry(EnemyType::Bat, 1, 2, 0, 1)};
  return wave;
}

LevelData TwoPathLevel(std::vector<WaveData> waves) {
  LevelData level;
  level.nameLevel = "1";
  // Two parallel paths, 10 apart in y, so an enemy's starting position tells which path it was
  // given.
  level.map.PathsList = {MakePath({{0, 0}, {50, 0}}), MakePath({{0, 10}, {50, 10}})};
  level.waves = std::move(waves);
  return level;
}

// Only these three kinds have data. The test that lists other kinds in its wave never starts that
// wave.
std::vector<EnemyData> SlowEnemies() {
  // Slow enough that nobody reaches the gate during a test.
  return {MakeEnemyData(EnemyType::Orc, 0.01f), MakeEnemyData(EnemyType::Bat, 0.01f),
          MakeEnemyData(EnemyType::Wolf, 0.01f)};
}

TEST(WaveManager, BuildsAStableTimeOrderedSchedule) {
  const std::vector<SpawnEvent> events = BuildSchedule(SmallWave());
  EXPECT_EQ(events, (std::vector<SpawnEvent>{{1, EnemyType::Bat, 2},
                                             {5, EnemyType::Orc, 1},
                                             {7, EnemyType::Orc, 1},
                                             {9, EnemyType::Orc, 1}}));
  EXPECT_EQ(FirstArrival(SmallWave()), 1.0f);

  WaveData together;
  // Equal times keep the order of the entries: both wolves, then the orc. An interval of 0 puts
  // two enemies at the same time, and a count of 0 or below adds nothing.
  together.EnemiesWave = {Entry(EnemyType::Wolf, 2, 1, 0, 3), Entry(EnemyType::Orc, 1, 2, 0, 3),
                          Entry(EnemyType::Bat, 0, 1, 1, 0), Entry(EnemyType::Bat, -2, 1, 1, 0)};
  EXPECT_EQ(BuildSchedule(together),
            (std::vector<SpawnEvent>{
                {3, EnemyType::Wolf, 1}, {3, EnemyType::Wolf, 1}, {3, EnemyType::Orc, 2}}));
}

TEST(WaveManager, FirstWaveMarkersWaitForATapAndLaterWavesCountDown) {
  BattleScene scene(TwoPathLevel({SmallWave(), SmallWave()}), SlowEnemies());
  scene.Start();
  // Both markers carry 1.0, the earliest arrival of the whole wave, although the first orc on path
  // index 0 is not due until 5 s.
  EXPECT_EQ(scene.battle->shownMarkers, (std::vector<std::pair<int, float>>{{0, 1.0f}, {1, 1.0f}}));
  EXPECT_EQ(scene.waves->displayedDirection(), (std::vector<int>{1}));
  EXPECT_TRUE(scene.paths->directionShown(1));
  EXPECT_FALSE(scene.paths->directionShown(0));
  NextWaveView* marker = scene.paths->GetNextWaveByIndex(0);
  EXPECT_TRUE(marker->shown());
  EXPECT_FALSE(marker->countingDown());

  // Nothing is released before the wave runs.
  scene.world.StepFixed(200);
  EXPECT_TRUE(scene.registry->Enemies().empty());
  EXPECT_EQ(scene.waves->time(), 0.0f);

  marker->OnWaveStartClick();
  EXPECT_TRUE(scene.waves->isRunWave());
  EXPECT_FALSE(marker->shown());

  // For a later wave the same marker counts down by itself, starting from that wave's first
  // arrival at 1 s.
  scene.waves->NextWave();
  EXPECT_EQ(scene.waves->CurrentWaveIndex(), 1);
  EXPECT_EQ(scene.battle->hiddenButtons, 1);
  EXPECT_TRUE(marker->countingDown());
  EXPECT_FLOAT_EQ(marker->remaining(), 1.0f);
}

TEST(WaveManager, ReleasesAtMostOneEnemyPerStepOnTheWaveClock) {
  WaveData wave;
  // 0.09 lies between the clock after four steps, 0.08, and after five, 0.10, so rounding cannot
  // move the release to another step. Both enemies are due together, yet the second has to wait
  // for the sixth step.
  wave.EnemiesWave = {Entry(EnemyType::Orc, 1, 1, 0, 0.09f),
                      Entry(EnemyType::Wolf, 1, 2, 0, 0.09f)};
  BattleScene scene(TwoPathLevel({wave}), SlowEnemies());
  scene.Start();
  scene.waves->StartRunWave();
  scene.world.StepFixed(4);
  EXPECT_TRUE(scene.registry->Enemies().empty());
  scene.world.StepFixed(1);  // clock passes 0.09
  ASSERT_EQ(scene.registry->Enemies().size(), 1u);
  EXPECT_EQ(scene.registry->Enemies()[0]->GetEnemyType(), EnemyType::Orc);
  EXPECT_EQ(scene.registry->Enemies()[0]->transform().position(), (engine::Vec3{0, 0, 0}));
  scene.world.StepFixed(1);
  ASSERT_EQ(scene.registry->Enemies().size(), 2u);
  EXPECT_EQ(scene.registry->Enemies()[1]->GetEnemyType(), EnemyType::Wolf);
  EXPECT_EQ(scene.registry->Enemies()[1]->transform().position(), (engine::Vec3{0, 10, 0}));
}

TEST(WaveManager, AClearFieldBringsALateEnemyForwardButLeavesANearOne) {
  struct Case {
    float secondDue;
    // Used as a switch rather than a count: 1 means the second enemy comes at the very next step,
    // 0 that it keeps its own time.
    int stepsUntilSecond;
  };
  // The first enemy comes at 0.09 s and is killed at once (it leaves 1 s after dying).
  for (const Case c : {Case{6.0f, 1}, Case{1.92f, 0}}) {
    WaveData wave;
    wave.EnemiesWave = {Entry(EnemyType::Orc, 1, 1, 0, 0.09f),
                        Entry(EnemyType::Wolf, 1, 1, 0, c.secondDue)};
    BattleScene scene(TwoPathLevel({wave}), SlowEnemies());
    scene.Start();
    scene.waves->StartRunWave();
    scene.world.StepFixed(5);
    ASSERT_EQ(scene.registry->Enemies().size(), 1u);
    scene.registry->Enemies()[0]->TakeDamge(100.0f);
    scene.world.StepUntil([&] { return scene.registry->Enemies().empty(); });
    const float clockAtClear = scene.waves->time();
    if (c.stepsUntilSecond == 1) {
      scene.world.StepFixed(1);
      EXPECT_EQ(scene.registry->Enemies().size(), 1u) << "due " << c.secondDue;
    } else {
      // Due within a second of the clock: it comes in its own time, not at once.
      EXPECT_LT(c.secondDue - clockAtClear, WaveManager::kClockJumpSeconds);
      scene.world.StepFixed(1);
      EXPECT_TRUE(scene.registry->Enemies().empty());
      // The division drops the fraction, so one step is added to get past the due time: about 0.82
      // s left gives 41 + 1 steps.
      const int steps = static_cast<int>((c.secondDue - clockAtClear) / 0.02f) + 1;
      scene.world.StepFixed(steps);
      EXPECT_EQ(scene.registry->Enemies().size(), 1u);
    }
  }
}

TEST(WaveManager, ClearingTheLastWaveWinsWhetherEnemiesDieOrReachTheGate) {
  WaveData first;
  first.EnemiesWave = {Entry(EnemyType::Orc, 1, 1, 0, 0.02f)};
  BattleScene scene(TwoPathLevel({first, first}),
                    {MakeEnemyData(EnemyType::Orc, 100.0f, 10.0f, 3)});
  scene.Start();
  scene.waves->StartRunWave();
  // Wave 0's orc runs to the gate; the clear field starts wave 1, whose orc runs too.
  scene.world.StepUntil([&] { return !scene.battle->rewardScreens.empty(); }, 2000);
  EXPECT_EQ(scene.waves->CurrentWaveIndex(), 1);
  // One entry only: the victory is reported once, after the second wave and not after the first.
  EXPECT_EQ(scene.battle->rewardScreens, (std::vector<bool>{true}));
  EXPECT_EQ(scene.battle->gateHits, 2);
  // Two gate hits of 3 each, 100 - 6.
  EXPECT_EQ(scene.battle->health, 94);
}

TEST(WaveManager, NextWaveDropsThePendingSpawnsAndTheButtonWaitsForTheFirstWave) {
  WaveData slow;
  slow.EnemiesWave = {Entry(EnemyType::Orc, 5, 1, 10.0f, 0.02f)};
  WaveData third;
  third.EnemiesWave = {Entry(EnemyType::Wolf, 1, 1, 0, 0.02f)};
  BattleScene scene(TwoPathLevel({slow, slow, third}), SlowEnemies());
  scene.Start();
  EXPECT_FALSE(scene.waves->CanAdvanceByButton()) << "before the first wave runs";
  scene.waves->StartRunWave();
  EXPECT_TRUE(scene.waves->CanAdvanceByButton());
  scene.world.StepFixed(2);
  ASSERT_EQ(scene.registry->Enemies().size(), 1u);

  scene.waves->NextWave();
  // The queue is replaced, not extended. Keeping the four orcs still pending would have given
  // nine.
  EXPECT_EQ(scene.waves->spawnQueue().size(), 5u) << "wave 0's four pending orcs are gone";
  scene.waves->NextWave();
  EXPECT_EQ(scene.waves->CurrentWaveIndex(), 2);
  EXPECT_FALSE(scene.waves->CanAdvanceByButton()) << "on the last wave";
  scene.world.StepFixed(2);
  // New enemies join the end of the registry, so the last one is the wolf. The orc released in
  // wave 0 is the other of the two.
  EXPECT_EQ(scene.registry->Enemies().back()->GetEnemyType(), EnemyType::Wolf);
  EXPECT_EQ(scene.registry->Enemies().size(), 2u) << "enemies already on the field stay";
}

TEST(WaveManager, OnlyBatsAndVulturesShowDirectionLinesOncePerPath) {
  WaveData wave;
  // The dragon gives path 1 no line, and the vulture and the bat both use path 2, which is listed
  // once. The lines appear at the start, before any wave runs.
  wave.EnemiesWave = {Entry(EnemyType::Dragon, 1, 1, 0, 1), Entry(EnemyType::Vulture, 1, 2, 0, 1),
                      Entry(EnemyType::Bat2, 2, 2, 1, 3), Entry(EnemyType::Orc, 1, 1, 0, 1)};
  BattleScene scene(TwoPathLevel({wave}), SlowEnemies());
  scene.Start();
  EXPECT_EQ(scene.waves->displayedDirection(), (std::vector<int>{1}));
  EXPECT_FALSE(scene.paths->directionShown(0));
}

TEST(WaveManager, RestartGoesBackToAWaitingFirstWave) {
  BattleScene scene(TwoPathLevel({SmallWave(), SmallWave()}), SlowEnemies());
  scene.Start();
  scene.waves->StartRunWave();
  scene.waves->NextWave();
  int changes = 0;
  // Subscribed after the move to wave 1, so the count covers the restart alone: one notice for the
  // whole reset.
  auto subscription = scene.waves->Subscribe([&] { ++changes; });
  scene.waves->RestartGame();
  EXPECT_EQ(scene.waves->CurrentWaveIndex(), 0);
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(scene.waves->isRunWave());
  // Three orcs and a bat: the first wave's schedule is complete again.
  EXPECT_EQ(scene.waves->spawnQueue().size(), 4u);
}

}  // namespace
}  // namespace game
