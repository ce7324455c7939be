#pragma once

#include "engine/physics/collider2d.h"

namespace engine {

// A rectangle of `size` centred on the offset, turned and scaled with its object.
class BoxCollider2D : public Collider2D {
 public:
  Vec2 size() const { return size_; }
  void SetSize(Vec2 size);
  bool BuildWorldShape(detail::WorldShape& shape) const override;

 private:
  Vec2 size_{1.0f, 1.0f};
};

}  // namespace engine
