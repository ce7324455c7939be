#pragma once

#include <array>
#include <cstdint>

#include "engine/core/math.h"

namespace engine {

class Collider2D;

// One bit per object layer (0..31): a query sees a collider when its object's layer bit is set.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = 0xffffffffu;
constexpr LayerMask LayerBit(int layer) {
  return layer >= 0 && layer < 32 ? LayerMask{1} << layer : LayerMask{0};
}

// A ray or circle cast's contact. The collider pointer is valid for the rest of the frame only.
struct RaycastHit {
  Collider2D* collider = nullptr;
  Vec2 point;          // where the ray, or the cast circle, touches the shape
  Vec2 normal;         // the shape's surface normal there, facing the caster
  float distance = 0;  // along the direction, in world units; 0 when it starts inside
  float fraction = 0;  // distance over the cast's length
  explicit operator bool() const { return collider != nullptr; }
};

namespace detail {

// A collider's outline in world space: a circle, or a convex polygon of up to kMaxPoints
// counter-clockwise points.
struct WorldShape {
  static constexpr int kMaxPoints = 8;
  bool circle = true;
  Vec2 centre;
  float radius = 0.0f;
  std::array<Vec2, kMaxPoints> points{};
  int count = 0;
};

}  // namespace detail
}  // namespace engine
