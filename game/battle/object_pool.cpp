/*
 * Keeps inactive copies of one template for reuse. Fill makes them over several frames, TakeFree
 * hands one out detached and active, and BackToPool stops its tweens, parks it and switches it
 * off. objectList_ holds the copies and free_ the slots that may be free, which TakeFree checks
 * again on the way out.
 */
#include "game/battle/object_pool.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/battle/poolable_object.h"

namespace game {

engine::RoutineHandle ObjectPool::Init() {
  objectList_.clear();
  free_ = {};
  return world().StartTask(*this, Fill());
}

engine::Routine ObjectPool::Fill() {
  for (int i = 0; i < count; ++i) {
    MakeCopy();
    // The first copy is followed by a wait, then kCopiesPerFrame are made between waits: with 5,
    // index 0, then 1 to 5, then 6 to 10.
    if (i % kCopiesPerFrame == 0) co_await engine::NextFrame();
  }
}

engine::GameObject* ObjectPool::MakeCopy() {
  engine::GameObject* copy = world().Instantiate(targetObject, &gameObject(), kParkingPosition);
  if (copy == nullptr) return nullptr;
  PoolableObject* poolable = copy->GetComponent<PoolableObject>();
  if (poolable == nullptr) poolable = &copy->AddComponent<PoolableObject>();
  poolable->pool = this;
  // Read before the append, so it is the copy's own index.
  poolable->slot_ = objectList_.size();
  objectList_.emplace_back(copy);
  copy->SetActive(false);
  // Made inside a scene build, the copy has not been enabled yet and so hears no OnDisable.
  Freed(poolable->slot_);
  return copy;
}

engine::GameObject* ObjectPool::TakeFree() {
  engine::GameObject* free = nullptr;
  while (free == nullptr && !free_.empty()) {
    const std::size_t slot = free_.top();
    free_.pop();
    engine::GameObject* object = slot < objectList_.size() ? objectList_[slot].get() : nullptr;
    // A listed slot may be out of date, since a copy made by growing is handed out with its slot
    // still listed. Copies gone, in use or being destroyed are passed over.
    if (object != nullptr && !object->activeInHierarchy() && !object->destroying()) free = object;
  }
  if (free == nullptr && canGrow) free = MakeCopy();
  if (free == nullptr) {
    if (!loggedExhausted_) {
      engine::Log::Error("pool '{}' is exhausted and may not grow", gameObject().name());
      loggedExhausted_ = true;
    }
    return nullptr;
  }
  free->transform().SetParent(nullptr);
  free->SetActive(true);
  return free;
}

void ObjectPool::BackToPool(engine::GameObject& object) {
  auto& tweens = world().tweens();
  object.VisitHierarchy(true, [&tweens](engine::GameObject& o) {
    // Killed first, so no running tween moves the copy once it is parked.
    tweens.Kill(o);
    for (const auto& component : o.components())
      tweens.Kill(*component);
    return true;
  });
  object.transform().SetParent(&transform());
  object.transform().SetPosition(kParkingPosition);
  object.SetActive(false);
}

}  // namespace game
