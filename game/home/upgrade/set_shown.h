#pragma once

#include <type_traits>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace game {

// Shows or hides what a scene reference points at (an object, or the object of a component);
// a missing reference does nothing.
template <class T>
void SetShown(const engine::Ref<T>& ref, bool shown) {
  T* target = ref.get();
  if (target == nullptr) return;
  if constexpr (std::is_same_v<T, engine::GameObject>) {
    target->SetActive(shown);
  } else {
    target->gameObject().SetActive(shown);
  }
}

}  // namespace game
