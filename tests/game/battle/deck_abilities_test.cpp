// The deck abilities on a small field: a straight road, enemies standing at set points, the
// fixed step.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/physics2d.h"
#include "engine/testing/test_world.h"
#include "game/battle/ballon_ability.h"
#include "game/battle/base_enemy.h"
#include "game/battle/battle_layers.h"
#include "game/battle/dinamit_ability.h"
#include "game/battle/fire_ability.h"
#include "game/battle/path_manager.h"
#include "game/battle/portal_ability.h"
#include "game/battle/slow_zone_ability.h"
#include "game/data/player/user_data.h"
#include "game/prefabs/ability_prefabs.h"
#include "game/prefabs/battle_prefabs.h"
#include "tests/game/battle/battle_fixture.h"

namespace game {
namespace {

using testing::FakeBattle;
using testing::MakeEnemyData;
using testing::MakePath;

// Puts single abilities down among motionless enemies and checks in fixed steps when they act,
// whom they hit and how they end. A case builds a Field, which loads a scene with a fake battle
// and one road, then spawns enemies, makes an ability from a Values record and calls Active to
// place it. Timing is compared as step counts: StepsUntil drives the world until something
// happens, and StepsToReach works out how many steps the same wait should take. Enemies start at
// kHealth, so the health they have lost is the damage dealt.
constexpr float kHealth = 1000.0f;
// The road runs along y = 0 from its start at x = -8 to x = 8.
constexpr engine::Vec2 kRoadStart{-8.0f, 0.0f};

// The defaults handed to Init; a case overwrites just the values it is about. The upgrade table's
// expected figures are worked out from these defaults, so a change here means new figures there.
struct Values {
  float duration = 4.0f;
  float coolDown = 10.0f;
  float damage = 20.0f;
  float slowPercent = 40.0f;
  // An interval in seconds, not a rate: a balloon given 1.0 first searches after one second, and a
  // 100 % upgrade brings 1.0 down to 0.5.
  float fireRate = 1.0f;
  float areaDamage = 1.0f;
};

struct Field {
  engine::testing::TestWorld world;
  // Points to a component the world owns; it is set while the scene loads and goes with the world.
  FakeBattle* battle = nullptr;
  std::vector<EnemyData> records;

  Field() {
    world.AddSystem(std::make_unique<engine::Physics2D>(world));
    // Enemy and Ability ask for their templates by name, so both sets must be registered before a
    // case calls either.
    RegisterBattlePrefabs(world);
    RegisterAbilityPrefabs(world);
    world.LoadScene("Game", [&](engine::World& w) {
      engine::GameObject& root = w.CreateObject("Battle");
      battle = &root.AddComponent<FakeBattle>();
      battle->pathManager = &w.CreateObject("Paths", &root).AddComponent<PathManager>();
    });
    // This comes after LoadScene because the scene's callback is what sets `battle` and its path
    // manager.
    battle->level.map.PathsList = {MakePath({kRoadStart, {8.0f, 0.0f}})};
    battle->pathManager->SetPathPoints(battle->level.map.PathsList);
    // Enemies that stand still, so each stays where a case puts it.
    for (EnemyType type : {EnemyType::Orc, EnemyType::Bat})
      records.push_back(MakeEnemyData(type, 0.0f, kHealth));
  }

  // Anything that is not an orc gets the bat's record, so a case with a third enemy type needs a
  // record of its own in `records` and a wider choice here.
  BaseEnemy& Enemy(EnemyType type, engine::Vec2 at) {
    engine::GameObject* made = world.Instantiate(EnemyTemplateName(type), nullptr, {at.x, at.y, 0});
    BaseEnemy& enemy = *made->GetComponent<BaseEnemy>();
    enemy.Spawn({at.x, at.y, 0}, type == EnemyType::Orc ? records[0] : records[1], 1);
    return enemy;
  }

  template <class Kind>
  Kind& Ability(const char* name, AbilityType type, const Values& v = {}) {
    // Name and type are passed separately and must agree. Kind may be BaseAbility, as in the test
    // over every kind, because the component is also found through its base. The ability comes
    // back hidden; the case calls Active to place it.
    Kind& ability = *world.Instantiate(name)->GetComponent<Kind>();
    ability.Init(type, v.duration, v.coolDown, v.damage, v.slowPercent, v.fireRate, v.areaDamage);
    return ability;
  }

  // Runs single fixed steps until `done` holds; returns how many ran (0 if it never did
  // within `limit`).
  int StepsUntil(const std::function<bool()>& done, int limit = 2000) {
    // The condition is looked at after each step, so the least possible result is 1 even if it
    // held beforehand. That leaves 0 free to mean that the limit ran out.
    for (int step = 1; step <= limit; ++step) {
      world.StepFixed(1);
      if (done()) return step;
    }
    return 0;
  }
  // The fixed step count after which a timer adding the step reaches `seconds`, with the
  // timers' own float sums (`strictly`: passes it).
  int StepsToReach(float seconds, bool strictly = false) const {
    // Adding step by step repeats the rounding of a float timer. Dividing `seconds` by the step
    // could come out one step off, which the exact comparisons in the cases would not forgive.
    float t = 0.0f;
    int steps = 0;
    // The two forms differ when the sum lands exactly on `seconds`: the loose one stops there, the
    // strict one takes one more step.
    while (strictly ? !(t > seconds) : t < seconds) {
      t += world.time().fixedDeltaTime();
      ++steps;
    }
    return steps;
  }
  // Holds for enemies made by Enemy, since both records start with kHealth.
  static float Lost(const BaseEnemy& enemy) { return kHealth - enemy.health(); }
};

// --- every kind ---------------------------------------------------------------------------

struct Kind {
  // The template's name as Instantiate takes it, also used to label a failure.
  const char* name;
  AbilityType type;
};
// A new deck ability belongs in this table, so that the shared rules on hiding, placing and ending
// are checked for it too.
const std::vector<Kind> kKinds = {{"BallonAbility", AbilityType::Ballon},
                                  {"DinamitAbility", AbilityType::Dinamit},
                                  {"FireAbility", AbilityType::Fire},
                                  {"PortalAbility", AbilityType::portal},
                                  {"SlowZoneAbility", AbilityType::SlowZone}};

TEST(BaseAbility, EveryKindHidesAtInitShowsWhereItIsPlacedAndEndsAtItsDuration) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    // A fresh world for each kind, so no timer or collider of the previous one takes part.
    Field f;
    Values v;
    v.duration = 1.0f;
    BaseAbility& ability = f.Ability<BaseAbility>(kind.name, kind.type, v);
    EXPECT_FALSE(ability.gameObject().activeSelf());
    EXPECT_EQ(ability.abilityType(), kind.type);
    EXPECT_EQ(ability.gameObject().layer(), kAbilityLayer) << "its own box is on its own layer";
    ability.Active({2.0f, 0.5f});
    EXPECT_TRUE(ability.gameObject().activeSelf());
    EXPECT_TRUE(ability.isActive());
    EXPECT_EQ(ability.transform().position(), (engine::Vec3{2.0f, 0.5f, 0.0f}));
    // The ability ends by itself on the step whose timer sum reaches the duration, not one later,
    // hence the loose form of StepsToReach. Its timer then reads zero again.
    const int ended = f.StepsUntil([&] { return !ability.isActive(); });
    EXPECT_EQ(ended, f.StepsToReach(1.0f));
    EXPECT_EQ(ability.time(), 0.0f);
  }
}

TEST(BaseAbility, NothingMovesWhilePaused) {
  Field f;
  BaseEnemy& orc = f.Enemy(EnemyType::Orc, {0.0f, 0.0f});
  auto& fire = f.Ability<FireAbility>("FireAbility", AbilityType::Fire);
  auto& balloon = f.Ability<BallonAbility>("BallonAbility", AbilityType::Ballon);
  fire.Active({0.0f, 0.0f});
  balloon.Active({0.0f, 0.2f});
  f.world.time().SetTimeScale(0.0f);
  // Whole frames rather than bare fixed steps, because the time scale decides how many fixed steps
  // a frame runs.
  f.world.StepFrames(300);
  EXPECT_EQ(fire.time(), 0.0f);
  EXPECT_EQ(balloon.timeDetect(), 0.0f);
  EXPECT_EQ(orc.health(), kHealth);
  f.world.time().SetTimeScale(1.0f);
  // Shows that the orc was in reach all along, so the untouched health above came from the pause
  // and not from a misplaced enemy.
  EXPECT_GT(f.StepsUntil([&] { return orc.health() < kHealth; }), 0);
}

// --- upgrades -----------------------------------------------------------------------------

struct UpgradeCase {
  const char* name;
  // The ability the player's record belongs to. The ability under test is a fire in every row, so
  // a different kind here must change nothing.
  AbilityType recordFor;
  AbilityItemType line;
  // In whole percents: 50 raises a duration of 4 seconds to 6.
  float percent;
  // The value the line changes, and what it should read after the record.
  std::function<float(const BaseAbility&)> value;
  float expected;
};

// Most lines grow by the percentage: damage 20 at 10 % gives 22, slow 40 at 25 % gives 50. The
// cooldown shrinks by it, 10 at 20 % giving 8. The fire interval is not cut in the cooldown's way,
// since 100 % would then leave 0; it is halved, from 1.0 to 0.5.
TEST(BaseAbility, RaisesItsValuesByThePlayersRecordsOfItsKindOnly) {
  const auto duration = [](const BaseAbility& a) { return a.duration(); };
  const std::vector<UpgradeCase> cases = {
      {"duration 50 %", AbilityType::Fire, AbilityItemType::Duration, 50, duration, 6.0f},
      {"fire rate 100 % halves the interval", AbilityType::Fire, AbilityItemType::FireRate, 100,
       [](const BaseAbility& a) { return a.fireRate(); }, 0.5f},
      {"cooldown 20 % shortens it", AbilityType::Fire, AbilityItemType::CoolDown, 20,
       [](const BaseAbility& a) { return a.coolDown(); }, 8.0f},
      {"damage 10 %", AbilityType::Fire, AbilityItemType::Damage, 10,
       [](const BaseAbility& a) { return a.damage(); }, 22.0f},
      {"slow 25 %", AbilityType::Fire, AbilityItemType::SlowPercent, 25,
       [](const BaseAbility& a) { return a.slowPercent(); }, 50.0f},
      {"area 100 %", AbilityType::Fire, AbilityItemType::AreaDamage, 100,
       [](const BaseAbility& a) { return a.areaDamage(); }, 2.0f},
      {"None changes nothing", AbilityType::Fire, AbilityItemType::None, 50, duration, 4.0f},
      {"another ability's record", AbilityType::Dinamit, AbilityItemType::Duration, 50, duration,
       4.0f},
  };
  for (const UpgradeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new ability for each row keeps one row's raise from adding to the next.
    Field f;
    auto& fire = f.Ability<FireAbility>("FireAbility", AbilityType::Fire);
    UserData player;
    player.UpgradeAbilityDatas = {{c.recordFor, c.line, 1, c.percent}};
    fire.ApplyUpgrades(player.UpgradeAbilityDatas);
    EXPECT_FLOAT_EQ(c.value(fire), c.expected);
  }
}

// --- balloon ------------------------------------------------------------------------------

TEST(BallonAbility, FirstSearchesAfterFireRateThenEveryHalfSecondUntilItFindsAGroundEnemy) {
  Field f;
  Values v;
  // Long enough that the balloon is still up for the searches the case waits for.
  v.duration = 20.0f;
  v.fireRate = 1.0f;
  auto& balloon = f.Ability<BallonAbility>("BallonAbility", AbilityType::Ballon, v);
  balloon.Active({0.0f, 0.0f});
  // Nothing in the box: fruitless searches at 1.0, 1.5, 2.0, ... An orc walks in at 1.7 s.
  f.world.StepFixed(f.StepsToReach(1.7f));
  f.Enemy(EnemyType::Orc, {0.3f, 0.0f});
  const int dropped = f.StepsUntil([&] { return balloon.isFire(); });
  // The search at 1.5 s found an empty box, so the orc that came at 1.7 s waits about 0.3 s for
  // the one at 2.0 s.
  const int expected = f.StepsToReach(2.0f) - f.StepsToReach(1.7f);
  // Within a few steps of 2.0 s: not at once, and not a whole interval later.
  EXPECT_NEAR(dropped, expected, 3) << "the drop waits for the search at 2.0 s";
}

TEST(BallonAbility, TheBombFallsForPointEightSecondsAndBlastsAroundTheBalloon) {
  Field f;
  Values v;
  v.duration = 20.0f;
  // Well above the fall time, so that the first bomb has landed long before the next drop is due.
  v.fireRate = 3.0f;
  v.damage = 30.0f;
  v.areaDamage = 1.0f;
  BaseEnemy& target = f.Enemy(EnemyType::Orc, {0.5f, 0.0f});
  // In the blast around the balloon; made after the orc, so the search finds the orc.
  BaseEnemy& bat = f.Enemy(EnemyType::Bat, {0.0f, 1.25f});
  auto& balloon = f.Ability<BallonAbility>("BallonAbility", AbilityType::Ballon, v);
  balloon.Active({0.0f, 0.0f});
  ASSERT_NE(f.StepsUntil([&] { return balloon.isFire(); }), 0);
  // The target is the orc's own position, although the blast below is centred on the balloon.
  EXPECT_EQ(balloon.targetPosition(), (engine::Vec2{0.5f, 0.0f}));
  const double dropped = f.world.time().time();
  ASSERT_TRUE(f.world.StepUntil([&] { return target.health() < kHealth; }, 200));
  EXPECT_NEAR(f.world.time().time() - dropped, BallonAbility::kFallSeconds, 0.04);
  EXPECT_FLOAT_EQ(Field::Lost(target), 30.0f);
  // The bat is 1.25 from the balloon but about 1.35 from the orc, and it is no target of the
  // search; it suffers because the blast does not ask who walks and who flies.
  EXPECT_FLOAT_EQ(Field::Lost(bat), 30.0f) << "the blast hits every kind";
  EXPECT_FALSE(balloon.isFire());

  // The next drop comes `fireRate` after the last.
  ASSERT_TRUE(f.world.StepUntil([&] { return balloon.isFire(); }, 400));
  // Counted from drop to drop. Were the interval to start at the blast, the 0.8 s fall would be
  // added and this would read about 3.8.
  EXPECT_NEAR(f.world.time().time() - dropped, 3.0, 0.04);
}

// Both enemies stand in the box, and the order in which they are made decides which one the search
// meets. When that is the bat, the balloon gives up the search instead of going on to the orc
// behind it.
TEST(BallonAbility, DropsOnlyWhenTheOneColliderTheBoxFindsIsOnFoot) {
  for (bool flyerFirst : {true, false}) {
    SCOPED_TRACE(flyerFirst ? "a bat first" : "an orc first");
    Field f;
    Values v;
    v.duration = 5.0f;
    if (flyerFirst) f.Enemy(EnemyType::Bat, {0.2f, 0.0f});
    f.Enemy(EnemyType::Orc, {-0.2f, 0.0f});
    if (!flyerFirst) f.Enemy(EnemyType::Bat, {0.2f, 0.0f});
    auto& balloon = f.Ability<BallonAbility>("BallonAbility", AbilityType::Ballon, v);
    balloon.Active({0.0f, 0.0f});
    // StepsUntil returns 0 when the limit passes without a drop, which turns into false here.
    const bool dropped = f.StepsUntil([&] { return balloon.isFire(); }, 240) != 0;
    EXPECT_EQ(dropped, !flyerFirst);
  }
}

TEST(BallonAbility, ABalloonHiddenWhileItsBombFallsNeitherBlastsNorExplodes) {
  Field f;
  Values v;
  v.duration = 1.2f;  // the first drop at 1.0 s is still falling at the end
  BaseEnemy& orc = f.Enemy(EnemyType::Orc, {0.0f, 0.0f});
  auto& balloon = f.Ability<BallonAbility>("BallonAbility", AbilityType::Ballon, v);
  balloon.Active({0.0f, 0.0f});
  ASSERT_NE(f.StepsUntil([&] { return balloon.isFire(); }), 0);
  // The balloon ends at 1.2 s, while the bomb let go at 1.0 s would land at 1.8 s. These steps go
  // past both moments, so a late blast would show in the orc's health.
  f.world.StepFixed(60);
  EXPECT_FALSE(balloon.gameObject().activeSelf());
  EXPECT_EQ(orc.health(), kHealth);
  EXPECT_FALSE(balloon.isFire());
}

// --- dynamite -----------------------------------------------------------------------------

TEST(DinamitAbility, BlastsTheGroundEnemiesAroundItOnceAtItsDuration) {
  Field f;
  Values v;
  v.duration = 2.0f;
  v.damage = 120.0f;
  v.areaDamage = 1.5f;
  BaseEnemy& near = f.Enemy(EnemyType::Orc, {1.0f, 0.0f});
  BaseEnemy& far = f.Enemy(EnemyType::Orc, {3.0f, 0.0f});
  BaseEnemy& bat = f.Enemy(EnemyType::Bat, {0.0f, 0.5f});
  auto& dynamite = f.Ability<DinamitAbility>("DinamitAbility", AbilityType::Dinamit, v);
  dynamite.Active({0.0f, 0.0f});
  // The explosion takes its size from areaDamage, 1.5 here, so the picture grows with the area.
  EXPECT_EQ(dynamite.explosion->transform().localScale(), (engine::Vec3{1.5f, 1.5f, 1.5f}));
  const int blasted = f.StepsUntil([&] { return near.health() < kHealth; });
  // For dynamite the duration is the fuse: the effect comes at its end, where the other abilities
  // work during it.
  EXPECT_EQ(blasted, f.StepsToReach(2.0f));
  EXPECT_FLOAT_EQ(Field::Lost(near), 120.0f);
  EXPECT_EQ(far.health(), kHealth);
  EXPECT_EQ(bat.health(), kHealth) << "only enemies on foot";
  EXPECT_TRUE(dynamite.explosion->activeSelf());
  // The stick's picture goes at once, but its object must stay active to show the explosion.
  EXPECT_FALSE(dynamite.dinamitImage->enabled());

  f.world.StepFixed(f.StepsToReach(2.1f));
  EXPECT_FLOAT_EQ(Field::Lost(near), 120.0f) << "once";
  EXPECT_FALSE(dynamite.gameObject().activeSelf()) << "hidden two seconds after the blast";
  // The explosion is put away and the picture switched back on, so the same object can be placed
  // again.
  EXPECT_FALSE(dynamite.explosion->activeSelf());
  EXPECT_TRUE(dynamite.dinamitImage->enabled());
}

// Deactive sets off an explosion that lasts two seconds, and the second stick is placed one second
// into it. The old end therefore falls one second into the new three-second fuse, and must leave
// the new stick alone.
TEST(DinamitAbility, AStickPlacedRightAfterAReloadStillBlastsAtItsOwnDuration) {
  Field f;
  Values v;
  v.duration = 3.0f;
  auto& dynamite = f.Ability<DinamitAbility>("DinamitAbility", AbilityType::Dinamit, v);
  dynamite.Active({0.0f, 0.0f});
  f.world.StepFixed(10);
  // The reload ends every ability: the stick blasts on the empty field.
  dynamite.Deactive();
  f.world.StepFixed(f.StepsToReach(1.0f));
  // Made after the first blast, so damage to it can come from the second stick alone.
  BaseEnemy& orc = f.Enemy(EnemyType::Orc, {0.5f, 0.0f});
  dynamite.Active({0.0f, 0.0f});
  // Active has to undo what the running explosion left: the fuse and the picture come back, the
  // explosion is hidden.
  EXPECT_TRUE(dynamite.fuse->activeSelf());
  EXPECT_TRUE(dynamite.dinamitImage->enabled());
  EXPECT_FALSE(dynamite.explosion->activeSelf());
  // The old explosion's end passes without hiding the new stick.
  f.world.StepFixed(f.StepsToReach(1.5f));
  EXPECT_TRUE(dynamite.gameObject().activeSelf());
  EXPECT_TRUE(dynamite.fuse->activeSelf());
  EXPECT_EQ(orc.health(), kHealth);
  // With the 1.5 s already run this makes 3.1 s, just past the fuse.
  f.world.StepFixed(f.StepsToReach(1.6f));
  EXPECT_LT(orc.health(), kHealth) << "blasts at its own three seconds";
}

// --- fire, portal, slow zone ----------------------------------------------------------------

TEST(FireAbility, BurnsGroundEnemiesInItsBoxOnceMoreThanFireRateHasPassed) {
  Field f;
  Values v;
  v.duration = 10.0f;
  v.damage = 10.0f;
  // The interval is exactly what 25 steps add up to: the burn waits for the 26th.
  v.fireRate = 0.0f;
  // Summed like a running timer, so the interval equals 25 steps to the last bit. A product of 25
  // and the step could round differently and move the burn by a step.
  for (int i = 0; i < 25; ++i)
    v.fireRate += f.world.time().fixedDeltaTime();
  BaseEnemy& orc = f.Enemy(EnemyType::Orc, {0.4f, 0.0f});
  BaseEnemy& bat = f.Enemy(EnemyType::Bat, {-0.4f, 0.0f});
  BaseEnemy& outside = f.Enemy(EnemyType::Orc, {2.0f, 0.0f});
  auto& fire = f.Ability<FireAbility>("FireAbility", AbilityType::Fire, v);
  fire.Active({0.0f, 0.0f});
  EXPECT_EQ(f.StepsUntil([&] { return orc.health() < kHealth; }), 26);
  f.world.StepFixed(26);
  // Two burns of 10 in 52 steps: the timer starts over after the first.
  EXPECT_FLOAT_EQ(Field::Lost(orc), 20.0f);
  EXPECT_EQ(bat.health(), kHealth);
  EXPECT_EQ(outside.health(), kHealth);
}

TEST(PortalAbility, SendsEnemiesOnFootAndOnWingsBackEveryHalfSecond) {
  Field f;
  Values v;
  v.duration = 5.0f;
  BaseEnemy& orc = f.Enemy(EnemyType::Orc, {0.2f, 0.0f});
  BaseEnemy& bat = f.Enemy(EnemyType::Bat, {-0.2f, 0.0f});
  auto& portal = f.Ability<PortalAbility>("PortalAbility", AbilityType::portal, v);
  portal.Active({0.0f, 0.0f});
  // The strict form, as the portal acts once its timer has passed the half second.
  const int every = f.StepsToReach(PortalAbility::kSendBackSeconds, true);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    // An exact comparison works because the enemies have speed 0 and stay where the portal sets
    // them down.
    const int sent = f.StepsUntil([&] { return orc.transform().position().xy() == kRoadStart; });
    EXPECT_NEAR(sent, every, 1);
    EXPECT_EQ(bat.transform().position().xy(), kRoadStart);
    // Both walk back in before the next round.
    orc.transform().SetPosition({0.2f, 0.0f, 0.0f});
    bat.transform().SetPosition({-0.2f, 0.0f, 0.0f});
  }
}

TEST(SlowZoneAbility, SlowsGroundEnemiesForTwoSecondsEveryInterval) {
  Field f;
  Values v;
  v.duration = 5.0f;
  v.slowPercent = 40.0f;
  BaseEnemy& orc = f.Enemy(EnemyType::Orc, {0.5f, 0.0f});
  BaseEnemy& bat = f.Enemy(EnemyType::Bat, {-0.5f, 0.0f});
  auto& zone = f.Ability<SlowZoneAbility>("SlowZoneAbility", AbilityType::SlowZone, v);
  zone.Active({0.0f, 0.0f});
  const int first = f.StepsUntil([&] { return orc.slowPercent() > 0.0f; });
  // The interval is read from the zone itself, so the case follows the ability if it is tuned.
  EXPECT_NEAR(first, f.StepsToReach(zone.interval), 1);
  EXPECT_FLOAT_EQ(orc.slowPercent(), 40.0f);
  EXPECT_FLOAT_EQ(orc.slowDuration(), SlowZoneAbility::kSlowSeconds);
  EXPECT_EQ(bat.slowPercent(), 0.0f);
  // The slow wears off as the enemy walks, and is put back whole each interval.
  f.world.StepFixed(10);
  // The slow runs down even for an enemy with speed 0.
  EXPECT_LT(orc.slowDuration(), SlowZoneAbility::kSlowSeconds);
  const int again =
      f.StepsUntil([&] { return orc.slowDuration() >= SlowZoneAbility::kSlowSeconds - 0.001f; });
  // The ten steps already run belong to the same interval, so they are added before comparing.
  EXPECT_NEAR(10 + again, f.StepsToReach(zone.interval), 1);
}

}  // namespace
}  // namespace game
