#pragma once

#include <cstdint>

namespace platform {

class AdListenerSet;

// Keeps a listener registered with an ad client while it lives; dropping it (or Reset) ends
// the registration, so a listener can never be called after its owner is gone. Move-only.
class AdListenerRegistration {
 public:
  AdListenerRegistration() = default;
  AdListenerRegistration(AdListenerSet& set, std::uint64_t id) : set_(&set), id_(id) {}
  AdListenerRegistration(AdListenerRegistration&& other) noexcept;
  AdListenerRegistration& operator=(AdListenerRegistration&& other) noexcept;
  AdListenerRegistration(const AdListenerRegistration&) = delete;
  AdListenerRegistration& operator=(const AdListenerRegistration&) = delete;
  ~AdListenerRegistration() { Reset(); }

  bool active() const { return set_ != nullptr; }
  void Reset();

 private:
  AdListenerSet* set_ = nullptr;
  std::uint64_t id_ = 0;
};

}  // namespace platform
