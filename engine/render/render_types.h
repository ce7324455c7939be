#pragma once

#include <cstdint>

namespace engine {

// Small value types of the render module, kept apart so that users need not pull in the module.

// A texture owned by the render device; 0 is no texture.
struct TextureId {
  std::uint32_t value = 0;
  explicit operator bool() const { return value != 0; }
  bool operator==(const TextureId&) const = default;
};

// Integer pixel rectangle, origin top-left of its texture or surface.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const PixelRect&) const = default;
};

// Where a drawable's coordinates live: world units seen through the main camera, or overlay
// pixels of the screen (origin bottom-left, y up) drawn after every world item.
enum class RenderSpace : std::uint8_t { World, Overlay };

// Draw order: sorting layer, then order within the layer, then creation order (lower first).
struct SortKey {
  int layer = 0;
  int order = 0;
  std::uint64_t sequence = 0;
  auto operator<=>(const SortKey&) const = default;
};

}  // namespace engine
