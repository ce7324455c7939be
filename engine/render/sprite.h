#pragma once

#include <cstdint>

namespace engine {

// A loaded sprite of the render system's sprite store, by value. Stays valid for the life of
// the store, across re-rasterisation; an empty sprite draws nothing.
struct Sprite {
  std::uint32_t index = 0;  // 1-based slot in the store; 0 is none
  explicit operator bool() const { return index != 0; }
  bool operator==(const Sprite&) const = default;
};

}  // namespace engine
