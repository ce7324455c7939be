#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/ref.h"

namespace engine {

class GameObject;
class Transform;
class World;
class Routine;
class RoutineHandle;

// Base of all behaviour. The world calls the hooks below in creation order, only while the
// component is enabled and its object is active in the hierarchy:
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

  GameObject* gameObject_ = nullptr;
  std::size_t passIndex_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not since
  bool started_ = false;
  bool pendingStart_ = false;
  bool destroying_ = false;
};

}  // namespace engine
