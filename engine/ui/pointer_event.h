#pragma once

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

// What a pointer handler is told. Positions are screen pixels, origin bottom-left.
struct PointerEvent {
  Vec2 position;
  // Movement since the pointer's previous frame.
  Vec2 delta;
  Vec2 pressPosition;
  // The topmost element under the pointer now (empty over nothing).
  Ref<GameObject> hit;
  // The element the press went down on.
  Ref<GameObject> pressed;
  // A drag began during this press; from then on the press makes no click.
  bool dragging = false;
};

// Interfaces a component implements to hear the pointer. The interface module sends each
// event to the nearest active, enabled handler of its kind, starting at the topmost element
// under the pointer and walking up through its parents.
class PointerDownHandler {
 public:
  virtual void OnPointerDown(PointerEvent& event) = 0;

 protected:
  ~PointerDownHandler() = default;
};

// Told when the press it heard goes up, wherever the pointer is then.
class PointerUpHandler {
 public:
  virtual void OnPointerUp(PointerEvent& event) = 0;

 protected:
  ~PointerUpHandler() = default;
};

// A press and release over the same handler, without a drag in between.
class PointerClickHandler {
 public:
  virtual void OnPointerClick(PointerEvent& event) = 0;

 protected:
  ~PointerClickHandler() = default;
};

// The nearest drag handler above the pressed element gets the whole gesture:
// InitializePotentialDrag at the press, then, once the pointer has moved past the drag
// threshold, OnBeginDrag, OnDrag each frame it moves, and OnEndDrag at the release.
class DragHandler {
 public:
  virtual void InitializePotentialDrag(PointerEvent&) {}
  virtual void OnBeginDrag(PointerEvent&) {}
  virtual void OnDrag(PointerEvent& event) = 0;
  virtual void OnEndDrag(PointerEvent&) {}

 protected:
  ~DragHandler() = default;
};

}  // namespace engine
