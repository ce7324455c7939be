/*
 * Keeps on a placed object the quaternion it was given and the angle its transform showed right
 * after. Read compares the present angle with that one: the same turn gives back the stored
 * quaternion, any other is converted from degrees.
 */
#include "game/editor/map_item_rotation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "game/battle/map_loader.h"

namespace game {

namespace {

// Turns that differ by less than this are the same turn (float noise of the round trip).
constexpr float kSameTurnDegrees = 1e-3f;

bool SameTurn(float a, float b) {
  // Measured around the circle: 359.9995 and 0 differ by 359.9995, and 360 minus that is 0.0005,
  // so they count as the same turn.
  const float difference = std::fmod(std::fabs(a - b), 360.0f);
  return std::min(difference, 360.0f - difference) < kSameTurnDegrees;
}

}  // namespace

void MapItemRotation::Attach(engine::GameObject& object, const Quaternion& stored) {
  MapItemRotation* rotation = object.GetComponent<MapItemRotation>();
  if (rotation == nullptr) rotation = &object.AddComponent<MapItemRotation>();
  rotation->stored_ = stored;
  // Taken from the transform, not computed from `stored`, so Read later compares two angles from
  // the same source.
  rotation->degrees_ = object.transform().rotation();
}

Quaternion MapItemRotation::Read(const engine::GameObject& object) {
  const float degrees = object.transform().rotation();
  const MapItemRotation* rotation = object.GetComponent<MapItemRotation>();
  if (rotation != nullptr && SameTurn(degrees, rotation->degrees_)) return rotation->stored_;
  return DegreesToQuaternion(degrees);
}

}  // namespace game
