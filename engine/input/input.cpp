/*
 * Turns raw pointer, touch, wheel and key events into one steady state per frame. The event
 * methods merely queue; BeginFrame clears the last frame's edges, then Apply plays the queue in
 * arrival order. Mouse and touch share one pointer: whichever goes down first holds it until its
 * own release, with pointerTouch_ keeping the driving finger's id, or -1.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace engine {

void Input::PointerPressed(Vec2 position) {
  queued_.push_back({EventKind::PointerDown, 0, position});
}
void Input::PointerMoved(Vec2 position) {
  queued_.push_back({EventKind::PointerMove, 0, position});
}
void Input::PointerReleased(Vec2 position) {
  queued_.push_back({EventKind::PointerUp, 0, position});
}
void Input::TouchStarted(int id, Vec2 position) {
  queued_.push_back({EventKind::TouchDown, id, position});
}
void Input::TouchMoved(int id, Vec2 position) {
  queued_.push_back({EventKind::TouchMove, id, position});
}
void Input::TouchEnded(int id, Vec2 position) {
  queued_.push_back({EventKind::TouchUp, id, position});
}
void Input::WheelScrolled(Vec2 notches) {
  queued_.push_back({EventKind::Wheel, 0, notches});
}
void Input::KeyPressed(Key key) {
  queued_.push_back({EventKind::KeyDown, 0, {}, key});
}
void Input::KeyReleased(Key key) {
  queued_.push_back({EventKind::KeyUp, 0, {}, key});
}

void Input::Tap(Vec2 position) {
  PointerPressed(position);
  nextFrame_.push_back({EventKind::PointerUp, 0, position});
}

// Skips ended touches, which stay listed for the rest of their frame, so an id lifted and put down
// again within one frame counts as a new touch.
Touch* Input::FindTouch(int id) {
  const auto it = std::find_if(touches_.begin(), touches_.end(), [id](const Touch& t) {
    return t.id == id && t.phase != TouchPhase::Ended;
  });
  return it == touches_.end() ? nullptr : &*it;
}

void Input::BeginFrame(World&) {
  pointerDown_ = false;
  pointerUp_ = false;
  wheel_ = {};
  down_.reset();
  up_.reset();
  presses_.clear();
  // Touches that ended last frame are gone; the rest hold still unless an event moves them.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
  for (Touch& t : touches_)
    t.phase = TouchPhase::Stationary;

  applying_.swap(queued_);
  queued_.clear();
  // Tap's releases move up only after this frame's events were taken: a tap made before frame 1
  // goes down in frame 1 and up in frame 2.
  queued_.swap(nextFrame_);
  for (const Event& event : applying_)
    Apply(event);
  applying_.clear();
}

void Input::Apply(const Event& event) {
  switch (event.kind) {
    case EventKind::PointerDown:
      pointerPosition_ = event.value;
      if (!pointerHeld_) {
        pressPosition_ = event.value;
        pointerDown_ = true;
        pointerHeld_ = true;
        mouseHeld_ = true;
        pointerTouch_ = -1;
      }
      break;
    case EventKind::PointerMove:
      if (pointerTouch_ < 0) pointerPosition_ = event.value;
      break;
    case EventKind::PointerUp:
      if (pointerTouch_ >= 0) break;
      pointerPosition_ = event.value;
      // A release with no mouse press before it raises nothing. Down and up in one frame leave
      // both edges set and pointerHeld_ false.
      if (mouseHeld_) {
        pointerUp_ = true;
        pointerHeld_ = false;
        mouseHeld_ = false;
      }
      break;
    case EventKind::TouchDown: {
      if (FindTouch(event.id) != nullptr) break;
      touches_.push_back({event.id, event.value, TouchPhase::Began});
      // The first finger down drives the pointer while the mouse is up.
      if (!pointerHeld_) {
        pointerTouch_ = event.id;
        pointerPosition_ = event.value;
        pressPosition_ = event.value;
        pointerDown_ = true;
        pointerHeld_ = true;
      }
      break;
    }
    case EventKind::TouchMove:
      if (Touch* t = FindTouch(event.id)) {
        t->position = event.value;
        // A finger that lands and moves in one frame still reads Began, so its start isn't lost.
        if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
        if (pointerTouch_ == event.id) pointerPosition_ = event.value;
      }
      break;
    case EventKind::TouchUp:
      if (Touch* t = FindTouch(event.id)) {
        t->position = event.value;
        t->phase = TouchPhase::Ended;
        if (pointerTouch_ == event.id) {
          pointerPosition_ = event.value;
          pointerUp_ = true;
          pointerHeld_ = false;
          // Fingers still down don't take over: with 1 and 2 down, lifting 1 frees the pointer
          // until a new press or touch.
          pointerTouch_ = -1;
        }
      }
      break;
    case EventKind::Wheel:
      wheel_ += event.value;
      break;
    case EventKind::KeyDown:
      // Repeats of a held key are dropped, so it gives one press until released.
      if (event.key != Key::Unknown && !held_[Index(event.key)]) {
        // Shift is read before the key itself is marked held, so pressing Left Shift alone records
        // false.
        presses_.push_back(
            {event.key, held_[Index(Key::LeftShift)] || held_[Index(Key::RightShift)]});
        held_[Index(event.key)] = true;
        down_[Index(event.key)] = true;
      }
      break;
    case EventKind::KeyUp:
      if (event.key != Key::Unknown && held_[Index(event.key)]) {
        held_[Index(event.key)] = false;
        up_[Index(event.key)] = true;
      }
      break;
  }
}

}  // namespace engine
