#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
class Camera;
}

namespace game {

// Where a camera of a given size may stand so that its view stays on the background.
struct CameraRange {
  engine::Vec2 minPos;
  engine::Vec2 maxPos;
};
// Largest orthographic size whose view fits inside the background both ways.
float FitCameraSize(engine::Vec2 extents, float aspect);
CameraRange AllowedCameraRange(engine::Vec2 centre, engine::Vec2 extents, float size, float aspect);

// The battle camera: fitted to the map background, kept inside it, dragged with one finger and
// zoomed with two (or the wheel), following its target smoothly; panned for the tutorial. All
// of it runs on unscaled time, so the camera moves while the game is paused.
class CameraAdjust : public engine::Component {
 public:
  // Share of the pointer's movement taken as the drag offset, and how much of it moves the
  // target; the origin trails the pointer so a long drag does not run away.
  static constexpr float kDragSmoothing = 0.3f;
  static constexpr float kDragGain = 1.7f;
  static constexpr float kOriginFollow = 0.35f;
  static constexpr float kTargetRate = 18.0f;
  static constexpr float kPinchScale = 0.01f;
  static constexpr float kZoomDeadZone = 0.01f;
  static constexpr float kPanSeconds = 0.5f;

  // Scene data.
  engine::Ref<engine::SpriteRenderer> backgroundRenderers;
  // World size of the background at scale 1 when no renderer can measure its sprite (headless
  // runs without rendering).
  engine::Vec2 backgroundSize{18.0f, 10.0f};
  float dragThreshold = 0.1f;
  float smoothSpeed = 10.0f;
  float zoomSpeed = 2.0f;
  float minZoomFactor = 0.5f;
  bool active = true;

  // Fits the camera to the background and puts it at the top-left of its range.
  void Init();
  // Pans to `position` (clamped) in 0.5 s, then runs `onArrive`.
  void SetTarget(engine::Vec3 position, std::function<void()> onArrive);
  void SetActive(bool value) { active = value; }

  float maxZoom() const { return maxZoom_; }
  float minZoom() const { return minZoom_; }
  CameraRange range() const { return {minPos_, maxPos_}; }
  engine::Vec3 targetPosition() const { return targetPosition_; }
  bool isDragging() const { return isDragging_; }

 protected:
  void Update() override;

 private:
  engine::Camera* Camera() const;
  bool BackgroundBounds(engine::Vec2& centre, engine::Vec2& extents) const;
  void ComputeRange();
  engine::Vec2 Clamp(engine::Vec2 position) const;
  void HandleDrag(engine::Camera& camera);
  void HandleZoom(engine::Camera& camera);

  engine::Vec3 dragOrigin_;
  bool isDragging_ = false;
  engine::Vec2 minPos_;
  engine::Vec2 maxPos_;
  engine::Vec3 targetPosition_;
  float maxZoom_ = 0.0f;
  float minZoom_ = 0.0f;
  float lastPinchDistance_ = -1.0f;
};

}  // namespace game
