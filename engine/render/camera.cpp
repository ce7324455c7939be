#include "engine/render/camera.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"

namespace engine {

void Camera::SetOrthographicSize(float size) {
  if (size > 0.0f) orthographicSize_ = size;
}

void Camera::SetViewportSize(int width, int height) {
  if (width > 0 && height > 0) {
    pixelWidth_ = width;
    pixelHeight_ = height;
  }
}

float Camera::aspect() const {
  return static_cast<float>(pixelWidth_) / static_cast<float>(pixelHeight_);
}

float Camera::pixelsPerUnit() const {
  return static_cast<float>(pixelHeight_) / (2.0f * orthographicSize_);
}

Vec2 Camera::halfExtents() const {
  return {orthographicSize_ * aspect(), orthographicSize_};
}

Vec2 Camera::viewCentre() const {
  return transform().position().xy() + viewOffset_;
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
  const Vec2 centre = viewCentre();
  const Vec2 fromMiddle{screen.x - pixelWidth_ * 0.5f, screen.y - pixelHeight_ * 0.5f};
  return centre + fromMiddle / pixelsPerUnit();
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
  const Vec2 centre = viewCentre();
  const Vec2 offset = (world - centre) * pixelsPerUnit();
  return {offset.x + pixelWidth_ * 0.5f, offset.y + pixelHeight_ * 0.5f};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  const Vec2 world = ScreenToWorld(screen.xy());
  return {world.x, world.y, 0.0f};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec2 screen = WorldToScreen(world.xy());
  // z is the distance in front of the camera, as a perspective-free camera still reports it.
  return {screen.x, screen.y, world.z - transform().position().z};
}

void Camera::OnEnable() {
  // Take the output's size now, not at the first draw: a scene that fits its camera as it
  // starts (before anything is drawn) must fit it to the real screen.
  if (const RenderSystem* system = world().GetSystem<RenderSystem>()) {
    SetViewportSize(system->screenWidth(), system->screenHeight());
  }
  CamerasChanged();
}

void Camera::OnDisable() {
  CamerasChanged();
}

void Camera::CamerasChanged() {
  if (RenderSystem* system = world().GetSystem<RenderSystem>()) system->CamerasChanged();
}

Camera* Camera::main(const World& world) {
  Camera* first = nullptr;
  for (Camera* camera : world.FindObjectsOfType<Camera>()) {
    if (camera->gameObject().CompareTag(kMainCameraTag)) return camera;
    if (first == nullptr) first = camera;
  }
  return first;
}

}  // namespace engine
