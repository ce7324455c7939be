#pragma once

#include <cstdint>

namespace game {

// The editing tools of the map editor's palette.
enum class MapToolsType : std::uint8_t {
  Rotate = 0,
  Delete = 1,
};

}  // namespace game
