#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class GameObject;

// Position, rotation and scale of a game object relative to its parent, and the ordered list of
// its children. World values are derived by walking up the parents; z is carried through for
// depth only (x and y carry the 2D transform).
//
// Every change of a local value or of the parent takes a new change stamp, so a reader that
// caches something derived from the world pose (the physics system's shapes) knows, without
// recomputing it, whether it still holds: it does while `chainChangeStamp()` is not above the
// `Transform::LatestStamp()` read when it was derived. Writes that leave a value as it was take
// no stamp. Stamps rise process-wide; transforms belong to the main thread.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }

  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 position) {
    if (position != localPosition_) {
      localPosition_ = position;
      Changed();
    }
  }
  // Degrees about z, counter-clockwise.
  float localRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees) {
    if (degrees != localRotation_) {
      localRotation_ = degrees;
      Changed();
    }
  }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 scale) {
    if (scale != localScale_) {
      localScale_ = scale;
      Changed();
    }
  }

  Vec3 position() const;
  void SetPosition(Vec3 position);
  float rotation() const;
  void SetRotation(float degrees);
  // Product of the scales up the hierarchy (exact without rotation of non-uniform parents).
  Vec3 lossyScale() const;

  // Local point to world point, and back.
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  // World direction to local direction: turned and scaled back, the position playing no part.
  Vec3 InverseTransformVector(Vec3 world) const;
  // Unit vector of the local x axis in world space.
  Vec2 right() const;

  Transform* parent() const { return parent_; }
  // Reparents; with worldPositionStays the world position, rotation and scale are kept.
  // A null parent makes this a root. Refuses (and logs) to parent under its own descendant.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  bool IsChildOf(const Transform& ancestor) const;

  int childCount() const { return static_cast<int>(children_.size()); }
  Transform& GetChild(int index) const { return *children_[static_cast<std::size_t>(index)]; }
  const std::vector<Transform*>& children() const { return children_; }
  // The child at a slash-separated path of names ("Panel/Close"), including inactive ones.
  Transform* Find(std::string_view path) const;

  // The stamp of this transform's last change, and the latest one on the way up to the root:
  // the world pose has not changed since a moment when `LatestStamp()` was at least this.
  std::uint64_t changeStamp() const { return changeStamp_; }
  std::uint64_t chainChangeStamp() const {
    std::uint64_t latest = changeStamp_;
    for (const Transform* p = parent_; p != nullptr; p = p->parent_)
      latest = p->changeStamp_ > latest ? p->changeStamp_ : latest;
    return latest;
  }
  static std::uint64_t LatestStamp() { return latestStamp_; }

  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

 private:
  friend class World;
  struct Affine;
  Affine WorldMatrix() const;
  void DetachFromParent();
  void Changed() { changeStamp_ = ++latestStamp_; }

  static inline std::uint64_t latestStamp_ = 0;

  // What a world pose read touches comes first, in one cache line where the object allows.
  Transform* parent_ = nullptr;
  std::uint64_t changeStamp_ = ++latestStamp_;
  Vec3 localPosition_{};
  float localRotation_ = 0.0f;
  Vec3 localScale_ = Vec3::One();
  GameObject* owner_;
  std::vector<Transform*> children_;
};

}  // namespace engine
