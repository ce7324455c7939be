#include "game/battle/health_bar.h"

#include <gtest/gtest.h>

#include "engine/testing/test_world.h"

namespace game {
namespace {

TEST(HealthBar, ShowsFromTheFirstHitBlendsItsColourAndHidesAtZero) {
  engine::testing::TestWorld world;
  HealthBar* bar = nullptr;
  engine::SpriteRenderer* fill = nullptr;
  engine::GameObject* enemy = nullptr;
  world.LoadScene("Game", [&](engine::World& w) {
    enemy = &w.CreateObject("Enemy");
    engine::GameObject& object = w.CreateObject("HealthBar", enemy);
    bar = &object.AddComponent<HealthBar>();
    fill = &w.CreateObject("Fill", &object).AddComponent<engine::SpriteRenderer>();
    bar->fillImage = fill;
  });
  bar->Init(40.0f);
  EXPECT_FALSE(bar->shown());
  struct Case {
    float health;
    float fraction;
    bool shown;
  };
  for (const Case c :
       {Case{30, 0.75f, true}, Case{10, 0.25f, true}, Case{50, 1.0f, true}, Case{0, 0.0f, false}}) {
    bar->SetHealth(c.health);
    EXPECT_FLOAT_EQ(bar->fraction(), c.fraction) << c.health;
    EXPECT_EQ(bar->shown(), c.shown) << c.health;
    EXPECT_FLOAT_EQ(fill->color().r, 1.0f - c.fraction) << c.health;
    EXPECT_FLOAT_EQ(fill->color().g, c.fraction) << c.health;
  }
  // Shown, it follows its enemy upright.
  bar->SetHealth(20);
  enemy->transform().SetPosition({3, 4, 0});
  enemy->transform().SetRotation(90);
  world.StepFrames(1);
  EXPECT_EQ(bar->transform().position(), (engine::Vec3{3, 4.8f, 0}));
  EXPECT_FLOAT_EQ(bar->transform().rotation(), 0.0f);
}

}  // namespace
}  // namespace game
