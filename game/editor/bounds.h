#pragma once

#include "engine/core/math.h"

namespace game {

// An axis-aligned box in world units: the editor's background and the camera's range.
struct Bounds {
  engine::Vec2 centre;
  engine::Vec2 extents;  // half the size

  engine::Vec2 min() const { return centre - extents; }
  engine::Vec2 max() const { return centre + extents; }
  engine::Vec2 size() const { return extents * 2.0f; }
};

}  // namespace game
