#pragma once

#include <vector>

#include "engine/physics/collider2d.h"

namespace engine {

// A convex polygon of 3 to 8 points (local space, either winding) around the offset. Other
// outlines are refused with a logged error and the collider hits nothing.
class PolygonCollider2D : public Collider2D {
 public:
  const std::vector<Vec2>& points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);
  bool BuildWorldShape(detail::WorldShape& shape) const override;

 private:
  std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  bool valid_ = true;
};

}  // namespace engine
