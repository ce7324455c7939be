#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class ObjectPool;

// On every pooled object: knows its pool, so that the object can give itself back.
class PoolableObject : public engine::Component {
 public:
  engine::Ref<ObjectPool> pool;

  // Gives the object back; does nothing without a pool or when it is already free, so giving
  // back twice is harmless.
  void BackToPool();
};

}  // namespace game
