#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"

namespace game {

// Base of the scene components that are reached as the one instance of their kind. The
// instance is looked up among the loaded objects of the world whenever none is cached or the
// cached one has been destroyed (as after a scene change), then cached. It never creates an
// object and does not detect a second T.
template <class T>
class SingletonBase : public engine::Component {
 public:
  // The loaded T of `world`, or null when none is loaded. The pointer is for immediate use;
  // keep an engine::Ref<T> to hold it across frames.
  static T* Instance(const engine::World& world) {
    if (cached_ != nullptr && engine::Ref<T>(cached_) && &cached_->world() == &world) {
      return cached_;
    }
    cached_ = world.FindObjectOfType<T>();
    cachedOwner_ = cached_;
    return cached_;
  }

 protected:
  SingletonBase() = default;
  // The cache holds a plain pointer, which is only sound because the component clears it
  // here: a handle alone could outlive its world (tests make many worlds one after another).
  ~SingletonBase() override {
    if (cachedOwner_ == this) {
      cached_ = nullptr;
      cachedOwner_ = nullptr;
    }
  }

 private:
  static inline T* cached_ = nullptr;
  static inline const SingletonBase* cachedOwner_ = nullptr;
};

}  // namespace game
