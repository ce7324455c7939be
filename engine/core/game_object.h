#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine {

class World;

// An object of a scene: a name, a tag, a layer, an active flag, a transform and components.
// Made and destroyed only through its World; reach it across frames through Ref<GameObject>.
class GameObject final : public Object {
 public:
  GameObject(World& world, std::string name);
  ~GameObject() override;

  World& world() const { return *world_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  // Layer index 0..31, matched against query masks.
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  // Active and every parent active: only then do its components get callbacks.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Runs OnEnable / OnDisable (and a first Awake) across the hierarchy before it returns.
  void SetActive(bool active);
  // Destroy was called: the object goes at the end of the frame and gets no more callbacks.
  bool destroying() const { return destroying_; }

  // Adds a component; Awake and OnEnable run now when the object is active (after the
  // whole scene or template is built, when added while one is being built).
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& result = *component;
    Attach(std::move(component), detail::ComponentHooks::PassesOf<T>());
    return result;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* typed = dynamic_cast<T*>(c.get()); typed != nullptr && !c->destroying_) {
        return typed;
      }
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
      if (auto* typed = dynamic_cast<T*>(c.get()); typed != nullptr && !c->destroying_) {
        found.push_back(typed);
      }
    }
    return found;
  }
  // Depth first from this object; inactive objects are skipped unless asked for.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) {
    T* found = nullptr;
    VisitHierarchy(includeInactive, [&found](GameObject& o) {
      found = o.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
    std::vector<T*> found;
    VisitHierarchy(includeInactive, [&found](GameObject& o) {
      for (T* c : o.GetComponents<T>())
        found.push_back(c);
      return true;
    });
    return found;
  }
  template <class T>
  T* GetComponentInParent() {
    for (Transform* t = &transform_; t != nullptr; t = t->parent()) {
      if (T* c = t->gameObject().GetComponent<T>()) return c;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls visit on this object and its descendants, depth first, while it returns true.
  template <class Visit>
  bool VisitHierarchy(bool includeInactive, Visit&& visit) {
    if (!includeInactive && !activeInHierarchy_) return true;
    if (!visit(*this)) return false;
    for (Transform* child : transform_.children()) {
      if (!child->gameObject().VisitHierarchy(includeInactive, visit)) return false;
    }
    return true;
  }

 private:
  friend class World;
  friend class Transform;

  // `passes`: the world passes the component's class takes part in (ComponentHooks).
  void Attach(std::unique_ptr<Component> component, std::uint8_t passes);
  void HierarchyChanged();

  World* world_;
  Transform transform_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
  bool keepAlive_ = false;
  bool removed_ = false;  // destruction has begun; it is no longer part of the world
  std::size_t worldIndex_ = 0;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
