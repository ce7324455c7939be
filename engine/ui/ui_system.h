#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/system.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Canvas;
class Component;
class GameObject;

// One frame of the primary pointer (the mouse, or the first touch): where it is and whether
// it went down, is held, or went up during the frame. Positions are screen pixels, origin
// bottom-left.
struct PointerSample {
  Vec2 position;
  bool down = false;
  bool held = false;
  bool up = false;
};

// The interface module: the screen size and safe area the canvases fit, the hit test over
// every canvas, and the pointer's events. Add it to the world before building interfaces and
// after the input module, whose pointer it reads at the start of every frame.
// Presses go to the topmost element that catches the pointer, so an open popup whose backdrop
// catches the pointer swallows every press meant for what lies below it.
class UiSystem : public System {
 public:
  // Screen pixels a press must travel before it becomes a drag (and no longer clicks).
  static constexpr float kDefaultDragThreshold = 10.0f;

  // Margins of the screen that notches and rounded corners hide, in screen pixels.
  struct Insets {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
  };

  // The screen in pixels; follows the render system's output when there is one.
  Vec2 screenSize() const { return screen_; }
  // Sets the screen size and refits every canvas now (worlds without a renderer, tests).
  void SetScreenSize(Vec2 size);
  Insets safeAreaInsets() const { return insets_; }
  void SetSafeAreaInsets(Insets insets) { insets_ = insets; }
  // The screen less the insets, in screen pixels.
  Rect safeArea() const;
  float dragThreshold() const { return dragThreshold_; }
  void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

  // Runs one frame of pointer input: down, up, click and drag events. `touches` are the
  // positions of every current touch, for IsPointerOverUi. With an input module in the world
  // this runs at the start of every frame from its pointer; worlds without one (tests) call it.
  void ProcessPointer(const PointerSample& sample, std::span<const Vec2> touches = {});
  // The topmost element under the screen point that catches the pointer, over all canvases.
  GameObject* Raycast(Vec2 screen) const;
  bool IsOverUi(Vec2 screen) const { return Raycast(screen) != nullptr; }
  // The pointer, or any current touch, is over an element that catches the pointer: the
  // world's own press handling skips such presses.
  bool IsPointerOverUi() const;
  // A press is down and has become a drag.
  bool dragging() const { return press_.active && press_.dragging; }

  // --- System ---
  void BeginFrame(World& world) override;
  void Shutdown(World& world) override;

 private:
  friend class Canvas;
  struct Press {
    bool active = false;
    bool dragging = false;
    bool eligibleForClick = false;
    Vec2 pressPosition;
    Ref<GameObject> pressed;
    Ref<Component> down;
    Ref<Component> up;
    Ref<Component> click;
    Ref<Component> drag;
  };

  void Register(Canvas& canvas);
  void Unregister(Canvas& canvas);
  void FitCanvases();
  PointerEvent MakeEvent(Vec2 position, GameObject* hit) const;
  void Release(Vec2 position);

  Vec2 screen_{1920.0f, 1080.0f};
  Insets insets_;
  float dragThreshold_ = kDefaultDragThreshold;
  std::vector<Canvas*> canvases_;  // registered while enabled on an active object
  mutable std::vector<Canvas*> order_;
  Press press_;
  bool havePointer_ = false;
  Vec2 pointer_;
  Vec2 previousPointer_;
  std::vector<Vec2> touches_;
  std::vector<Vec2> touchScratch_;
};

}  // namespace engine
