#include "game/editor/level_design_camera_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"

namespace game {

engine::Camera* LevelDesignCameraController::Camera() const {
  return gameObject().GetComponent<engine::Camera>();
}

void LevelDesignCameraController::Start() {
  targetPosition_ = transform().position();
}

void LevelDesignCameraController::Update() {
  HandleDrag();
  const float t = std::clamp(world().time().deltaTime() * smoothSpeed, 0.0f, 1.0f);
  transform().SetPosition(engine::Lerp(transform().position(), targetPosition_, t));
}

void LevelDesignCameraController::HandleDrag() {
  const engine::Input* input = world().GetSystem<engine::Input>();
  const engine::Camera* camera = Camera();
  if (input == nullptr || camera == nullptr) return;
  const engine::Vec2 pointer = camera->ScreenToWorld(input->pointerPosition());
  if (input->pointerDown()) {
    dragOrigin_ = {pointer.x, pointer.y, 0.0f};
    isDragging_ = false;
    // Pressing a button or dragging the palette is no drag of the map.
    const engine::UiSystem* ui = world().GetSystem<engine::UiSystem>();
    suspended_ = ui != nullptr && ui->IsOverUi(input->pointerPosition());
  } else if (input->pointerHeld() && !suspended_ && !taken_) {
    const engine::Vec3 now{pointer.x, pointer.y, 0.0f};
    if (isDragging_ || engine::Distance(dragOrigin_.xy(), now.xy()) > dragThreshold) {
      isDragging_ = true;
      const engine::Vec2 wanted = Clamp((targetPosition_ + (dragOrigin_ - now)).xy());
      targetPosition_ = {wanted.x, wanted.y, transform().position().z};
      dragOrigin_ = now;
    }
  }
  if (input->pointerUp()) {
    isDragging_ = false;
    suspended_ = false;
    taken_ = false;
  }
}

void LevelDesignCameraController::UpdateCameraBounds(const Bounds& background) {
  const engine::Camera* camera = Camera();
  if (camera == nullptr) return;
  const float halfHeight = camera->orthographicSize();
  const engine::Vec2 half{halfHeight * camera->aspect(), halfHeight};
  const engine::Vec2 low = background.min() + half;
  const engine::Vec2 high = background.max() - half;
  const engine::Vec2 size = background.size();
  minPos_.x = 2.0f * half.x >= size.x ? background.centre.x : low.x;
  maxPos_.x = 2.0f * half.x >= size.x ? background.centre.x : high.x;
  minPos_.y = 2.0f * half.y >= size.y ? background.centre.y : low.y;
  maxPos_.y = 2.0f * half.y >= size.y ? background.centre.y : high.y;
  // Left where it was, the target could lie off a background that just shrank, and the camera
  // would glide off it.
  const engine::Vec2 clamped = Clamp(targetPosition_.xy());
  targetPosition_ = {clamped.x, clamped.y, targetPosition_.z};
}

engine::Vec2 LevelDesignCameraController::Clamp(engine::Vec2 position) const {
  // At most the top of the range, then at least its bottom: a range turned upside down by a
  // background narrower than the view still ends on a defined side.
  return {std::max(std::min(position.x, maxPos_.x), minPos_.x),
          std::max(std::min(position.y, maxPos_.y), minPos_.y)};
}

}  // namespace game
