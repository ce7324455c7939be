#pragma once

#include "engine/core/ref.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event.h"

namespace engine {

// Shows a part of a larger content rectangle through a viewport and scrolls it by dragging,
// horizontally and/or vertically. The content is a child of the viewport (the scroll view's
// own rectangle unless another is set) and is kept covering it: never dragged past its edges
// (content smaller than the viewport rests at the left or top). Released with speed, it glides
// on and slows down (inertia), on unscaled time so lists scroll while the game is paused.
// Give the viewport a RectMask to clip what lies outside it.
class ScrollView : public Component, public DragHandler {
 public:
  // The fraction of its speed a gliding content keeps after one second.
  static constexpr float kDefaultDecelerationRate = 0.135f;

  RectTransform* content() const { return content_.get(); }
  void SetContent(RectTransform* content) { content_ = content; }
  RectTransform* viewport() const;
  void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
  bool horizontal() const { return horizontal_; }
  void SetHorizontal(bool horizontal) { horizontal_ = horizontal; }
  bool vertical() const { return vertical_; }
  void SetVertical(bool vertical) { vertical_ = vertical; }
  bool inertia() const { return inertia_; }
  void SetInertia(bool inertia) { inertia_ = inertia; }
  float decelerationRate() const { return decelerationRate_; }
  void SetDecelerationRate(float rate) { decelerationRate_ = rate; }

  // Where the view is: x 0 shows the content's left edge, 1 its right edge; y 0 shows the
  // bottom, 1 the top. An axis whose content fits in the viewport reads 0.
  Vec2 normalizedPosition() const;
  // Moves the content there (each axis clamped to 0..1); an axis whose content fits stays.
  void SetNormalizedPosition(Vec2 position);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float x);
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float y);
  // Content speed in the viewport's units per second; StopMovement zeroes it.
  Vec2 velocity() const { return velocity_; }
  void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
  void StopMovement() { velocity_ = {}; }
  // Raised with the normalised position whenever the content moves.
  UiEvent<Vec2>& onValueChanged() { return onValueChanged_; }

  void InitializePotentialDrag(PointerEvent& event) override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;

 protected:
  void OnDisable() override;
  void LateUpdate() override;

 private:
  // The content's rectangle in the viewport's local space.
  Rect ContentBounds() const;
  // How far the content must move (viewport units) to cover the viewport after moving by delta.
  Vec2 ClampOffset(Vec2 delta) const;
  // Moves the content by delta (viewport units) and reports the move.
  void MoveContent(Vec2 delta);
  bool PointerInViewport(Vec2 screen, Vec2& local) const;

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  bool inertia_ = true;
  float decelerationRate_ = kDefaultDecelerationRate;
  bool dragging_ = false;
  Vec2 dragStartPointer_;
  Vec2 dragStartContent_;  // content's lower-left corner in viewport space at drag start
  Vec2 lastContent_;
  Vec2 velocity_;
  UiEvent<Vec2> onValueChanged_;
};

}  // namespace engine
