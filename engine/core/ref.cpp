/*
 * Issues ids of slot index plus generation, reusing the most recently freed slot first.
 */
#include "engine/core/ref.h"

namespace engine::detail {

HandleRegistry::Id HandleRegistry::Add(Object* object) {
  if (free_.empty()) {
    slots_.push_back(Slot{object, 1});
    return {static_cast<std::uint32_t>(slots_.size() - 1), 1};
  }
  const std::uint32_t index = free_.back();
  free_.pop_back();
  slots_[index].object = object;
  return {index, slots_[index].generation};
}

void HandleRegistry::Remove(Id id) {
  Slot& slot = slots_[id.index];
  // A stale id changes nothing, so removing twice cannot put a slot on the free list twice.
  if (slot.generation != id.generation) return;
  slot.object = nullptr;
  ++slot.generation;
  free_.push_back(id.index);
}

}  // namespace engine::detail
