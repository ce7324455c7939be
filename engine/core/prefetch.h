#pragma once

#include "engine/core/game_object.h"

namespace engine {

// Starts fetching an object's transform into the cache, for loops over many objects scattered
// on the heap that read each one's transform a few iterations later.
inline void PrefetchTransform(const GameObject& object) {
  const char* at = reinterpret_cast<const char*>(&object.transform());
  __builtin_prefetch(at);
  __builtin_prefetch(at + 64);  // a transform spans two cache lines
}

}  // namespace engine
