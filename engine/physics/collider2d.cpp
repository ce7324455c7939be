#include "engine/physics/collider2d.h"

#include "engine/core/world.h"
#include "engine/physics/physics2d.h"

namespace engine {

namespace {

// Creation order across every world of the process; only the relative order matters.
std::uint64_t nextCreationIndex = 0;

}  // namespace

Collider2D::Collider2D() : creationIndex_(++nextCreationIndex) {}

void Collider2D::SetOffset(Vec2 offset) {
  offset_ = offset;
  ShapeChanged();
}

void Collider2D::OnEnable() {
  if (Physics2D* physics = world().GetSystem<Physics2D>()) physics->Register(*this);
}

void Collider2D::OnDisable() {
  if (Physics2D* physics = world().GetSystem<Physics2D>()) physics->Unregister(*this);
}

void Collider2D::ShapeChanged() {
  if (!registered_) return;
  if (Physics2D* physics = world().GetSystem<Physics2D>()) physics->Refresh(*this);
}

}  // namespace engine
