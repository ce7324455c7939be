#pragma once

#include <string>

#include "engine/core/math.h"

namespace game {

// A sprite, named by its SVG under assets/sprites without the extension ("towers/archer_1").
using SpriteId = std::string;
// A template registered in game/prefabs, by name.
using TemplateName = std::string;
// A key of the "Localization" table.
using TextKey = std::string;

using Vector2 = engine::Vec2;
using Vector3 = engine::Vec3;

// A rotation as stored by map objects; the identity by default.
struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  bool operator==(const Quaternion&) const = default;
};

}  // namespace game
