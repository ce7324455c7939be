#pragma once

#include <cassert>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

class Object;

namespace detail {

// Generational slots: a slot's generation rises when its object is destroyed, so every
// handle taken before then reads empty afterwards. Slots are reused through a free list.
class HandleRegistry {
 public:
  struct Id {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
  };

  Id Add(Object* object);
  void Remove(Id id);
  Object* Resolve(Id id) const {
    if (id.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
  }
  std::size_t live() const { return slots_.size() - free_.size(); }

 private:
  struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
  };
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
};

}  // namespace detail

// Base of everything a handle can name: game objects and components. Not copyable.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

 private:
  template <class T>
  friend class Ref;
  friend class World;

  detail::HandleRegistry* registry_ = nullptr;
  detail::HandleRegistry::Id id_{};
};

// A handle to an object or component that reads empty once its target is destroyed.
// Check it at each use; never keep the pointer it gives across frames. A handle must not
// outlive the world that made its target.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target) {  // NOLINT: handles are taken implicitly, like pointers
    if (target != nullptr) {
      const Object& object = *target;
      registry_ = object.registry_;
      id_ = object.id_;
    }
  }
  Ref(T& target) : Ref(&target) {}  // NOLINT
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}  // NOLINT

  T* get() const {
    if (registry_ == nullptr) return nullptr;
    return static_cast<T*>(registry_->Resolve(id_));
  }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const {
    T* target = get();
    assert(target != nullptr && "dereferenced an empty handle");
    return target;
  }
  T& operator*() const { return *operator->(); }

  bool operator==(const Ref& other) const {
    return registry_ == other.registry_ && id_.index == other.id_.index &&
           id_.generation == other.id_.generation;
  }
  bool operator==(const T* other) const { return get() == other; }

  void Reset() { *this = Ref(); }

 private:
  detail::HandleRegistry* registry_ = nullptr;
  detail::HandleRegistry::Id id_{};
};

}  // namespace engine
