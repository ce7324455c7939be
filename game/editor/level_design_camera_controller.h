#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/editor/bounds.h"

namespace engine {
class Camera;
}

namespace game {

// The level editor's camera (on the main camera's object): dragged with the pointer, kept over
// the background, gliding to where the drag puts it.
class LevelDesignCameraController : public engine::Component {
 public:
  // Pointer travel in world units before a press becomes a drag.
  float dragThreshold = 0.1f;
  // How fast the camera closes on its target, per second.
  float smoothSpeed = 10.0f;

  void HandleDrag();
  // The range of the camera's target over `background`: a view larger than the background in
  // one axis stays on its centre in that axis. The target is brought into the new range.
  void UpdateCameraBounds(const Bounds& background);
  // The press now held drags nothing more (another tool took it, e.g. a path point's drag),
  // whichever of the two sees the press first.
  void SuspendDrag() { taken_ = true; }

  engine::Vec2 minPos() const { return minPos_; }
  engine::Vec2 maxPos() const { return maxPos_; }
  engine::Vec3 targetPosition() const { return targetPosition_; }
  bool isDragging() const { return isDragging_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Camera* Camera() const;
  engine::Vec2 Clamp(engine::Vec2 position) const;

  engine::Vec3 dragOrigin_;
  bool isDragging_ = false;
  // The press began over the interface.
  bool suspended_ = false;
  // Another tool took the press.
  bool taken_ = false;
  engine::Vec2 minPos_;
  engine::Vec2 maxPos_;
  engine::Vec3 targetPosition_;
};

}  // namespace game
