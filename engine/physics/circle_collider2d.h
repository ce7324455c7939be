#pragma once

#include "engine/physics/collider2d.h"

namespace engine {

// A circle; its radius scales with the larger of the object's x and y scale.
class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return radius_; }
  // Negative radii count as 0 (a point).
  void SetRadius(float radius);
  bool BuildWorldShape(detail::WorldShape& shape) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
