#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

// A value in a range, shown by a fill rectangle and a handle, and set by pressing or dragging
// along the track (the fill's parent, else the slider's own rectangle). The fill is anchored
// from the start of the track to the value, the handle at the value.
class Slider : public Selectable, public DragHandler {
 public:
  enum class Direction : std::uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  // Keeps the value inside the new range (notifying when it moves).
  void SetRange(float min, float max);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool whole);
  Direction direction() const { return direction_; }
  void SetDirection(Direction direction);

  float value() const { return value_; }
  // Clamps (and rounds, for whole numbers); raises onValueChanged when the value changes.
  void SetValue(float value);
  // As SetValue without raising the event (a screen showing saved state).
  void SetValueWithoutNotify(float value);
  // The value as 0..1 of the range.
  float normalizedValue() const;
  void SetNormalizedValue(float normalized);

  UiEvent<float>& onValueChanged() { return onValueChanged_; }

  RectTransform* fillRect() const { return fill_.get(); }
  void SetFillRect(RectTransform* fill);
  RectTransform* handleRect() const { return handle_.get(); }
  void SetHandleRect(RectTransform* handle);

  void OnPointerDown(PointerEvent& event) override;
  void InitializePotentialDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;

 protected:
  void OnEnable() override;

 private:
  void Set(float value, bool notify);
  void UpdateVisuals();
  void SetFromPointer(Vec2 screen);
  bool vertical() const {
    return direction_ == Direction::BottomToTop || direction_ == Direction::TopToBottom;
  }
  bool reversed() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
  }

  float min_ = 0.0f;
  float max_ = 1.0f;
  float value_ = 0.0f;
  bool wholeNumbers_ = false;
  Direction direction_ = Direction::LeftToRight;
  Ref<RectTransform> fill_;
  Ref<RectTransform> handle_;
  UiEvent<float> onValueChanged_;
};

}  // namespace engine
