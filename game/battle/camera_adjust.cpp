/*
 * Keeps an orthographic camera's view on a background sprite while it is dragged, zoomed or
 * panned. Init must run first with a background assigned, as it sets the size, the zoom limits and
 * the range that Clamp uses. In Update, HandleDrag shifts targetPosition_ and HandleZoom changes
 * the size, then the camera eases towards that target. The range depends on the size, so it has to
 * be computed again after each change of size.
 */
#include "game/battle/camera_adjust.h"

#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "game/battle/battle_context.h"

namespace game {

// Extents are half sizes, as is the orthographic size, which is half the view's height. Extents of
// 9 by 5 at aspect 2 give min(5, 4.5) = 4.5, so the width decides.
float FitCameraSize(engine::Vec2 extents, float aspect) {
  return std::min(extents.y, extents.x / aspect);
}

// Extents of 9 by 5, size 3 and aspect 1.5 give a half width of 4.5: the camera may stand up to
// 4.5 from the centre in x and 2 in y.
CameraRange AllowedCameraRange(engine::Vec2 centre, engine::Vec2 extents, float size,
                               float aspect) {
  const float halfWidth = size * aspect;
  CameraRange range;
  // A view as wide as the background leaves no room, so both limits become the centre; this keeps
  // min from exceeding max, which std::clamp requires.
  if (2.0f * halfWidth >= 2.0f * extents.x) {
    range.minPos.x = range.maxPos.x = centre.x;
  } else {
    range.minPos.x = centre.x - extents.x + halfWidth;
    range.maxPos.x = centre.x + extents.x - halfWidth;
  }
  if (2.0f * size >= 2.0f * extents.y) {
    range.minPos.y = range.maxPos.y = centre.y;
  } else {
    range.minPos.y = centre.y - extents.y + size;
    range.maxPos.y = centre.y + extents.y - size;
  }
  return range;
}

engine::Camera* CameraAdjust::Camera() const {
  return gameObject().GetComponent<engine::Camera>();
}

// Prefers the sprite's measured size over backgroundSize, then halves it after scaling. On false
// the outputs are left untouched.
bool CameraAdjust::BackgroundBounds(engine::Vec2& centre, engine::Vec2& extents) const {
  const engine::SpriteRenderer* background = backgroundRenderers.get();
  if (background == nullptr) return false;
  engine::Vec2 size = backgroundSize;
  if (auto* render = world().GetSystem<engine::RenderSystem>(); render && background->sprite()) {
    size = render->sprites().size(background->sprite());
  }
  const engine::Vec3 scale = background->transform().lossyScale();
  extents = {size.x * scale.x * 0.5f, size.y * scale.y * 0.5f};
  centre = background->transform().position().xy();
  return true;
}

void CameraAdjust::Init() {
  engine::Camera* camera = Camera();
  engine::Vec2 centre, extents;
  if (camera == nullptr || !BackgroundBounds(centre, extents)) {
    engine::Log::Error("No background renderers assigned.");
    return;
  }
  const float size = FitCameraSize(extents, camera->aspect());
  camera->SetOrthographicSize(size);
  // The fitted size is the farthest zoom out: a fit of 4.5 with a factor of 0.5 allows sizes from
  // 2.25 to 4.5. A factor above 1 would cross the limits.
  maxZoom_ = size;
  minZoom_ = size * minZoomFactor;
  ComputeRange();
  const float z = transform().position().z;
  transform().SetPosition({minPos_.x, maxPos_.y, z});
  targetPosition_ = transform().position();
}

void CameraAdjust::ComputeRange() {
  engine::Camera* camera = Camera();
  engine::Vec2 centre, extents;
  if (camera == nullptr || !BackgroundBounds(centre, extents)) return;
  const CameraRange range =
      AllowedCameraRange(centre, extents, camera->orthographicSize(), camera->aspect());
  minPos_ = range.minPos;
  maxPos_ = range.maxPos;
}

engine::Vec2 CameraAdjust::Clamp(engine::Vec2 position) const {
  return {std::clamp(position.x, minPos_.x, maxPos_.x),
          std::clamp(position.y, minPos_.y, maxPos_.y)};
}

// The target is stored as well as tweened to, so Update eases towards the same point instead of
// pulling the camera back.
void CameraAdjust::SetTarget(engine::Vec3 position, std::function<void()> onArrive) {
  const engine::Vec2 clamped = Clamp(position.xy());
  targetPosition_ = {clamped.x, clamped.y, transform().position().z};
  auto tween = world().tweens().Move(transform(), targetPosition_, kPanSeconds).SetUnscaled();
  if (onArrive) tween.OnComplete(std::move(onArrive));
}

void CameraAdjust::Update() {
  if (!active) return;
  engine::Camera* camera = Camera();
  if (camera == nullptr) return;
  const engine::Input* input = world().GetSystem<engine::Input>();
  // A second finger means a pinch, so dragging is skipped then.
  if (input != nullptr && input->touchCount() <= 1) HandleDrag(*camera);
  if (input != nullptr) HandleZoom(*camera);
  // At 60 frames per second and a smoothSpeed of 10 this is about 0.17 of the remaining way; the
  // clamp stops a frame longer than 0.1 s from overshooting.
  const float t = std::clamp(world().time().unscaledDeltaTime() * smoothSpeed, 0.0f, 1.0f);
  transform().SetPosition(engine::Lerp(transform().position(), targetPosition_, t));
}

void CameraAdjust::HandleDrag(engine::Camera& camera) {
  const engine::Input& input = *world().GetSystem<engine::Input>();
  if (input.pointerDown()) {
    dragOrigin_ = camera.ScreenToWorld(input.pointerPosition());
    isDragging_ = false;
  } else if (input.pointerHeld()) {
    const engine::Vec3 pointer = camera.ScreenToWorld(input.pointerPosition());
    // Origin minus pointer, so the camera moves against the finger and the map follows it. A move
    // of 1 to the right gives -0.3, and the gain makes that -0.51.
    const engine::Vec3 offset = (dragOrigin_ - pointer) * kDragSmoothing;
    if (!isDragging_) {
      // The threshold is compared with the damped offset, so at 0.1 the pointer must travel about
      // a third of a world unit before a drag begins.
      if (offset.Length() <= dragThreshold) return;
      isDragging_ = true;
    }
    if (BattleContext* battle = BattleContext::Instance(world())) battle->HideCircleView();
    dragOrigin_ = engine::Lerp(dragOrigin_, pointer, kOriginFollow);
    const engine::Vec2 wanted = Clamp(targetPosition_.xy() + offset.xy() * kDragGain);
    const float t = std::clamp(world().time().unscaledDeltaTime() * kTargetRate, 0.0f, 1.0f);
    const engine::Vec2 xy = engine::Lerp(targetPosition_.xy(), wanted, t);
    targetPosition_ = {xy.x, xy.y, engine::Lerp(targetPosition_.z, transform().position().z, t)};
  }
  if (input.pointerUp()) isDragging_ = false;
}

void CameraAdjust::HandleZoom(engine::Camera& camera) {
  const engine::Input& input = *world().GetSystem<engine::Input>();
  float zoom = input.mouseWheel().y;
  if (input.touchCount() == 2) {
    const float distance = engine::Distance(input.touch(0).position, input.touch(1).position);
    // The first frame of a pinch just records the distance, as -1 marks that there is none to
    // compare with. Spreading the fingers by 50 then gives a zoom of 0.5, which takes 1 off the
    // size at a zoomSpeed of 2.
    zoom = lastPinchDistance_ < 0.0f ? 0.0f : (distance - lastPinchDistance_) * kPinchScale;
    lastPinchDistance_ = distance;
  } else {
    lastPinchDistance_ = -1.0f;
  }
  if (std::abs(zoom) <= kZoomDeadZone) return;
  camera.SetOrthographicSize(
      std::clamp(camera.orthographicSize() - zoom * zoomSpeed, minZoom_, maxZoom_));
  // Zooming out narrows the range, so the camera may now stand outside it and is clamped at once.
  // Setting the target to the same place ends any glide still under way, which could lead to a
  // point outside the new range.
  ComputeRange();
  const engine::Vec2 clamped = Clamp(transform().position().xy());
  transform().SetPosition({clamped.x, clamped.y, transform().position().z});
  targetPosition_ = transform().position();
}

}  // namespace game
