#pragma once

#include "engine/core/component.h"
#include "game/data/config/config_types.h"

namespace engine {
class GameObject;
}

namespace game {

// The rotation a map object was given when the editor placed it, as the map stored it. An
// object the designer has not turned since is saved with that very value, so opening and
// saving a map never rewrites its rotations through a round trip in degrees.
class MapItemRotation : public engine::Component {
 public:
  static void Attach(engine::GameObject& object, const Quaternion& stored);
  // The rotation to save for `object`.
  static Quaternion Read(const engine::GameObject& object);

 private:
  Quaternion stored_;
  float degrees_ = 0.0f;
};

}  // namespace game
