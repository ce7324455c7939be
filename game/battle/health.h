#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/event/event.h"
#include "game/battle/health_view.h"

namespace game {

class Hurtbox;

// Health of a thing hit through its hurt box: change and death events, and a view to show it.
// Part of the stand-alone hit-detection kit; the battle's enemies keep their own health.
class Health : public engine::Component {
 public:
  float maxHealth = 0.0f;
  // Scene data.
  engine::Ref<Hurtbox> hurtbox;
  engine::Ref<HealthView> healthBarUI;

  // Alive again at full `health`: the bar is prepared and shows it, OnHealthChanged is raised.
  void Init(float health);
  float GetCurrentHealth() const { return currentHealth_; }
  float GetMaxHealth() const { return maxHealth; }
  bool isDead() const { return isDead_; }
  // Raises the maximum by `amount` and refills to it, silently: no event, no redraw.
  void SetMaxHealth(int amount);

  engine::Event<float> OnHealthChanged;
  engine::Event<> OnDeath;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefillHealth();
  void HandleHit(float damage);
  void ApplyDamage(float damage);
  void Redraw();

  float currentHealth_ = 0.0f;
  bool isDead_ = false;
  engine::Subscription hitSubscription_;
};

}  // namespace game
