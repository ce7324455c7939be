/*
 * Keeps a clamped value and mirrors it in the anchors of the fill and the handle. Pointer input
 * becomes a fraction of the track, then a value through SetNormalizedValue; value and range
 * changes all end in Set, which stores, redraws and notifies in that order, so a handler reads the
 * new state.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine {

void Slider::SetRange(float min, float max) {
  min_ = min;
  // A maximum below the minimum is raised to it, since std::clamp in Set needs ordered bounds.
  max_ = std::max(min, max);
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  Set(value_, true);
}

void Slider::SetDirection(Direction direction) {
  direction_ = direction;
  UpdateVisuals();
}

void Slider::SetValue(float value) {
  Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
  Set(value, false);
}

float Slider::normalizedValue() const {
  return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f;
}

void Slider::SetNormalizedValue(float normalized) {
  SetValue(Lerp(min_, max_, std::clamp(normalized, 0.0f, 1.0f)));
}

void Slider::Set(float value, bool notify) {
  float clamped = std::clamp(value, min_, max_);
  if (wholeNumbers_) clamped = std::round(clamped);
  const bool changed = clamped != value_;
  value_ = clamped;
  // Runs even when the value is unchanged, because a new range moves the same value to another
  // fraction.
  UpdateVisuals();
  if (changed && notify) onValueChanged_.Invoke(value_);
}

void Slider::SetFillRect(RectTransform* fill) {
  fill_ = fill;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
  handle_ = handle;
  UpdateVisuals();
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const float t = normalizedValue();
  const int axis = vertical() ? 1 : 0;
  // Replaces only the component along the slider's axis, so the anchors across it stay as laid
  // out.
  auto along = [axis](Vec2 v, float value) {
    (axis == 0 ? v.x : v.y) = value;
    return v;
  };
  if (RectTransform* fill = fill_.get()) {
    // The fill spans the track from the start edge to the value.
    const float start = reversed() ? 1.0f - t : 0.0f;
    // RightToLeft at 0.3 gives a fill from 0.7 to 1 and a handle at 0.7.
    const float end = reversed() ? 1.0f : t;
    fill->SetAnchors(along(fill->anchorMin(), start), along(fill->anchorMax(), end));
  }
  if (RectTransform* handle = handle_.get()) {
    const float at = reversed() ? 1.0f - t : t;
    handle->SetAnchors(along(handle->anchorMin(), at), along(handle->anchorMax(), at));
  }
}

void Slider::SetFromPointer(Vec2 screen) {
  const RectTransform* track = nullptr;
  if (const RectTransform* fill = fill_.get()) track = fill->parentRect();
  if (track == nullptr) track = gameObject().GetComponent<RectTransform>();
  if (track == nullptr) return;
  Vec2 local;
  if (!track->ScreenPointToLocalPoint(screen, local)) return;
  const Rect area = track->rect();
  const float length = vertical() ? area.height : area.width;
  if (length <= 0.0f) return;
  // The rectangle's corner is subtracted because local space has its origin at the pivot: on a
  // track 200 wide with a centred pivot, local x -50 gives (-50 + 100) / 200 = 0.25.
  float t = vertical() ? (local.y - area.y) / length : (local.x - area.x) / length;
  if (reversed()) t = 1.0f - t;
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEvent& event) {
  Selectable::OnPointerDown(event);
  if (IsInteractable()) SetFromPointer(event.position);
}

void Slider::InitializePotentialDrag(PointerEvent&) {}

void Slider::OnDrag(PointerEvent& event) {
  if (IsInteractable()) SetFromPointer(event.position);
}

}  // namespace engine
