/*
 * Judges a polygon's outline once, when it is set, and keeps the verdict for every later build of
 * the world shape. A refused outline is still stored and still announced through ShapeChanged, but
 * it yields no shape.
 */
#include "engine/physics/polygon_collider2d.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace engine {

namespace {

float Cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}

// Convex with a real area, in one winding throughout.
bool Convex(const std::vector<Vec2>& points) {
  int sign = 0;
  const std::size_t n = points.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 a = points[i];
    const Vec2 b = points[(i + 1) % n];
    const Vec2 c = points[(i + 2) % n];
    const float turn = Cross(b - a, c - b);
    // Collinear or repeated neighbours give no turn: (0,0), (1,0), (2,0) crosses to 0 and is
    // refused.
    if (std::abs(turn) < 1e-8f) return false;
    const int s = turn > 0 ? 1 : -1;
    if (sign != 0 && s != sign) return false;
    sign = s;
  }
  return true;
}

}  // namespace

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  // The upper bound also keeps BuildWorldShape within the shape's fixed array.
  valid_ =
      points_.size() >= 3 && points_.size() <= detail::WorldShape::kMaxPoints && Convex(points_);
  if (!valid_) {
    Log::Error("polygon collider of '{}': needs a convex outline of 3 to {} points, got {} points",
               gameObject().name(), detail::WorldShape::kMaxPoints, points_.size());
  }
  ShapeChanged();
}

bool PolygonCollider2D::BuildWorldShape(detail::WorldShape& shape) const {
  if (!valid_) return false;
  const Transform& t = transform();
  shape.circle = false;
  shape.count = static_cast<int>(points_.size());
  for (std::size_t i = 0; i < points_.size(); ++i) {
    // The offset is added in local space, so the transform applies to it too.
    shape.points[i] = t.TransformPoint(points_[i] + offset()).xy();
  }
  return true;
}

}  // namespace engine
