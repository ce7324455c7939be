#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class GameObject;

// Position, rotation and scale of a game object relative to its parent, and the ordered list of
// its children. World values are derived by walking up the parents; z is carried through for
// depth only (x and y carry the 2D transform).
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }

  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 position) { localPosition_ = position; }
  // Degrees about z, counter-clockwise.
  float localRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees) { localRotation_ = degrees; }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 scale) { localScale_ = scale; }

  Vec3 position() const;
  void SetPosition(Vec3 position);
  float rotation() const;
  void SetRotation(float degrees);
  // Product of the scales up the hierarchy (exact without rotation of non-uniform parents).
  Vec3 lossyScale() const;

  // Local point to world point, and back.
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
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

  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

 private:
  friend class World;
  struct Affine;
  Affine WorldMatrix() const;
  void DetachFromParent();

  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_{};
  float localRotation_ = 0.0f;
  Vec3 localScale_ = Vec3::One();
};

}  // namespace engine
