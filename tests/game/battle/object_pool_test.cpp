/*
 * Checks how a pool of copies is filled, handed out, grown and taken back. The fixture registers a
 * template with a PoolableObject and a Marker, and loads a scene with one pool. Init starts the
 * filling and later frames complete it, so tests step the world before they rely on more than one
 * copy. A copy comes out through GetObject and goes back through its own PoolableObject, while
 * staying in the pool's list. The last test compares the pool names that enum values map to.
 */
#include "game/battle/object_pool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/testing/test_world.h"
#include "game/battle/game_data.h"
#include "game/battle/poolable_object.h"

namespace game {
namespace {

// An empty component to ask GetObject for, so a copy can be identified by pointer.
class Marker : public engine::Component {};

struct PoolFixture {
  engine::testing::TestWorld world;
  ObjectPool* pool = nullptr;

  PoolFixture(int count, bool canGrow) {
    world.templates().Register("Thing", [](engine::GameObject& root) {
      root.AddComponent<PoolableObject>();
      root.AddComponent<Marker>();
    });
    world.LoadScene("Game", [&](engine::World& w) {
      pool = &w.CreateObject("Thing-Pool").AddComponent<ObjectPool>();
      pool->targetObject = "Thing";
      pool->count = count;
      pool->canGrow = canGrow;
    });
  }
};

TEST(ObjectPool, FillsOneCopyAtOnceThenFivePerFrame) {
  PoolFixture f(12, false);
  f.pool->Init();
  std::vector<std::size_t> sizes{f.pool->objectList().size()};
  // The first size is taken before any frame: 1 copy, then 5 more per frame, 6 and 11, then the 1
  // missing from 12. The fourth frame shows that filling stops at count.
  for (int frame = 0; frame < 4; ++frame) {
    f.world.StepFrames(1);
    sizes.push_back(f.pool->objectList().size());
  }
  EXPECT_EQ(sizes, (std::vector<std::size_t>{1, 6, 11, 12, 12}));
  for (const auto& copy : f.pool->objectList()) {
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->transform().parent(), &f.pool->transform());
    EXPECT_EQ(copy->transform().position(), ObjectPool::kParkingPosition);
    // BackToPool takes no argument, so the copy's link to its pool has to be set before it is
    // handed out.
    EXPECT_EQ(copy->GetComponent<PoolableObject>()->pool.get(), f.pool);
  }
}

TEST(ObjectPool, HandsOutInCreationOrderAndGrowsOnlyWhenAllowed) {
  PoolFixture growing(0, true);
  // With a count of 0, Init makes nothing, so the first request has to grow the pool.
  growing.pool->Init();
  EXPECT_TRUE(growing.pool->objectList().empty());
  Marker* first = growing.pool->GetObject<Marker>();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(growing.pool->objectList().size(), 1u);
  EXPECT_TRUE(first->gameObject().activeInHierarchy());
  EXPECT_EQ(first->transform().parent(), nullptr);

  PoolFixture fixed(2, false);
  fixed.pool->Init();
  // One copy exists after Init; this frame adds the second.
  fixed.world.StepFrames(1);
  std::vector<std::string> errors;
  // The sink keeps a reference to errors and must be replaced before that vector goes out of
  // scope. The line is a view, so its text is copied into a string.
  auto previous = engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) errors.emplace_back(line);
  });
  Marker* a = fixed.pool->GetObject<Marker>();
  Marker* b = fixed.pool->GetObject<Marker>();
  EXPECT_EQ(&a->gameObject(), fixed.pool->objectList()[0].get());
  EXPECT_EQ(&b->gameObject(), fixed.pool->objectList()[1].get());
  // Both copies are out and growing is off: two failed requests, one logged error.
  EXPECT_EQ(fixed.pool->GetObject<Marker>(), nullptr);
  EXPECT_EQ(fixed.pool->GetObject<Marker>(), nullptr);
  engine::Log::SetSink(previous);
  EXPECT_EQ(errors.size(), 1u) << "an exhausted pool logs once, not on every request";

  // A copy given back is the next one handed out.
  a->gameObject().GetComponent<PoolableObject>()->BackToPool();
  EXPECT_EQ(fixed.pool->GetObject<Marker>(), a);
}

TEST(ObjectPool, GivingBackTwiceLeavesTheCopyOnceInThePoolWithItsTweensKilled) {
  PoolFixture f(1, false);
  f.pool->Init();
  Marker* thing = f.pool->GetObject<Marker>();
  ASSERT_NE(thing, nullptr);
  thing->transform().SetPosition({0, 0, 0});
  f.world.tweens().Move(thing->transform(), {10, 0, 0}, 1.0f);

  auto* poolable = thing->gameObject().GetComponent<PoolableObject>();
  poolable->BackToPool();
  // The second call must change nothing: a copy listed twice could be handed to two users at once.
  poolable->BackToPool();
  EXPECT_EQ(f.pool->objectList().size(), 1u);
  EXPECT_FALSE(thing->gameObject().activeSelf());
  EXPECT_EQ(f.pool->transform().childCount(), 1);

  // Handed out again and placed: the old tween must not drag it away.
  Marker* again = f.pool->GetObject<Marker>();
  ASSERT_EQ(again, thing);
  again->transform().SetPosition({3, 3, 0});
  // A tween left alive would be pulling towards x = 10 during these frames.
  f.world.StepFrames(10);
  EXPECT_EQ(again->transform().position(), (engine::Vec3{3, 3, 0}));
}

TEST(ObjectPool, ACopyGivenBackWithRunningTweensHasNoneWhenHandedOutAgain) {
  PoolFixture f(1, false);
  f.pool->Init();
  Marker* thing = f.pool->GetObject<Marker>();
  ASSERT_NE(thing, nullptr);
  f.world.tweens().Move(thing->transform(), {10, 0, 0}, 1.0f);
  f.world.tweens().Scale(thing->transform(), {2, 2, 2}, 1.0f);
  f.world.tweens().DelayedCall(1.0f, [] {});  // no target: not the copy's to lose
  f.world.StepFrames(1);
  thing->gameObject().GetComponent<PoolableObject>()->BackToPool();
  ASSERT_EQ(f.pool->GetObject<Marker>(), thing);
  // Kill returns how many tweens it ended, so it serves as a count here.
  EXPECT_EQ(f.world.tweens().Kill(thing->gameObject()), 0) << "no tween of the copy survives";
  f.world.StepFrames(1);
  EXPECT_EQ(f.world.tweens().count(), 1u) << "the untargeted call still runs";
}

// However copies go inactive or away (given back, switched off by other code, destroyed), the
// pool hands out the earliest free copy and never one that is gone or still in use.
TEST(ObjectPool, HandsOutTheEarliestFreeCopyWhenCopiesLeaveOutsideThePool) {
  PoolFixture f(4, true);
  f.pool->Init();
  f.world.StepFrames(1);
  std::vector<Marker*> taken;
  for (int i = 0; i < 4; ++i)
    taken.push_back(f.pool->GetObject<Marker>());
  ASSERT_EQ(f.pool->objectList().size(), 4u);

  // taken[0] dangles from here on, so the checks below use the other three.
  f.world.DestroyImmediate(taken[0]->gameObject());  // destroyed by other code
  taken[3]->gameObject().SetActive(false);           // switched off by other code
  // Returned in the order 2, 1, yet handed out as 1, 2: creation order decides, not the order of
  // return.
  taken[2]->gameObject().GetComponent<PoolableObject>()->BackToPool();
  taken[1]->gameObject().GetComponent<PoolableObject>()->BackToPool();

  EXPECT_EQ(f.pool->GetObject<Marker>(), taken[1]);
  EXPECT_EQ(f.pool->GetObject<Marker>(), taken[2]);
  // Switched back on outside the pool: in use again, so not handed out.
  taken[3]->gameObject().SetActive(true);
  Marker* grown = f.pool->GetObject<Marker>();
  ASSERT_NE(grown, nullptr);
  // The destroyed copy's slot still counts: 4 old slots and 1 new one make 5.
  EXPECT_EQ(f.pool->objectList().size(), 5u) << "no free copy was left, so the pool grew";
  for (Marker* used : {taken[1], taken[2], taken[3]})
    EXPECT_NE(grown, used);
}

TEST(GameData, NamesEveryPoolAndNothingForNone) {
  // Names are compared letter by letter, Wich and Gublin included, so a changed spelling in the
  // mapping has to be changed here too. None and a value outside the listed ones, such as 99, give
  // an empty name.
  const std::vector<std::pair<EnemyType, std::string>> enemies = {
      {EnemyType::Orc, "Orc-Enemy-Pool"},
      {EnemyType::Wich, "Wich-Enemy-Pool"},
      {EnemyType::Bat, "Bat-Enemy-Pool"},
      {EnemyType::Bat2, "Bat2-Enemy-Pool"},
      {EnemyType::Dragon, "Dragon-Enemy-Pool"},
      {EnemyType::Vulture, "Vulture-Enemy-Pool"},
      {EnemyType::Gublin, "Gublin-Enemy-Pool"},
      {EnemyType::Wolf, "Wolf-Enemy-Pool"},
      {EnemyType::Chariot, "Chariot-Enemy-Pool"},
      {EnemyType::Monster1, "Monster1-Enemy-Pool"},
      {EnemyType::Monster2, "Monster2-Enemy-Pool"},
      {EnemyType::Mamut, "Mamut-Enemy-Pool"},
      {EnemyType::None, ""},
      {static_cast<EnemyType>(99), ""},
  };
  for (const auto& [type, name] : enemies) {
    EXPECT_EQ(GameData::EnemyTypeToName(type), name);
  }
  const std::vector<std::pair<ProjectileType, std::string>> projectiles = {
      {ProjectileType::Archer, "Archer-Projectile-Pool"},
      {ProjectileType::Cannon, "Cannon-Projectile-Pool"},
      {ProjectileType::Freez, "Freez-Projectile-Pool"},
      {ProjectileType::Bowling, "Bowling-Projectile-Pool"},
      {ProjectileType::None, ""},
      {static_cast<ProjectileType>(42), ""},
  };
  for (const auto& [type, name] : projectiles) {
    EXPECT_EQ(GameData::ProjectileTypeToName(type), name);
  }
  EXPECT_EQ(GameData::GetAddCoinName(), "AddCoin-Pool");
}

}  // namespace
}  // namespace game
