#pragma once

#include <bitset>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/system.h"
#include "engine/input/key.h"

namespace engine {

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended };

// A key that went down, and whether a Shift key was held at that moment.
struct KeyPress {
  Key key = Key::Unknown;
  bool shift = false;
};

struct Touch {
  int id = 0;
  Vec2 position;  // screen pixels, origin bottom-left, y up
  TouchPhase phase = TouchPhase::Began;
};

// The frame's input: one pointer for mouse and touch (the left mouse button, or the first
// finger down), the touches themselves for pinches, the wheel and the keys. Events arrive at any
// time (from the windowed runner's event pump, or injected by tests) and take effect together
// at the start of the next frame, so every component of a frame sees the same state.
// Positions are screen pixels with the origin bottom-left and y up, as the camera's.
class Input : public System {
 public:
  // --- this frame's state ---
  // The pointer went down / was down / went up during the frame's events.
  bool pointerDown() const { return pointerDown_; }
  bool pointerHeld() const { return pointerHeld_; }
  bool pointerUp() const { return pointerUp_; }
  Vec2 pointerPosition() const { return pointerPosition_; }
  // Where the pointer last went down: a quick drag may go down, move and up within one frame,
  // and then pointerPosition() is already where it ended.
  Vec2 pointerPressPosition() const { return pressPosition_; }
  // Touches down this frame, plus those that ended this frame (phase Ended), in the order the
  // fingers went down.
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& touch(int index) const { return touches_[static_cast<std::size_t>(index)]; }
  // Wheel movement this frame, in notches (y up is away from the user).
  Vec2 mouseWheel() const { return wheel_; }
  bool KeyHeld(Key key) const { return held_[Index(key)]; }
  bool KeyDown(Key key) const { return down_[Index(key)]; }
  // The keys that went down this frame in the order they were pressed, each with the Shift state
  // of its moment: what typing reads, so fast keys keep their order and their case.
  const std::vector<KeyPress>& keyPresses() const { return presses_; }
  bool KeyUp(Key key) const { return up_[Index(key)]; }

  // --- events, applied at the next frame ---
  void PointerPressed(Vec2 position);
  void PointerMoved(Vec2 position);
  void PointerReleased(Vec2 position);
  void TouchStarted(int id, Vec2 position);
  void TouchMoved(int id, Vec2 position);
  void TouchEnded(int id, Vec2 position);
  void WheelScrolled(Vec2 notches);
  void KeyPressed(Key key);
  void KeyReleased(Key key);
  // A press now and its release one frame later: the next frame sees the pointer go down,
  // the one after sees it go up (what a quick tap looks like).
  void Tap(Vec2 position);

  void BeginFrame(World& world) override;

 private:
  enum class EventKind : std::uint8_t {
    PointerDown,
    PointerMove,
    PointerUp,
    TouchDown,
    TouchMove,
    TouchUp,
    Wheel,
    KeyDown,
    KeyUp
  };
  struct Event {
    EventKind kind;
    int id = 0;
    Vec2 value;
    Key key = Key::Unknown;
  };
  static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
  void Apply(const Event& event);
  Touch* FindTouch(int id);

  std::vector<Event> queued_;
  std::vector<Event> applying_;
  std::vector<Event> nextFrame_;  // releases held back by Tap
  bool pointerDown_ = false;
  bool pointerHeld_ = false;
  bool pointerUp_ = false;
  Vec2 pointerPosition_;
  Vec2 pressPosition_;
  int pointerTouch_ = -1;  // the touch that drives the pointer, or -1 for the mouse
  bool mouseHeld_ = false;
  std::vector<Touch> touches_;
  Vec2 wheel_;
  std::bitset<static_cast<std::size_t>(Key::Count)> held_;
  std::bitset<static_cast<std::size_t>(Key::Count)> down_;
  std::bitset<static_cast<std::size_t>(Key::Count)> up_;
  std::vector<KeyPress> presses_;
};

}  // namespace engine
