/*
 * Holds what shots have in common: the stored target and damage, the return to the pool, the
 * explosion sound, and the vector helpers for flight.
 */
#include "game/battle/base_projectile.h"

#include <cmath>

#include "game/battle/object_pool.h"
#include "game/battle/poolable_object.h"
#include "game/services/audio_manager.h"

namespace game {

namespace {
constexpr float kSamePoint = 0.00001f;
}

void BaseProjectile::Init(engine::Ref<engine::GameObject> target, float damage, float) {
  target_ = target;
  damage_ = damage;
}

void BaseProjectile::BackToPool() {
  if (auto* poolable = gameObject().GetComponent<PoolableObject>(); poolable && poolable->pool) {
    poolable->BackToPool();
    return;
  }
  gameObject().SetActive(false);
}

void BaseProjectile::PlayExplosion() {
  if (AudioManager* audio = AudioManager::Instance(world())) audio->Explosion();
}

engine::Vec3 DirectionTo(engine::Vec3 from, engine::Vec3 to) {
  const engine::Vec3 offset = to - from;
  const float length = offset.Length();
  return length <= kSamePoint ? engine::Vec3{} : offset / length;
}

engine::Vec3 StepTowards(engine::Vec3 position, engine::Vec3 to, float step) {
  const float left = engine::Distance(position, to);
  // Returning `to` itself ends the flight exactly on the point: going from x 0 to x 3 with a step
  // of 2 gives 2, then 3, since the 1 that is left fits within the step.
  if (left <= step) return to;
  return position + DirectionTo(position, to) * step;
}

float PlanarAngle(engine::Vec3 direction) {
  return std::atan2(direction.y, direction.x) / engine::kDegreesToRadians;
}

}  // namespace game
