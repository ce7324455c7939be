#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

// An orthographic camera looking down -z at its object's world position (x, y); it does not
// rotate. Screen coordinates are pixels of its viewport with the origin bottom-left and y up.
class Camera : public Component {
 public:
  static constexpr const char* kMainCameraTag = "MainCamera";

  // Half the viewport's height in world units.
  float orthographicSize() const { return orthographicSize_; }
  // Sizes at or below zero are refused (kept as they were): they would divide by zero.
  void SetOrthographicSize(float size);
  // Viewport width over height.
  float aspect() const;
  // Viewport in pixels: the render system's output from the moment the camera is enabled,
  // and again at each draw (so also after a resize).
  int pixelWidth() const { return pixelWidth_; }
  int pixelHeight() const { return pixelHeight_; }
  void SetViewportSize(int width, int height);
  // Screen pixels per world unit.
  float pixelsPerUnit() const;

  Color backgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(Color color) { backgroundColor_ = color; }

  // Screen pixel (origin bottom-left) to world point in the z = 0 plane, and back.
  Vec2 ScreenToWorld(Vec2 screen) const;
  Vec2 WorldToScreen(Vec2 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  // Half width and half height of the visible world area, in world units.
  Vec2 halfExtents() const;
  // How far the view stands from the camera's position (world units), for a shake: drawing and
  // the screen conversions follow it, while the position that drags and pans move stays.
  Vec2 viewOffset() const { return viewOffset_; }
  void SetViewOffset(Vec2 offset) { viewOffset_ = offset; }
  // The world point at the middle of the view: the position plus the view offset.
  Vec2 viewCentre() const;

  // The camera the game sees through: the first active, enabled camera tagged "MainCamera",
  // else the first active, enabled camera; null when there is none.
  static Camera* main(const World& world);

 protected:
  // Tell the render system, which keeps the main camera between frames.
  void OnEnable() override;
  void OnDisable() override;

 private:
  void CamerasChanged();

  float orthographicSize_ = 5.0f;
  int pixelWidth_ = 1280;
  int pixelHeight_ = 720;
  Color backgroundColor_{0.19f, 0.30f, 0.47f, 1.0f};
  Vec2 viewOffset_;
};

}  // namespace engine
