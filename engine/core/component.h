#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/core/ref.h"

namespace engine {

class GameObject;
class Transform;
class World;
class Routine;
class RoutineHandle;
namespace detail {
struct ComponentHooks;
}

// Base of all behaviour. The world calls the hooks below in creation order, only while the
// component is enabled and its object is active in the hierarchy (the per-frame passes go only
// to components whose class overrides the hook, see ComponentHooks):
//   Awake once (when first active), OnEnable, Start (before the first Update),
//   FixedUpdate per fixed step, Update per frame, LateUpdate after the frame's routines and
//   tweens, OnDisable, OnDestroy (once, if it was awoken), OnApplicationQuit, and OnMouseDown
//   when the pointer goes down over the object's collider.
class Component : public Object {
 public:
  ~Component() override = default;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  World& world() const;

  bool enabled() const { return enabled_; }
  // Runs OnEnable / OnDisable before it returns when the object is active.
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Starts a routine owned by this component: it runs now up to its first wait and stops when
  // the object is deactivated or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& routine);
  void StopAllRoutines();

 protected:
  Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}

 public:
  // Called by the physics module for a press over this object's collider.
  virtual void OnMouseDown() {}

 private:
  friend class World;
  friend class GameObject;
  friend struct detail::ComponentHooks;

  // The world's passes: every component is in kAllPasses; a per-frame pass lists only the
  // components whose class overrides its hook.
  enum Pass : std::uint8_t {
    kFixedUpdatePass,
    kUpdatePass,
    kLateUpdatePass,
    kAllPasses,
    kPassCount
  };
  static constexpr std::uint8_t PassBit(Pass pass) { return static_cast<std::uint8_t>(1u << pass); }
  static constexpr std::uint8_t kEveryPass = (1u << kPassCount) - 1;

  GameObject* gameObject_ = nullptr;
  std::array<std::uint32_t, kPassCount> passIndex_{};  // where it sits in each of its passes
  std::uint8_t passes_ = kEveryPass;                   // PassBit of each pass it is in
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not since
  bool started_ = false;
  bool pendingStart_ = false;
  bool destroying_ = false;
};

namespace detail {

// Which per-frame hooks a component class overrides, known when it is added. `&T::Update` has
// the type `void (Component::*)()` exactly when nothing between Component and T declares
// `Update`; an override of any access, in T or a base, gives another type or is inaccessible
// here, and both count as overriding, so no overriding class is ever left out.
struct ComponentHooks {
  template <class T>
  static constexpr std::uint8_t PassesOf() {
    using Hook = void (Component::*)();
    std::uint8_t passes = Component::PassBit(Component::kAllPasses);
    if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), Hook>; }) {
      passes |= Component::PassBit(Component::kFixedUpdatePass);
    }
    if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), Hook>; }) {
      passes |= Component::PassBit(Component::kUpdatePass);
    }
    if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), Hook>; }) {
      passes |= Component::PassBit(Component::kLateUpdatePass);
    }
    return passes;
  }
};

}  // namespace detail

}  // namespace engine
