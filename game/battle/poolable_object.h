#pragma once

#include <cstddef>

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

 protected:
  // However the object goes inactive, its pool hears that the copy is free.
  void OnDisable() override;

 private:
  friend class ObjectPool;
  std::size_t slot_ = 0;  // the copy's place in its pool's list
};

}  // namespace game
