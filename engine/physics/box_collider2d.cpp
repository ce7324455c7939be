/*
 * Turns a size and an offset into the four world-space corners of a box collider.
 */
#include "engine/physics/box_collider2d.h"

#include <cmath>

#include "engine/core/transform.h"

namespace engine {

void BoxCollider2D::SetSize(Vec2 size) {
  size_ = {std::abs(size.x), std::abs(size.y)};
  ShapeChanged();
}

bool BoxCollider2D::BuildWorldShape(detail::WorldShape& shape) const {
  const Transform& t = transform();
  const Vec2 half = size_ * 0.5f;
  const Vec2 o = offset();
  shape.circle = false;
  shape.count = 4;
  // Corners run round the outline: size 2 x 4 at offset (1, 0) gives local (0, -2), (2, -2), (2,
  // 2), (0, 2).
  shape.points[0] = t.TransformPoint(Vec2{o.x - half.x, o.y - half.y}).xy();
  shape.points[1] = t.TransformPoint(Vec2{o.x + half.x, o.y - half.y}).xy();
  shape.points[2] = t.TransformPoint(Vec2{o.x + half.x, o.y + half.y}).xy();
  shape.points[3] = t.TransformPoint(Vec2{o.x - half.x, o.y + half.y}).xy();
  // A box with no width or no height is reported unusable.
  return size_.x > 0.0f && size_.y > 0.0f;
}

}  // namespace engine
