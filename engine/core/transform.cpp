/*
 * Stores local values only and derives world ones on demand by composing matrices up the parent
 * chain. World setters run the other way: they convert through the parent's inverse and hand over
 * to the local setters, which take the change stamps. Parent pointers and child lists mirror each
 * other and are updated together here.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

// x' = a*x + c*y + tx, y' = b*x + d*y + ty, z' = sz*z + tz.
struct Transform::Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, sz = 1, tz = 0;

  // Scales first, then turns, then moves. With position (10, 0), 90 degrees and scale 2, the point
  // (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
  static Affine Local(Vec3 position, float degrees, Vec3 scale) {
    // Most objects are not turned; world positions are read in every step's hot loops.
    if (degrees == 0.0f) {
      return {scale.x, 0.0f, 0.0f, scale.y, position.x, position.y, scale.z, position.z};
    }
    const float radians = degrees * kDegreesToRadians;
    const float cs = std::cos(radians);
    const float sn = std::sin(radians);
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y,
            position.x,   position.y,   scale.z,       position.z};
  }
  // The product applies o first and this second, hence parent * child in WorldMatrix.
  Affine operator*(const Affine& o) const {
    return {
        a * o.a + c * o.b,        b * o.a + d * o.b,        a * o.c + c * o.d, b * o.c + d * o.d,
        a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty, sz * o.sz,         sz * o.tz + tz};
  }
  Vec3 Apply(Vec3 p) const {
    return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, sz * p.z + tz};
  }
  Vec3 ApplyInverse(Vec3 p) const {
    const float det = a * d - b * c;
    // A zero scale flattens space and has no inverse; the origin is returned instead of dividing
    // by zero.
    if (det == 0.0f || sz == 0.0f) return {};
    const float x = p.x - tx;
    const float y = p.y - ty;
    return {(d * x - c * y) / det, (-b * x + a * y) / det, (p.z - tz) / sz};
  }
};

Transform::Affine Transform::WorldMatrix() const {
  Affine m = Affine::Local(localPosition_, localRotation_, localScale_);
  for (const Transform* p = parent_; p != nullptr; p = p->parent_) {
    m = Affine::Local(p->localPosition_, p->localRotation_, p->localScale_) * m;
  }
  return m;
}

Vec3 Transform::position() const {
  return parent_ != nullptr ? parent_->WorldMatrix().Apply(localPosition_) : localPosition_;
}

// Under a parent with a zero scale the inverse gives the origin, so the local position becomes
// zero.
void Transform::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ != nullptr ? parent_->WorldMatrix().ApplyInverse(position) : position);
}

float Transform::rotation() const {
  float degrees = localRotation_;
  for (const Transform* p = parent_; p != nullptr; p = p->parent_)
    degrees += p->localRotation_;
  return degrees;
}

// The angle is not wrapped: 10 degrees under a parent at 350 is stored as -340.
void Transform::SetRotation(float degrees) {
  SetLocalRotation(parent_ != nullptr ? degrees - parent_->rotation() : degrees);
}

Vec3 Transform::lossyScale() const {
  Vec3 scale = localScale_;
  for (const Transform* p = parent_; p != nullptr; p = p->parent_) {
    scale = Scale(scale, p->localScale_);
  }
  return scale;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  if (local == Vec3{}) {
    // The local origin lands where the parents take the local position: this transform's own
    // turn and scale play no part, so their trigonometry is skipped (colliders at their
    // object's centre ask this every step). The same arithmetic as the product below.
    Vec3 p = localPosition_;
    for (const Transform* t = parent_; t != nullptr; t = t->parent_) {
      p = Affine::Local(t->localPosition_, t->localRotation_, t->localScale_).Apply(p);
    }
    return p;
  }
  return WorldMatrix().Apply(local);
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  return WorldMatrix().ApplyInverse(world);
}

Vec3 Transform::InverseTransformVector(Vec3 world) const {
  Affine m = WorldMatrix();
  // Dropping the translation leaves turn and scale, so the result does not depend on where the
  // object stands.
  m.tx = m.ty = m.tz = 0.0f;
  return m.ApplyInverse(world);
}

Vec2 Transform::right() const {
  const float radians = rotation() * kDegreesToRadians;
  return {std::cos(radians), std::sin(radians)};
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* p = this; p != nullptr; p = p->parent_) {
    if (p == &ancestor) return true;
  }
  return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // IsChildOf counts the transform itself, so this also refuses self-parenting; either would make
  // a loop that the walks up the parents never leave.
  if (parent != nullptr && parent->IsChildOf(*this)) {
    Log::Error("cannot parent '{}' under its own descendant '{}'", owner_->name(),
               parent->owner_->name());
    return;
  }
  // The world pose must be read before detaching, while the old parent still contributes to it.
  const Vec3 worldPosition = position();
  const float worldRotation = rotation();
  const Vec3 worldScale = lossyScale();

  DetachFromParent();
  parent_ = parent;
  if (parent_ != nullptr) parent_->children_.push_back(this);

  if (worldPositionStays) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    const Vec3 parentScale = parent_ != nullptr ? parent_->lossyScale() : Vec3::One();
    // A zero parent scale cannot be divided out, so the world value is kept as the local one: 6
    // under 3 becomes 2, 6 under 0 stays 6.
    auto divide = [](float v, float by) { return by != 0.0f ? v / by : v; };
    SetLocalScale({divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                   divide(worldScale.z, parentScale.z)});
  }
  Changed();  // a new parent is a new world pose, whatever the local values
  owner_->HierarchyChanged();
}

void Transform::DetachFromParent() {
  if (parent_ == nullptr) return;
  std::erase(parent_->children_, this);
  parent_ = nullptr;
  Changed();
}

// Each round takes one name off the front: "Panel/Close" looks for "Panel" here, then "Close"
// among its children. The first sibling with a matching name wins, without backtracking, and an
// empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const auto it = std::find_if(current->children_.begin(), current->children_.end(),
                                 [name](const Transform* t) { return t->owner_->name() == name; });
    if (it == current->children_.end()) return nullptr;
    current = *it;
  }
  return const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
  if (parent_ == nullptr) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (parent_ == nullptr) return;
  auto& siblings = parent_->children_;
  std::erase(siblings, this);
  // The index counts positions after this child has been taken out: in A, B, C, moving A to 1
  // gives B, A, C. Clamping lets SetAsLastSibling pass the old size.
  const auto clamped = std::clamp<std::ptrdiff_t>(index, 0, std::ssize(siblings));
  siblings.insert(siblings.begin() + clamped, this);
}

void Transform::SetAsLastSibling() {
  if (parent_ != nullptr) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

}  // namespace engine
