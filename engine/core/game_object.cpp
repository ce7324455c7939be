/*
 * Passes changes of an object's active state and components on to its world.
 */
#include "engine/core/game_object.h"

#include "engine/core/world.h"

namespace engine {

GameObject::GameObject(World& world, std::string name)
    : world_(&world), transform_(*this), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  HierarchyChanged();
}

void GameObject::Attach(std::unique_ptr<Component> component, std::uint8_t passes) {
  Component& added = *component;
  // The component is filled in and owned by the object before the world hears of it, since its
  // Awake may run at once. One added to an object being destroyed starts out as destroying.
  added.gameObject_ = this;
  added.passes_ = passes;
  added.destroying_ = destroying_;
  components_.push_back(std::move(component));
  world_->Register(added);
  world_->ComponentAdded(added);
}

void GameObject::HierarchyChanged() {
  world_->RefreshHierarchy(*this);
}

}  // namespace engine
