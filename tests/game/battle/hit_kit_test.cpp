// The stand-alone hit-detection kit: Health, Hurtbox, Hitbox and HealthBarUI wired as a scene
// would wire them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/test_world.h"
#include "engine/text/world_text.h"
#include "game/battle/health.h"
#include "game/battle/hitbox.h"
#include "game/battle/hurtbox.h"
#include "game/battle_ui/health_bar_ui.h"

namespace game {
namespace {

// A layer index: SetLayer takes it as it is, while the hitbox's mask needs it turned into a bit by
// LayerBit.
constexpr int kHurtLayer = 14;

// A target with hurt box and bar as children, plus a separate hitbox, with counters fed by the
// events. The callbacks capture this, so a kit must stay at the address where it was built.
struct HitKit {
  HitKit() {
    world.AddSystem(std::make_unique<engine::Physics2D>(world));
    world.CreateObject("Main Camera").AddComponent<engine::Camera>();
    {
      engine::World::ConstructionScope scope(world);
      health = &target.AddComponent<Health>();
      engine::GameObject& body = world.CreateObject("Hurtbox", &target);
      body.SetLayer(kHurtLayer);
      body.AddComponent<engine::CircleCollider2D>().SetRadius(0.5f);
      hurtbox = &body.AddComponent<Hurtbox>();
      engine::GameObject& barObject = world.CreateObject("HealthBar", &target);
      bar = &barObject.AddComponent<HealthBarUI>();
      bar->healthText = &world.CreateObject("Text", &barObject).AddComponent<engine::WorldText>();
      bar->healthSlider =
          &world.CreateObject("Fill", &barObject).AddComponent<engine::SpriteRenderer>();
      health->hurtbox = hurtbox;
      health->healthBarUI = bar;
      hitbox = &world.CreateObject("Hitbox").AddComponent<Hitbox>();
      hitbox->hurtboxLayer = engine::LayerBit(kHurtLayer);
    }
    // Subscribed before a test calls Init, so the value Init reports is the first entry in
    // changed.
    changes = health->OnHealthChanged.Add([this](float value) { changed.push_back(value); });
    deathSubscription = health->OnDeath.Add([this] { ++deaths; });
    accepted = hurtbox->OnHit.Add([this](float) { ++hits; });
    attempts = hitbox->OnHit.Add([this] { ++strikes; });
    world.StepFrames(1);  // the hurt box finds its health at its first frame
  }

  // One accepted hit, then long enough for the hurt box to cool down.
  void Hit(float damage) {
    hurtbox->AttemptHitRegister(damage);
    world.StepFrames(40);
  }
  std::string Text() const { return bar->healthText->text(); }

  // Declared before target, whose initialiser creates an object in it, and destroyed after the
  // subscriptions.
  engine::testing::TestWorld world;
  engine::GameObject& target = world.CreateObject("Target");
  Health* health = nullptr;
  Hurtbox* hurtbox = nullptr;
  HealthBarUI* bar = nullptr;
  Hitbox* hitbox = nullptr;
  std::vector<float> changed;
  int deaths = 0;
  int hits = 0;
  int strikes = 0;
  engine::Subscription changes, deathSubscription, accepted, attempts;
};

// Each row starts from Init(20), which itself reports 20. Damage of 30 leaves -10: the health is
// not held at zero, but the bar and its text are. A hit on the dead changes nothing and raises no
// second death; zero or negative damage reports no change. With 5.5 damage, 14.5 / 20 fills the
// bar to 0.725.
TEST(Health, TakesHitsThroughItsHurtbox) {
  const struct {
    const char* name;
    std::vector<float> damages;
    float current;
    std::vector<float> changed;
    int deaths;
    float bar;
    const char* text;
  } cases[] = {
      {"past zero", {30.0f}, -10.0f, {20.0f, -10.0f}, 1, 0.0f, "0"},
      {"dead stays dead", {30.0f, 5.0f}, -10.0f, {20.0f, -10.0f}, 1, 0.0f, "0"},
      {"exactly zero", {20.0f}, 0.0f, {20.0f, 0.0f}, 1, 0.0f, "0"},
      {"a part", {5.5f}, 14.5f, {20.0f, 14.5f}, 0, 0.725f, "14.5"},
      {"no damage", {0.0f}, 20.0f, {20.0f}, 0, 1.0f, "20"},
      {"negative damage", {-5.0f}, 20.0f, {20.0f}, 0, 1.0f, "20"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HitKit kit;
    kit.health->Init(20.0f);
    for (float damage : c.damages)
      kit.Hit(damage);
    EXPECT_EQ(kit.health->GetCurrentHealth(), c.current);
    EXPECT_EQ(kit.changed, c.changed);
    EXPECT_EQ(kit.deaths, c.deaths);
    EXPECT_EQ(kit.health->isDead(), c.deaths > 0);
    EXPECT_FLOAT_EQ(kit.bar->value(), c.bar);
    EXPECT_FLOAT_EQ(kit.bar->healthSlider->transform().localScale().x, c.bar);
    EXPECT_EQ(kit.Text(), c.text);
  }
}

TEST(Health, InitRevivesAndSetMaxHealthRefillsSilently) {
  HitKit kit;
  kit.health->Init(20.0f);
  kit.Hit(17.0f);
  ASSERT_EQ(kit.health->GetCurrentHealth(), 3.0f);
  // The argument is added to the maximum, not put in its place: 20 + 5 = 25, and the health is
  // filled to match. No change is reported, so the bar still shows 3 / 20 = 0.15.
  kit.health->SetMaxHealth(5);
  EXPECT_EQ(kit.health->GetMaxHealth(), 25.0f);
  EXPECT_EQ(kit.health->GetCurrentHealth(), 25.0f);
  EXPECT_EQ(kit.changed, (std::vector<float>{20.0f, 3.0f}));
  EXPECT_FLOAT_EQ(kit.bar->value(), 0.15f);  // not redrawn

  kit.Hit(40.0f);
  EXPECT_TRUE(kit.health->isDead());
  kit.health->Init(10.0f);
  EXPECT_FALSE(kit.health->isDead());
  EXPECT_EQ(kit.health->GetCurrentHealth(), 10.0f);
  EXPECT_EQ(kit.Text(), "10");
}

TEST(Health, AMaximumOfZeroShowsAnEmptyBar) {
  HitKit kit;
  // Zero over zero would be NaN, which equals nothing and would fail the comparison below; the bar
  // has to give 0 instead.
  kit.health->Init(0.0f);
  EXPECT_EQ(kit.bar->value(), 0.0f);
  EXPECT_EQ(kit.Text(), "0");
  kit.bar->SetHealth(5.0f, 0.0f);
  EXPECT_EQ(kit.bar->value(), 0.0f);
  EXPECT_EQ(kit.Text(), "5");
}

TEST(Hurtbox, AHealthAtZeroTakesNoHitAndStartsNoCooldown) {
  HitKit kit;
  kit.health->Init(0.0f);
  // Called directly, not through Hit, whose 40 frames could let a wrongly started cooldown run out
  // before it is checked.
  kit.hurtbox->AttemptHitRegister(5.0f);
  EXPECT_EQ(kit.hits, 0);
  EXPECT_TRUE(kit.hurtbox->canTakeDamage());
}

TEST(Hitbox, StrikesEveryIntervalAndTheCooldownLetsEveryThirdThrough) {
  HitKit kit;
  kit.health->Init(100.0f);
  kit.hitbox->Init(1.0f, 1.0f, 0.2f);
  kit.hitbox->transform().SetPosition({0.8f, 0.0f, 0.0f});
  // strikes counts the hitbox's attempts on something in reach, hits the ones the hurt box
  // accepts. After strike 1 the cooldown refuses 2 and 3, and strike 4 gets through; at 1 damage
  // each, three hits take 100 to 97.
  kit.world.StepUntil([&] { return kit.strikes == 7; });
  EXPECT_EQ(kit.strikes, 7);
  EXPECT_EQ(kit.hits, 3);  // strikes 1, 4 and 7
  EXPECT_EQ(kit.health->GetCurrentHealth(), 97.0f);

  kit.hitbox->ActiveAttacking(false);
  kit.world.StepFixed(50);
  EXPECT_EQ(kit.strikes, 7);
}

TEST(Hitbox, FindsNothingOutOfReachOrOffItsLayer) {
  HitKit kit;
  kit.health->Init(100.0f);
  kit.hitbox->Init(1.0f, 1.0f, 0.2f);
  kit.hitbox->transform().SetPosition({3.0f, 0.0f, 0.0f});
  kit.world.StepFixed(50);
  EXPECT_EQ(kit.strikes, 0);
  kit.hitbox->transform().SetPosition({0.0f, 0.0f, 0.0f});
  // The boxes now share a centre, so the layer mask alone keeps the hitbox from striking.
  kit.hitbox->hurtboxLayer = engine::LayerBit(kHurtLayer + 1);
  kit.world.StepFixed(50);
  EXPECT_EQ(kit.strikes, 0);
  // Striking again at once once something is in reach: the clock stayed past the interval.
  kit.hitbox->hurtboxLayer = engine::LayerBit(kHurtLayer);
  kit.world.StepFixed(1);
  EXPECT_EQ(kit.strikes, 1);
}

TEST(HealthBarUI, LiesSquareToTheCamera) {
  HitKit kit;
  kit.target.transform().SetRotation(35.0f);
  // No frame runs between the turn and the check, so the update made by Init has to cancel the 35
  // degrees inherited from the target.
  kit.health->Init(20.0f);
  EXPECT_FLOAT_EQ(kit.bar->transform().rotation(), 0.0f);
  EXPECT_TRUE(kit.bar->targetCamera);
}

}  // namespace
}  // namespace game
