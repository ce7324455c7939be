/*
 * Checks a health bar that hangs under an enemy object: how its fill follows the health and how it
 * holds its place in world space. A small fixture builds group, enemy, bar and fill as a parent
 * chain, so moving, turning or scaling an ancestor would carry the bar along. The tests change
 * health or transforms, and the placement test then runs one frame before reading the bar's
 * position and rotation.
 */
#include "game/battle/health_bar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/testing/test_world.h"

namespace game {
namespace {

// An enemy under a group, its bar with a fill, at 40 health.
struct EnemyWithBar {
  engine::testing::TestWorld world;
  engine::GameObject* group = nullptr;
  engine::GameObject* enemy = nullptr;
  HealthBar* bar = nullptr;
  engine::SpriteRenderer* fill = nullptr;

  EnemyWithBar() {
    world.LoadScene("Game", [&](engine::World& w) {
      group = &w.CreateObject("Enemies");
      enemy = &w.CreateObject("Enemy", group);
      engine::GameObject& object = w.CreateObject("HealthBar", enemy);
      bar = &object.AddComponent<HealthBar>();
      fill = &w.CreateObject("Fill", &object).AddComponent<engine::SpriteRenderer>();
      bar->fillImage = fill;
    });
    bar->Init(40.0f);
  }
};

TEST(HealthBar, ShowsFromTheFirstHitBlendsItsColourAndHidesAtZero) {
  EnemyWithBar f;
  HealthBar* bar = f.bar;
  engine::SpriteRenderer* fill = f.fill;
  EXPECT_FALSE(bar->shown());
  struct Case {
    float health;
    float fraction;
    bool shown;
  };
  // The fraction is health over the maximum of 40, held at 1 from above: 10 / 40 = 0.25 gives red
  // 0.75 and green 0.25, while 50 / 40 = 1.25 counts as 1. Zero comes last, so hiding is tested on
  // a bar already shown.
  for (const Case c :
       {Case{30, 0.75f, true}, Case{10, 0.25f, true}, Case{50, 1.0f, true}, Case{0, 0.0f, false}}) {
    bar->SetHealth(c.health);
    EXPECT_FLOAT_EQ(bar->fraction(), c.fraction) << c.health;
    EXPECT_EQ(bar->shown(), c.shown) << c.health;
    EXPECT_FLOAT_EQ(fill->color().r, 1.0f - c.fraction) << c.health;
    EXPECT_FLOAT_EQ(fill->color().g, c.fraction) << c.health;
  }
}

TEST(HealthBar, StaysAboveItsEnemyAndUprightWhateverMovesAfterItWasPlaced) {
  EnemyWithBar f;
  HealthBar* bar = f.bar;
  engine::GameObject* group = f.group;
  engine::GameObject* enemy = f.enemy;
  engine::testing::TestWorld& world = f.world;
  bar->SetHealth(20);
  struct Case {
    const char* name;
    std::function<void()> move;
  };
  // The cases build on each other: one scene is used throughout, and each move starts from the
  // transforms its predecessors left. Reordering them changes what is tested.
  const std::vector<Case> cases = {
      {"placed", [] {}},
      {"enemy walks",
       [&] {
         enemy->transform().SetPosition({3, 4, 0});
       }},
      {"enemy turns", [&] { enemy->transform().SetRotation(90); }},
      {"enemy walks turned",
       [&] {
         enemy->transform().SetPosition({-2, 1, 0});
       }},
      {"enemy scaled",
       [&] {
         enemy->transform().SetLocalScale({2, 0.5f, 1});
       }},
      {"group turned", [&] { group->transform().SetLocalRotation(-30); }},
      {"group scaled and moved",
       [&] {
         group->transform().SetLocalScale({1, 3, 1});
         group->transform().SetLocalPosition({5, 0, 0});
       }},
      {"bar moved by hand",
       [&] {
         bar->transform().SetLocalPosition({9, 9, 0});
       }},
      {"bar turned by hand", [&] { bar->transform().SetLocalRotation(45); }},
      {"offset changed",
       [&] {
         bar->offset = {0.5f, 1.0f, 0};
       }},
      {"hidden and shown after a turn",
       [&] {
         // The enemy turns while the bar is hidden, so the bar must be upright again when it comes
         // back.
         bar->SetHealth(0);
         world.StepFrames(1);
         enemy->transform().SetRotation(200);
         bar->SetHealth(10);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.move();
    world.StepFrames(1);
    // The offset is added in world axes, unturned and unscaled, whatever the rotation or scale of
    // the enemy and group.
    const engine::Vec3 above = enemy->transform().position() + bar->offset;
    const engine::Vec3 at = bar->transform().position();
    EXPECT_NEAR(at.x, above.x, 1e-4f);
    EXPECT_NEAR(at.y, above.y, 1e-4f);
    EXPECT_NEAR(at.z, above.z, 1e-4f);
    // remainder folds whole turns away, so 360 passes as upright and 359.9999 becomes about
    // -0.0001.
    EXPECT_NEAR(std::remainder(bar->transform().rotation(), 360.0f), 0.0f, 1e-3f);
  }
}

}  // namespace
}  // namespace game
