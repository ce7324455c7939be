/*
 * BackToPool asks the pool to park the copy, while the slot is reported free from OnDisable, which
 * also covers copies deactivated in other ways.
 */
#include "game/battle/poolable_object.h"

#include "engine/core/game_object.h"
#include "game/battle/object_pool.h"

namespace game {

void PoolableObject::BackToPool() {
  ObjectPool* owner = pool.get();
  if (owner == nullptr || !gameObject().activeInHierarchy()) return;
  owner->BackToPool(gameObject());
}

void PoolableObject::OnDisable() {
  if (ObjectPool* owner = pool.get()) owner->Freed(slot_);
}

}  // namespace game
