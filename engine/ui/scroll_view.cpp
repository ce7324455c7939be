/*
 * Turns drags and leftover speed into moves of the content's anchored position. Dragging and
 * gliding both build a delta in viewport space, add the correction from ClampOffset and pass the
 * sum to MoveContent, which shifts the content and raises the event. ContentBounds is measured
 * anew at each call, so a layout change needs no notice here. OnDrag moves the content without
 * touching the speed; LateUpdate derives the speed from that motion and spends it after release.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine {

namespace {

// Below this speed (viewport units per second) a glide stops.
constexpr float kRestSpeed = 1.0f;

}  // namespace

RectTransform* ScrollView::viewport() const {
  if (RectTransform* viewport = viewport_.get()) return viewport;
  return gameObject().GetComponent<RectTransform>();
}

Rect ScrollView::ContentBounds() const {
  const RectTransform* content = content_.get();
  const RectTransform* view = viewport();
  if (content == nullptr || view == nullptr) return {};
  // The box starts inside out, so the first corner sets both ends. Going through world corners
  // keeps the result right when the content is scaled or rotated against the viewport.
  Vec2 lo{1e30f, 1e30f};
  Vec2 hi{-1e30f, -1e30f};
  for (const Vec2& corner : content->GetWorldCorners()) {
    const Vec2 p = view->transform().InverseTransformPoint(corner).xy();
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Example: with a viewport spanning 0..100 and content 300 wide at x -50, a delta of 80 would put
// the left edge at 30; the offset is -30, so the content moves 50 and stops flush.
Vec2 ScrollView::ClampOffset(Vec2 delta) const {
  const RectTransform* view = viewport();
  if (view == nullptr) return {};
  const Rect v = view->rect();
  Rect c = ContentBounds();
  c.x += delta.x;
  c.y += delta.y;
  Vec2 offset;
  // Horizontal: larger content covers the viewport; smaller content rests at the left.
  if (c.width >= v.width) {
    if (c.x > v.x) offset.x = v.x - c.x;
    if (c.x + c.width < v.x + v.width) offset.x = v.x + v.width - (c.x + c.width);
  } else {
    offset.x = v.x - c.x;
  }
  // Vertical: smaller content rests at the top, as lists read from the top.
  if (c.height >= v.height) {
    if (c.y > v.y) offset.y = v.y - c.y;
    if (c.y + c.height < v.y + v.height) offset.y = v.y + v.height - (c.y + c.height);
  } else {
    offset.y = v.y + v.height - (c.y + c.height);
  }
  return offset;
}

// A zero delta returns early, so content resting against an edge raises no events.
void ScrollView::MoveContent(Vec2 delta) {
  RectTransform* content = content_.get();
  if (content == nullptr || (delta.x == 0.0f && delta.y == 0.0f)) return;
  // The content is the viewport's child, so viewport units are its parent's units.
  content->SetAnchoredPosition(content->anchoredPosition() + delta);
  onValueChanged_.Invoke(normalizedPosition());
}

Vec2 ScrollView::normalizedPosition() const {
  const RectTransform* view = viewport();
  if (view == nullptr || content_.get() == nullptr) return {};
  const Rect v = view->rect();
  const Rect c = ContentBounds();
  Vec2 position;
  // Content 300 wide at x -50 in a viewport spanning 0..100 reads 50 / 200 = 0.25. The width test
  // also keeps the divisor above zero.
  if (c.width > v.width) position.x = (v.x - c.x) / (c.width - v.width);
  if (c.height > v.height) position.y = (v.y - c.y) / (c.height - v.height);
  return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  const RectTransform* view = viewport();
  if (view == nullptr || content_.get() == nullptr) return;
  const Rect v = view->rect();
  const Rect c = ContentBounds();
  Vec2 delta;
  if (c.width > v.width) {
    // Inverse of normalizedPosition: 0.25 with 200 units of overhang wants the left edge at -50,
    // and subtracting the current edge leaves the distance to move.
    delta.x = v.x - std::clamp(position.x, 0.0f, 1.0f) * (c.width - v.width) - c.x;
  }
  if (c.height > v.height) {
    delta.y = v.y - std::clamp(position.y, 0.0f, 1.0f) * (c.height - v.height) - c.y;
  }
  MoveContent(delta);
}

void ScrollView::SetHorizontalNormalizedPosition(float x) {
  SetNormalizedPosition({x, normalizedPosition().y});
}

void ScrollView::SetVerticalNormalizedPosition(float y) {
  SetNormalizedPosition({normalizedPosition().x, y});
}

// Only converts the point: one outside the viewport's rectangle still succeeds, so a drag can
// continue beyond its edges.
bool ScrollView::PointerInViewport(Vec2 screen, Vec2& local) const {
  const RectTransform* view = viewport();
  return view != nullptr && view->ScreenPointToLocalPoint(screen, local);
}

void ScrollView::InitializePotentialDrag(PointerEvent&) {
  // A finger on a gliding list catches it.
  velocity_ = {};
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
  // From the press, not from where the drag threshold was crossed, so the content stays
  // under the finger.
  if (!PointerInViewport(event.pressPosition, dragStartPointer_)) return;
  // Set only after the conversion succeeded, so OnDrag never works from a stale start point.
  dragging_ = true;
  dragStartContent_ = ContentBounds().min();
  lastContent_ = dragStartContent_;
}

void ScrollView::OnDrag(PointerEvent& event) {
  if (!dragging_) return;
  Vec2 pointer;
  if (!PointerInViewport(event.position, pointer)) return;
  // Measured from the start of the drag, not the last event, so a pointer that overshot an edge
  // must come back before the content follows again.
  Vec2 wanted = dragStartContent_ + (pointer - dragStartPointer_);
  const Vec2 current = ContentBounds().min();
  Vec2 delta = wanted - current;
  if (!horizontal_) delta.x = 0.0f;
  if (!vertical_) delta.y = 0.0f;
  delta += ClampOffset(delta);
  // ClampOffset corrects both axes, so a locked axis has to be cleared a second time.
  if (!horizontal_) delta.x = 0.0f;
  if (!vertical_) delta.y = 0.0f;
  MoveContent(delta);
}

// The speed is left alone here; LateUpdate glides on with it.
void ScrollView::OnEndDrag(PointerEvent&) {
  dragging_ = false;
}

void ScrollView::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

void ScrollView::LateUpdate() {
  if (content_.get() == nullptr) return;
  const float dt = world().time().unscaledDeltaTime();
  if (dt <= 0.0f) return;
  const Vec2 position = ContentBounds().min();
  if (dragging_) {
    // The release speed follows the recent drag, smoothed over a few frames.
    const Vec2 frameVelocity = (position - lastContent_) / dt;
    // Holding still pulls the speed towards zero before release. The cap of 1 keeps a frame longer
    // than 0.1 s from overshooting the measured speed.
    velocity_ = Lerp(velocity_, frameVelocity, std::min(1.0f, dt * 10.0f));
    lastContent_ = position;
    return;
  }
  if (!inertia_) velocity_ = {};
  if (!horizontal_) velocity_.x = 0.0f;
  if (!vertical_) velocity_.y = 0.0f;
  if (velocity_.Length() < kRestSpeed) {
    velocity_ = {};
    return;
  }
  // Raising the rate to dt makes the slowdown independent of frame rate: two half-second frames at
  // 0.135 each keep about 0.367, together 0.135.
  velocity_ = velocity_ * std::pow(decelerationRate_, dt);
  Vec2 delta = velocity_ * dt;
  const Vec2 offset = ClampOffset(delta);
  // Reaching an edge stops the glide along that axis.
  if (std::fabs(offset.x) > 1e-3f) velocity_.x = 0.0f;
  if (std::fabs(offset.y) > 1e-3f) velocity_.y = 0.0f;
  MoveContent(delta + offset);
}

}  // namespace engine
