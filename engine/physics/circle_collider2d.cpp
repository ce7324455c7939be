/*
 * Gives the physics system a world-space circle made from the collider's radius and offset.
 */
#include "engine/physics/circle_collider2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
  radius_ = std::max(radius, 0.0f);
  ShapeChanged();
}

bool CircleCollider2D::BuildWorldShape(detail::WorldShape& shape) const {
  const Transform& t = transform();
  const Vec3 scale = t.lossyScale();
  shape.circle = true;
  shape.centre = t.TransformPoint(offset()).xy();
  // The sign of a mirrored scale is dropped: radius 0.5 at scale (-3, 2) gives 1.5.
  shape.radius = radius_ * std::max(std::abs(scale.x), std::abs(scale.y));
  shape.count = 0;
  return true;
}

}  // namespace engine
