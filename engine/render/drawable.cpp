#include "engine/render/drawable.h"

#include "engine/core/world.h"
#include "engine/render/render_system.h"

namespace engine {

namespace {

// Creation order across every world of the process; only the relative order within one world
// matters, and that is kept.
std::uint64_t nextCreationIndex = 0;

}  // namespace

Drawable::Drawable() : creationIndex_(++nextCreationIndex) {}

bool Drawable::DrawnOver(const Drawable& a, const Drawable& b) {
  if (a.space_ != b.space_) return a.space_ > b.space_;
  return a.sortKey() > b.sortKey();
}

void Drawable::OnEnable() {
  if (RenderSystem* system = world().GetSystem<RenderSystem>()) system->Register(*this);
}

void Drawable::OnDisable() {
  if (RenderSystem* system = world().GetSystem<RenderSystem>()) system->Unregister(*this);
}

}  // namespace engine
