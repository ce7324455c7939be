#pragma once

#include "engine/core/math.h"
#include "engine/core/transform.h"

namespace game {

// An object's world pose, read and written as its local pose when every ancestor is plain: at
// the origin, unturned, unscaled. The battle's enemies stand so under the enemy parent and the
// scene root, and thousands of them walk every fixed step; this spares each read and write the
// multiplying out of the ancestors' matrices (and a write its inverse), with the same results.
// Multiplying out plain ancestors changes a value only by adding zero (-0 becomes +0), so the
// reads add zero too; a write stores the value itself, whose zero's sign no world read sees.
// Under any other ancestor it is the transform's own world pose.
class PlainPose {
 public:
  explicit PlainPose(engine::Transform& transform)
      : transform_(transform), plain_(PlainAncestors(transform)) {}

  static bool PlainAncestors(const engine::Transform& transform) {
    for (const engine::Transform* p = transform.parent(); p != nullptr; p = p->parent()) {
      if (!(p->localPosition() == engine::Vec3{} && p->localRotation() == 0.0f &&
            p->localScale() == engine::Vec3::One())) {
        return false;
      }
    }
    return true;
  }

  static engine::Vec3 PositionOf(const engine::Transform& transform) {
    if (transform.parent() == nullptr) return transform.localPosition();
    if (!PlainAncestors(transform)) return transform.position();
    return transform.localPosition() + engine::Vec3{};
  }

  bool plain() const { return plain_; }
  engine::Vec3 position() const {
    if (!plain_) return transform_.position();
    const engine::Vec3 local = transform_.localPosition();
    return transform_.parent() == nullptr ? local : local + engine::Vec3{};
  }
  void SetPosition(engine::Vec3 position) {
    if (plain_) {
      transform_.SetLocalPosition(position);
    } else {
      transform_.SetPosition(position);
    }
  }
  float rotation() const {
    if (!plain_) return transform_.rotation();
    const float local = transform_.localRotation();
    return transform_.parent() == nullptr ? local : local + 0.0f;
  }
  void SetRotation(float degrees) {
    if (plain_) {
      transform_.SetLocalRotation(degrees);
    } else {
      transform_.SetRotation(degrees);
    }
  }

 private:
  engine::Transform& transform_;
  bool plain_;
};

}  // namespace game
