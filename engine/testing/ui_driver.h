#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace engine::testing {

class TestWorld;

// Drives the interface module's pointer the way a player does, through the real hit test:
// each call is one frame of input followed by one world frame.
class UiDriver {
 public:
  explicit UiDriver(TestWorld& world) : world_(&world) {}

  void Down(Vec2 screen);
  // The pointer held and moved to `screen`.
  void Move(Vec2 screen);
  void Up(Vec2 screen);
  // Down and up at the same point, two frames.
  void Tap(Vec2 screen);
  // Taps the centre of the element's rectangle on screen; false when it has no rectangle
  // or there is no interface module.
  bool Tap(GameObject& element);
  // Taps the element at a slash-separated path from a root ("Canvas/Popup/Close"); false when
  // there is no such element.
  bool Tap(std::string_view path);
  // The screen point at the centre of an element's rectangle.
  static Vec2 CentreOf(GameObject& element);

 private:
  void Send(Vec2 screen, bool down, bool held, bool up);

  TestWorld* world_;
  bool held_ = false;
};

}  // namespace engine::testing
