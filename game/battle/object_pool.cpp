#include "game/battle/object_pool.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/battle/poolable_object.h"

namespace game {

engine::RoutineHandle ObjectPool::Init() {
  objectList_.clear();
  return world().StartTask(*this, Fill());
}

engine::Routine ObjectPool::Fill() {
  for (int i = 0; i < count; ++i) {
    MakeCopy();
    if (i % kCopiesPerFrame == 0) co_await engine::NextFrame();
  }
}

engine::GameObject* ObjectPool::MakeCopy() {
  engine::GameObject* copy = world().Instantiate(targetObject, &gameObject(), kParkingPosition);
  if (copy == nullptr) return nullptr;
  PoolableObject* poolable = copy->GetComponent<PoolableObject>();
  if (poolable == nullptr) poolable = &copy->AddComponent<PoolableObject>();
  poolable->pool = this;
  copy->SetActive(false);
  objectList_.emplace_back(copy);
  return copy;
}

engine::GameObject* ObjectPool::TakeFree() {
  engine::GameObject* free = nullptr;
  for (const auto& ref : objectList_) {
    engine::GameObject* object = ref.get();
    if (object != nullptr && !object->activeInHierarchy()) {
      free = object;
      break;
    }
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
