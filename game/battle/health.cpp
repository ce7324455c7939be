/*
 * Turns hits accepted by a hurt box into lost health, events and a redrawn bar. While enabled it
 * listens to the box's OnHit, and HandleHit applies the damage before it redraws. Init must come
 * first, since health starts at 0 and ApplyDamage ignores hits at 0.
 */
#include "game/battle/health.h"

#include "game/battle/hurtbox.h"

namespace game {

void Health::Init(float health) {
  isDead_ = false;
  maxHealth = health;
  if (HealthView* bar = healthBarUI.get()) {
    bar->InitView();
    bar->SetHealth(health, health);
  }
  RefillHealth();
}

void Health::SetMaxHealth(int amount) {
  maxHealth += static_cast<float>(amount);
  currentHealth_ = maxHealth;
}

void Health::OnEnable() {
  Hurtbox* box = hurtbox.get();
  if (box == nullptr) return;
  engine::Ref<Health> self(this);
  hitSubscription_ = box->OnHit.Add([self](float damage) {
    if (Health* health = self.get()) health->HandleHit(damage);
  });
}

void Health::OnDisable() {
  hitSubscription_ = {};
}

void Health::RefillHealth() {
  currentHealth_ = maxHealth;
  Redraw();
  OnHealthChanged.Invoke(currentHealth_);
}

void Health::HandleHit(float damage) {
  ApplyDamage(damage);
  Redraw();
}

void Health::ApplyDamage(float damage) {
  if (damage <= 0.0f || currentHealth_ <= 0.0f) return;
  currentHealth_ -= damage;
  OnHealthChanged.Invoke(currentHealth_);
  if (currentHealth_ <= 0.0f && !isDead_) {
    // Set before OnDeath, so listeners already see it dead. Health is not clamped: 10 minus 15
    // reports -5.
    isDead_ = true;
    OnDeath.Invoke();
  }
}

void Health::Redraw() {
  if (HealthView* bar = healthBarUI.get()) bar->SetHealth(currentHealth_, maxHealth);
}

}  // namespace game
