#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/physics_types.h"

namespace engine {

// Base of the 2D colliders: a shape at an offset from its object, in its object's layer,
// following its object's transform. While enabled on an active object it is registered with
// the world's Physics2D system, which answers the queries and dispatches presses.
class Collider2D : public Component {
 public:
  // In the object's local space.
  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 offset);
  // Rises with every collider made in this process: results are ordered by it.
  std::uint64_t creationIndex() const { return creationIndex_; }
  // The shape in world space now; false when the shape is unusable (nothing is hit then).
  virtual bool BuildWorldShape(detail::WorldShape& shape) const = 0;

 protected:
  Collider2D();
  // Subclasses that override these must call them: they keep the registration.
  void OnEnable() override;
  void OnDisable() override;
  // A shape parameter changed: the physics system re-reads the shape now.
  void ShapeChanged();

 private:
  friend class Physics2D;

  Vec2 offset_;
  std::uint64_t creationIndex_;
  std::size_t slot_ = 0;  // index in the physics system's tables while registered
  bool registered_ = false;
};

}  // namespace engine
