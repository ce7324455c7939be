#pragma once

#include <cstddef>
#include <functional>
#include <queue>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "game/data/config/config_types.h"
#include "game/data/config/enumerations.h"

namespace game {

// Pre-made copies of one template, handed out and given back instead of being created and
// destroyed during play. The pool's own object name is the pool's name (see GameData). A copy
// is free while its object is inactive; free copies wait under the pool at kParkingPosition.
class ObjectPool : public engine::Component {
 public:
  static constexpr engine::Vec3 kParkingPosition{-1000.0f, -1000.0f, -1000.0f};
  // Copies made per frame after the first frame, so filling a pool never stalls one frame.
  static constexpr int kCopiesPerFrame = 5;

  // Scene data.
  TemplateName targetObject;
  int count = 0;
  bool canGrow = false;
  EnemyType enemyType = EnemyType::None;

  EnemyType GetEnemyType() const { return enemyType; }
  void SetCount(int value) { count = value; }
  const std::vector<engine::Ref<engine::GameObject>>& objectList() const { return objectList_; }

  // Starts filling the pool as a task of this pool: one copy now, then five per frame until
  // `count` exist. The battle does not wait for it.
  engine::RoutineHandle Init();

  // A free copy's component T, detached from the pool (a root) and active; null when the pool
  // is exhausted and may not grow (logged once per pool) or the copy lacks T. The caller
  // re-parents and places it.
  template <class T>
  T* GetObject() {
    engine::GameObject* object = TakeFree();
    return object == nullptr ? nullptr : object->GetComponent<T>();
  }
  engine::GameObject* TakeFree();

  // Parks the object under the pool, inactive, with its tweens killed so that a tween started
  // for its last use cannot move it after it has been handed out again.
  void BackToPool(engine::GameObject& object);

 private:
  friend class PoolableObject;

  engine::Routine Fill();
  engine::GameObject* MakeCopy();
  // The copy at `slot` went inactive (given back, or deactivated some other way).
  void Freed(std::size_t slot) { free_.push(slot); }

  std::vector<engine::Ref<engine::GameObject>> objectList_;
  // Places of copies that went inactive, earliest first: handing out takes the first free copy
  // without walking the list. An entry is checked when taken: the copy may have been handed
  // out or destroyed since, and one copy may be listed twice.
  std::priority_queue<std::size_t, std::vector<std::size_t>, std::greater<>> free_;
  bool loggedExhausted_ = false;
};

}  // namespace game
